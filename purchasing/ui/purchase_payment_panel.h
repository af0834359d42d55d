#pragma once

#include "session/session.h"
#include "widgets/settlement_panel.h"

namespace veltra::stock::ui {

// The payment panel the purchasing screen opens after "&Save": the invoice's amounts with
// "Discount" and "Paid" to type, "Save" (post) and "Cancel". Enter in a typed box saves the
// header and moves on: "Discount" to "Paid", "Paid" to "Save".
veltra::ui::SettlementPanel* makePurchasePaymentPanel(shell::Session& session, QWidget* parent);

} // namespace veltra::stock::ui
