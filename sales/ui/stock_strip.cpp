/*
 * Shows a row of caption and value labels under the line grid, filled from the shared item record
 * set or from a stores-quantity lookup. Total quantity is a read-only field bound to the header's
 * TotalQty, so it follows the header without any call here. The other values change only when
 * showItem or showStoresQuantity is called. The cost price starts hidden, and setCostVisible shows
 * it.
 */
#include "sales/ui/stock_strip.h"

#include "sales/invoice_entry.h"
#include "sales/sales_record_sets.h"
#include "store/money_columns.h"
#include "widgets/bound_field.h"

#include <QHBoxLayout>
#include <QLabel>

namespace veltra::sales::ui {

StockStrip::StockStrip(shell::Session& session, QWidget* parent)
    : QWidget(parent), session_(session) {
  setObjectName(QStringLiteral("stockStrip"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  // Builds one caption and value pair and returns both labels. The object name lets the value
  // label be found by name.
  const auto value = [&](const QString& caption, const char* name) {
    auto* label = new QLabel(caption, this);
    row->addWidget(label);
    auto* shown = new QLabel(this);
    shown->setObjectName(QString::fromLatin1(name));
    shown->setMinimumWidth(60);
    row->addWidget(shown);
    return std::pair{label, shown};
  };
  row->addWidget(new QLabel(QStringLiteral("Total QTY"), this));
  auto* total =
      new stock::ui::BoundLineEdit(salesHeaders(session.sdata()), QStringLiteral("TotalQty"), this);
  total->setReadOnly(true);
  total->setMaximumWidth(100);
  row->addWidget(total);
  storesQty_ = value(QStringLiteral("Stores Qty"), "storesQty").second;
  salePrice_ = value(QStringLiteral("Sale Price"), "salePrice").second;
  // The cost caption is kept as well, so setCostVisible hides it together with its value.
  std::tie(costCaption_, costPrice_) = value(QStringLiteral("Cost Price"), "costPrice");
  mainQty_ = value(QStringLiteral("Main Store Qty"), "mainStoreQty").second;
  row->addStretch();
  setCostVisible(false);
}

void StockStrip::showItem() {
  store::RecordSet& item = session_.sdata().items();
  // A closed or empty item set clears all three labels instead of reading a row that is not there.
  const bool hasItem = item.isOpen() && !item.isEmpty();
  salePrice_->setText(hasItem ? store::moneyText(item.number(u"Sales_Price")) : QString());
  // The cost text is written even while hidden, so it is already current when setCostVisible(true)
  // is called.
  costPrice_->setText(hasItem ? store::moneyText(item.number(u"Unit_Prince")) : QString());
  mainQty_->setText(hasItem ? QString::number(item.number(u"Qty")) : QString());
}

void StockStrip::showStoresQuantity(int item) {
  // The quantity comes from storesQuantity for the given id, not from the item record set, so it
  // can describe a different item from the one showItem shows.
  storesQty_->setText(QString::number(storesQuantity(session_.sdata().markitingAdo(), item)));
}

void StockStrip::setCostVisible(bool visible) {
  costCaption_->setVisible(visible);
  costPrice_->setVisible(visible);
}

} // namespace veltra::sales::ui
