#include "stock/item_quantities.h"

#include "stock/item_quantity_totals.h"
#include "stock/item_rules.h"
#include "store/shared_record_sets.h"
#include "store/transaction.h"

namespace veltra::stock {

namespace {

// Shows the rows a set statement changed: the shared item sets read them again.
void rereadItems(store::DataModule& sdata) {
  for (const QString& name : {QStringLiteral("Stock"), store::sharedSets::items2})
    if (store::RecordSet& items = sdata.recordSet(name); items.isOpen())
      items.reopen();
}

// An item row `s` whose code still holds goods in a store or is on a document not yet
// posted: deleting it would lose those goods, or leave the document an item it cannot post.
QString stillHeld() {
  const auto onOpenDocument = [](const char* lines, const char* link, const char* headers,
                                 const char* key, const char* code, const char* state) {
    return QStringLiteral(R"(EXISTS (SELECT 1 FROM "%1" d JOIN "%3" h ON h."%4" = d."%2" )"
                          R"(WHERE d."%5" = s."Sub_Catagory_id" AND COALESCE(h."%6", 0) = 0))")
        .arg(QLatin1String(lines), QLatin1String(link), QLatin1String(headers), QLatin1String(key),
             QLatin1String(code), QLatin1String(state));
  };
  return QStringList{
      QStringLiteral(R"(EXISTS (SELECT 1 FROM "Branch_stock" b WHERE b."Sub_Catagory_id" = )"
                     R"(s."Sub_Catagory_id" AND COALESCE(b."Qty", 0) <> 0))"),
      onOpenDocument("Sales_Detial", "Sales_Main_Id", "Sales_Main", "Sales_Main_Id",
                     "Sub_Catagory_id", "Save1"),
      onOpenDocument("Purchase_Detial", "Purchase_Main_ID", "Purchase_Main", "Purchase_Main_Id",
                     "Sub_Catagory_id", "Save1"),
      onOpenDocument("Sales_Detial_Return", "Sales_Main_Return_Id", "Sales_Main_Return",
                     "Sales_Main_Return_ID", "Sub_Catagory_id", "Save1"),
      onOpenDocument("Purchase_Detial_Return", "Purchase_Main_Return_ID", "Purchase_Main_Return",
                     "Purchase_Main_Return_Id", "Sub_Catagory_id", "Save1"),
      onOpenDocument("Transfer_Details", "Transfer_Main_Id", "Transfer_Main", "Transfer_Main_Id",
                     "Sub_Catagory_id", "Save1"),
      onOpenDocument("Enventorydetails", "Enventorymain", "Enventorymain", "Enverntoryid",
                     "Sub_Catatory_id", "save"),
  }
      .join(QStringLiteral(" OR "));
}

} // namespace

bool updateAllQuantities(store::DataModule& sdata, const Confirm& confirm) {
  if (!confirm(messages::confirmUpdateQuantities))
    return false;
  store::RecordSet& items = sdata.items();
  items.cancel();
  store::Connection& main = sdata.markitingAdo();
  store::Transaction transaction(main);
  store::lockEveryItemAndStoreRow(main);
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
  if (sdata.markitingAdo()
          .scalar(QStringLiteral(R"(SELECT count(*) FROM "Stock" s WHERE "Lineno" = :row AND (%1))")
                      .arg(stillHeld()),
                  {{QStringLiteral("row"), items.value(u"Lineno")}})
          .toInt() > 0)
    throw store::Refusal(messages::itemStillHeld);
  if (!confirm(messages::confirmDeleteItem))
    return false;
  items.remove();
  return true;
}

std::optional<int> deleteZeroQuantityItems(store::DataModule& sdata, const Confirm& confirm) {
  if (!confirm(messages::confirmDeleteZeroItems))
    return std::nullopt;
  store::RecordSet& items = sdata.items();
  items.cancel();
  store::Connection& main = sdata.markitingAdo();
  store::Transaction transaction(main);
  const int kept =
      main.scalar(QStringLiteral(R"(SELECT count(*) FROM "Stock" s WHERE "Qty" = 0 AND (%1))")
                      .arg(stillHeld()))
          .toInt();
  main.execute(QStringLiteral(R"(DELETE FROM "Stock" WHERE "Lineno" IN (SELECT s."Lineno" FROM )"
                              R"("Stock" s WHERE s."Qty" = 0 AND NOT (%1)))")
                   .arg(stillHeld()));
  transaction.commit();
  items.setFilter(QString());
  rereadItems(sdata);
  return kept;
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
