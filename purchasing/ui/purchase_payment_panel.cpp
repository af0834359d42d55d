/*
 * Builds the purchase payment panel as a SettlementPanel over the shared purchase header set, with
 * six amount rows taken from header fields (only the Discount and Paid rows carry the true flag)
 * and named post and cancel buttons.
 */
#include "purchasing/ui/purchase_payment_panel.h"

#include "purchasing/purchase_record_sets.h"
#include "purchasing/ui/purchase_screen_texts.h"

namespace veltra::stock::ui {

veltra::ui::SettlementPanel* makePurchasePaymentPanel(shell::Session& session, QWidget* parent) {
  using Row = veltra::ui::SettlementPanel::Row;
  return new veltra::ui::SettlementPanel(
      purchaseHeaders(session.sdata()),
      {QString(),
       QStringLiteral("paymentPanel"),
       {Row{QStringLiteral("Total Amount"), "Total_Amount"},
        Row{QStringLiteral("Discount"), "discount", true},
        Row{QStringLiteral("Net Amount"), "Net_Amount"}, Row{QStringLiteral("Paid"), "paid", true},
        Row{QStringLiteral("Outstanding"), "outstanding"},
        // The header's save rule sets the tax from the company's rate: a typed tax would not
        // stay.
        Row{QStringLiteral("Sale Tax"), "tax"}},
       purchaseTexts::postSave,
       QStringLiteral("postButton"),
       purchaseTexts::cancel,
       QStringLiteral("cancelPaymentButton")},
      parent);
}

} // namespace veltra::stock::ui
