/*
 * Builds the printable report of one inventory count. The layout reads the header fields from two
 * named row sets, "count" and "company". It draws its columns, sums and counts from the master
 * rows. countReport fills these with two queries on the main connection that share the same :count
 * parameter: the header row, and the detail lines in lineno order. It then adds the company row.
 * The layout and the data find each other only through the keys kCompany and kCount.
 */
#include "inventory/count_report.h"

#include "reports/document_layout.h"

namespace veltra::stock {

namespace {

using namespace reports;

// Keys of the row sets the layout reads with rowField; countReport stores its query results under
// the same keys, so a key changed on one side alone leaves those fields empty.
const QString kCompany = QStringLiteral("company");
const QString kCount = QStringLiteral("count");

Expression lineField(const char* name) { return field(QString::fromLatin1(name)); }
QString latin(const char* text) { return QString::fromLatin1(text); }

ReportLayout countLayout() {
  const QString money = latin("##,###,##0.00");
  // Each line's total is Qty times price, e.g. Qty 3 at Cost_Price 2.50 gives 7.50; the same
  // expression fills the column and is summed in the totals.
  const Expression totalCost = lineField("Qty") * lineField("Cost_Price");
  const Expression totalSales = lineField("Qty") * lineField("Sales_Price");
  return documentLayout({
      .title = latin("Inventory"),
      .companySet = kCompany,
      .left = {{latin("Inventory ID"), text(0, 0, 0, 0, rowField(kCount, latin("Enverntoryid")))}},
      .right = {{latin("Date"), shown(0, 0, 0, 0, rowField(kCount, latin("Date")), Show::Date)}},
      .columns = {{latin("Item Code"), 22, lineField("Sub_Catatory_id")},
                  {latin("Item Name"), 0, lineField("Description")},
                  {latin("Category"), 24, lineField("Main_Catagory_Name")},
                  {latin("Qty"), 14, lineField("Qty"), latin("0.##"), Qt::AlignRight},
                  {latin("Cost Price"), 21, lineField("Cost_Price"), latin("0.00"), Qt::AlignRight},
                  {latin("Sales Price"), 22, lineField("Sales_Price"), latin("0.00"),
                   Qt::AlignRight},
                  {latin("Total Cost"), 23, totalCost, money, Qt::AlignRight},
                  {latin("Total Sales"), 23, totalSales, money, Qt::AlignRight}},
      .totals = {{latin("Total Cost"), masked(0, 0, 0, 0, sum(totalCost), money)},
                 {latin("Total Sales"), masked(0, 0, 0, 0, sum(totalSales), money)}},
      .counts = {{latin("Total Items"), text(0, 0, 0, 0, count())},
                 {latin("QTY"), masked(0, 0, 0, 0, sum(lineField("Qty")), latin("0.##"))}},
      .pageOfPages = true,
  });
}

} // namespace

Printable countReport(store::DataModule& sdata, int count) {
  // The layout is fixed; the data starts empty and is filled below.
  Printable report{countLayout(), {}};
  store::Connection& main = sdata.markitingAdo();
  const store::SqlParameters number{{QStringLiteral("count"), count}};
  report.data.rows.emplace(
      kCount,
      main.query(QStringLiteral(R"(SELECT * FROM "Enventorymain" WHERE "Enverntoryid" = :count)"),
                 number));
  report.data.rows.emplace(kCompany, sdata.companyRow());
  // The master rows are the count's lines; they drive the columns, the sums and the item count,
  // and print in lineno order.
  report.data.master = main.query(
      QStringLiteral(
          R"(SELECT * FROM "Enventorydetails" WHERE "Enventorymain" = :count ORDER BY "lineno")"),
      number);
  return report;
}

} // namespace veltra::stock
