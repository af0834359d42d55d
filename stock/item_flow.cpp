#include "stock/item_flow.h"

#include "stock/item_flow_messages.h"
#include "store/errors.h"
#include "store/field.h"
#include "store/transaction.h"

namespace veltra::stock {

namespace {

// One kind of posted document line as the journal takes it: `d` is the line, `m` its header.
// An adjustment's description is its whole text.
// The sources are the movements the quantity rebuild counts (`mainStockMovements`), free
// goods and transfers included, so the flow's closing balance is the item's quantity.
struct FlowSource {
  const char* from;      // the lines joined to their header
  const char* posted;    // the header's condition of being posted
  const char* item;      // the line's item-code column
  const char* quantity;  // what the line moves
  const char* date;      // the movement's date
  const char* direction; // "In" or "Out"
  const char* reference; // the document number
  const char* named;     // what follows the description text
  const char* order;     // the order the rows are appended in
  const QString& text;
};

constexpr const char* kGoodsAndFree = R"(COALESCE(d."Qty", 0) + COALESCE(d."freeqty", 0))";

// Counts, sales, purchases, sales returns, purchase returns, transfers and adjustments made
// on the item, appended in that order.
const FlowSource kSources[] = {
    {R"("Enventorydetails" d JOIN "Enventorymain" m ON m."Enverntoryid" = d."Enventorymain")",
     R"(m."save" = 1)", R"(d."Sub_Catatory_id")", R"(d."Qty")", R"(m."Date")", "In",
     R"(m."Enverntoryid")", R"(CAST(m."Enverntoryid" AS VARCHAR(20)))",
     R"(m."Enverntoryid", d."lineno")", flowTexts::count},
    {R"("Sales_Detial" d JOIN "Sales_Main" m ON m."Sales_Main_Id" = d."Sales_Main_Id")",
     R"(m."Save1" = 1)", R"(d."Sub_Catagory_id")", kGoodsAndFree, R"(d."date")", "Out",
     R"(d."Sales_Main_Id")", R"(d."Costumer_Name")", R"(d."Sales_id")", flowTexts::sale},
    {R"("Purchase_Detial" d JOIN "Purchase_Main" m ON m."Purchase_Main_Id" = d."Purchase_Main_ID")",
     R"(m."Save1" = 1)", R"(d."Sub_Catagory_id")", kGoodsAndFree, R"(d."date")", "In",
     R"(d."Purchase_Main_ID")", R"(d."Suplier_Name")", R"(d."Lineno")", flowTexts::purchase},
    {R"("Sales_Detial_Return" d JOIN "Sales_Main_Return" m ON m."Sales_Main_Return_ID" = d."Sales_Main_Return_Id")",
     R"(m."Save1" = 1)", R"(d."Sub_Catagory_id")", R"(d."Qty")", R"(m."Date")", "In",
     R"(m."Sales_Main_Return_ID")", R"(m."Costumer_Name")",
     R"(m."Sales_Main_Return_ID", d."Sales_Return_id")", flowTexts::salesReturn},
    {R"("Purchase_Detial_Return" d JOIN "Purchase_Main_Return" m ON m."Purchase_Main_Return_Id" = d."Purchase_Main_Return_ID")",
     R"(m."Save1" = 1)", R"(d."Sub_Catagory_id")", R"(d."Qty")", R"(m."Date")", "Out",
     R"(m."Purchase_Main_Return_Id")", R"(m."Suplier_Name")",
     R"(m."Purchase_Main_Return_Id", d."Lineno")", flowTexts::purchaseReturn},
    {R"("Transfer_Details" d JOIN "Transfer_Main" m ON m."Transfer_Main_Id" = d."Transfer_Main_Id")",
     R"(m."Save1" = 1 AND COALESCE(m."Fromid", 0) = 0 AND COALESCE(m."Branch_ID", 0) <> 0)",
     R"(d."Sub_Catagory_id")", R"(d."Qty")", R"(m."Date")", "Out", R"(m."Transfer_Main_Id")",
     R"(m."Branch_Name")", R"(m."Transfer_Main_Id", d."Transfer_Id")", flowTexts::toStore},
    {R"("Transfer_Details" d JOIN "Transfer_Main" m ON m."Transfer_Main_Id" = d."Transfer_Main_Id")",
     R"(m."Save1" = 1 AND COALESCE(m."Fromid", 0) <> 0 AND COALESCE(m."Branch_ID", 0) = 0)",
     R"(d."Sub_Catagory_id")", R"(d."Qty")", R"(m."Date")", "In", R"(m."Transfer_Main_Id")",
     R"(m."Fromname")", R"(m."Transfer_Main_Id", d."Transfer_Id")", flowTexts::fromStore},
    {R"("Item_Adjustments" d)", R"(d."Qty" > 0)", R"(d."Sub_Catagory_id")", R"(d."Qty")",
     R"(d."Date")", "In", R"(d."ID")", R"(d."Description")", R"(d."ID")", flowTexts::adjustment},
    {R"("Item_Adjustments" d)", R"(d."Qty" < 0)", R"(d."Sub_Catagory_id")", R"(-d."Qty")",
     R"(d."Date")", "Out", R"(d."ID")", R"(d."Description")", R"(d."ID")", flowTexts::adjustment},
};

// All the lines of one kind in one statement. The description is cut to the column's 50
// characters: a long party name would not fit after the text.
QString appendStatement(const FlowSource& source) {
  return QStringLiteral(
             R"(INSERT INTO "Catagory_Flow" ("Date1", "Catagory_id", "%1", "Description", "refno") )"
             R"(SELECT %2, :item, %3, SUBSTR(CAST(:text AS VARCHAR(50)) || COALESCE(%4, ''), 1, 50), %5 )"
             R"(FROM %6 WHERE %7 = :item AND %8 ORDER BY %9)")
      .arg(QLatin1String(source.direction), QLatin1String(source.date),
           QLatin1String(source.quantity), QLatin1String(source.named),
           QLatin1String(source.reference), QLatin1String(source.from), QLatin1String(source.item),
           QLatin1String(source.posted), QLatin1String(source.order));
}

void rebuild(store::Connection& main, int item) {
  // Rebuilds on two workstations take turns, so that neither empties the journal under the
  // other. SQLite's writing transaction holds the whole database already.
  if (main.engine() == store::SqlEngine::PostgreSql)
    main.execute(QStringLiteral(R"(LOCK TABLE "Catagory_Flow" IN EXCLUSIVE MODE)"));
  main.execute(QStringLiteral(R"(DELETE FROM "Catagory_Flow")"));
  for (const FlowSource& source : kSources)
    main.execute(appendStatement(source),
                 {{QStringLiteral("item"), item}, {QStringLiteral("text"), source.text}});
}

} // namespace

int itemFlowCode(const QString& typed) {
  const QString code = typed.trimmed();
  bool whole = false;
  const int item = code.toInt(&whole);
  if (!whole)
    throw store::FieldError(QStringLiteral("\"%1\" is not an item code.").arg(code));
  return item;
}

QString itemFlowName(store::Connection& main, const QString& typed) {
  bool whole = false;
  const int item = typed.trimmed().toInt(&whole);
  if (!whole)
    return {};
  return main
      .scalar(QStringLiteral(R"(SELECT "Arabic_Name" FROM "Stock" WHERE "Sub_Catagory_id" = :item )"
                             R"(ORDER BY "Lineno" LIMIT 1)"),
              {{QStringLiteral("item"), item}})
      .toString();
}

void rebuildItemFlow(store::Connection& main, int item) {
  store::Transaction transaction(main);
  rebuild(main, item);
  transaction.commit();
}

ItemFlowStatement itemFlowStatement(store::Connection& main, int item, const QDate& from,
                                    const QDate& to) {
  store::Transaction transaction(main);
  rebuild(main, item);
  store::SqlParameters before = {{QStringLiteral("item"), item},
                                 {QStringLiteral("from"), from.startOfDay()}};
  ItemFlowStatement statement;
  statement.opening = store::asNumber(main.scalar(
      QStringLiteral(R"(SELECT COALESCE(SUM("In"), 0) - COALESCE(SUM("Out"), 0) )"
                     R"(FROM "Catagory_Flow" WHERE "Catagory_id" = :item AND "Date1" < :from)"),
      before));
  store::SqlParameters period = before;
  period.insert(QStringLiteral("after"), to.addDays(1).startOfDay());
  // The whole of the last day, whatever time a line carries.
  statement.rows = main.query(
      QStringLiteral(R"(SELECT "Date1", "Description", "refno", "In", "Out" FROM "Catagory_Flow" )"
                     R"(WHERE "Catagory_id" = :item AND "Date1" >= :from AND "Date1" < :after )"
                     R"(ORDER BY "Date1", "ID")"),
      period);
  transaction.commit();
  return statement;
}

} // namespace veltra::stock
