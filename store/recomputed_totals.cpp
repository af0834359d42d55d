/*
 * Turns a RecomputedTotal into SQL on the main connection. rebuild() writes the recomputed values
 * into the stored columns in two UPDATE passes. driftOf() reads stored and recomputed values side
 * by side and keeps those that differ in cents. Both reach the source's sums through the alias s.
 * A row without documents is paired with the one-row select from noDocuments(), whose sums are all
 * null.
 */
#include "store/recomputed_totals.h"

#include "store/field.h"
#include "store/money.h"

namespace veltra::store {

namespace {

// The source's row for a row without documents: every sum empty.
QString noDocuments(const RecomputedTotal& total) {
  // Sums {"q", "v"} give "(SELECT CAST(NULL AS DOUBLE PRECISION) AS q, CAST(NULL AS DOUBLE
  // PRECISION) AS v) s", so s.q and s.v read null wherever that row is joined.
  QStringList sums;
  for (const QString& sum : total.sums)
    sums << QStringLiteral("CAST(NULL AS DOUBLE PRECISION) AS ") + sum;
  return QStringLiteral("(SELECT %1) s").arg(sums.join(QStringLiteral(", ")));
}

} // namespace

void rebuild(Connection& main, const RecomputedTotal& total) {
  const QString table = SqlDialect::quote(total.table);
  const QString key = SqlDialect::quote(total.rowKey);
  QStringList assignments, changed;
  for (const auto& [column, recomputed] : total.columns) {
    assignments << SqlDialect::quote(column) + QStringLiteral(" = ") + recomputed;
    // Each column's test is true only when the stored and recomputed values are not null-safe
    // equal, so rows already in step are left unwritten.
    changed << QStringLiteral("NOT (%1)").arg(main.dialect().nullSafeEquals(
                   table + QLatin1Char('.') + SqlDialect::quote(column), recomputed));
  }
  for (const auto& [column, value] : total.derived)
    assignments << SqlDialect::quote(column) + QStringLiteral(" = ") + value;
  // Every row first takes the totals of no documents, then the rows with documents theirs:
  // two passes over the table, one over the documents.
  const QString update = QStringLiteral("UPDATE %1 SET %2 FROM %3 WHERE %4 (%5)")
                             .arg(table, assignments.join(QStringLiteral(", ")));
  // Joined with OR, a row is written when any one of its columns differs.
  const QString anyChange = changed.join(QStringLiteral(" OR "));
  // This pass has no key condition, so every row of the table whose values differ takes the totals
  // computed from null sums.
  main.execute(update.arg(noDocuments(total), QString(), anyChange));
  // This pass joins each row to its source row by s.k and overwrites the rows that have documents.
  // It must run after the first pass, or the first would overwrite these rows again.
  main.execute(update.arg(QStringLiteral("(%1) s").arg(total.source),
                          QStringLiteral("%1.%2 = s.k AND").arg(table, key), anyChange));
}

std::vector<Drift> driftOf(Connection& main, const RecomputedTotal& total) {
  const QString table = SqlDialect::quote(total.table);
  const QString key = table + QLatin1Char('.') + SqlDialect::quote(total.rowKey);
  QStringList values, differs;
  for (const auto& [column, recomputed] : total.columns) {
    const QString stored = table + QLatin1Char('.') + SqlDialect::quote(column);
    // Stored and recomputed values alternate after the three leading columns, which are the key,
    // the shown key and the shown name.
    values << stored << recomputed;
    // A wide net in SQL; the cents below decide.
    differs << QStringLiteral("ABS(COALESCE(%1, 0) - COALESCE(%2, 0)) >= 0.005")
                   .arg(stored, recomputed);
  }
  // The rows with documents, found by key from the documents' sums, then the rows without.
  const QString rows = QStringLiteral("SELECT %1, %2, %3, %4 FROM %5 WHERE %6 (%7)")
                           .arg(key, total.shownKey, total.shownName,
                                values.join(QStringLiteral(", ")));
  const QString anyDifference = differs.join(QStringLiteral(" OR "));
  // MATERIALIZED reads the source once for both branches. The second branch excludes null k values
  // because NOT IN against a list holding a null matches no row. ORDER BY 1 sorts by the table
  // key.
  const QueryResult found = main.query(
      QStringLiteral("WITH s AS MATERIALIZED (%1) %2 UNION ALL %3 ORDER BY 1")
          .arg(total.source,
               rows.arg(QStringLiteral("s JOIN %1 ON %2 = s.k").arg(table, key), QString(),
                        anyDifference),
               rows.arg(QStringLiteral("%1, %2").arg(table, noDocuments(total)),
                        QStringLiteral("%1 NOT IN (SELECT k FROM s WHERE k IS NOT NULL) AND").arg(key),
                        anyDifference)));
  std::vector<Drift> drift;
  for (qsizetype i = 0; i < found.rowCount(); ++i) {
    for (size_t c = 0; c < total.columns.size(); ++c) {
      // Column c's stored value sits at 3 + 2c and its recomputed value at 4 + 2c, so c = 1 reads
      // columns 5 and 6.
      const double stored = asNumber(found.value(i, 3 + 2 * int(c)));
      const double recomputed = asNumber(found.value(i, 4 + 2 * int(c)));
      // A row comes back when any column passed the SQL test, but each column is judged here on
      // its own, so only the columns whose cents differ become Drift entries.
      if (cents(stored) != cents(recomputed))
        drift.push_back({total.kind, found.value(i, 1).toString(), found.value(i, 2).toString(),
                         total.columns[c].first, stored, recomputed});
    }
  }
  return drift;
}

} // namespace veltra::store
