// Each invoice layout filled from a posted invoice, written to PDF and read back.
#include "reports/report_filler.h"
#include "reports/report_painter.h"
#include "sales/invoice_print.h"
#include "sales/sales_posting.h"
#include "tests/reports/pdf_text.h"
#include "tests/sales/sales_shop.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>

namespace veltra::sales {
namespace {

using reports::testing::firstMissing;
using reports::testing::pdfPageLines;

// Lines a page must show, in this order, with anything between them.
struct PageExpectation {
  // Pages count from 1.
  int page;
  std::vector<const char*> lines;
};

// A layout, the number of pages it must print, and what those pages must and must not show.
struct LayoutCase {
  InvoiceLayout layout;
  int pages;
  std::vector<PageExpectation> expected;
  std::vector<PageExpectation> absent; // lines a page must not show
};

// Runs once per native backend; each test builds its invoice in the shop and prints it to PDFs in
// a temporary folder.
class InvoicePrintTest : public testing::TestWithParam<test::Backend> {
protected:
  // An invoice of `lineCount` lines, saved for the customer "Zahid": item n costs n, quantity 2;
  // the first item has an Arabic name, items alternate between two categories.
  int postedInvoice(int lineCount) {
    // Two main categories; the update below names category 1 Rice and any other Oils.
    shop.main().execute(QStringLiteral(
        R"(INSERT INTO "Main_Catagory" ("Main_Catagory_Name") VALUES ('Oils'), ('Rice'))"));
    // Item n gets 100 in stock, price n and category n % 2 + 1, so even items fall in category 1
    // (Rice) and odd ones in category 2 (Oils).
    for (int item = 1; item <= lineCount; ++item)
      shop.addItem(item, 100, item, 0, 0, item % 2 + 1);
    // Each item's location is R followed by its id, so item 2 prints R2.
    shop.main().execute(QStringLiteral(
        R"(UPDATE "Stock" SET "location" = 'R' || CAST("Sub_Catagory_id" AS VARCHAR(10)), )"
        R"("Main_Catagory_Name" = CASE "Main_Catagory_id" WHEN 1 THEN 'Rice' ELSE 'Oils' END)"));
    shop.main().execute(
        QStringLiteral(R"(UPDATE "Stock" SET "Arabic_Name" = :name WHERE "Sub_Catagory_id" = 1)"),
        {{QStringLiteral("name"), QString::fromUtf8("زيت الزيتون")}});
    // The customer starts with the 100 that prints as its previous balance.
    const int customer = shop.addCustomer(QStringLiteral("Zahid"), 0, 0, 100);
    shop.newInvoice(customer, QStringLiteral("Zahid"));
    // Each line sells 2 at price n, so 40 lines give a quantity of 80 and a sub total of 2 × (1 +
    // … + 40) = 1640. With 20 paid and 100 owed before, the balance comes to 1720.
    for (int item = 1; item <= lineCount; ++item)
      shop.addLine(item, 2, item);
    updateTotal(shop.session());
    shop.setPaid(20);
    EXPECT_TRUE(postInvoice(shop.session()));
    // The name the screen copies from the item as the line is entered.
    shop.main().execute(QStringLiteral(
        R"(UPDATE "Sales_Detial" SET "Sub_Catagory_Name" = (SELECT s."Arabic_Name" FROM "Stock" s )"
        R"(WHERE s."Sub_Catagory_id" = "Sales_Detial"."Sub_Catagory_id"))"));
    const int invoice = shop.headers().integer(u"Sales_Main_Id");
    // A fixed date and phone make the header lines predictable.
    shop.main().execute(
        QStringLiteral(
            R"(UPDATE "Sales_Main" SET "Date" = :date, "Phone" = '0300-1234567' WHERE "Sales_Main_Id" = :id)"),
        {{QStringLiteral("date"), QDateTime(QDate(2026, 3, 4), QTime())},
         {QStringLiteral("id"), invoice}});
    // The company name and footer note appear in the layouts' headings and footers.
    shop.setCompany(QStringLiteral("Compnayname"), QStringLiteral("Zahid Traders"));
    shop.setCompany(QStringLiteral("address1"), QStringLiteral("12 Mall Road"));
    shop.setCompany(QStringLiteral("invoicefooter"),
                    QStringLiteral("Goods once sold are not returned"));
    return invoice;
  }

  std::vector<QStringList> printed(int invoice, InvoiceLayout layout) {
    InvoiceReport report =
        invoiceReport(shop.sdata(), invoice, layout, QStringLiteral("Counter 1"));
    // A fixed print time gives the 03:06:07 PM seen in the date lines.
    report.data.printedAt = QDateTime(QDate(2026, 3, 4), QTime(15, 6, 7));
    // The layout's number goes in the file name, so each layout keeps its own file.
    const QString path = folder.filePath(QStringLiteral("layout %1.pdf").arg(int(layout)));
    reports::writePdf(reports::fillReport(report.layout, report.data), path);
    return pdfPageLines(path);
  }

  void SetUp() override {
    // VELTRA_KEEP_REPORTS keeps the files, to look at them.
    if (qEnvironmentVariableIsSet("VELTRA_KEEP_REPORTS")) {
      // The files then stay after the test.
      folder.setAutoRemove(false);
      std::cout << "Reports in " << folder.path().toStdString() << std::endl;
    }
  }

  SalesShop shop{GetParam()};
  QTemporaryDir folder;
};

TEST_P(InvoicePrintTest, EachLayoutPrintsItsFieldsTotalsWordsAndPageMarks) {
  // In A4 the serial numbers follow category order: the twenty even items of category 1 come
  // first, so item 1 is number 21 and item 39 is number 40. A4Full keeps the items in their own
  // order. A5WithLocation heads each category with its name, which plain A5 leaves out; the
  // receipt shows no amount in words, and the letterhead layout leaves out the company name.
  const LayoutCase cases[] = {
      {InvoiceLayout::A4,
       2,
       {{1,
         {"Zahid Traders", "12 Mall Road", "Sales Invoice", "Customer Zahid Invoice No. 1",
          "Contact # 0300-1234567 Date 04/03/2026 03:06:07 PM", "Remarks Prepare by Veltra Admin",
          "S/No. Code Item Name Loc Qty Price Total", "1 2 item 2 R2 2 2.00 4.00",
          "21 1 زيت الزيتون R1 2 1.00 2.00", "40 39 item 39 R39 2 39.00 78.00"}},
        {2,
         {"Total Qty 80 Sub Total 1640.00", "Total Item 40 Discount 0.00",
          "ONE THOUSAND,SIX HUNDRED FOURTY .00 GS Tax 0.00", "Net Amount 1640.00",
          "Note: Goods once sold are not returned Cash Receive 20.00", "Previous Balance 100.00",
          "Total Balance 1720.00"}}},
       {{1, {"Page 1"}}}},
      {InvoiceLayout::Receipt,
       1,
       {{1,
         {"Zahid Traders",
          "12 Mall Road",
          "Counter 1",
          "Sales Invoice",
          "Invoice No. 1",
          "Date 04/03/2026 03:06:07 PM",
          "Customer Zahid",
          "Contact # 0300-1234567",
          "Item Name",
          "Loc Qty Price Disc Total",
          "زيت الزيتون",
          "2 0,001.00 0,002.00",
          "item 40",
          "2 0,040.00 0,080.00",
          "Sub Total 1,640.00",
          "Discount 0,000.00",
          "Total Amount 1,640.00",
          "Cash Receive 0,020.00",
          "Previous Balance 0,100.00",
          "Total Balance 1,720.00",
          "Total Qty 80",
          "Thank You For Shoping Here"}}},
       {{1, {"ONE THOUSAND,SIX HUNDRED FOURTY .00"}}}},
      {InvoiceLayout::A4Full,
       2,
       {{1,
         {"Zahid Traders", "Phone: Mobile:", "Fax: Email:", "Sales Invoice",
          "Address Salesman: Veltra Admin", "Remarks Order Ref No.", "TRN # TRN #",
          "S/No. Code Item Name Qty Price Total", "1 1 زيت الزيتون 2 1.00 2.00",
          "36 36 item 36 2 36.00 72.00", "Page 1 NEXT PAGE"}},
        {2,
         {"37 37 item 37 2 37.00 74.00", "Total Qty 80 Gross Value 1640.00",
          "Total Items 40 Discount 0.00", "Goods once sold are not returned GS Tax 0.00",
          "Total Bill 1640.00", "New Balance 1720.00", "Goods Recive in good Condition",
          "Reciver's Signature"}}},
       {{2, {"Page 2 NEXT PAGE", "Page 2"}}}},
      {InvoiceLayout::A5WithLocation,
       2,
       {{1,
         {"Zahid Traders", "Sales Invoice", "Qty Item Name Loc Price Total", "Rice",
          "2 item 2 R2 2.00 4.00", "2 item 40 R40 40.00 80.00", "Oils",
          "2 زيت الزيتون R1 1.00 2.00", "Page 1 of 2"}},
        {2,
         {"2 item 3 R3 3.00 6.00", "Total Qty 80 Sub Total 1,640.00", "Total Item 40 Discount .00",
          "Total Balance 1,720.00", "Page 2 of 2"}}},
       {}},
      {InvoiceLayout::A4Letterhead,
       2,
       {{1,
         {"Sales Invoice", "S/No. Code Item Name Qty Price Total", "31 31 item 31 2 31.00 62.00",
          "Page 1"}},
        {2,
         {"32 32 item 32 2 32.00 64.00", "New Balance 1720.00", "Reciver's Signature", "Page 2"}}},
       {{1, {"Zahid Traders"}}}},
      {InvoiceLayout::A5,
       2,
       {{1,
         {"Zahid Traders", "Address Salesman: Veltra Admin", "Qty Item Name Price Total",
          "2 item 2 2.00 4.00", "2 زيت الزيتون 1.00 2.00", "Page 1 of 2"}},
        {2,
         {"Total Qty 80 Sub Total 1,640.00",
          "Note: Goods once sold are not returned Cash Receive 20.00", "Page 2 of 2"}}},
       {{1, {"Rice", "Oils"}}}},
  };
  const int invoice = postedInvoice(40);
  for (const LayoutCase& c : cases) {
    const std::vector<QStringList> pages = printed(invoice, c.layout);
    // The page count is checked first, since the expectations index into the pages.
    ASSERT_EQ(int(pages.size()), c.pages) << "layout " << int(c.layout);
    for (const PageExpectation& page : c.expected)
      EXPECT_EQ(firstMissing(pages[size_t(page.page - 1)], page.lines), QString())
          << "layout " << int(c.layout) << " page " << page.page << ":\n"
          << pages[size_t(page.page - 1)].join(u'\n').toStdString();
    for (const PageExpectation& page : c.absent)
      for (const char* line : page.lines)
        EXPECT_FALSE(pages[size_t(page.page - 1)].contains(QString::fromUtf8(line)))
            << "layout " << int(c.layout) << " page " << page.page << " shows " << line;
  }
}

// Sub Total - Discount + GS Tax = Net Amount on paper: the tax has a line of its own.
TEST_P(InvoicePrintTest, TheTaxIsPrintedSoThatTheTotalsAddUp) {
  // A 5% tax on 10 units at 57 with 45 off: 570 − 45 = 525, 5% of 525 is 26.25, and 525 + 26.25 =
  // 551.25.
  shop.setCompany(QStringLiteral("salestax"), 5);
  shop.addItem(1, 100, 57);
  const int customer = shop.addCustomer(QStringLiteral("Zahid"));
  shop.newInvoice(customer, QStringLiteral("Zahid"));
  shop.addLine(1, 10, 57);
  shop.headers().edit();
  shop.headers().setValue(QStringLiteral("otherdiscount"), 45);
  shop.headers().save();
  updateTotal(shop.session());
  ASSERT_TRUE(postInvoice(shop.session()));
  const int invoice = shop.headers().integer(u"Sales_Main_Id");
  for (InvoiceLayout layout : {InvoiceLayout::A4, InvoiceLayout::A5, InvoiceLayout::A4Full}) {
    // The totals are on the last page.
    const QString page = printed(invoice, layout).back().join(u'\n');
    for (const char* total : {"570.00", "45.00", "GS Tax 26.25", "551.25"})
      EXPECT_TRUE(page.contains(QString::fromLatin1(total)))
          << "layout " << int(layout) << " lacks " << total << ":\n"
          << page.toStdString();
  }
}

TEST_P(InvoicePrintTest, TheCompanySettingsChooseTheLayouts) {
  // Types 0 and 7 choose no layout, while type 4 chooses A5WithLocation.
  for (int type : {0, 7}) {
    shop.setCompany(QStringLiteral("SalesInvoiceType"), type);
    EXPECT_EQ(companyInvoiceLayout(shop.sdata()), std::nullopt) << type;
  }
  shop.setCompany(QStringLiteral("SalesInvoiceType"), 4);
  EXPECT_EQ(companyInvoiceLayout(shop.sdata()), InvoiceLayout::A5WithLocation);
  // The point-of-sale setting picks the receipt for 0 and A5WithLocation for 1.
  shop.setCompany(QStringLiteral("pos_invoice"), 0);
  EXPECT_EQ(pointOfSaleLayout(shop.sdata()), InvoiceLayout::Receipt);
  shop.setCompany(QStringLiteral("pos_invoice"), 1);
  EXPECT_EQ(pointOfSaleLayout(shop.sdata()), InvoiceLayout::A5WithLocation);
  // The PDF path joins the folder with "Sales Invoice # " and the invoice number.
  EXPECT_EQ(invoicePdfPath(QStringLiteral("/home/ali/Documents"), 1042),
            QStringLiteral("/home/ali/Documents/Sales Invoice # 1042.pdf"));
}

INSTANTIATE_TEST_SUITE_P(Backends, InvoicePrintTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::sales
