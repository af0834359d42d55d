// Customer and supplier statements: opening and running balances, the period's ends, the
// linked supplier and foreign currency, on each engine.
#include "accounts/statement_report.h"
#include "reports/report_filler.h"
#include "reports/report_painter.h"
#include "tests/accounts/statement_shop.h"
#include "tests/reports/pdf_text.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace veltra::accounts {
namespace {

QString joined(const QStringList& lines) { return lines.join(u'\n'); }

class StatementsTest : public testing::TestWithParam<test::Backend> {
protected:
  void SetUp() override {
    shop.setCompany(QStringLiteral("Compnayname"), QStringLiteral("Noor Traders"));
    // Opening credit 1000; before the period an invoice of 500 and a receipt of 700.
    ali = shop.addStatementCustomer(QStringLiteral("Ali's \"Corner\" Shop"), 1000);
    post(ali, at(2026, 2, 10), "Sales Invoice - Ref No7 ", 7, 0, 500);
    post(ali, at(2026, 2, 28, 23, 59), "Recive to A/c User Cash ", 3, 700, 0);
    // The period 1/3 .. 31/3: its first and last days count, the day after does not.
    post(ali, at(2026, 3, 1, 0, 0), "Sales Invoice - Ref No8 ", 8, 200, 1250.5);
    post(ali, at(2026, 3, 15), "Recive to A/c User Cash ", 4, 300, 0);
    post(ali, at(2026, 3, 31, 23, 30), "Sales Invoice - Ref No9 ", 9, 0, 49.5);
    post(ali, at(2026, 4, 1, 0, 0), "Sales Invoice - Ref No10 ", 10, 0, 10000);
  }
  void post(int customer, const QDateTime& when, const char* description, int refno, double dr,
            double cr) {
    shop.post(PartyKind::Customer, customer, when, QString::fromLatin1(description), refno, dr, cr);
  }
  QStringList lines(const StatementReport& report) {
    const reports::ReportDocument document = reports::fillReport(report.layout, report.data);
    EXPECT_EQ(document.pageCount(), 1);
    QStringList printed;
    for (const QString& line : document.pages.at(0).lines())
      printed << line.simplified();
    return printed;
  }
  static void expectLines(const QStringList& lines, std::initializer_list<const char*> expected) {
    for (const char* line : expected)
      EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line << "\n"
                                                           << joined(lines).toStdString();
  }

  StatementShop shop{GetParam()};
  int ali = 0;
  const StatementPeriod march{QDate(2026, 3, 1), QDate(2026, 3, 31)};
};

TEST_P(StatementsTest, OpeningBalancesCountEverythingBeforeTheFirstDay) {
  struct Case {
    QDate day;
    double opening;
  };
  const Case cases[] = {
      {QDate(2026, 2, 10), 1000},                           // the row of that day is not yet in
      {QDate(2026, 2, 11), 1500}, {QDate(2026, 3, 1), 800}, // 1000 + 500 - 700
      {QDate(2026, 4, 1), 1600},                            // + 1250.5 - 200 - 300 + 49.5
      {QDate(2026, 4, 2), 11600},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(openingBalance(shop.main(), PartyKind::Customer, ali, c.day), c.opening)
        << c.day.toString().toStdString();
  EXPECT_EQ(statementRows(shop.main(), PartyKind::Customer, ali, march).rowCount(), 3);
}

TEST_P(StatementsTest, TheCustomerStatementRunsFromTheOpeningBalanceThroughBothEndsOfThePeriod) {
  const QStringList printed = lines(customerStatementReport(shop.sdata(), ali, march, false));
  expectLines(printed, {"Noor Traders", "Customer Transaction",
                        "Customer Ali's \"Corner\" Shop Mobile # 0300-555", "Main Bazaar",
                        "01/03/2026 - 31/03/2026 Balance 800.00",
                        "Date Description Ref No Debit Credit Balance",
                        "01/03/2026 Sales Invoice - Ref No8 8 200.00 1,250.50 1,850.50",
                        "15/03/2026 Recive to A/c User Cash 4 300.00 0.00 1,550.50",
                        "31/03/2026 Sales Invoice - Ref No9 9 0.00 49.50 1,600.00",
                        "Total 500.00 1,300.00 1,600.00", "Page 1 / 1"});
  EXPECT_FALSE(joined(printed).contains(QStringLiteral("Ref No10")));
  EXPECT_FALSE(joined(printed).contains(QStringLiteral("Supplier Account Balance")));
}

TEST_P(StatementsTest, OnlyTheA4StatementOfALinkedCustomerShowsTheSupplierAndNetBalances) {
  // The shop owes the supplier 300 at the end of March; the customer owes 1000.
  const int supplier = shop.addSupplier(QStringLiteral("Rafiq Brothers"), 100);
  shop.post(PartyKind::Supplier, supplier, at(2026, 3, 31, 22), QStringLiteral("Purchase"), 1, 0,
            200);
  shop.post(PartyKind::Supplier, supplier, at(2026, 4, 1), QStringLiteral("Purchase"), 2, 0, 900);
  const int linked = shop.addStatementCustomer(QStringLiteral("Sana"), 1000, 0, supplier);

  const QStringList a4 = lines(customerStatementReport(shop.sdata(), linked, march, false));
  expectLines(a4, {"Supplier Account Balance -300.00", "Net Balance 700.00",
                   "01/03/2026 - 31/03/2026 Balance 1,000.00", "Total 0.00 0.00 1,000.00"});
  const LinkedSupplierBalance balance =
      linkedSupplierBalance(shop.main(), linked, supplier, march.to);
  EXPECT_DOUBLE_EQ(balance.supplier, -300);
  EXPECT_DOUBLE_EQ(balance.net, 700);

  const StatementReport a5 = customerStatementReport(shop.sdata(), linked, march, true);
  EXPECT_EQ(a5.layout.page.paper, QSizeF(148, 210));
  EXPECT_FALSE(joined(lines(a5)).contains(QStringLiteral("Net Balance")));
}

TEST_P(StatementsTest, TheSupplierStatementReadsLocalOrForeignAmounts) {
  const int supplier = shop.addSupplier(QStringLiteral("Gulf Imports"), 50);
  const auto purchase = [&](const QDateTime& when, int refno, double dr, double cr, double fdr,
                            double fcr) {
    shop.post(PartyKind::Supplier, supplier, when,
              QStringLiteral("Purchase Invoice Ref No %1").arg(refno), refno, dr, cr,
              {{QStringLiteral("fdr"), fdr}, {QStringLiteral("fcr"), fcr}});
  };
  purchase(at(2026, 2, 1), 1, 0, 1000, 0, 10);
  purchase(at(2026, 3, 31, 23, 59), 2, 400, 0, 4, 0);

  const QStringList local =
      lines(supplierStatementReport(shop.sdata(), supplier, march, StatementCurrency::Local));
  expectLines(local,
              {"Supplier Transaction", "Supplier Gulf Imports", "From 01/03/2026 To 31/03/2026",
               "Local Currency Balance 1,050.00", "Date Description Ref No Debit Crited Balance",
               "31/03/2026 Purchase Invoice Ref No 2 2 400.00 0.00 650.00",
               "Total 400.00 0.00 650.00"});
  const QStringList foreign =
      lines(supplierStatementReport(shop.sdata(), supplier, march, StatementCurrency::Foreign));
  expectLines(foreign,
              {"Forgen Currency Balance 10.00",
               "31/03/2026 Purchase Invoice Ref No 2 2 4.00 0.00 6.00", "Total 4.00 0.00 6.00"});
}

TEST_P(StatementsTest, APartyWithoutRowsGetsItsOpeningBalanceOnly) {
  const int quiet = shop.addStatementCustomer(QStringLiteral("Quiet"), 0, 250.25);
  const QStringList printed = lines(customerStatementReport(shop.sdata(), quiet, march, true));
  expectLines(printed, {"01/03/2026 - 31/03/2026 Balance -250.25", "Total 0.00 0.00 -250.25"});
  EXPECT_THROW(customerStatementReport(shop.sdata(), 9999, march, false), store::Error);
}

// The closing balance prints with its cents, a zero one as 0.00, never rounded or left out.
TEST_P(StatementsTest, TheClosingBalancePrintsWithItsCents) {
  struct Case {
    double openingDebit;
    const char* total;
  };
  for (const Case& c : {Case{-100.5, "Total 0.00 0.00 100.50"}, Case{0, "Total 0.00 0.00 0.00"},
                        Case{0.4, "Total 0.00 0.00 -0.40"}}) {
    const int party = shop.addStatementCustomer(QStringLiteral("Closing"), 0, c.openingDebit);
    expectLines(lines(customerStatementReport(shop.sdata(), party, march, false)), {c.total});
  }
}

TEST_P(StatementsTest, ThePdfHoldsTheSameLinesAsThePreview) {
  QTemporaryDir folder;
  const QString path = QDir(folder.path()).filePath(QStringLiteral("statement.pdf"));
  const StatementReport report = customerStatementReport(shop.sdata(), ali, march, false);
  reports::writePdf(reports::fillReport(report.layout, report.data), path);
  const std::vector<QStringList> pages = reports::testing::pdfPageLines(path);
  ASSERT_EQ(pages.size(), 1u);
  for (const char* line : {"01/03/2026 Sales Invoice - Ref No8 8 200.00 1,250.50 1,850.50",
                           "Total 500.00 1,300.00 1,600.00"})
    EXPECT_TRUE(pages[0].contains(QString::fromLatin1(line))) << line << "\n"
                                                              << joined(pages[0]).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Backends, StatementsTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::accounts
