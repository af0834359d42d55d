/*
 * Builds the printed "Item Flow" for one item and period. itemFlowReport gets the opening balance
 * and the journal rows from itemFlowStatement on the markitingAdo connection, then pairs them with
 * the fixed layout from flowLayout. The layout reaches its data only by name: journal columns for
 * the detail lines, captions keyed by the k-constants for the heading and balances, and the
 * "company" row set for the logo and company name. Each line's balance is the opening caption plus
 * the sum of In less Out.
 */
#include "stock/item_flow_report.h"

#include "reports/report_blocks.h"
#include "stock/item_flow.h"

namespace veltra::stock {

namespace {

using namespace reports;

// Caption and row-set keys shared by flowLayout and itemFlowReport; the layout finds each value by
// the same spelling the report stores it under.
const QString kCompany = QStringLiteral("company");
const QString kCode = QStringLiteral("Code");
const QString kName = QStringLiteral("Name");
const QString kFrom = QStringLiteral("From");
const QString kTo = QStringLiteral("To");
const QString kOpening = QStringLiteral("Opening");

// Quantities: a blank for none in the In and Out columns, 0 for a nil balance.
const QString kQuantity = QStringLiteral("#,###.##");
const QString kBalance = QStringLiteral("#,##0.##");

// The detail band's date column shows the day alone, whatever form the engine gives it in.
Band dates(Band detail) {
  // Index 1 is where Date stands in the column list of flowLayout, so moving that column means
  // changing this index.
  detail.elements[1].show = Show::Date;
  return detail;
}

// One row's effect on the balance; with opening 10, a row In 5 then a row Out 3 give balances 15
// and 12.
Expression movement() { return field(QStringLiteral("In")) - field(QStringLiteral("Out")); }

ReportLayout flowLayout() {
  ReportLayout layout;
  layout.title = QStringLiteral("Item Flow");
  const double width = layout.page.printableWidth();
  const TextStyle body{.pointSize = 9};
  const TextStyle bold{.pointSize = 9, .bold = true};
  const TextStyle right{.pointSize = 9, .bold = true, .alignment = Qt::AlignRight};
  std::vector<Column> columns = {
      {QStringLiteral("S/No"), 12, lineNumber(), {}, Qt::AlignLeft},
      {QStringLiteral("Date"), 22, field(QStringLiteral("Date1")), {}, Qt::AlignLeft},
      {QStringLiteral("Description"), 0, field(QStringLiteral("Description")), {}, Qt::AlignLeft},
      {QStringLiteral("Ref"), 18, field(QStringLiteral("refno")), {}, Qt::AlignLeft},
      {QStringLiteral("In"), 22, field(QStringLiteral("In")), kQuantity, Qt::AlignRight},
      {QStringLiteral("Out"), 22, field(QStringLiteral("Out")), kQuantity, Qt::AlignRight},
      {QStringLiteral("Balance"), 26, caption(kOpening) + sum(movement()), kBalance,
       Qt::AlignRight},
  };
  // Description is listed with width 0, so it adds nothing here and then takes whatever is left;
  // for a printable width of 190, the other columns' 122 leave it 68.
  double fixed = 0;
  for (const Column& column : columns)
    fixed += column.width;
  columns[2].width = width - fixed;

  Band title{BandKind::Title, 38, {}};
  title.elements = {
      picture(0, 0, 24, 20, rowField(kCompany, QStringLiteral("logo"))),
      text(25, 0, width - 50, 8, rowField(kCompany, QStringLiteral("Compnayname")),
           {.pointSize = 15, .bold = true, .alignment = Qt::AlignHCenter}),
      text(25, 9, width - 50, 7, "Item Flow",
           {.pointSize = 12, .bold = true, .alignment = Qt::AlignHCenter}),
      shown(width - 45, 0, 45, 5, printDate(), Show::Date,
            {.pointSize = 8, .alignment = Qt::AlignRight}),
  };
  addCaptioned(title.elements, 0, 21, 22, 25, 5, QStringLiteral("Item Code"),
               text(0, 0, 0, 0, caption(kCode), body));
  title.elements.push_back(text(47, 21, width - 47, 5, caption(kName), bold));
  addCaptioned(title.elements, 0, 27, 12, 30, 5, QStringLiteral("From"),
               shown(0, 0, 0, 0, caption(kFrom), Show::Date, body));
  addCaptioned(title.elements, 45, 27, 8, 30, 5, QStringLiteral("To"),
               shown(0, 0, 0, 0, caption(kTo), Show::Date, body));
  title.elements.push_back(text(width - 60, 27, 34, 5, "Balance", right));
  // Sits at width - 26 with width 26, the same place as the Balance column at the right edge, so
  // the opening balance heads that column.
  title.elements.push_back(masked(width - 26, 27, 26, 5, caption(kOpening), kBalance, right));

  Band totals{BandKind::Summary, 7, {line(0, 0.5, width), text(0, 1, 30, 6, "Total", bold)}};
  // In, Out and Balance are 22 + 22 + 26 = 70 wide at the right edge, so starting 70 from it puts
  // each total under its column; the last total is the closing balance.
  const double totalsX = width - 70;
  totals.elements.push_back(
      masked(totalsX, 1, 22, 6, sum(field(QStringLiteral("In"))), kBalance, right));
  totals.elements.push_back(
      masked(totalsX + 22, 1, 22, 6, sum(field(QStringLiteral("Out"))), kBalance, right));
  totals.elements.push_back(
      masked(totalsX + 44, 1, 26, 6, caption(kOpening) + sum(movement()), kBalance, right));

  layout.bands = {
      std::move(title),
      columnHeaderBand(columns, 6, 9),
      dates(detailBand(columns, 5, 9)),
      std::move(totals),
      {BandKind::PageFooter,
       6,
       {text(0, 1, 10, 5, "Page", body), text(10, 1, 8, 5, pageNumber(), body)}},
  };
  return layout;
}

} // namespace

ItemFlowReport itemFlowReport(store::DataModule& sdata, int item, const QString& itemName,
                              const QDate& from, const QDate& to) {
  // Rebuilding happens here, so printing leaves the journal holding this item's rows only.
  ItemFlowStatement statement = itemFlowStatement(sdata.markitingAdo(), item, from, to);
  ItemFlowReport report{flowLayout(), {}};
  report.data.master = std::move(statement.rows);
  report.data.rows.emplace(kCompany,
                           sdata.companyAdo().query(QStringLiteral(R"(SELECT * FROM "Company")")));
  report.data.captions = {
      {kCode, item}, {kName, itemName}, {kFrom, from}, {kTo, to}, {kOpening, statement.opening}};
  return report;
}

} // namespace veltra::stock
