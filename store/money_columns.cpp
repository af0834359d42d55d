#include "store/money_columns.h"

#include "store/money.h"

#include <QSet>

namespace veltra::store {

namespace {

// Real columns that are no money: quantities without "qty" in their name, rates and
// percentages. Names are matched as spelled: "total" sums the stores' quantities, while
// "Total" is an amount.
const QSet<QString>& measureColumns() {
  static const QSet<QString> names{
      // quantities
      QStringLiteral("In"), QStringLiteral("Out"), QStringLiteral("total"),
      QStringLiteral("Store1"), QStringLiteral("store2"), QStringLiteral("store3"),
      QStringLiteral("store4"), QStringLiteral("store5"), QStringLiteral("store6"),
      QStringLiteral("store7"), QStringLiteral("store8"), QStringLiteral("store9"),
      QStringLiteral("store10"),
      // rates and percentages
      QStringLiteral("CurrencyRat"), QStringLiteral("CurrencyRate"), QStringLiteral("Rate"),
      QStringLiteral("disc%"), QStringLiteral("DiscountPer"), QStringLiteral("profitper"),
      QStringLiteral("ProfitPer"), QStringLiteral("com_recowry"),
      QStringLiteral("com_invoice_profit"), QStringLiteral("salestax"), QStringLiteral("VAT"),
      QStringLiteral("SalesTax"), QStringLiteral("Salestext"), QStringLiteral("salstext"),
      QStringLiteral("taxt"), QStringLiteral("TAX"), QStringLiteral("Tax"), QStringLiteral("Send")};
  return names;
}

} // namespace

bool holdsMoney(const Field& field) {
  if (field.type != ColumnType::Real)
    return false;
  const QString& column = field.kind == FieldKind::Lookup ? field.lookup.resultColumn : field.name;
  return !column.contains(QLatin1String("qty"), Qt::CaseInsensitive) &&
         !measureColumns().contains(column);
}

QString moneyText(double amount) {
  const qint64 inCents = cents(amount);
  const QString text = QString::number(double(inCents) / 100, 'f', 2);
  return inCents == 0 ? QStringLiteral("0.00") : text;
}

} // namespace veltra::store
