/*
 * Lays out the purchasing screen's invoice totals as boxes bound to the shared purchase header
 * set, and handles Enter in them through eventFilter wherever that filter is installed. The
 * discount, tax and paid boxes are kept in typedAmounts_ so lockAmounts can enable or disable them
 * together. "Total QTY" is an unbound box that the window fills through showQuantity.
 */
#include "purchasing/ui/purchase_totals_panel.h"

#include "purchasing/purchase_record_sets.h"
#include "widgets/bound_field.h"
#include "widgets/messages.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLocale>

namespace veltra::stock::ui {

PurchaseTotalsPanel::PurchaseTotalsPanel(shell::Session& session, QWidget* parent)
    : QGroupBox(parent), headers_(purchaseHeaders(session.sdata())) {
  setObjectName(QStringLiteral("totalsPanel"));
  auto* form = new QFormLayout(this);
  const auto field = [&](const QString& caption, const char* column, bool readOnly) {
    return addBoundRow(form, headers_, caption, column, readOnly, this);
  };
  field(QStringLiteral("Total Amount"), "Total_Amount", true);
  typedAmounts_.push_back(field(QStringLiteral("Discount"), "discount", false));
  typedAmounts_.push_back(field(QStringLiteral("GS Tax"), "tax", false));
  field(QStringLiteral("Net Amount"), "Net_Amount", true);
  typedAmounts_.push_back(field(QStringLiteral("Paid"), "paid", false));
  field(QStringLiteral("Outstanding"), "outstanding", true);
  quantity_ = new QLineEdit(this);
  quantity_->setObjectName(QStringLiteral("totalQuantity"));
  quantity_->setReadOnly(true);
  form->addRow(QStringLiteral("Total QTY"), quantity_);
  field(QStringLiteral("Forgen Amount"), "FAmount", true);
  field(QStringLiteral("Old Balance"), "Pbalance", true);
  field(QStringLiteral("New Balance"), "TotalBalance", true);
}

void PurchaseTotalsPanel::lockAmounts(bool posted) {
  for (BoundLineEdit* box : typedAmounts_)
    box->setEnabled(!posted);
}

void PurchaseTotalsPanel::showQuantity(double quantity) {
  // The C locale with 'g' and 15 digits gives a dot decimal and no group separators. Example: 2.5
  // shows as "2.5" and 1234567 as "1234567".
  quantity_->setText(QLocale::c().toString(quantity, 'g', 15));
}

bool PurchaseTotalsPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress)
    return QGroupBox::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  auto* box = qobject_cast<BoundLineEdit*>(watched);
  if (!box || (key != Qt::Key_Return && key != Qt::Key_Enter))
    return QGroupBox::eventFilter(watched, event);
  // This check comes before the read-only check, so Enter in these read-only balance boxes still
  // asks for the date.
  if (box->field() == QStringLiteral("Pbalance") ||
      box->field() == QStringLiteral("TotalBalance")) {
    Q_EMIT dateWanted();
    return true;
  }
  // Enter in any other read-only box is swallowed and does nothing.
  if (box->isReadOnly())
    return true;
  try {
    // The header is saved only when the box reports a change and the set is editing. Enter is
    // consumed even when the save fails.
    if (box->commit() && headers_.isEditing())
      headers_.save();
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
  }
  return true;
}

} // namespace veltra::stock::ui
