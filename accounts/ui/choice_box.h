#pragma once

#include "accounts/choice_lists.h"

class QComboBox;

namespace veltra::accounts {

// Fills a drop-down with the choices, keeping the chosen code when it is still there and
// the first choice otherwise.
void fillChoiceBox(QComboBox* box, const std::vector<Choice>& choices);

} // namespace veltra::accounts
