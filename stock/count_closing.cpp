#include "stock/count_closing.h"

#include "stock/item_rules.h"
#include "store/row_locks.h"
#include "store/schema/schema.h"

namespace veltra::stock {

namespace {

// The code a line counts for.
const QString kLineCode = QStringLiteral(R"(COALESCE("Sub_Catatory_id", 0))");

// A line text cut to the width of the item column it goes into.
QString fitted(const QString& lineColumn, QStringView itemColumn) {
  const int width = store::findColumn(*store::findTable(u"Stock"), itemColumn)->width;
  return QStringLiteral(R"(SUBSTR(d.%1, 1, %2))")
      .arg(store::SqlDialect::quote(lineColumn))
      .arg(width);
}

// Two counts creating the same new code at once would each find it missing and add it
// twice: on a server, the statements that create items from counts take turns under this
// transaction lock, taken before any item lock so that it never closes a cycle. SQLite's
// writing transaction already holds the whole database.
void takeItemCreationTurn(store::Connection& main) {
  constexpr qint64 kCountItemCreation = 0x56454C54524101; // any key no other lock uses
  if (main.engine() == store::SqlEngine::PostgreSql)
    main.query(QStringLiteral("SELECT pg_advisory_xact_lock(CAST(:key AS BIGINT))"),
               {{QStringLiteral("key"), kCountItemCreation}});
}

// Inserts an item for every code the count's lines name and no item has, from the first line
// of that code, with `columns` (item column, value over the line `d`).
int insertMissingItems(store::Connection& main, int count,
                       const std::vector<std::pair<QString, QString>>& columns) {
  QStringList names, values;
  for (const auto& [column, value] : columns) {
    names << store::SqlDialect::quote(column);
    values << value;
  }
  return main.execute(
      QStringLiteral(R"(INSERT INTO "Stock" (%1) SELECT %2 FROM "Enventorydetails" d )"
                     R"(WHERE d."lineno" IN (SELECT MIN("lineno") FROM "Enventorydetails" )"
                     R"(WHERE "Enventorymain" = :count GROUP BY %3) )"
                     R"(AND NOT EXISTS (SELECT 1 FROM "Stock" s )"
                     R"(WHERE s."Sub_Catagory_id" = COALESCE(d."Sub_Catatory_id", 0)) )"
                     R"(ORDER BY COALESCE(d."Sub_Catatory_id", 0))")
          .arg(names.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")), kLineCode),
      {{QStringLiteral("count"), count}});
}

const QString kCountedCodes =
    QStringLiteral(R"(SELECT %1 FROM "Enventorydetails" WHERE "Enventorymain" = :count)")
        .arg(kLineCode);

} // namespace

std::map<int, double> takeCountIntoItems(store::Connection& main, int count) {
  const store::SqlParameters byCount{{QStringLiteral("count"), count}};
  takeItemCreationTurn(main);
  store::lockRows(main,
                  QStringLiteral(R"(SELECT "Lineno" FROM "Stock" WHERE "Sub_Catagory_id" IN (%1) )"
                                 R"(ORDER BY "Sub_Catagory_id", "Lineno")")
                      .arg(kCountedCodes),
                  byCount);
  // Created with nothing in stock: the update below adds every line, the first included.
  insertMissingItems(
      main, count,
      {{QStringLiteral("Sub_Catagory_id"), QStringLiteral(R"(COALESCE(d."Sub_Catatory_id", 0))")},
       {QStringLiteral("Arabic_Name"), QStringLiteral(R"(d."Description")")},
       {QStringLiteral("Barcode"), fitted(QStringLiteral("barcode"), u"Barcode")},
       {QStringLiteral("Qty"), QStringLiteral("0")},
       {QStringLiteral("Qty_Enventory"), QStringLiteral("0")},
       {QStringLiteral("Unit_Prince"), QStringLiteral(R"(d."Cost_Price")")},
       {QStringLiteral("Sales_Price"), QStringLiteral(R"(d."Sales_Price")")},
       {QStringLiteral("wholesaleprice"), QStringLiteral(R"(d."wholesalepeice")")},
       {QStringLiteral("expirydate"), QStringLiteral(R"(d."dateexpiry")")},
       {QStringLiteral("Main_Catagory_id"), QStringLiteral(R"(d."Main_catagory_id")")},
       {QStringLiteral("Main_Catagory_Name"), QStringLiteral(R"(d."Main_Catagory_Name")")},
       {QStringLiteral("SalesPrice1"), QStringLiteral(R"(d."SalesPrice1")")},
       {QStringLiteral("SalesPrice2"), QStringLiteral(R"(d."SalesPrice2")")},
       {QStringLiteral("location"), fitted(QStringLiteral("location"), u"location")}});

  // Each code's total and its last line. The derived table's names differ from every item
  // column, so that the assignments' plain names are the item's.
  const QString counted =
      QStringLiteral(
          R"(SELECT t.counted_code, t.counted_qty, d."Cost_Price" AS counted_cost, )"
          R"(d."Sales_Price" AS counted_sale, d."wholesalepeice" AS counted_wholesale, )"
          R"(d."dateexpiry" AS counted_expiry, %1 AS counted_location )"
          R"(FROM (SELECT %2 AS counted_code, SUM(COALESCE("Qty", 0)) AS counted_qty, )"
          R"(MAX("lineno") AS last_line FROM "Enventorydetails" WHERE "Enventorymain" = :count )"
          R"(GROUP BY %2) t JOIN "Enventorydetails" d ON d."lineno" = t.last_line)")
          .arg(fitted(QStringLiteral("location"), u"location"), kLineCode);
  // The first row of each code is found per counted code: as one list subquery, SQLite
  // evaluates it again for every row and the statement takes seconds.
  main.execute(
      QStringLiteral(
          R"(UPDATE "Stock" SET %1, "Qty_Enventory" = COALESCE("Qty_Enventory", 0) + c.counted_qty, )"
          R"("Unit_Prince" = c.counted_cost, "Sales_Price" = c.counted_sale, )"
          R"("wholesaleprice" = c.counted_wholesale, "expirydate" = c.counted_expiry, )"
          R"("location" = c.counted_location FROM (%2) c )"
          R"(WHERE "Stock"."Sub_Catagory_id" = c.counted_code AND "Stock"."Lineno" = )"
          R"((SELECT MIN(f."Lineno") FROM "Stock" f WHERE f."Sub_Catagory_id" = c.counted_code))")
          .arg(quantityAssignments(QStringLiteral("c.counted_qty")), counted),
      byCount);

  const store::QueryResult totals =
      main.query(QStringLiteral(R"(SELECT %1, SUM(COALESCE("Qty", 0)) FROM "Enventorydetails" )"
                                R"(WHERE "Enventorymain" = :count GROUP BY %1)")
                     .arg(kLineCode),
                 byCount);
  std::map<int, double> added;
  for (qsizetype row = 0; row < totals.rowCount(); ++row)
    added[totals.value(row, 0).toInt()] = store::asNumber(totals.value(row, 1));
  return added;
}

int createCountedItems(store::Connection& main, int count) {
  takeItemCreationTurn(main);
  return insertMissingItems(
      main, count,
      {{QStringLiteral("Sub_Catagory_id"), QStringLiteral(R"(COALESCE(d."Sub_Catatory_id", 0))")},
       {QStringLiteral("Barcode"), fitted(QStringLiteral("barcode"), u"Barcode")},
       {QStringLiteral("Main_Catagory_id"), QStringLiteral(R"(d."Main_catagory_id")")},
       {QStringLiteral("Sub_Catagory_Name"), QStringLiteral(R"(d."Description")")},
       {QStringLiteral("Arabic_Name"), QStringLiteral(R"(d."Description")")},
       {QStringLiteral("menufacturer_id"), QStringLiteral(R"(d."menufactuere_id")")},
       {QStringLiteral("menufacturer_name"), QStringLiteral(R"(d."menufacturer_name")")}});
}

} // namespace veltra::stock
