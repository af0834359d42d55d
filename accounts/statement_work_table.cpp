/*
 * Creates, empties and reads the per-connection temporary work table. rows() builds its WHERE
 * clause only from the non-empty search texts, binding each one as a parameter named after its
 * column, and then rewrites col1 into its printed form row by row. empty() creates the table, so
 * on a fresh connection it has to run before rows().
 */
#include "accounts/statement_work_table.h"

#include "accounts/statement_heading.h"
#include "accounts/statement_ledger.h"

namespace veltra::accounts::workTable {

namespace {

// A `like` pattern that finds the text anywhere, its own wildcards taken literally.
QString containing(const QString& text) {
  // The text is lower-cased because the condition compares against LOWER of the column. The
  // backslash is escaped first, or the backslashes added before % and _ would be doubled again.
  // For example, "50%_Off" becomes "%50\%\_off%".
  QString escaped = text.toLower();
  escaped.replace(u'\\', QStringLiteral("\\\\"))
      .replace(u'%', QStringLiteral("\\%"))
      .replace(u'_', QStringLiteral("\\_"));
  return u'%' + escaped + u'%';
}

} // namespace

void empty(store::Connection& main) {
  main.execute(QStringLiteral(
      R"(CREATE TEMP TABLE IF NOT EXISTS "TransactionTmp" ("ID" INTEGER PRIMARY KEY, )"
      R"("col1" TEXT, "col2" TEXT, "col3" TEXT, "col4" TEXT, "col5" TEXT, "col6" TEXT, )"
      R"("col7" TEXT, "col8" TEXT, "col9" TEXT))"));
  main.execute(QStringLiteral(R"(DELETE FROM "TransactionTmp")"));
}

store::QueryResult rows(store::Connection& main, const QString& description,
                        const QString& number) {
  QStringList conditions;
  store::SqlParameters parameters;
  const auto narrow = [&](const char* column, const QString& text) {
    if (text.isEmpty())
      return;
    const QString name = QString::fromLatin1(column);
    // The column name serves both as the column and as the parameter name, as in :col2. COALESCE
    // makes a NULL column fail the match instead of yielding NULL.
    conditions << QStringLiteral(R"(LOWER(COALESCE("%1", '')) LIKE :%1 ESCAPE '\')").arg(name);
    parameters.insert(name, containing(text));
  };
  narrow("col2", description);
  narrow("col3", number);
  const store::QueryResult stored = main.query(
      QStringLiteral(R"(SELECT "ID", "col1", "col2", "col3", "col4", "col5", "col6", "col7", )"
                     R"("col8", "col9" FROM "TransactionTmp"%1 ORDER BY "ID")")
          .arg(conditions.isEmpty()
                   ? QString()
                   : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "))),
      parameters);
  std::vector<QVariantList> shown;
  shown.reserve(size_t(stored.rowCount()));
  for (qsizetype row = 0; row < stored.rowCount(); ++row) {
    QVariantList values = stored.row(row);
    // Index 1 is col1, because index 0 is ID. A value that is not a date, such as a section name,
    // is left as stored.
    const QDate day = dateOf(values[1]);
    if (day.isValid())
      values[1] = printedDate(day);
    shown.push_back(std::move(values));
  }
  return {stored.columns(), std::move(shown)};
}

} // namespace veltra::accounts::workTable
