/*
 * Builds the monthly sales or profit graph. It runs twelve SUM queries over Sales_Main rows with
 * Save1 = 1 on the marketing connection. It then writes the results in one transaction to
 * GharphData on the company connection and returns them.
 */
#include "sales/sales_graph.h"

#include "store/transaction.h"

#include <QDate>

#include <cmath>

namespace veltra::reports {

std::vector<double> buildSalesGraph(store::DataModule& sdata, int year, GraphBy by) {
  const QString column =
      by == GraphBy::Sales ? QStringLiteral("Total_Amount") : QStringLiteral("profit");
  std::vector<double> months;
  for (int month = 1; month <= 12; ++month) {
    // Each month is the half-open range from its first day to the first of the next, so December
    // runs to 1 January of year + 1.
    const QDate first(year, month, 1);
    const QVariant sum = sdata.markitingAdo().scalar(
        QStringLiteral(R"(SELECT SUM("%1") FROM "Sales_Main" )"
                       R"(WHERE "Save1" = 1 AND "Date" >= :first AND "Date" < :next)")
            .arg(column),
        {{QStringLiteral("first"), first.startOfDay()},
         {QStringLiteral("next"), first.addMonths(1).startOfDay()}});
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    months.push_back(std::nearbyint(sum.toDouble()));
  }
  store::Connection& company = sdata.companyAdo();
  store::Transaction transaction(company);
  company.execute(QStringLiteral(R"(DELETE FROM "GharphData")"));
  for (int month = 1; month <= 12; ++month)
    company.execute(
        QStringLiteral(
            R"(INSERT INTO "GharphData" ("Amount1", "Amount2") VALUES (:amount, :month))"),
        {{QStringLiteral("amount"), months[size_t(month - 1)]}, {QStringLiteral("month"), month}});
  transaction.commit();
  return months;
}

QString salesGraphTitle(int year, GraphBy by) {
  return (by == GraphBy::Sales ? QStringLiteral("Monthly sales - ")
                               : QStringLiteral("Monthly Profit - ")) +
         QString::number(year);
}

} // namespace veltra::reports
