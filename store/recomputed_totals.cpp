#include "store/recomputed_totals.h"

#include "store/field.h"
#include "store/money.h"

namespace veltra::store {

namespace {

QString joinedSource(const RecomputedTotal& total, const QString& row) {
  return QStringLiteral("LEFT JOIN (%1) s ON s.k = %2.%3")
      .arg(total.source, row, SqlDialect::quote(total.rowKey));
}

} // namespace

void rebuild(Connection& main, const RecomputedTotal& total) {
  const QString table = SqlDialect::quote(total.table);
  const QString key = SqlDialect::quote(total.rowKey);
  QStringList assignments, changed;
  for (const auto& [column, recomputed] : total.columns) {
    assignments << SqlDialect::quote(column) + QStringLiteral(" = ") + recomputed;
    // Only the rows whose values change are written: a rebuild of a shop in step writes
    // nothing.
    changed << QStringLiteral("NOT (%1)").arg(main.dialect().nullSafeEquals(
                   table + QLatin1Char('.') + SqlDialect::quote(column), recomputed));
  }
  for (const auto& [column, value] : total.derived)
    assignments << SqlDialect::quote(column) + QStringLiteral(" = ") + value;
  main.execute(QStringLiteral("UPDATE %1 SET %2 FROM (SELECT r.%3 AS row_key, s.* FROM %1 r %4) s "
                              "WHERE %1.%3 = s.row_key AND (%5)")
                   .arg(table, assignments.join(QStringLiteral(", ")), key,
                        joinedSource(total, QStringLiteral("r")),
                        changed.join(QStringLiteral(" OR "))));
}

std::vector<Drift> driftOf(Connection& main, const RecomputedTotal& total) {
  const QString table = SqlDialect::quote(total.table);
  QStringList values, differs;
  for (const auto& [column, recomputed] : total.columns) {
    const QString stored = table + QLatin1Char('.') + SqlDialect::quote(column);
    values << stored << recomputed;
    // A wide net in SQL; the cents below decide.
    differs << QStringLiteral("ABS(COALESCE(%1, 0) - COALESCE(%2, 0)) >= 0.005")
                   .arg(stored, recomputed);
  }
  const QueryResult rows = main.query(
      QStringLiteral("SELECT %1, %2, %3 FROM %4 %5 WHERE %6 ORDER BY %4.%7")
          .arg(total.shownKey, total.shownName, values.join(QStringLiteral(", ")), table,
               joinedSource(total, table), differs.join(QStringLiteral(" OR ")),
               SqlDialect::quote(total.rowKey)));
  std::vector<Drift> drift;
  for (qsizetype i = 0; i < rows.rowCount(); ++i) {
    for (size_t c = 0; c < total.columns.size(); ++c) {
      const double stored = asNumber(rows.value(i, 2 + 2 * int(c)));
      const double recomputed = asNumber(rows.value(i, 3 + 2 * int(c)));
      if (cents(stored) != cents(recomputed))
        drift.push_back({total.kind, rows.value(i, 0).toString(), rows.value(i, 1).toString(),
                         total.columns[c].first, stored, recomputed});
    }
  }
  return drift;
}

} // namespace veltra::store
