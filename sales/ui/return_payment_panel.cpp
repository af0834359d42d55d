#include "sales/ui/return_payment_panel.h"

#include "sales/sales_return_record_sets.h"
#include "sales/ui/sales_return_texts.h"

namespace veltra::sales::ui {

// Builds the return's settlement panel over the shared return headers. Each Row pairs a caption
// with a header column, and the two rows given true and a box name, deduction and paid, are the
// ones the user types into. The remaining fields give the captions and object names of the post
// and cancel buttons.
veltra::ui::SettlementPanel* makeReturnPaymentPanel(shell::Session& session, QWidget* parent) {
  using Row = veltra::ui::SettlementPanel::Row;
  return new veltra::ui::SettlementPanel(
      returnHeaders(session.sdata()),
      {QString(),
       QStringLiteral("paymentPanel"),
       {Row{QStringLiteral("Total Amount"), "Total_Amount"},
        Row{QStringLiteral("Deduction"), "deduction", true, QStringLiteral("deductionBox")},
        Row{QStringLiteral("Tax"), "tax"}, Row{QStringLiteral("Net Amount"), "netamount"},
        Row{QStringLiteral("Paid"), "paid", true, QStringLiteral("paidBox")},
        Row{QStringLiteral("Remaing Amount"), "remainingamount"}},
       returnTexts::postSave,
       QStringLiteral("postButton"),
       returnTexts::cancel,
       QStringLiteral("cancelPaymentButton")},
      parent);
}

} // namespace veltra::sales::ui
