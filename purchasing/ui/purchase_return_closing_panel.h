#pragma once

#include "session/session.h"
#include "widgets/settlement_panel.h"

namespace veltra::stock::ui {

// The "Closing Invoice" panel of the purchase return window: the return's amounts with
// "Deduction" and "Recive" to type, "Save" (close the return) and "Cancel". Enter in a typed
// box saves the header (and any line being edited) and moves on: "Deduction" to "Recive",
// "Recive" to "Save".
veltra::ui::SettlementPanel* makePurchaseReturnClosingPanel(shell::Session& session,
                                                            QWidget* parent);

} // namespace veltra::stock::ui
