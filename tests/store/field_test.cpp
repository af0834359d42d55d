#include "store/field.h"
#include "store/local_time_zone.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace veltra::store {
namespace {

// Dates as the engines hand them back, and as older databases and users wrote them.
TEST(FieldFromDatabase, ReadsEveryStoredFormOfADate) {
  Field dateTime, date;
  dateTime.type = ColumnType::DateTime;
  date.type = ColumnType::Date;
  const QDateTime afternoon(QDate(2026, 12, 14), QTime(15, 4, 5));
  struct Case {
    const char* stored;
    QDateTime expected; // invalid: not a date
  };
  const Case cases[] = {
      {"2026-12-14T15:04:05.000", afternoon},
      {"2026-12-14T15:04:05.250", afternoon.addMSecs(250)},
      {"2026-12-14 15:04:05", afternoon},
      {"2026-12-14T15:04:05", afternoon},
      {"2026-12-14", QDate(2026, 12, 14).startOfDay()},
      {"14/12/2026 15:04:05", afternoon},
      {"4/2/2026 9:30", QDateTime(QDate(2026, 2, 4), QTime(9, 30))},
      {"14/12/2026", QDate(2026, 12, 14).startOfDay()},
      {" 2026-12-14 ", QDate(2026, 12, 14).startOfDay()},
      {"2026-02-30", {}},
      {"2026-12-14T25:04:05", {}},
      {"2026-12-14T15:04:05.2", {}},
      {"2026-1x-14", {}},
      {"yesterday", {}},
  };
  for (const Case& c : cases) {
    const QString stored = QString::fromLatin1(c.stored);
    EXPECT_EQ(fromDatabase(dateTime, stored).toDateTime(), c.expected) << c.stored;
    EXPECT_EQ(fromDatabase(date, stored).toDate(), c.expected.date()) << c.stored;
  }
}

TEST(LocalTimeZone, IsNamedOnceAndAZoneTheUserSetIsKept) {
  const QByteArray before = qgetenv("TZ");
  const bool wasSet = qEnvironmentVariableIsSet("TZ");
  qunsetenv("TZ");
  readLocalTimeZoneOnce();
  EXPECT_EQ(qgetenv("TZ"), QByteArrayLiteral(":/etc/localtime"));
  qputenv("TZ", QByteArrayLiteral("Asia/Karachi"));
  readLocalTimeZoneOnce();
  EXPECT_EQ(qgetenv("TZ"), QByteArrayLiteral("Asia/Karachi"));
  if (wasSet)
    qputenv("TZ", before);
  else
    qunsetenv("TZ");
}

} // namespace
} // namespace veltra::store
