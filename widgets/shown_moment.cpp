/*
 * A Date column shows only its date. Any other type is read as a QDateTime and loses its time part
 * when that is exactly midnight, so 00:00 shows as dd/MM/yyyy alone.
 */
#include "widgets/shown_moment.h"

#include <QDateTime>

namespace veltra::ui {

QString shownMoment(const QVariant& value, store::ColumnType type) {
  if (type == store::ColumnType::Date)
    return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
  const QDateTime moment = value.toDateTime();
  return moment.toString(moment.time() == QTime(0, 0) ? QStringLiteral("dd/MM/yyyy")
                                                      : QStringLiteral("dd/MM/yyyy HH:mm"));
}

} // namespace veltra::ui
