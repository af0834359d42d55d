/*
 * Lays out the purchasing screen's header fields as boxes bound to the shared purchase header set,
 * with Ref No and the supplier name read-only. Enter in Sup Inv # commits it and moves to Date;
 * Enter in Date commits it and emits supplierWanted. The currency combo is filled from
 * CurrencyFile with each Id as its item data. Choosing a currency emits currencyChosen with that
 * Id, and showCurrency makes the combo follow the current header row's currencyid.
 */
#include "purchasing/ui/purchase_header_panel.h"

#include "purchasing/purchase_record_sets.h"
#include "purchasing/ui/purchase_screen_texts.h"
#include "widgets/bound_field.h"
#include "widgets/messages.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace veltra::stock::ui {

PurchaseHeaderPanel::PurchaseHeaderPanel(shell::Session& session, QWidget* parent)
    : QGroupBox(parent), session_(session), headers_(purchaseHeaders(session.sdata())) {
  setObjectName(QStringLiteral("headerPanel"));
  auto* grid = new QGridLayout(this);
  int row = 0;
  // Every box built here is filtered by the panel, but eventFilter acts only on the supplier
  // invoice and date boxes; Enter in Ref No or Remarks passes through.
  const auto field = [&](const QString& caption, const char* column, bool readOnly) {
    auto* box = new BoundLineEdit(headers_, QString::fromLatin1(column), this);
    box->setReadOnly(readOnly);
    box->installEventFilter(this);
    auto* label = new QLabel(caption, this);
    label->setBuddy(box);
    grid->addWidget(label, row, 0);
    grid->addWidget(box, row++, 1);
    return box;
  };
  field(QStringLiteral("Ref No"), "Purchase_Main_Id", true);
  date_ = field(QStringLiteral("Date"), "Date", false);
  supplierInvoice_ = field(QStringLiteral("Sup Inv #"), "invoiceno", false);
  field(QStringLiteral("Remarks"), "Descripton", false);
  auto* supplierName = new BoundLineEdit(headers_, QStringLiteral("Suplier_Name"), this);
  supplierName->setReadOnly(true);
  supplier_ = new QPushButton(purchaseTexts::supplier, this);
  cash_ = new QPushButton(purchaseTexts::cashSupplier, this);
  cash_->setObjectName(QStringLiteral("cashSupplierButton"));
  auto* supplierRow = new QHBoxLayout;
  supplierRow->addWidget(supplierName, 1);
  supplierRow->addWidget(supplier_);
  supplierRow->addWidget(cash_);
  grid->addLayout(supplierRow, row++, 0, 1, 2);
  connect(supplier_, &QPushButton::clicked, this, &PurchaseHeaderPanel::supplierWanted);

  auto* currencyGroup = new QGroupBox(purchaseTexts::foreignCurrency, this);
  auto* currencyRow = new QHBoxLayout(currencyGroup);
  currency_ = new QComboBox(currencyGroup);
  currency_->setObjectName(QStringLiteral("currencyBox"));
  currencyRow->addWidget(currency_, 1);
  currencyRow->addWidget(new QLabel(QStringLiteral("Rat"), currencyGroup));
  currencyRow->addWidget(new BoundLineEdit(headers_, QStringLiteral("CurrencyRat"), currencyGroup));
  grid->addWidget(currencyGroup, row++, 0, 1, 2);
  // activated fires only on a user's choice, not on the setCurrentIndex in showCurrency, so
  // showing a row's currency never emits currencyChosen.
  connect(currency_, &QComboBox::activated, this,
          [this](int index) { Q_EMIT currencyChosen(currency_->itemData(index).toInt()); });
  connect(&headers_, &store::RecordSet::currentChanged, this, &PurchaseHeaderPanel::showCurrency);
}

QLineEdit* PurchaseHeaderPanel::supplierInvoiceBox() const { return supplierInvoice_; }
QLineEdit* PurchaseHeaderPanel::dateBox() const { return date_; }

void PurchaseHeaderPanel::reloadCurrencies() {
  // The list is cleared first so a reload does not duplicate entries; after a failed query it
  // stays empty, and showCurrency still runs.
  currency_->clear();
  try {
    const store::QueryResult list = session_.sdata().markitingAdo().query(
        QStringLiteral(R"(SELECT "Id", "CurrencyName" FROM "CurrencyFile" ORDER BY "Id")"));
    for (qsizetype i = 0; i < list.rowCount(); ++i)
      currency_->addItem(store::asText(list.value(i, 1)), list.value(i, 0).toInt());
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
  }
  showCurrency();
}

void PurchaseHeaderPanel::showCurrency() {
  // With no open row, or an id that is not in the list (findData gives −1), the combo shows
  // nothing.
  const bool hasRow = headers_.isOpen() && !headers_.isEmpty();
  currency_->setCurrentIndex(hasRow ? currency_->findData(headers_.integer(u"currencyid")) : -1);
}

bool PurchaseHeaderPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress)
    return QGroupBox::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key != Qt::Key_Return && key != Qt::Key_Enter)
    return QGroupBox::eventFilter(watched, event);
  // A watched object that is not a BoundLineEdit casts to null, matches neither box and passes
  // through.
  auto* box = qobject_cast<BoundLineEdit*>(watched);
  if (box != supplierInvoice_ && box != date_)
    return QGroupBox::eventFilter(watched, event);
  // When the commit is refused the focus stays in the box and the key is still consumed.
  if (!box->commit())
    return true; // refused with a message: the user mends it here
  if (box == supplierInvoice_)
    date_->setFocus();
  else
    Q_EMIT supplierWanted();
  return true;
}

} // namespace veltra::stock::ui
