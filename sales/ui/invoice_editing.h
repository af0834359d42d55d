#pragma once

#include "session/session.h"

class QWidget;

namespace veltra::sales::ui {

// "Edit Invoice" / "Edit Inv" on a saved invoice: once the user confirms, the posting is
// undone, the header view shows only this invoice and the user is told it is ready. Nothing
// for an open invoice. Errors throw.
void editCurrentInvoice(QWidget* parent, shell::Session& session);

} // namespace veltra::sales::ui
