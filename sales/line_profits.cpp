/*
 * Computes sales line profit with one formula in both C++ and SQL. Recomputes stored costs and
 * profits for a date range: the lines first, then the headers that sum them.
 */
#include "sales/line_profits.h"

#include "store/transaction.h"

namespace veltra::store {

// For example, 3 × (10 − 6) − 2 = 10; the discount is taken once per line, not per unit.
double lineProfit(double quantity, double unitPrice, double unitCost, double discount) {
  return quantity * (unitPrice - unitCost) - discount;
}

QString lineProfitSql(const QString& line, const QString& unitCost) {
  return QStringLiteral(R"((COALESCE(%1"Qty", 0) * (COALESCE(%1"Unit_Prince", 0) - )"
                        R"(COALESCE(%2, 0)) - COALESCE(%1"discamount", 0)))")
      .arg(line, unitCost);
}

void updateLineProfits(DataModule& sdata, QDate from, QDate to) {
  Connection& main = sdata.markitingAdo();
  // The upper bound is the start of the day after `to`, used with <. So 1 to 31 March covers every
  // time of day through the midnight that ends 31 March.
  const SqlParameters days{{QStringLiteral("from"), from.startOfDay()},
                           {QStringLiteral("to"), to.addDays(1).startOfDay()}};
  // The cost of the line's item (its first row), or the line's own when the item is gone.
  const QString cost = QStringLiteral(
      R"(COALESCE((SELECT COALESCE(i."Unit_Prince", 0) FROM "Stock" i )"
      R"(WHERE i."Sub_Catagory_id" = "Sales_Detial"."Sub_Catagory_id" ORDER BY i."Lineno" LIMIT 1), )"
      R"("p_price"))");
  Transaction transaction(main);
  main.execute(
      QStringLiteral(
          R"(UPDATE "Sales_Detial" SET "p_price" = %1, "profit" = %2, )"
          R"("Total_Cost" = COALESCE(%1, 0) * COALESCE("Qty", 0) )"
          R"(WHERE "date" >= :from AND "date" < :to)")
          .arg(cost, lineProfitSql(QString(), cost)),
      days);
  // Runs after the line update so that the header sums read the new line profits and costs; a
  // header with no lines gets 0.
  main.execute(
      QStringLiteral(
          R"(UPDATE "Sales_Main" SET )"
          R"("profit" = COALESCE((SELECT SUM(d."profit") FROM "Sales_Detial" d WHERE d."Sales_Main_Id" = "Sales_Main"."Sales_Main_Id"), 0), )"
          R"("Total_Cost" = COALESCE((SELECT SUM(d."Total_Cost") FROM "Sales_Detial" d WHERE d."Sales_Main_Id" = "Sales_Main"."Sales_Main_Id"), 0) )"
          R"(WHERE "Date" >= :from AND "Date" < :to)"),
      days);
  transaction.commit();
  for (const QString& name : {QStringLiteral("Sales_Main"), QStringLiteral("Sales_Detial")})
    if (RecordSet& recordSet = sdata.recordSet(name); recordSet.isOpen())
      recordSet.reopen();
}

} // namespace veltra::store
