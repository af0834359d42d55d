/*
 * Checks that fillReport turns a ReportLayout and ReportData into a ReportDocument whose pages
 * read back through lines(). The cases cover running sums with captions, page breaks that repeat
 * headers and footers with page totals, and group bands around runs of equal values. They also
 * cover single-row data sets with print date and time, a band taller than a page, a footer kept
 * off the last page, roll paper as one growing page, and a ReportError for a missing field.
 * Layouts are built from the fixture helpers, with statementLayout for the paged cases.
 */
#include "reports/report_filler.h"

#include "tests/reports/report_fixtures.h"

#include <gtest/gtest.h>

namespace veltra::reports {
namespace {

using namespace testing;

// With this mask a zero prints as nothing and whole numbers drop their decimals, as the expected
// lines show.
const QString kBalance = QStringLiteral("##,###,###.##");

TEST(ReportFiller, RunningBalanceStartsFromTheOpeningValue) {
  ReportLayout layout;
  layout.bands = {{BandKind::Detail,
                   5,
                   {masked(0, 0, 30, 5, field(QStringLiteral("cr")), kBalance),
                    masked(30, 0, 30, 5, field(QStringLiteral("dr")), kBalance),
                    masked(60, 0, 30, 5,
                           sum(field(QStringLiteral("cr")) - field(QStringLiteral("dr"))) +
                               caption(QStringLiteral("Opening")),
                           kBalance)}}};
  ReportData data;
  data.master = table({QStringLiteral("cr"), QStringLiteral("dr")}, {{50.0, 0.0}, {0.0, 30.0}});
  data.captions[QStringLiteral("Opening")] = QStringLiteral("100");
  const ReportDocument document = fillReport(layout, data);
  ASSERT_EQ(document.pageCount(), 1);
  // Row one: cr 50, dr 0 prints blank, balance 100 + 50 = 150. Row two: cr 0 blank, dr 30, balance
  // 150 - 30 = 120.
  EXPECT_EQ(document.pages[0].lines(), strings({"50 150", "30 120"}));
}

struct BreakCase {
  const char* name;
  double pageHeight;
  int rows;
  std::vector<std::vector<const char*>> pages;
};

// Page height 60: 10 top margin, 8 title, 6 column header; a 6 mm footer over a 10 mm bottom
// margin; so page 1 holds exactly 4 rows of 5 mm and later pages 5.
TEST(ReportFiller, BreaksPagesWithHeadersFootersAndTotalsAtTheBreak) {
  // With no rows, the summary still prints and the "#.00" mask shows zero as ".00". Four rows fill
  // page 1, so the summary moves alone to page 2, where the column header repeats but the title
  // does not, and the page total is 0.00. Seven rows split 4 and 3, and page 2's total is 5 + 6 +
  // 7 = 18.
  const BreakCase cases[] = {
      {"no rows", 60, 0, {{"Statement", "No Amount", "Total .00", "Page 1 of 1 Page total 0.00"}}},
      {"exact fill then a lone summary",
       60,
       4,
       {{"Statement", "No Amount", "1 1.00 1.00", "2 2.00 3.00", "3 3.00 6.00", "4 4.00 10.00",
         "Page 1 of 2 Page total 10.00"},
        {"No Amount", "Total 10.00", "Page 2 of 2 Page total 0.00"}}},
      {"rows over two pages",
       60,
       7,
       {{"Statement", "No Amount", "1 1.00 1.00", "2 2.00 3.00", "3 3.00 6.00", "4 4.00 10.00",
         "Page 1 of 2 Page total 10.00"},
        {"No Amount", "5 5.00 15.00", "6 6.00 21.00", "7 7.00 28.00", "Total 28.00",
         "Page 2 of 2 Page total 18.00"}}},
  };
  for (const BreakCase& c : cases) {
    ReportData data;
    data.master = numbered(c.rows);
    const ReportDocument document = fillReport(statementLayout(c.pageHeight), data);
    // A page-count mismatch stops that case before indexing pages that may not exist.
    ASSERT_EQ(document.pageCount(), int(c.pages.size())) << c.name;
    for (size_t page = 0; page < c.pages.size(); ++page)
      EXPECT_EQ(document.pages[page].lines(), strings(c.pages[page]))
          << c.name << " page " << page + 1;
  }
}

// The group line number restarts in each group, while the summary's unscoped lineNumber keeps
// counting to 3 overall. The Oil footer counts 2 items and sums 2 + 1.5 = 3.5. The Rice footer
// counts 1 and sums 4.
TEST(ReportFiller, GroupsOpenAndCloseAroundEachRunOfEqualValues) {
  ReportLayout layout;
  layout.groupBy = field(QStringLiteral("category"));
  layout.bands = {
      {BandKind::GroupHeader, 5, {text(0, 0, 40, 5, field(QStringLiteral("category")))}},
      {BandKind::Detail,
       5,
       {text(0, 0, 10, 5, lineNumber(Scope::Group)),
        text(10, 0, 40, 5, field(QStringLiteral("item")))}},
      {BandKind::GroupFooter,
       5,
       {text(0, 0, 20, 5, "Items"), text(20, 0, 10, 5, count(Scope::Group)),
        text(30, 0, 10, 5, sum(field(QStringLiteral("qty")), Scope::Group))}},
      {BandKind::Summary, 5, {text(0, 0, 20, 5, "Lines"), text(20, 0, 10, 5, lineNumber())}},
  };
  ReportData data;
  data.master = table({QStringLiteral("category"), QStringLiteral("item"), QStringLiteral("qty")},
                      {{QStringLiteral("Oil"), QStringLiteral("Olive"), 2.0},
                       {QStringLiteral("Oil"), QStringLiteral("Corn"), 1.5},
                       {QStringLiteral("Rice"), QStringLiteral("Basmati"), 4.0}});
  const ReportDocument document = fillReport(layout, data);
  EXPECT_EQ(document.pages[0].lines(), strings({"Oil", "1 Olive", "2 Corn", "Items 2 3.5", "Rice",
                                                "1 Basmati", "Items 1 4", "Lines 3"}));
}

// rowField reads the "Compnayname" column of the single-row "company" set. The "From" caption
// prints as given. printedAt 15:06:07 on 4 March shows as 04/03/2026 and 03:06:07 PM.
TEST(ReportFiller, SingleRowDataSetsAndCaptionsFillTheirBands) {
  ReportLayout layout;
  layout.bands = {
      {BandKind::Title,
       5,
       {text(0, 0, 50, 5, rowField(QStringLiteral("company"), QStringLiteral("Compnayname"))),
        text(50, 0, 30, 5, caption(QStringLiteral("From"))),
        shown(80, 0, 30, 5, printDate(), Show::Date),
        shown(110, 0, 30, 5, printTime(), Show::Time)}}};
  ReportData data;
  data.rows.emplace(QStringLiteral("company"),
                    table({QStringLiteral("Compnayname")}, {{QStringLiteral("Zahid Traders")}}));
  data.captions[QStringLiteral("From")] = QStringLiteral("01/02/2026");
  data.printedAt = QDateTime(QDate(2026, 3, 4), QTime(15, 6, 7));
  EXPECT_EQ(fillReport(layout, data).pages[0].lines(),
            strings({"Zahid Traders 01/02/2026 04/03/2026 03:06:07 PM"}));
}

TEST(ReportFiller, ABandTallerThanAPageIsPlacedOnceAndTheReportGoesOn) {
  ReportLayout layout = statementLayout(60);
  // At 80 the detail is taller than the 60 page, so each row gets a page of its own and the
  // summary follows on a third.
  layout.bands[2].height = 80; // the detail
  ReportData data;
  data.master = numbered(2);
  const ReportDocument document = fillReport(layout, data);
  ASSERT_EQ(document.pageCount(), 3);
  EXPECT_TRUE(document.pages[0].lines().contains(QStringLiteral("1 1.00 1.00")));
  EXPECT_TRUE(document.pages[1].lines().contains(QStringLiteral("2 2.00 3.00")));
  EXPECT_TRUE(document.pages[2].lines().contains(QStringLiteral("Total 3.00")));
}

TEST(ReportFiller, AFooterKeptOffTheLastPageShowsOnEveryOtherPage) {
  ReportLayout layout = statementLayout(60);
  // The last band is the PageFooter, so the final page ends with the summary line instead.
  layout.bands.back().onLastPage = false;
  ReportData data;
  data.master = numbered(7);
  const ReportDocument document = fillReport(layout, data);
  ASSERT_EQ(document.pageCount(), 2);
  EXPECT_EQ(document.pages[0].lines().last(), QStringLiteral("Page 1 of 2 Page total 10.00"));
  EXPECT_EQ(document.pages[1].lines().last(), QStringLiteral("Total 28.00"));
}

TEST(ReportFiller, ARollIsOnePageAsLongAsItsContents) {
  ReportLayout layout = statementLayout(0);
  // The roll setup replaces the page height of 0 passed to statementLayout.
  layout.page = PageSetup::roll(73);
  ReportData data;
  data.master = numbered(100);
  const ReportDocument document = fillReport(layout, data);
  ASSERT_EQ(document.pageCount(), 1);
  // margins 3 + 3, title 8, column header 6, 100 rows of 5, summary 6, footer 6
  EXPECT_DOUBLE_EQ(document.paper.height(), 3 + 8 + 6 + 500 + 6 + 6 + 3);
  // The page total is the sum of 1 to 100, which is 5050.
  EXPECT_EQ(document.pages[0].lines().last(), QStringLiteral("Page 1 of 1 Page total 5050.00"));
}

TEST(ReportFiller, AFieldTheDataSetLacksIsReported) {
  ReportLayout layout;
  layout.bands = {{BandKind::Detail, 5, {text(0, 0, 10, 5, field(QStringLiteral("missing")))}}};
  ReportData data;
  data.master = numbered(1);
  // numbered has only no and amount, so the missing field makes fillReport throw.
  EXPECT_THROW(fillReport(layout, data), ReportError);
}

} // namespace
} // namespace veltra::reports
