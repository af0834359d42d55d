/*
 * Builds two printable reports: the receipt of one saved transfer and the stock report of one
 * store. Each pairs a layout with its data: small named one-row sets (company, transfer, store)
 * that heading fields read through rowField, and a master query whose rows feed the detail band,
 * one printed line per row. The receipt uses the shared document page; the store report assembles
 * its bands itself, printing only the figure columns the caller asks for and giving the item name
 * whatever width the others leave.
 */
#include "inventory/store_reports.h"

#include "inventory/transfer_record_sets.h"
#include "reports/document_layout.h"
#include "stock/item_filters.h"

namespace veltra::stock {

namespace {

using namespace reports;

// Keys of the one-row data sets: each rowField in a layout must name the key under which the
// matching rows are emplaced into the report data.
const QString kCompany = QStringLiteral("company");
const QString kTransfer = QStringLiteral("transfer");
const QString kStore = QStringLiteral("store");

// header() reads from the single transfer row, while lineField() reads from the current master
// row, that is, the line being printed.
Expression header(const char* name) { return rowField(kTransfer, QString::fromLatin1(name)); }
Expression lineField(const char* name) { return field(QString::fromLatin1(name)); }
QString latin(const char* text) { return QString::fromLatin1(text); }

ReportLayout transferLayout() {
  const QString amountMask = latin("0.00");
  // Worked per line: Qty 3 at purchaseprice 2.50 gives 7.50; the same expression is summed for
  // "Total Amount".
  const Expression amount = lineField("Qty") * lineField("purchaseprice");
  DocumentPage page{
      .title = latin("Stock Transfer"),
      .companySet = kCompany,
      .left = {{latin("From"), text(0, 0, 0, 0, header("fromStore"))},
               {latin("To"), text(0, 0, 0, 0, header("toStore"))},
               {latin("Remarks"), text(0, 0, 0, 0, header("Descripton"))}},
      .right = {{latin("Transfer Id"), text(0, 0, 0, 0, header("Transfer_Main_Id"))},
                {latin("Date"), shown(0, 0, 0, 0, header("Date"), Show::Date)}},
      .columns = {{latin("S/No."), 12, lineNumber()},
                  {latin("Item Code"), 24, lineField("Sub_Catagory_id")},
                  {latin("Item Name"), 0, lineField("Sub_Catagory_Name")},
                  {latin("Qty"), 16, lineField("Qty"), latin("0.##"), Qt::AlignRight},
                  {latin("Cost"), 22, lineField("purchaseprice"), amountMask, Qt::AlignRight},
                  {latin("Amount"), 26, amount, amountMask, Qt::AlignRight}},
      .totals = {{latin("Total Amount"), masked(0, 0, 0, 0, sum(amount), amountMask)}},
      .counts = {{latin("Total Items"), text(0, 0, 0, 0, count())},
                 {latin("Total Qty"), masked(0, 0, 0, 0, sum(lineField("Qty")), latin("0.##"))}},
      .pageOfPages = true,
  };
  return documentLayout(page);
}

} // namespace

Printable transferReceipt(store::DataModule& sdata, int transfer) {
  // Nothing checks that the transfer exists: an unknown number gives an empty heading row and no
  // lines.
  Printable report{transferLayout(), {}};
  store::Connection& main = sdata.markitingAdo();
  const store::SqlParameters number{{QStringLiteral("number"), transfer}};
  // A store id of 0 is the main stock.
  report.data.rows.emplace(
      kTransfer,
      main.query(
          QStringLiteral(
              R"(SELECT "Transfer_Main_Id", "Date", "Descripton", )"
              R"(CASE WHEN COALESCE("Fromid", 0) = 0 THEN 'Main Store' ELSE "Fromname" END AS "fromStore", )"
              R"(CASE WHEN COALESCE("Branch_ID", 0) = 0 THEN 'Main Store' ELSE "Branch_Name" END AS "toStore" )"
              R"(FROM "Transfer_Main" WHERE "Transfer_Main_Id" = :number)"),
          number));
  report.data.rows.emplace(kCompany, sdata.companyRow());
  // Lines come in Transfer_Id order, the order they were entered.
  report.data.master =
      main.query(QStringLiteral(R"(SELECT * FROM "Transfer_Details" )"
                                R"(WHERE "Transfer_Main_Id" = :number ORDER BY "Transfer_Id")"),
                 number);
  return report;
}

Printable storeStockReport(store::DataModule& sdata, const QString& storeName,
                           const StoreStockColumns& figures) {
  ReportLayout layout;
  layout.title = latin("Store Stock Report");
  layout.page = PageSetup::a4Portrait();
  const double width = layout.page.printableWidth();
  const Expression amount = lineField("Qty") * lineField("Unit_Prince");
  std::vector<Column> columns = {{latin("S/No"), 11, lineNumber()},
                                 {latin("Item Code"), 24, lineField("Sub_Catagory_id")},
                                 {latin("Item Name"), 0, lineField("Arabic_Name")}};
  // One empty total for each of the three fixed columns, so totals[i] stays the total of
  // columns[i]; addFigure pushes onto both lists together to keep them parallel.
  std::vector<Expression> totals = {{}, {}, {}};
  const auto addFigure = [&](bool printed, const char* caption, const Expression& value,
                             const char* mask, const Expression& total) {
    if (!printed)
      return;
    columns.push_back({latin(caption), 25, value, latin(mask), Qt::AlignRight});
    totals.push_back(total);
  };
  addFigure(figures.quantity, "Qty", lineField("Qty"), "0.##", sum(lineField("Qty")));
  // The unit price is printed but never totalled, hence the empty total.
  addFigure(figures.price, "Price", lineField("Unit_Prince"), "0.00", {});
  addFigure(figures.amount, "Amount", amount, "##,###,##0.00", sum(amount));
  // The name column gets the printable width left over; its own width is 0, so it adds nothing to
  // the sum. With all three figures, 11 + 24 + 3 × 25 = 110, and a printable width of 190 would
  // leave 80 for the name.
  double others = 0;
  for (const Column& column : columns)
    others += column.width;
  columns[2].width = width - others;

  Band title{BandKind::Title, 0, {}};
  // addCompanyHeading returns the y below the company heading; the title and store name sit there
  // as two centred rows, the print time on the right beside the title, and y + 16 covers both
  // rows.
  double y = addCompanyHeading(title.elements, kCompany, width);
  title.elements.push_back(text(0, y, width, 8, layout.title,
                                {.pointSize = 13, .bold = true, .alignment = Qt::AlignHCenter}));
  title.elements.push_back(text(0, y + 8, width, 6, rowField(kStore, latin("name")),
                                {.pointSize = 11, .bold = true, .alignment = Qt::AlignHCenter}));
  title.elements.push_back(shown(width - 45, y + 1, 45, 6, printDateTime(), Show::DateTime,
                                 {.alignment = Qt::AlignRight}));
  title.height = y + 16;
  layout.bands = {title, columnHeaderBand(columns, 6, 9), detailBand(columns, 5.5, 9),
                  columnTotalsBand(BandKind::Summary, columns, totals, latin("Total"), 7, 9),
                  pageOfPagesFooter()};

  Printable report{layout, {}};
  store::Connection& main = sdata.markitingAdo();
  store::RecordSet& rows = storeRows(sdata);
  // Prints exactly the rows the store file shows, by turning its current filter into SQL; an empty
  // condition becomes 1 = 1 so the WHERE clause stays valid.
  const store::SqlCondition shownRows = itemFilterCondition(main, rows, rows.filter());
  report.data.master =
      main.query(QStringLiteral(R"(SELECT t.* FROM "Branch_stock" t WHERE %1 )"
                                R"(ORDER BY t."Main_Catagory_id", t."Arabic_Name", t."Lineno")")
                     .arg(shownRows.sql.isEmpty() ? QStringLiteral("1 = 1") : shownRows.sql),
                 shownRows.parameters);
  report.data.rows.emplace(kCompany, sdata.companyRow());
  // The caller's store name, as a one-row set with a "name" column for the title's second row.
  report.data.rows.emplace(kStore, store::QueryResult({QStringLiteral("name")}, {{storeName}}));
  return report;
}

} // namespace veltra::stock
