#include "store/field.h"

#include "store/errors.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>
#include <limits>
#include <optional>

namespace veltra::store {

namespace {

const QString kDateTimeFormats[] = {
    QStringLiteral("yyyy-MM-dd HH:mm:ss"),     QStringLiteral("yyyy-MM-ddTHH:mm:ss"),
    QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"), QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"),
    QStringLiteral("dd/MM/yyyy HH:mm:ss"),     QStringLiteral("d/M/yyyy H:mm:ss"),
    QStringLiteral("dd/MM/yyyy HH:mm"),        QStringLiteral("d/M/yyyy H:mm")};
const QString kDateFormats[] = {QStringLiteral("yyyy-MM-dd"), QStringLiteral("dd/MM/yyyy"),
                                QStringLiteral("d/M/yyyy")};

// The digits at [from, from + count) as a number; -1 when one of them is not a digit.
int digitsAt(QStringView text, qsizetype from, qsizetype count) {
  int number = 0;
  for (qsizetype i = from; i < from + count; ++i) {
    const char16_t c = text[i].unicode();
    if (c < u'0' || c > u'9')
      return -1;
    number = number * 10 + (c - u'0');
  }
  return number;
}

// The forms the engines hand dates back in ("2026-12-14", "2026-12-14T10:05:00.000", with a
// blank for the T, with or without milliseconds), read by position: every date of every row
// read passes here.
std::optional<QDateTime> parseStoredDateTime(QStringView text) {
  if (text.size() < 10 || text[4] != u'-' || text[7] != u'-')
    return std::nullopt;
  const QDate date(digitsAt(text, 0, 4), digitsAt(text, 5, 2), digitsAt(text, 8, 2));
  if (!date.isValid())
    return std::nullopt;
  if (text.size() == 10)
    return date.startOfDay();
  const bool withMilliseconds = text.size() == 23 && text[19] == u'.';
  if ((text.size() != 19 && !withMilliseconds) || (text[10] != u'T' && text[10] != u' ') ||
      text[13] != u':' || text[16] != u':')
    return std::nullopt;
  const QTime time(digitsAt(text, 11, 2), digitsAt(text, 14, 2), digitsAt(text, 17, 2),
                   withMilliseconds ? digitsAt(text, 20, 3) : 0);
  if (!time.isValid())
    return std::nullopt;
  return QDateTime(date, time);
}

QDateTime parseDateTime(const QString& text) {
  if (const std::optional<QDateTime> stored = parseStoredDateTime(text))
    return *stored;
  const QString trimmed = text.trimmed();
  for (const QString& format : kDateTimeFormats) {
    const QDateTime parsed = QDateTime::fromString(trimmed, format);
    if (parsed.isValid())
      return parsed;
  }
  for (const QString& format : kDateFormats) {
    const QDate parsed = QDate::fromString(trimmed, format);
    if (parsed.isValid())
      return parsed.startOfDay();
  }
  return {};
}

[[noreturn]] void refuse(const Field& field, const QVariant& value, const char* what) {
  throw FieldError(
      QStringLiteral("\"%1\" is not %2 for ").arg(value.toString(), QString::fromLatin1(what)),
      field.name, QStringLiteral("."));
}

QVariant toInteger(const Field& field, const QVariant& value) {
  double number = 0;
  bool ok = false;
  if (value.typeId() == QMetaType::QString) {
    number = QLocale::c().toDouble(value.toString().trimmed(), &ok);
  } else {
    number = value.toDouble(&ok);
  }
  if (!ok || number != std::floor(number))
    refuse(field, value, "a whole number");
  const double limit = field.type == ColumnType::SmallInteger ? std::numeric_limits<qint16>::max()
                                                              : std::numeric_limits<qint32>::max();
  if (number > limit || number < -limit - 1)
    throw FieldError(QStringLiteral("%1 is too large for ").arg(value.toString()), field.name,
                     QStringLiteral("."));
  return int(number);
}

QVariant toReal(const Field& field, const QVariant& value) {
  bool ok = false;
  const double number = value.typeId() == QMetaType::QString
                            ? QLocale::c().toDouble(value.toString().trimmed(), &ok)
                            : value.toDouble(&ok);
  if (!ok || !std::isfinite(number))
    refuse(field, value, "a number");
  return number;
}

QVariant toYesNo(const Field& field, const QVariant& value) {
  if (value.typeId() != QMetaType::QString)
    return value.toDouble() != 0 || value.toBool();
  const QString text = value.toString().trimmed().toLower();
  if (text == QStringLiteral("true") || text == QStringLiteral("yes") ||
      text == QStringLiteral("1") || text == QStringLiteral("-1"))
    return true;
  if (text == QStringLiteral("false") || text == QStringLiteral("no") ||
      text == QStringLiteral("0"))
    return false;
  refuse(field, value, "yes or no");
}

QVariant toText(const Field& field, const QVariant& value) {
  const QString text = value.toString();
  if (field.width > 0 && text.size() > field.width)
    throw FieldError(QString(), field.name,
                     QStringLiteral(" takes at most %1 characters; \"%2\" has %3.")
                         .arg(QString::number(field.width), text, QString::number(text.size())));
  return text;
}

} // namespace

QVariant fromDatabase(const Field& field, const QVariant& value) {
  if (value.isNull())
    return {};
  switch (field.type) {
  case ColumnType::AutoNumber:
  case ColumnType::Integer:
  case ColumnType::SmallInteger:
    return value.toInt();
  case ColumnType::Real:
    return value.toDouble();
  case ColumnType::YesNo:
    return value.typeId() == QMetaType::QString ? toYesNo(field, value) : QVariant(value.toBool());
  case ColumnType::FixedText: {
    QString text = value.toString();
    while (text.endsWith(QLatin1Char(' ')))
      text.chop(1);
    return text;
  }
  case ColumnType::Text:
  case ColumnType::LongText:
    return value.toString();
  case ColumnType::DateTime:
    if (value.typeId() == QMetaType::QDateTime)
      return value;
    if (value.typeId() == QMetaType::QDate)
      return value.toDate().startOfDay();
    return parseDateTime(value.toString());
  case ColumnType::Date:
    if (value.typeId() == QMetaType::QDate)
      return value;
    if (value.typeId() == QMetaType::QDateTime)
      return value.toDateTime().date();
    return parseDateTime(value.toString()).date();
  case ColumnType::Picture:
    return value.toByteArray();
  }
  return value;
}

QVariant toFieldValue(const Field& field, const QVariant& value) {
  if (value.isNull() || (value.typeId() == QMetaType::QString &&
                         value.toString().trimmed().isEmpty() && field.type != ColumnType::Text &&
                         field.type != ColumnType::FixedText && field.type != ColumnType::LongText))
    return {};
  switch (field.type) {
  case ColumnType::AutoNumber:
  case ColumnType::Integer:
  case ColumnType::SmallInteger:
    return toInteger(field, value);
  case ColumnType::Real:
    return toReal(field, value);
  case ColumnType::YesNo:
    return toYesNo(field, value);
  case ColumnType::Text:
  case ColumnType::FixedText:
  case ColumnType::LongText:
    return toText(field, value);
  case ColumnType::DateTime: {
    const QDateTime parsed = value.typeId() == QMetaType::QString
                                 ? parseDateTime(value.toString())
                                 : fromDatabase(field, value).toDateTime();
    if (!parsed.isValid())
      refuse(field, value, "a date");
    return parsed;
  }
  case ColumnType::Date: {
    const QDate parsed = value.typeId() == QMetaType::QString
                             ? parseDateTime(value.toString()).date()
                             : fromDatabase(field, value).toDate();
    if (!parsed.isValid())
      refuse(field, value, "a date");
    return parsed;
  }
  case ColumnType::Picture:
    return value.toByteArray();
  }
  return value;
}

double asNumber(const QVariant& value) {
  if (value.isNull())
    return 0;
  if (value.typeId() == QMetaType::Bool)
    return value.toBool() ? -1 : 0;
  return value.toDouble();
}

QString asText(const QVariant& value) { return value.isNull() ? QString() : value.toString(); }

} // namespace veltra::store
