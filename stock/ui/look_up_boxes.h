#pragma once

#include "session/session.h"
#include "widgets/bound_field.h"

namespace veltra::stock::ui {

// The item's unit and colour boxes: the lists of `Units` and `Colors`, choosing into the
// current item of the shared item record set.
LookUpBox* makeUnitBox(shell::Session& session, QWidget* parent);
LookUpBox* makeColorBox(shell::Session& session, QWidget* parent);

} // namespace veltra::stock::ui
