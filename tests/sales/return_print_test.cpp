// The sales return receipts filled from a saved return, written to PDF and read back.
#include "reports/report_filler.h"
#include "reports/report_painter.h"
#include "sales/sales_return_posting.h"
#include "sales/sales_return_print.h"
#include "tests/reports/pdf_text.h"
#include "tests/sales/return_shop.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>

namespace veltra::sales {
namespace {

using reports::testing::firstMissing;
using reports::testing::pdfPageLines;

class ReturnPrintTest : public testing::TestWithParam<test::Backend> {
protected:
  void SetUp() override {
    // VELTRA_KEEP_REPORTS keeps the files, to look at them.
    if (qEnvironmentVariableIsSet("VELTRA_KEEP_REPORTS")) {
      folder.setAutoRemove(false);
      std::cout << "Reports in " << folder.path().toStdString() << std::endl;
    }
  }

  // Ahmad, who owed 100, brings back 2 Tea at 50 and 4 Sugar 'fine' at 2; 8 is deducted and
  // 40 paid back: net 100, 60 left to his credit, 40 still owed.
  int savedReturn() {
    shop.newReturn(shop.customer);
    shop.setHeader({{QStringLiteral("pbalance"), 100}});
    shop.addLine(1, 2, 50);
    shop.addLine(2, 4, 2);
    shop.setHeader({{QStringLiteral("deduction"), 8}, {QStringLiteral("paid"), 40}});
    EXPECT_TRUE(postSalesReturn(shop.session()));
    const int number = shop.headers().integer(u"Sales_Main_Return_ID");
    // What the window copies from the item as the line is entered.
    shop.main().execute(QStringLiteral(
        R"(UPDATE "Sales_Detial_Return" SET "Sub_Catagory_Name" = )"
        R"(CASE "Sub_Catagory_id" WHEN 1 THEN 'Tea' ELSE 'Sugar ''fine''' END, )"
        R"("Main_Catagory_id" = 3 - "Sub_Catagory_id", )"
        R"("Main_Catagory_Name" = CASE "Sub_Catagory_id" WHEN 1 THEN 'Drinks' ELSE 'Grocery' END)"));
    shop.main().execute(QStringLiteral(R"(UPDATE "Sales_Main_Return" SET "Date" = :date)"),
                        {{QStringLiteral("date"), QDateTime(QDate(2026, 3, 4), QTime())}});
    shop.setCompany(QStringLiteral("Compnayname"), QStringLiteral("Zahid Traders"));
    shop.setCompany(QStringLiteral("address1"), QStringLiteral("12 Mall Road"));
    shop.setCompany(QStringLiteral("invoicefooter"), QStringLiteral("No return after 7 days"));
    return number;
  }

  QStringList printed(int number, ReturnReceipt receipt) {
    reports::Printable report = returnReceiptReport(shop.sdata(), number, receipt);
    report.data.printedAt = QDateTime(QDate(2026, 3, 4), QTime(15, 6, 7));
    const QString path = folder.filePath(QStringLiteral("return %1.pdf").arg(int(receipt)));
    reports::writePdf(reports::fillReport(report.layout, report.data), path);
    const std::vector<QStringList> pages = pdfPageLines(path);
    EXPECT_EQ(pages.size(), 1u);
    return pages.empty() ? QStringList() : pages[0];
  }

  ReturnShop shop{GetParam()};
  QTemporaryDir folder;
};

TEST_P(ReturnPrintTest, EachReceiptShowsTheReturnItsLinesAndTheCustomersBalance) {
  const struct {
    ReturnReceipt receipt;
    std::vector<const char*> lines;
  } cases[] = {
      {ReturnReceipt::A4,
       {"Zahid Traders", "12 Mall Road", "Sales Return", "Customer Ahmad Return No. 1",
        "Date 04/03/2026", "Code Item Name Catagory Qty Price Total",
        "1 Tea Drinks 2 50.00 100.00", "2 Sugar 'fine' Grocery 4 2.00 8.00",
        "Total Items 2 Total Amount 108.00", "Total Qty 6 Deduction 8.00", "Net Amount 100.00",
        "Cash Paid 40.00", "Prevouse Balance 100.00", "Total Balance 40.00"}},
      {ReturnReceipt::A5,
       {"Zahid Traders", "Sales Return", "Customer Ahmad Invoice No. 1",
        "Date 04/03/2026 03:06:07 PM", "S/No. Item Name Qty Price Total", "Grocery",
        "1 Sugar 'fine' 4 2.00 8.00", "Drinks", "2 Tea 2 50.00 100.00",
        "ONE HUNDRED .00 Sub Total 108.00", "Discount 8.00",
        "No return after 7 days Net Amount 100.00", "Note:", "Cash Receive 40.00",
        "Previous Balance 100.00", "New Balance 40.00", "Page 1 of 1"}},
      {ReturnReceipt::Roll,
       {"Zahid Traders", "12 Mall Road", "SALES RETURN", "Customer Ahmad",
        "Date 04/03/2026 03:06:07 PM", "Item Name", "Qty Price Total", "Tea", "2 50.00 100.00",
        "Sugar 'fine'", "4 2.00 8.00", "Sub Total 108.00", "Discount 8.00",
        "Total Amount 100.00", "Cash Receive 40.00", "Previous Balance 100.00",
        "Total Balance 40.00", "No return after 7 days", "Thank You For Shoping Here"}},
  };
  const int number = savedReturn();
  for (const auto& c : cases) {
    const QStringList lines = printed(number, c.receipt);
    EXPECT_EQ(firstMissing(lines, c.lines), QString())
        << "receipt " << int(c.receipt) << ":\n"
        << lines.join(u'\n').toStdString();
  }
}

TEST_P(ReturnPrintTest, TheInvoiceTypeChoosesTheReceipt) {
  using Choice = std::optional<ReturnReceipt>;
  const std::pair<int, Choice> cases[] = {
      {0, ReturnReceipt::A4}, {1, ReturnReceipt::A4},  {2, ReturnReceipt::Roll},
      {3, std::nullopt},      {4, ReturnReceipt::A5},  {5, std::nullopt},
      {6, ReturnReceipt::A5}, {7, std::nullopt},
  };
  for (const auto& [type, receipt] : cases) {
    shop.setCompany(QStringLiteral("SalesInvoiceType"), type);
    EXPECT_EQ(companyReturnReceipt(shop.sdata()), receipt) << "type " << type;
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, ReturnPrintTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::sales
