/*
 * Re-seeds the automatic key counters of the four document header tables, so that the next header
 * of each kind gets the number the user typed. The public function checks all four numbers first
 * and then re-seeds them one table at a time inside a single transaction. The helper uses each
 * engine's own counter: the `sqlite_sequence` row on a local file, or the column's serial sequence
 * through `setval` on the server.
 */
#include "maintenance/document_numbers.h"

#include "store/errors.h"
#include "store/recompute_messages.h"
#include "store/transaction.h"

namespace veltra::store {

namespace {

// Stores `number - 1` because both engines hand out the value after the stored one. On SQLite,
// typing 120 stores 119, and the next key is 120 unless a higher key already exists. On the
// server, typing 50 with keys up to 80 sets the sequence to 80 as called, so the next key is 81.
// Typing 1 on an empty table sets it to 1 as not yet called, so the next key is 1.
void reseed(Connection& main, const char* table, const char* key, qint64 number) {
  const SqlParameters parameters{{QStringLiteral("table"), QString::fromLatin1(table)},
                                 {QStringLiteral("number"), number}};
  // A table that has never had a row inserted has no `sqlite_sequence` row, so the UPDATE then
  // touches nothing and the row is inserted instead.
  if (main.engine() == SqlEngine::Sqlite) {
    // SQLite gives the larger of the sequence and the highest key, plus one.
    if (main.execute(
            QStringLiteral("UPDATE sqlite_sequence SET seq = :number - 1 WHERE name = :table"),
            parameters) == 0)
      main.execute(
          QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES (:table, :number - 1)"),
          parameters);
    return;
  }
  // The server's sequence gives the number after its value, or the value itself while it is
  // not yet called; never one in use.
  main.query(QStringLiteral("SELECT setval(pg_get_serial_sequence(:quoted, :key), "
                            "GREATEST(:number - 1, m.used, 1), GREATEST(:number - 1, m.used) >= 1) "
                            "FROM (SELECT COALESCE(MAX(%1), 0) AS used FROM %2) m")
                 .arg(SqlDialect::quote(std::string_view(key)),
                      SqlDialect::quote(std::string_view(table))),
             {{QStringLiteral("quoted"), SqlDialect::quote(std::string_view(table))},
              {QStringLiteral("key"), QString::fromLatin1(key)},
              {QStringLiteral("number"), number}});
}

} // namespace

void reseedDocumentNumbers(Connection& main, const DocumentNumbers& numbers) {
  // Every number is checked before the transaction opens, so a refusal writes nothing, not even
  // the numbers before it.
  for (qint64 number :
       {numbers.purchase, numbers.purchaseReturn, numbers.sales, numbers.salesReturn})
    if (number < 1)
      throw Refusal(recomputeMessages::documentNumberBelowOne);
  // All four counters are reset together: any failure rolls back the ones already done.
  Transaction transaction(main);
  reseed(main, "Purchase_Main", "Purchase_Main_Id", numbers.purchase);
  reseed(main, "Purchase_Main_Return", "Purchase_Main_Return_Id", numbers.purchaseReturn);
  reseed(main, "Sales_Main", "Sales_Main_Id", numbers.sales);
  reseed(main, "Sales_Main_Return", "Sales_Main_Return_ID", numbers.salesReturn);
  transaction.commit();
}

} // namespace veltra::store
