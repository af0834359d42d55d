#include "sales/sales_search.h"

#include "stock/item_filters.h"
#include "store/errors.h"

namespace veltra::sales {

namespace {

QString wholeNumberFilter(const QString& column, const QString& typed) {
  if (typed.trimmed().isEmpty())
    return {};
  bool whole = false;
  const qlonglong number = typed.trimmed().toLongLong(&whole);
  if (!whole)
    throw store::Refusal(QStringLiteral("\"%1\" is not a whole number.").arg(typed));
  return QStringLiteral("%1 = %2").arg(column).arg(number);
}

QString holdingFilter(const QString& column, const QString& typed) {
  return typed.isEmpty() ? QString()
                         : column + QStringLiteral(" like ") + stock::quoted(u'*' + typed + u'*');
}

} // namespace

QString invoiceNumberFilter(const QString& typed) {
  return wholeNumberFilter(QStringLiteral("Sales_Main_Id"), typed);
}

QString invoiceCustomerFilter(const QString& typed) {
  return holdingFilter(QStringLiteral("Costumer_Name"), typed);
}

QString invoiceRemarksFilter(const QString& typed) {
  return holdingFilter(QStringLiteral("Descripton"), typed);
}

QString invoiceStationFilter(const QString& typed) {
  return wholeNumberFilter(QStringLiteral("POSID"), typed);
}

QString invoiceDatesFilter(const QDate& from, const QDate& to) {
  // Up to the start of the day after the last, so that an invoice with a time of day on the
  // last day is found.
  const QString format = QStringLiteral("dd/MM/yyyy");
  return QStringLiteral("Date >= %1 and Date < %2")
      .arg(from.toString(format), to.addDays(1).toString(format));
}

} // namespace veltra::sales
