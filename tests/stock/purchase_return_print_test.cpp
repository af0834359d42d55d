// The purchase return filled from a closed return, written to PDF and read back.
#include "purchasing/purchase_return_entry.h"
#include "purchasing/purchase_return_posting.h"
#include "purchasing/purchase_return_print.h"
#include "purchasing/purchase_return_rules.h"
#include "reports/report_filler.h"
#include "reports/report_painter.h"
#include "tests/reports/pdf_text.h"
#include "tests/stock/purchase_return_shop.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace veltra::stock {
namespace {

using reports::testing::firstMissing;
using reports::testing::pdfPageLines;

class PurchaseReturnPrintTest : public testing::TestWithParam<test::Backend> {
protected:
  PurchaseReturnShop shop{GetParam()};
  QTemporaryDir folder;
};

TEST_P(PurchaseReturnPrintTest, TheReturnPrintsOnA4OrA5ByTheInvoiceType) {
  startPurchaseReturn(shop.session());
  shop.setReturn({{QStringLiteral("Supler_id"), shop.supplier},
                  {QStringLiteral("Suplier_Name"), QStringLiteral("Noor's Farm")}});
  shop.addReturnLine(1, 3, 4);
  shop.addReturnLine(2, 0.5, 2);
  shop.setReturn({{QStringLiteral("deduction"), 1}, {QStringLiteral("recive"), 5}});
  ASSERT_TRUE(prepareReturnClosing(shop.session()));
  ASSERT_TRUE(closePurchaseReturn(shop.session()));
  const int number = shop.returns().integer(u"Purchase_Main_Return_Id");
  shop.main().execute(QStringLiteral(
      R"(UPDATE "Purchase_Detial_Return" SET "Sub_Catagory_Name" = 'item ' || )"
      R"(CAST("Sub_Catagory_id" AS VARCHAR(10)))"));
  shop.main().execute(QStringLiteral(R"(UPDATE "Purchase_Main_Return" SET "Date" = :date)"),
                      {{QStringLiteral("date"), QDateTime(QDate(2026, 3, 4), QTime())}});
  shop.setCompany(QStringLiteral("Compnayname"), QStringLiteral("Zahid Traders"));

  const std::vector<const char*> expected = {"Zahid Traders",
                                             "Purchase Return",
                                             "Supplier Noor's Farm Return No. 1",
                                             "Date 04/03/2026",
                                             "S/No. Code Item Name Qty Price Total",
                                             "1 1 item 1 3 4.00 12.00",
                                             "2 2 item 2 0.5 2.00 1.00",
                                             "Total Items 2 Total Amount 13.00",
                                             "Total Qty 3.5 Deduction 1.00",
                                             "Tax 0.00",
                                             "Net Amount 12.00",
                                             "Recive 5.00",
                                             "Remaing Amount 7.00",
                                             "Page 1 of 1"};
  for (const auto& [type, paperWidth] : {std::pair{1, 210}, {4, 148}, {6, 148}, {0, 210}}) {
    shop.setCompany(QStringLiteral("SalesInvoiceType"), type);
    const reports::Printable report = purchaseReturnReport(shop.sdata(), number);
    EXPECT_EQ(report.layout.page.paper.width(), paperWidth) << "type " << type;
    const QString path = folder.filePath(QStringLiteral("return %1.pdf").arg(type));
    reports::writePdf(reports::fillReport(report.layout, report.data), path);
    const std::vector<QStringList> pages = pdfPageLines(path);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(firstMissing(pages[0], expected), QString())
        << "type " << type << ":\n"
        << pages[0].join(u'\n').toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, PurchaseReturnPrintTest,
                         testing::ValuesIn(test::nativeBackends()), test::backendTestName);

} // namespace
} // namespace veltra::stock
