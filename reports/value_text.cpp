/*
 * Turns report cell values into numbers and display text, formatting dates and times with fixed
 * patterns in the C locale.
 */
#include "reports/value_text.h"

#include <QDateTime>
#include <QLocale>

namespace veltra::reports {

namespace {

const QString kDate = QStringLiteral("dd/MM/yyyy");
const QString kTime = QStringLiteral("hh:mm:ss AP");

// Gives every date-like value a QDateTime: a date at midnight, a time on 1 January 2000, anything
// else converted as it is.
QDateTime moment(const QVariant& value) {
  if (value.typeId() == QMetaType::QDate)
    return value.toDate().startOfDay();
  if (value.typeId() == QMetaType::QTime)
    return QDateTime(QDate(2000, 1, 1), value.toTime());
  return value.toDateTime();
}

} // namespace

double asNumber(const QVariant& value) {
  bool number = false;
  const double result = value.toDouble(&number);
  // Text that does not parse as a number, such as "abc", gives 0.
  return number ? result : 0;
}

QString valueText(const QVariant& value, Show show) {
  if (value.isNull())
    return {};
  // The C locale keeps the AM/PM markers and the digits the same whatever the system's language.
  const QLocale c = QLocale::c();
  switch (show) {
  case Show::Date:
    return c.toString(moment(value).date(), kDate);
  case Show::Time:
    return c.toString(moment(value).time(), kTime);
  case Show::DateTime:
    return c.toString(moment(value), kDate + u' ' + kTime);
  case Show::Plain:
  case Show::Mask:
    break;
  }
  switch (value.typeId()) {
  case QMetaType::Double:
  case QMetaType::Float:
    // Shortest text that reads back as the same value: 2.0 prints as 2, and 0.1 as 0.1.
    return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
  case QMetaType::QDate:
  case QMetaType::QDateTime:
    // In Plain or Mask, a date-time prints only its date.
    return c.toString(moment(value).date(), kDate);
  case QMetaType::QTime:
    return c.toString(value.toTime(), kTime);
  default:
    return value.toString();
  }
}

} // namespace veltra::reports
