// Receipts of the point-of-sale screen: which printer they go to, through a print server of
// the test's own (see private_cups.h), and what the roll says.
#include "reports/report_filler.h"
#include "reports/report_painter.h"
#include "sales/invoice_print.h"
#include "sales/ui/pos_receipt.h"
#include "session/default_printer.h"
#include "tests/reports/pdf_text.h"
#include "tests/sales/ui/pos_window_shop.h"
#include "tests/shell/ui/private_cups.h"

#include <QTemporaryDir>

namespace veltra::sales::ui {
namespace {

using test::PrivateCups;

class PosReceiptTest : public PosWindowShop {
protected:
  void SetUp() override {
    PosWindowShop::SetUp();
    PrivateCups::server();
    ASSERT_FALSE(HasFailure()) << "no print server";
    setCompany(QStringLiteral("reportprinter"), PrivateCups::office);
    setCompany(QStringLiteral("reciptprinter"), PrivateCups::receipt);
    ASSERT_TRUE(shell::setDefaultPrinter(PrivateCups::office));
  }
  // The jobs each queue has been sent so far.
  int jobs(const QString& queue) {
    const QString listed = PrivateCups::server().run(
        QStringLiteral("lpstat"),
        {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o"), queue});
    return int(listed.split(u'\n', Qt::SkipEmptyParts).size());
  }
  // A sale of one "111" posted from the keyboard, the receipt asked for.
  void sellOne() {
    ASSERT_TRUE(openPos());
    scan(QStringLiteral("111"));
    press(Qt::Key_F2);
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    ASSERT_TRUE(answers.shown.contains(pos_texts::printInvoice));
  }
};

TEST_P(PosReceiptTest, TheRollGoesToTheReceiptPrinterAndTheReportPrinterIsTheDefaultAgain) {
  setCompany(QStringLiteral("pos_invoice"), false);
  const int receipts = jobs(PrivateCups::receipt);
  const int reports = jobs(PrivateCups::office);
  sellOne();
  EXPECT_EQ(jobs(PrivateCups::receipt), receipts + 1);
  EXPECT_EQ(jobs(PrivateCups::office), reports);
  EXPECT_EQ(shell::defaultPrinter(), PrivateCups::office);
}

TEST_P(PosReceiptTest, WithPosInvoiceTheA5InvoiceGoesToTheReportPrinter) {
  setCompany(QStringLiteral("pos_invoice"), true);
  const int receipts = jobs(PrivateCups::receipt);
  const int reports = jobs(PrivateCups::office);
  sellOne();
  EXPECT_EQ(jobs(PrivateCups::office), reports + 1);
  EXPECT_EQ(jobs(PrivateCups::receipt), receipts);
  EXPECT_EQ(shell::defaultPrinter(), PrivateCups::office);
}

TEST_P(PosReceiptTest, F10PrintsThePostedSalesRollAgainAndNothingForAnOpenSale) {
  sellOne();
  const int receipts = jobs(PrivateCups::receipt);
  press(Qt::Key_F10); // the new sale is open
  EXPECT_EQ(jobs(PrivateCups::receipt), receipts);
  pos->button(QStringLiteral("<"))->click();
  ASSERT_EQ(shown("posState"), pos_texts::closed);
  pos->button(pos_texts::print)->click();
  EXPECT_EQ(jobs(PrivateCups::receipt), receipts + 1);
  EXPECT_EQ(shell::defaultPrinter(), PrivateCups::office);
}

TEST_P(PosReceiptTest, AReceiptPrinterNotInstalledLeavesTheDefaultAsItWas) {
  setCompany(QStringLiteral("reciptprinter"), QStringLiteral("Kitchen"));
  const int reports = jobs(PrivateCups::office);
  sellOne();
  EXPECT_EQ(jobs(PrivateCups::office), reports + 1);
  EXPECT_EQ(shell::defaultPrinter(), PrivateCups::office);
}

TEST_P(PosReceiptTest, TheRollShowsTheTillTheLinesAndTheAmounts) {
  sellOne();
  const int sale = int(number(QStringLiteral(R"(SELECT MIN("Sales_Main_Id") FROM "Sales_Main")")));
  const InvoiceReport report =
      invoiceReport(*sdata, sale, InvoiceLayout::Receipt, QStringLiteral("7"));
  QTemporaryDir folder;
  const QString pdf = folder.filePath(QStringLiteral("receipt.pdf"));
  reports::writePdf(reports::fillReport(report.layout, report.data), pdf);
  const std::vector<QStringList> pages = reports::testing::pdfPageLines(pdf);
  ASSERT_EQ(pages.size(), 1u);
  const QString text = pages[0].join(u'\n');
  for (const QString& line :
       {QStringLiteral("7"), QStringLiteral("item 1"), QStringLiteral("Customer Cash Customer"),
        QStringLiteral("Thank You For Shoping Here")})
    EXPECT_TRUE(pages[0].contains(line)) << line.toStdString() << "\n" << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("0,012.50"))) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Backends, PosReceiptTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::sales::ui
