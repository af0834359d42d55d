/*
 * Lays out a form of line edits, each bound to a column of the sales header record set. The
 * editable ones commit and save the header while the user types. Total Bill Amount binds the same
 * column as Net Amount. refresh changes only visibility, enabled state and a tooltip; the values
 * come from the binding.
 */
#include "sales/ui/totals_panel.h"

#include "sales/sales_record_sets.h"
#include "widgets/bound_field.h"
#include "widgets/messages.h"

#include <QFormLayout>

namespace veltra::sales::ui {

using stock::ui::BoundLineEdit;

TotalsPanel::TotalsPanel(shell::Session& session, QWidget* parent)
    : QGroupBox(parent), headers_(salesHeaders(session.sdata())) {
  setObjectName(QStringLiteral("totalsPanel"));
  auto* form = new QFormLayout(this);
  // Adds one bound row. Only editable boxes get the commit-on-edit handler.
  const auto field = [&](const QString& caption, const char* column, bool readOnly) {
    auto* box = new BoundLineEdit(headers_, QString::fromLatin1(column), this);
    box->setReadOnly(readOnly);
    form->addRow(caption, box);
    if (!readOnly)
      connect(box, &QLineEdit::textEdited, this, [this, box] {
        // Partial text is not committed. For example, typing "-5" skips the "-" keystroke and
        // commits only at "5".
        if (!box->holdsCompleteValue())
          return; // "-" or "1,23" on the way to a number
        try {
          // The header is saved only when the commit succeeded and the header is in edit state. A
          // store error from either step is shown to the user instead of escaping the slot.
          if (box->commit() && headers_.isEditing())
            headers_.save();
        } catch (const store::Error& error) {
          veltra::ui::showMessage(this, error.message());
        }
      });
    return box;
  };
  totalAmount_ = field(QStringLiteral("Total Amount"), "Total_Amount", true);
  field(QStringLiteral("Discount"), "totaldiscount", false);
  field(QStringLiteral("Net Amount"), "Net_Amount", true);
  received_ = field(QStringLiteral("Received"), "Paid", false);
  outstanding_ = field(QStringLiteral("Outstanding"), "outstanding", true);
  field(QStringLiteral("GS Tax"), "tax", false);
  // Net_Amount is shown a second time under its own caption. This box carries the profit tooltip.
  totalBill_ = field(QStringLiteral("Total Bill Amount"), "Net_Amount", true);
  oldBalance_ = field(QStringLiteral("Old Balance"), "pbalance", true);
  // The row's caption widget is kept so refresh can hide it with the field. refresh checks for
  // null because labelForField can return none.
  oldBalanceCaption_ = form->labelForField(oldBalance_);
  field(QStringLiteral("New Balance"), "Totalbalance", true);
}

void TotalsPanel::refresh(bool saved, bool cashCustomer, bool showProfit) {
  oldBalance_->setVisible(!cashCustomer);
  if (oldBalanceCaption_)
    oldBalanceCaption_->setVisible(!cashCustomer);
  received_->setEnabled(!saved);
  outstanding_->setEnabled(!saved);
  // Profit is read only when the header has a row, and it is formatted to two decimals, so 12.5
  // shows as "Profit 12.50".
  totalBill_->setToolTip(
      showProfit && !headers_.isEmpty()
          ? QStringLiteral("Profit %1").arg(headers_.number(u"profit"), 0, 'f', 2)
          : QString());
}

} // namespace veltra::sales::ui
