/*
 * Derives item and store quantities from the documents and writes them back. mainStockMovements
 * lists one row per counted or moved line as code, counted and moved; itemQuantities sums it per
 * code into the code's first Stock row, and storeQuantities sums saved transfers per store into
 * Branch_stock. Both are RecomputedTotal descriptions handed to rebuild. recomputeItemQuantities
 * locks every Stock and Branch_stock row, rebuilds both, inserts the store rows transfers imply
 * but lack, commits and reopens the shared record sets; missingStoreRows reports those same
 * missing rows as Drift without writing.
 */
#include "stock/item_quantity_totals.h"

#include "stock/item_rules.h"
#include "store/row_locks.h"
#include "store/shared_record_sets.h"
#include "store/transaction.h"

namespace veltra::store {

namespace {

// The headers of a kind whose documents are posted, for `+line IN (...)`: a set the engine
// builds once, cheaper than a join per line. The unary plus keeps SQLite from reading the
// lines through their header index, in random order: a scan of the table is several times
// faster.
QString postedDocuments(const char* header, const char* key, const char* state = "Save1") {
  // Only headers whose state is exactly 1 count; 0 or NULL means the document is still open.
  // Counts keep their state in "save" rather than "Save1".
  return QStringLiteral(R"((SELECT "%2" FROM "%1" WHERE "%3" = 1))")
      .arg(QLatin1String(header), QLatin1String(key), QLatin1String(state));
}

// The net quantity saved transfers moved into each store, per item code: (store, code,
// moved). A transfer names its source store in `Fromid` and its destination in `Branch_ID`;
// 0 is the main stock.
QString storeMovements() {
  // Each transfer line yields +Qty for the destination and -Qty for the source, leaving out a side
  // that is 0 or NULL: 5 moved from store 2 to store 3 gives (3, +5) and (2, -5), while 5 from
  // main stock to store 3 gives only (3, +5).
  return QStringLiteral(
      R"(SELECT m.store, m.code, SUM(m.moved) AS moved FROM ()"
      R"(SELECT h."Branch_ID" AS store, d."Sub_Catagory_id" AS code, d."Qty" AS moved )"
      R"(FROM "Transfer_Details" d JOIN "Transfer_Main" h ON h."Transfer_Main_Id" = d."Transfer_Main_Id" )"
      R"(WHERE h."Save1" = 1 AND COALESCE(h."Branch_ID", 0) <> 0 )"
      R"(UNION ALL SELECT h."Fromid", d."Sub_Catagory_id", -d."Qty" )"
      R"(FROM "Transfer_Details" d JOIN "Transfer_Main" h ON h."Transfer_Main_Id" = d."Transfer_Main_Id" )"
      R"(WHERE h."Save1" = 1 AND COALESCE(h."Fromid", 0) <> 0) m GROUP BY m.store, m.code)");
}

QString storeName(const QString& store) {
  // The argument is an SQL expression pasted in; a store missing from Branch gives an empty name.
  return QStringLiteral(R"(COALESCE((SELECT b."name" FROM "Branch" b WHERE b."Brachid" = %1), ''))")
      .arg(store);
}

// Store quantities without a row, with the item they belong to (its first row), if any.
QString missingRowsQuery() {
  // Net movements under 0.005 either way are skipped, so a store whose transfers cancel out gets
  // no row. Item details come from the code's lowest Lineno; the LEFT JOIN keeps a movement whose
  // code has no Stock row, with those columns NULL.
  return QStringLiteral(
             R"(SELECT m.store, m.code, m.moved, %1 AS store_name, i."Arabic_Name", i."Main_Catagory_id", )"
             R"(i."Barcode", i."Unit_Prince", i."wholesaleprice", i."Unit_Id" FROM (%2) m )"
             R"(LEFT JOIN "Stock" i ON i."Lineno" = (SELECT MIN(f."Lineno") FROM "Stock" f WHERE f."Sub_Catagory_id" = m.code) )"
             R"(WHERE ABS(m.moved) >= 0.005 AND NOT EXISTS (SELECT 1 FROM "Branch_stock" b )"
             R"(WHERE b."branchid" = m.store AND b."Sub_Catagory_id" = m.code) ORDER BY m.store, m.code)")
      .arg(storeName(QStringLiteral("m.store")), storeMovements());
}

void addMissingStoreRows(Connection& main) {
  // The outer select names columns of missingRowsQuery in the insert list's order, taking the net
  // movement as the new row's Qty and leaving out store_name.
  main.execute(
      QStringLiteral(
          R"(INSERT INTO "Branch_stock" ("branchid", "Sub_Catagory_id", "Qty", "Arabic_Name", )"
          R"("Main_Catagory_id", "Barcode", "Unit_Prince", "wholesaleprice", "Unit_Id") )"
          R"(SELECT store, code, moved, "Arabic_Name", "Main_Catagory_id", "Barcode", "Unit_Prince", )"
          R"("wholesaleprice", "Unit_Id" FROM ()") +
      missingRowsQuery() + QStringLiteral(") missing"));
}

} // namespace

// Counts give counted and moved equal, so they cancel in moved - counted; purchases and sales
// include free goods, returns do not. A transfer counts only when exactly one side is main stock
// (the <> of the two tests), out of main as -Qty and into it as +Qty. Item_Adjustments rows carry
// no posted state. For example, a count of 10, a purchase of 5 plus 1 free and a sale of 3 give
// counted 10 and moved 13.
QString mainStockMovements() {
  return QStringLiteral(
             R"(SELECT "Sub_Catatory_id" AS code, "Qty" AS counted, "Qty" AS moved )"
             R"(FROM "Enventorydetails" WHERE +"Enventorymain" IN %1 )"
             R"(UNION ALL SELECT "Sub_Catagory_id", 0, COALESCE("Qty", 0) + COALESCE("freeqty", 0) )"
             R"(FROM "Purchase_Detial" WHERE +"Purchase_Main_ID" IN %2 )"
             R"(UNION ALL SELECT "Sub_Catagory_id", 0, -(COALESCE("Qty", 0) + COALESCE("freeqty", 0)) )"
             R"(FROM "Sales_Detial" WHERE +"Sales_Main_Id" IN %3 )"
             R"(UNION ALL SELECT "Sub_Catagory_id", 0, "Qty" )"
             R"(FROM "Sales_Detial_Return" WHERE +"Sales_Main_Return_Id" IN %4 )"
             R"(UNION ALL SELECT "Sub_Catagory_id", 0, -"Qty" )"
             R"(FROM "Purchase_Detial_Return" WHERE +"Purchase_Main_Return_ID" IN %5 )"
             R"(UNION ALL SELECT d."Sub_Catagory_id", 0, )"
             R"(CASE WHEN COALESCE(h."Fromid", 0) = 0 THEN -d."Qty" ELSE d."Qty" END )"
             R"(FROM "Transfer_Details" d JOIN "Transfer_Main" h )"
             R"(ON h."Transfer_Main_Id" = d."Transfer_Main_Id" WHERE h."Save1" = 1 )"
             R"(AND (COALESCE(h."Fromid", 0) = 0) <> (COALESCE(h."Branch_ID", 0) = 0) )"
             R"(UNION ALL SELECT "Sub_Catagory_id", COALESCE("Counted", 0), COALESCE("Qty", 0) )"
             R"(FROM "Item_Adjustments")")
      .arg(postedDocuments("Enventorymain", "Enverntoryid", "save"),
           postedDocuments("Purchase_Main", "Purchase_Main_Id"),
           postedDocuments("Sales_Main", "Sales_Main_Id"),
           postedDocuments("Sales_Main_Return", "Sales_Main_Return_ID"),
           postedDocuments("Purchase_Main_Return", "Purchase_Main_Return_Id"));
}

RecomputedTotal itemQuantities() {
  // Every code's totals land on its lowest Lineno, found through the code's index; Qty takes
  // moved, Qty_Enventory takes counted, and LesqtyDef is worked out from the new Qty, with
  // COALESCE giving 0 where the total is NULL.
  const QString moved = QStringLiteral("COALESCE(s.moved, 0)");
  return {
      QStringLiteral("item"),
      QStringLiteral("Stock"),
      QStringLiteral("Lineno"),
      QStringLiteral(R"("Sub_Catagory_id")"),
      QStringLiteral(R"("Arabic_Name")"),
      // The first row of each code, found through the code's index.
      QStringLiteral(
          R"(SELECT (SELECT MIN(f."Lineno") FROM "Stock" f WHERE f."Sub_Catagory_id" = m.code) AS k, )"
          R"(m.counted, m.moved FROM (SELECT code, SUM(counted) AS counted, )"
          R"(SUM(moved) AS moved FROM (%1) l GROUP BY code) m)")
          .arg(mainStockMovements()),
      {QStringLiteral("counted"), QStringLiteral("moved")},
      {{QStringLiteral("Qty"), moved},
       {QStringLiteral("Qty_Enventory"), QStringLiteral("COALESCE(s.counted, 0)")}},
      {{QStringLiteral("LesqtyDef"), stock::shortfallSql(moved)}}};
}

RecomputedTotal storeQuantities() {
  // The inner join reaches only store rows that already exist; the label reads item name / store
  // name, and rows for new stores are inserted afterwards by addMissingStoreRows.
  return {QStringLiteral("item"),
          QStringLiteral("Branch_stock"),
          QStringLiteral("Lineno"),
          QStringLiteral(R"("Branch_stock"."Sub_Catagory_id")"),
          QStringLiteral(R"(COALESCE("Branch_stock"."Arabic_Name", '') || ' / ' || %1)")
              .arg(storeName(QStringLiteral(R"("Branch_stock"."branchid")"))),
          QStringLiteral(R"(SELECT b."Lineno" AS k, m.moved FROM "Branch_stock" b JOIN (%1) m )"
                         R"(ON m.store = b."branchid" AND m.code = b."Sub_Catagory_id")")
              .arg(storeMovements()),
          {QStringLiteral("moved")},
          {{QStringLiteral("Qty"), QStringLiteral("COALESCE(s.moved, 0)")}}};
}

std::vector<Drift> missingStoreRows(Connection& main) {
  // Column indexes follow the select of missingRowsQuery: 1 is the code, 2 the net movement, 3 the
  // store name and 4 the item name; each row is reported as Qty going from 0 to that movement.
  const QueryResult rows = main.query(missingRowsQuery());
  std::vector<Drift> drift;
  for (qsizetype i = 0; i < rows.rowCount(); ++i)
    drift.push_back(
        {QStringLiteral("item"), rows.value(i, 1).toString(),
         rows.value(i, 4).toString() + QStringLiteral(" / ") + rows.value(i, 3).toString(),
         QStringLiteral("Qty"), 0, asNumber(rows.value(i, 2))});
  return drift;
}

void lockEveryItemAndStoreRow(Connection& main) {
  // Both shown callers lock in this one order, items before stores and each sorted by code, so
  // they take the rows in the same sequence.
  lockRows(main,
           QStringLiteral(R"(SELECT "Lineno" FROM "Stock" ORDER BY "Sub_Catagory_id", "Lineno")"));
  lockRows(main, QStringLiteral(R"(SELECT "Lineno" FROM "Branch_stock" )"
                                R"(ORDER BY "Sub_Catagory_id", "branchid", "Lineno")"));
}

void recomputeItemQuantities(DataModule& sdata) {
  Connection& main = sdata.markitingAdo();
  RecordSet& items = sdata.items();
  // Drops an unsaved edit on the shared item set before the rows under it are rewritten.
  items.cancel();
  Transaction transaction(main);
  lockEveryItemAndStoreRow(main);
  // Items first, then existing store rows, then the missing ones; inserted rows already carry
  // their net quantity, so they need no second pass.
  rebuild(main, itemQuantities());
  rebuild(main, storeQuantities());
  addMissingStoreRows(main);
  transaction.commit();
  items.setFilter(QString());
  // Branch_stock is reopened here as well because its quantities and rows changed too.
  for (const QString& name :
       {QStringLiteral("Stock"), sharedSets::items2, QStringLiteral("Branch_stock")})
    if (RecordSet& recordSet = sdata.recordSet(name); recordSet.isOpen())
      recordSet.reopen();
}

// One UPDATE sets every item's Qty to 0 and its LesqtyDef to the value for 0; Branch_stock is left
// as it is, so only the two item sets are reopened.
void zeroItemQuantities(DataModule& sdata) {
  Connection& main = sdata.markitingAdo();
  RecordSet& items = sdata.items();
  items.cancel();
  main.execute(QStringLiteral(R"(UPDATE "Stock" SET "Qty" = 0, "LesqtyDef" = %1)")
                   .arg(stock::shortfallSql(QStringLiteral("0"))));
  items.setFilter(QString());
  for (const QString& name : {QStringLiteral("Stock"), sharedSets::items2})
    if (RecordSet& recordSet = sdata.recordSet(name); recordSet.isOpen())
      recordSet.reopen();
}

} // namespace veltra::store
