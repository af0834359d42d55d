/*
 * Builds the printable form of a totals check. `checkLayout` lays out an A4 portrait page: the
 * company heading, the title and print date, a column header, one detail line per difference, and
 * a summary with their count. `totalsCheckReport` fills the master rows from the drift, with
 * column names matching the layout's fields. It also supplies the company row under the same key
 * that the heading reads.
 */
#include "maintenance/totals_check_report.h"

#include "reports/document_layout.h"
#include "reports/report_blocks.h"

namespace veltra::reports {

namespace {

// Links the heading's company fields to the data set added in `totalsCheckReport`; both sides must
// use this same key.
const QString kCompany = QStringLiteral("company");
const QString kAmount = QStringLiteral("##,###,##0.00");

ReportLayout checkLayout() {
  ReportLayout layout;
  layout.title = totalsCheckTitle;
  layout.page = PageSetup::a4Portrait();
  const double width = layout.page.printableWidth();
  const auto amount = [&](const char* caption, const char* column) {
    return Column{QString::fromLatin1(caption), 27, field(QString::fromLatin1(column)), kAmount,
                  Qt::AlignRight};
  };
  // Name is given width 0 here only so that the sum below counts the other columns; it is set
  // right after.
  std::vector<Column> columns = {
      {QStringLiteral("Kind"), 18, field(QStringLiteral("kind")), {}, Qt::AlignLeft},
      {QStringLiteral("Key"), 14, field(QStringLiteral("key")), {}, Qt::AlignLeft},
      {QStringLiteral("Name"), 0, field(QStringLiteral("name")), {}, Qt::AlignLeft},
      {QStringLiteral("Total"), 20, field(QStringLiteral("total")), {}, Qt::AlignLeft},
      amount("Stored", "stored"),
      amount("Recomputed", "recomputed"),
      amount("Difference", "difference")};
  // The other columns take 18 + 14 + 20 + 3 × 27 = 133. Name gets the rest, for example 57 of a
  // printable width of 190.
  double others = 0;
  for (const Column& column : columns)
    others += column.width;
  columns[2].width = width - others;

  std::vector<ReportElement> heading;
  // `top` is where the company heading ends; the title and date sit 1 below it, and the title
  // band's height `top + 9` covers the 7-high title.
  const double top = addCompanyHeading(heading, kCompany, width);
  heading.push_back(text(0, top + 1, width, 7, totalsCheckTitle,
                         {.pointSize = 12, .bold = true, .alignment = Qt::AlignHCenter}));
  // The 45-wide date is placed flush with the right margin.
  heading.push_back(shown(width - 45, top + 1, 45, 5, printDate(), Show::Date,
                          {.pointSize = 8, .alignment = Qt::AlignRight}));
  // Band order sets the print order; the summary draws a rule and then the count of detail rows.
  layout.bands = {
      {BandKind::Title, top + 9, heading},
      columnHeaderBand(columns, 6, 9),
      detailBand(columns, 5, 9),
      {BandKind::Summary,
       7,
       {line(0, 0.5, width), text(0, 1, 40, 6, "Differences", {.pointSize = 9, .bold = true}),
        text(40, 1, 20, 6, count(), {.pointSize = 9, .bold = true})}},
      pageOfPagesFooter(),
  };
  layout.previewZoom = PreviewZoom::PageWidth;
  return layout;
}

} // namespace

Printable totalsCheckReport(store::DataModule& sdata, const std::vector<store::Drift>& drift) {
  std::vector<QVariantList> rows;
  for (const store::Drift& row : drift)
    rows.push_back(
        {row.kind, row.key, row.name, row.column, row.stored, row.recomputed, row.difference()});
  Printable report{checkLayout(), {}};
  report.data.master =
      store::QueryResult({QStringLiteral("kind"), QStringLiteral("key"), QStringLiteral("name"),
                          QStringLiteral("total"), QStringLiteral("stored"),
                          QStringLiteral("recomputed"), QStringLiteral("difference")},
                         std::move(rows));
  // The company row is read fresh from the company connection each time the report is built.
  report.data.rows.emplace(kCompany,
                           sdata.companyAdo().query(QStringLiteral(R"(SELECT * FROM "Company")")));
  return report;
}

} // namespace veltra::reports
