#pragma once

#include "session/session.h"
#include "widgets/settlement_panel.h"

namespace veltra::sales::ui {

// The payment panel the return window opens after "&Save": the return's amounts with
// "Deduction" and "Paid" to type, "Save" (the return's save) and "Cancel". Enter in a box
// saves the header and moves on: "Deduction" to "Paid", "Paid" to "Save".
veltra::ui::SettlementPanel* makeReturnPaymentPanel(shell::Session& session, QWidget* parent);

} // namespace veltra::sales::ui
