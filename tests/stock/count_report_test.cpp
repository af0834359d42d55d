// The count report filled from a count, written to PDF and read back.
#include "inventory/count_report.h"
#include "reports/report_filler.h"
#include "reports/report_painter.h"
#include "tests/reports/pdf_text.h"
#include "tests/stock/count_shop.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace veltra::stock {
namespace {

using reports::testing::firstMissing;
using reports::testing::pdfPageLines;

// Each backend gets its own shop, and the PDF is written into a temporary folder that
// QTemporaryDir removes when the fixture is destroyed.
class CountReportTest : public testing::TestWithParam<test::Backend> {
protected:
  CountShop shop{GetParam()};
  QTemporaryDir folder;
};

TEST_P(CountReportTest, TheCountPrintsItsLinesWithTheirTotals) {
  startCount(shop.sdata());
  shop.addLine(5, 3, 4,
               {{QStringLiteral("Description"), QStringLiteral(R"(O'Brien's "best" tea)")},
                {QStringLiteral("Main_Catagory_Name"), QStringLiteral("drinks")},
                {QStringLiteral("Sales_Price"), 6}});
  shop.addLine(900, 0.5, 1200,
               {{QStringLiteral("Description"), QStringLiteral("kettle")},
                {QStringLiteral("Sales_Price"), 1500.5}});
  // Every count header gets one fixed date so the heading line can be matched exactly; only the
  // count just started exists at this point.
  shop.main().execute(QStringLiteral(R"(UPDATE "Enventorymain" SET "Date" = :date)"),
                      {{QStringLiteral("date"), QDateTime(QDate(2026, 3, 4), QTime())}});
  shop.setCompany(QStringLiteral("Compnayname"), QStringLiteral("Zahid Traders"));
  const int count = shop.currentCount();

  const reports::Printable report = countReport(shop.sdata(), count);
  const QString path = folder.filePath(QStringLiteral("count.pdf"));
  reports::writePdf(reports::fillReport(report.layout, report.data), path);
  const std::vector<QStringList> pages = pdfPageLines(path);
  ASSERT_EQ(pages.size(), 1u);
  // The count's number is assigned by the backend, so the expected heading is built from it rather
  // than written out.
  const QByteArray number = QByteArray::number(count);
  // Totals traced: 3 × 4 = 12 and 3 × 6 = 18; 0.5 × 1200 = 600 and 0.5 × 1500.50 = 750.25; so
  // Total Cost 612.00, Total Sales 768.25 and QTY 3 + 0.5 = 3.5. The apostrophe and quotes in the
  // first name must print as typed.
  const std::vector<QByteArray> expected = {
      "Zahid Traders",
      "Inventory",
      "Inventory ID " + number + " Date 04/03/2026",
      "Item Code Item Name Category Qty Cost Price Sales Price Total Cost Total Sales",
      "5 O'Brien's \"best\" tea drinks 3 4.00 6.00 12.00 18.00",
      "900 kettle 0.5 1200.00 1500.50 600.00 750.25",
      "Total Items 2 Total Cost 612.00",
      "QTY 3.5 Total Sales 768.25",
      "Page 1 of 1"};
  // These pointers point into the byte arrays held by expected, which must stay alive while lines
  // is used.
  std::vector<const char*> lines;
  for (const QByteArray& line : expected)
    lines.push_back(line.constData());
  // An empty string means every expected line was found on the page; otherwise the page's lines
  // are printed to show what was there.
  EXPECT_EQ(firstMissing(pages[0], lines), QString()) << pages[0].join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Backends, CountReportTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::stock
