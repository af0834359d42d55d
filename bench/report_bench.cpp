// A statement of 10,000 entries laid out and written to PDF, as a party's long statement is
// printed: page headers and footers, a running balance from an opening value, a summary.
// Run it alone (--benchmark_filter=Reports/) to read its peak memory.
#include "reports/report_filler.h"
#include "reports/report_painter.h"

#include <QDate>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace veltra::reports;


// Builds count rows of Date, Description, cr and dr. Entries where entry % 3 == 0 are receipts
// with only cr; the rest are sales with only dr. The date moves on one day every 30 entries. For
// example, entry 3 is a receipt of cr 1250 + 3 = 1253, and entry 4 is a sale of dr 480.5 + 4 =
// 484.5.
veltra::store::QueryResult statementRows(int count) {
  std::vector<QVariantList> rows;
  rows.reserve(size_t(count));
  const QDate start(2025, 1, 1);
  for (int entry = 0; entry < count; ++entry) {
    const bool sale = entry % 3 != 0;
    rows.push_back({start.addDays(entry / 30),
                    sale ? QStringLiteral("Sales Invoice - Ref No%1 ").arg(entry + 1)
                         : QStringLiteral("Cash Received"),
                    sale ? 0.0 : 1250.0 + entry % 7, sale ? 480.5 + entry % 11 : 0.0});
  }
  // Column names follow the order of each row's values, and the layout reads them back by name
  // through field().
  return {{QStringLiteral("Date"), QStringLiteral("Description"), QStringLiteral("cr"),
           QStringLiteral("dr")},
          std::move(rows)};
}

ReportLayout statementLayout() {
  const QString amount = QStringLiteral("##,###,###.##");
  const TextStyle right{.pointSize = 9, .alignment = Qt::AlignRight};
  const TextStyle bold{.pointSize = 9, .bold = true};
  ReportLayout layout;
  layout.title = QStringLiteral("Customer Statement");
  // Detail cells sit under their column headers at x offsets 0, 24, 100, 130 and 160, ending at
  // 190, the width of the title and rules. Debit shows dr and Credit shows cr. Balance adds the
  // Opening caption to a sum of dr - cr: with Opening 100 and entry 0 a receipt of cr 1250, the
  // first balance is 100 + (0 - 1250) = -1150.
  layout.bands = {
      {BandKind::Title,
       16,
       {text(0, 0, 190, 8, caption(QStringLiteral("Company")),
             {.pointSize = 14, .bold = true, .alignment = Qt::AlignHCenter}),
        text(0, 8, 190, 6, "Customer Statement",
             {.pointSize = 11, .alignment = Qt::AlignHCenter})}},
      {BandKind::PageHeader, 6, {text(0, 0, 100, 6, caption(QStringLiteral("Customer")), bold)}},
      {BandKind::ColumnHeader,
       6,
       {text(0, 0, 24, 6, "Date", bold), text(24, 0, 76, 6, "Description", bold),
        text(100, 0, 30, 6, "Debit", bold), text(130, 0, 30, 6, "Credit", bold),
        text(160, 0, 30, 6, "Balance", bold), line(0, 6, 190)}},
      {BandKind::Detail,
       5,
       {shown(0, 0, 24, 5, field(QStringLiteral("Date")), Show::Date),
        text(24, 0, 76, 5, field(QStringLiteral("Description"))),
        masked(100, 0, 30, 5, field(QStringLiteral("dr")), amount, right),
        masked(130, 0, 30, 5, field(QStringLiteral("cr")), amount, right),
        masked(160, 0, 30, 5,
               sum(field(QStringLiteral("dr")) - field(QStringLiteral("cr"))) +
                   caption(QStringLiteral("Opening")),
               amount, right)}},
      {BandKind::Summary,
       7,
       {line(0, 0.5, 190), text(24, 1, 76, 6, "Total", bold),
        masked(100, 1, 30, 6, sum(field(QStringLiteral("dr"))), QStringLiteral("##,###,###.00"),
               right),
        masked(130, 1, 30, 6, sum(field(QStringLiteral("cr"))), QStringLiteral("##,###,###.00"),
               right)}},
      {BandKind::PageFooter,
       6,
       {shown(0, 0, 60, 6, printDateTime(), Show::DateTime), text(150, 0, 12, 6, "Page"),
        text(162, 0, 10, 6, pageNumber(), right), text(172, 0, 8, 6, "of"),
        text(180, 0, 10, 6, pageCount(), right)}},
  };
  return layout;
}

void BM_StatementToPdf(benchmark::State& state) {
  ReportData data;
  // range(0) is the entry count from Arg(10000).
  data.master = statementRows(int(state.range(0)));
  // Captions are the named values read through caption(): the title's company, the page header's
  // customer, and the numeric Opening added into Balance.
  data.captions = {{QStringLiteral("Company"), QStringLiteral("Zahid Traders")},
                   {QStringLiteral("Customer"), QStringLiteral("Ali Hassan")},
                   {QStringLiteral("Opening"), 100.0}};
  const ReportLayout layout = statementLayout();
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("statement.pdf"));
  int pages = 0;
  // Layout, data and the temporary folder are made once before the loop, so each iteration times
  // only filling the document and writing it to the same path.
  for (auto _ : state) {
    const ReportDocument document = fillReport(layout, data);
    writePdf(document, path);
    pages = document.pageCount();
  }
  // Only the last iteration's page count is kept for the pages counter.
  state.counters["pages"] = pages;
}
BENCHMARK(BM_StatementToPdf)
    ->Name("Reports/StatementToPdf")
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

} // namespace
