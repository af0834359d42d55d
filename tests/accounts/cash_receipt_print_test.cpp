// The payment receipt on both of its layouts, written to PDF and read back.
#include "cash/cash_receipt_report.h"
#include "reports/report_filler.h"
#include "reports/report_painter.h"
#include "tests/reports/pdf_text.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace veltra::accounts {
namespace {

// Writes a receipt under each value of the company's paymentrecipt setting to a PDF in a temporary
// folder and reads its text back line by line.
class CashReceiptPrintTest : public testing::Test {
protected:
  CashReceiptPrintTest() {
    // The database is opened before the update so the Company row exists; the receipt header
    // prints these three columns.
    sdata.openCompanyDatabase();
    sdata.companyAdo().execute(QStringLiteral(
        R"(UPDATE "Company" SET "Compnayname" = 'Noor Traders', "phone" = '0300-1234567', )"
        R"("address1" = 'Main Bazaar')"));
  }

  // The receipt's lines, one page, as the layout of `paymentrecipt` prints them.
  QStringList printed(int paymentReceipt) {
    // The layout follows this column, so it is set before cashReceiptReport, which is handed only
    // sdata and the receipt.
    sdata.companyAdo().execute(QStringLiteral(R"(UPDATE "Company" SET "paymentrecipt" = :kind)"),
                               {{QStringLiteral("kind"), paymentReceipt}});
    // The party name holds an apostrophe and double quotes, which must print unchanged.
    const CashReceipt receipt{QStringLiteral("Payment Recived Receipt"),
                              QDateTime(QDate(2024, 3, 5), QTime(10, 15)),
                              QStringLiteral("1042"),
                              QStringLiteral("Ali's \"Corner\" Shop"),
                              QStringLiteral("Recive from Ali"),
                              1250.5,
                              QVariant(3000.0),
                              QVariant(1749.5)};
    const CashReceiptReport report = cashReceiptReport(sdata, receipt);
    const QString path = QDir(folder.path()).filePath(QStringLiteral("receipt.pdf"));
    reports::writePdf(reports::fillReport(report.layout, report.data), path);
    const std::vector<QStringList> pages = reports::testing::pdfPageLines(path);
    // A receipt must fit one page; if not, an empty list keeps the callers from reading a missing
    // page.
    EXPECT_EQ(pages.size(), 1u);
    return pages.empty() ? QStringList() : pages.front();
  }

  // Declared before sdata, so the folder exists when sdata is built on its path.
  QTemporaryDir folder;
  store::DataModule sdata{folder.path()};
};

TEST_F(CashReceiptPrintTest, TheA5ReceiptShowsTheRowTheBalancesAndTheAmountInWords) {
  const QStringList lines = printed(0);
  // The A5 layout prints the amount to two decimals, the amount in words, and a day-first date.
  for (const char* expected :
       {"Noor Traders", "0300-1234567", "Main Bazaar",
        "Payment Receiv/Paid : Payment Recived Receipt", "Date: 05/03/2024", "Ref No: 1042",
        "Account: Ali's \"Corner\" Shop", "Description Recive from Ali", "Amount 1250.50",
        "Amount in Words ONE THOUSAND,TWO HUNDRED FIFTY .50", "Old Balance 3000.00",
        "Balance 1749.50"})
    EXPECT_TRUE(lines.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                             << lines.join(u'\n').toStdString();
  // Its two name signatures share a single line.
  EXPECT_EQ(lines.count(QStringLiteral("Name:__________________ Name:__________________")), 1)
      << lines.join(u'\n').toStdString();
}

TEST_F(CashReceiptPrintTest, TheThermalReceiptHasNoWordsAndThreeSignatureLines) {
  const QStringList lines = printed(1);
  // The thermal layout puts the label and the title on separate lines and leaves out the words.
  for (const char* expected :
       {"Payment Receiv/Paid :", "Payment Recived Receipt", "Amount 1250.50"})
    EXPECT_TRUE(lines.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                             << lines.join(u'\n').toStdString();
  EXPECT_FALSE(lines.join(u'\n').contains(QStringLiteral("Amount in Words")));
  EXPECT_EQ(lines.count(QStringLiteral("Signature:__________________")), 3)
      << lines.join(u'\n').toStdString();
}

} // namespace
} // namespace veltra::accounts
