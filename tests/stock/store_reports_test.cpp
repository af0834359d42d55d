// The transfer receipt and the store stock report, written to PDF and read back.
#include "inventory/store_reports.h"
#include "reports/report_filler.h"
#include "reports/report_painter.h"
#include "stock/store_file.h"
#include "tests/reports/pdf_text.h"
#include "tests/stock/transfer_shop.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace veltra::stock {
namespace {

using reports::testing::firstMissing;
using reports::testing::pdfPageLines;

// Each test gets a TransferShop on the backend it runs under, a temporary folder for the PDFs it
// writes, and one store named with single quotes, which both reports must print exactly as typed.
class StoreReportsTest : public testing::TestWithParam<test::Backend> {
protected:
  void SetUp() override {
    // The second value is the heading that the expected pages look for first.
    shop.setCompany(QStringLiteral("Compnayname"), QStringLiteral("Zahid Traders"));
    van = shop.addStore(QStringLiteral("Van 'North'"));
  }
  // Fills the report's layout with its data, writes a PDF into the temporary folder and reads its
  // text back line by line. A report that is not exactly one page gives an empty list, so every
  // expected line is then missing.
  QStringList pageOf(const reports::Printable& report, const QString& name) {
    const QString path = folder.filePath(name);
    reports::writePdf(reports::fillReport(report.layout, report.data), path);
    const std::vector<QStringList> pages = pdfPageLines(path);
    if (pages.size() != 1)
      return {};
    // The time of printing beside the title.
    QStringList lines = pages[0];
    // Cuts from the space before a dd/dd/dddd group followed by a space and a digit to the end of
    // the line, which drops the printing time beside the title. The transfer's own date ends its
    // line with no digit after it, so it stays and is checked.
    lines.replaceInStrings(QRegularExpression(QStringLiteral(R"( \d\d/\d\d/\d{4} \d.*$)")),
                           QString());
    return lines;
  }

  // Built from GetParam, so each test runs once per native backend.
  TransferShop shop{GetParam()};
  QTemporaryDir folder;
  // Set in SetUp; 0 until then.
  int van = 0;
};

// addTransfer prices every line at 2.5 and names it "line N", so the receipt prints the lines' own
// names, not the items' names. The amounts are 4 × 2.50 = 10.00 and 1.5 × 2.50 = 3.75, for a total
// of 13.75 over 4 + 1.5 = 5.5 units.
TEST_P(StoreReportsTest, TheTransferReceiptNamesBothEndsAndTotalsTheLines) {
  shop.addItem({.code = 1, .name = QStringLiteral("Tea 500g"), .quantity = 10});
  shop.addItem({.code = 2, .name = QStringLiteral("Sugar"), .quantity = 10});
  const int transfer = shop.addTransfer({{1, 4}, {2, 1.5}});
  // The route runs from the main stock (0) to the van, and the receipt is read from the booked
  // transfer.
  ASSERT_TRUE(bookTransfer(shop.main(), transfer, {TransferKind::MainToStore, 0, van}));
  const QStringList page = pageOf(transferReceipt(shop.sdata(), transfer), QStringLiteral("t.pdf"));
  const std::vector<const char*> expected = {"Zahid Traders",
                                             "Stock Transfer",
                                             "From Main Store Transfer Id 1",
                                             "To Van 'North' Date 02/03/2026",
                                             "S/No. Item Code Item Name Qty Cost Amount",
                                             "1 1 line 1 4 2.50 10.00",
                                             "2 2 line 2 1.5 2.50 3.75",
                                             "Total Items 2 Total Amount 13.75",
                                             "Total Qty 5.5",
                                             "Page 1 of 1"};
  // On failure the whole page is printed, to show what was read.
  EXPECT_EQ(firstMissing(page, expected), QString()) << page.join(u'\n').toStdString();
}

// Three rows go to the van and one to another store, so the van's report must leave "Tea pot" out.
TEST_P(StoreReportsTest, TheStoreStockReportPrintsTheRowsShownWithTheChosenColumns) {
  const int upstairs = shop.addStore(QStringLiteral("Upstairs"));
  // Each tuple holds the store, item code, name, quantity, price and category.
  for (const auto& [store, code, name, quantity, price, category] :
       {std::tuple{van, 5, "Rice", 2.0, 3.0, 2}, std::tuple{van, 4, "Tea", 4.0, 2.5, 1},
        std::tuple{van, 6, "Tea cups", 1.0, 7.0, 3},
        std::tuple{upstairs, 7, "Tea pot", 9.0, 1.0, 1}})
    shop.main().execute(
        QStringLiteral(
            R"(INSERT INTO "Branch_stock" ("branchid", "Sub_Catagory_id", "Arabic_Name", )"
            R"("Qty", "Unit_Prince", "Main_Catagory_id") VALUES (:s, :c, :n, :q, :p, :g))"),
        {{QStringLiteral("s"), store},
         {QStringLiteral("c"), code},
         {QStringLiteral("n"), QString::fromUtf8(name)},
         {QStringLiteral("q"), quantity},
         {QStringLiteral("p"), price},
         {QStringLiteral("g"), category}});
  // The report prints the rows the shared store-rows set shows, so the set is opened and filtered
  // to the van first. The rows come out in item code order 4, 5, 6, with 4 + 2 + 1 = 7 units and
  // 10.00 + 6.00 + 7.00 = 23.00.
  storeRows(shop.sdata()).open();
  storeRows(shop.sdata()).setFilter(storeRowsFilter(van));
  const QString name = QStringLiteral("Van 'North'");
  // With the column choice left at its defaults, Qty, Price and Amount are all printed.
  const QStringList all = pageOf(storeStockReport(shop.sdata(), name, {}), QStringLiteral("a.pdf"));
  EXPECT_EQ(firstMissing(all, {"Zahid Traders", "Store Stock Report", "Van 'North'",
                               "S/No Item Code Item Name Qty Price Amount", "1 4 Tea 4 2.50 10.00",
                               "2 5 Rice 2 3.00 6.00", "3 6 Tea cups 1 7.00 7.00", "Total 7 23.00",
                               "Page 1 of 1"}),
            QString())
      << all.join(u'\n').toStdString();
  // Within the van, "tea" matches "Tea" and "Tea cups" but not "Rice"; "Tea pot" belongs to the
  // other store.
  storeRows(shop.sdata()).setFilter(storeRowsFilter(van, QStringLiteral("tea")));
  // Only Qty is chosen, so the heading and the rows lose Price and Amount, and the total is just 4
  // + 1 = 5.
  const QStringList quantities = pageOf(
      storeStockReport(shop.sdata(), name, {.quantity = true, .price = false, .amount = false}),
      QStringLiteral("q.pdf"));
  EXPECT_EQ(firstMissing(quantities, {"S/No Item Code Item Name Qty", "1 4 Tea 4", "2 6 Tea cups 1",
                                      "Total 5"}),
            QString())
      << quantities.join(u'\n').toStdString();
  // firstMissing only proves that the expected lines are present, so the rows that must be absent
  // are checked separately.
  EXPECT_FALSE(quantities.join(u'\n').contains(QStringLiteral("Rice")));
  EXPECT_FALSE(quantities.join(u'\n').contains(QStringLiteral("Tea pot")));
}

INSTANTIATE_TEST_SUITE_P(Backends, StoreReportsTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::stock
