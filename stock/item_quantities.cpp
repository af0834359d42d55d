#include "stock/item_quantities.h"

#include "stock/item_quantity_totals.h"
#include "stock/item_rules.h"
#include "store/shared_record_sets.h"
#include "store/transaction.h"

#include <QDate>

namespace veltra::stock {

namespace {

using store::SqlParameters;

void appendFlow(store::Connection& main, int code, const char* column, double quantity,
                const QString& description) {
  main.execute(
      QStringLiteral(R"(INSERT INTO "Catagory_Flow" ("Date1", "Catagory_id", "%1", "Description") )"
                     R"(VALUES (:day, :code, :quantity, :description))")
          .arg(QLatin1String(column)),
      {{QStringLiteral("day"), QDate::currentDate().startOfDay()},
       {QStringLiteral("code"), code},
       {QStringLiteral("quantity"), quantity},
       {QStringLiteral("description"), description}});
}

// Shows the rows a set statement changed: the shared item sets read them again.
void rereadItems(store::DataModule& sdata) {
  for (const QString& name : {QStringLiteral("Stock"), store::sharedSets::items2})
    if (store::RecordSet& items = sdata.recordSet(name); items.isOpen())
      items.reopen();
}

} // namespace

bool transferFromMainItem(store::DataModule& sdata, const Confirm& confirm) {
  store::RecordSet& items = sdata.items();
  items.save();
  const int mainCode = items.integer(u"Maib_Code");
  const int perUnit = items.integer(u"mainitemqty");
  const int subCode = items.integer(u"Sub_Catagory_id");
  if (items.isEmpty() || mainCode <= 0 || perUnit == 0)
    throw store::Refusal(messages::mainItemNotDefined);
  if (mainCode == subCode)
    throw store::Refusal(messages::sameMainAndSubItem);
  store::Connection& main = sdata.markitingAdo();
  // Found in the table, not on the cursor, whose filter may hide it.
  const store::QueryResult mainItem = main.query(
      QStringLiteral(
          R"(SELECT "Lineno", "Qty" FROM "Stock" WHERE "Sub_Catagory_id" = :code ORDER BY "Lineno" LIMIT 1)"),
      {{QStringLiteral("code"), mainCode}});
  // A main item that does not exist is as undefined as no main item at all.
  if (mainItem.isEmpty())
    throw store::Refusal(messages::mainItemNotDefined);
  if (store::asNumber(mainItem.value(0, 1)) == 0)
    throw store::Refusal(messages::noQuantityInStock);
  if (!confirm(messages::confirmTransfer))
    return false;

  const int subRow = items.integer(u"Lineno");
  store::Transaction transaction(main);
  addToItemRowQuantity(main, mainItem.value(0, 0).toInt(), -1);
  appendFlow(main, mainCode, "Out", 1, messages::transferOut);
  addToItemRowQuantity(main, subRow, perUnit);
  appendFlow(main, subCode, "In", perUnit, messages::transferIn);
  transaction.commit();
  // Both rows are read again, so that grids showing either follow.
  items.locate(QStringLiteral("Lineno"), mainItem.value(0, 0));
  items.locate(QStringLiteral("Lineno"), subRow);
  return true;
}

bool updateAllQuantities(store::DataModule& sdata, const Confirm& confirm) {
  if (!confirm(messages::confirmUpdateQuantities))
    return false;
  store::RecordSet& items = sdata.items();
  items.cancel();
  store::Connection& main = sdata.markitingAdo();
  store::Transaction transaction(main);
  // The opening balance, then every posted movement since but the counts, which the opening
  // balance holds: the same movements the postings make and the totals check reads.
  main.execute(QStringLiteral(R"(UPDATE "Stock" SET "Qty" = COALESCE("Qty_Enventory", 0))"));
  main.execute(
      QStringLiteral(R"(UPDATE "Stock" SET "Qty" = COALESCE("Qty_Enventory", 0) + s.moved FROM )"
                     R"((SELECT code, SUM(moved - counted) AS moved FROM (%1) l GROUP BY code) s )"
                     R"(WHERE "Stock"."Sub_Catagory_id" = s.code)")
          .arg(store::mainStockMovements()));
  // The save rule of every row, on the new quantities.
  main.execute(QStringLiteral(R"(UPDATE "Stock" SET "LesqtyDef" = %1)")
                   .arg(shortfallSql(QStringLiteral(R"("Qty")"))));
  transaction.commit();
  items.setFilter(QString());
  rereadItems(sdata);
  return true;
}

bool deleteCurrentItem(store::DataModule& sdata, const Confirm& confirm) {
  store::RecordSet& items = sdata.items();
  if (!items.isOpen() || items.isEmpty())
    return false;
  // The stored quantity decides: another workstation may have sold since the row was read.
  const QVariant stored = sdata.markitingAdo().scalar(
      QStringLiteral(R"(SELECT "Qty" FROM "Stock" WHERE "Lineno" = :row)"),
      {{QStringLiteral("row"), items.value(u"Lineno")}});
  if (store::asNumber(stored) != 0)
    throw store::Refusal(messages::onlyZeroQuantity);
  if (!confirm(messages::confirmDeleteItem))
    return false;
  items.remove();
  return true;
}

bool deleteZeroQuantityItems(store::DataModule& sdata, const Confirm& confirm) {
  if (!confirm(messages::confirmDeleteZeroItems))
    return false;
  store::RecordSet& items = sdata.items();
  items.cancel();
  sdata.markitingAdo().execute(QStringLiteral(R"(DELETE FROM "Stock" WHERE "Qty" = 0)"));
  items.setFilter(QString());
  rereadItems(sdata);
  return true;
}

void closeItems(store::DataModule& sdata) {
  store::RecordSet& items = sdata.items();
  items.cancel();
  items.setFilter(QString());
  sdata.recordSet(QStringLiteral("Main_Catagory")).setFilter(QString());
  sdata.markitingAdo().execute(QStringLiteral(R"(DELETE FROM "Stock" WHERE "Save1" = 1)"));
  rereadItems(sdata);
}

} // namespace veltra::stock
