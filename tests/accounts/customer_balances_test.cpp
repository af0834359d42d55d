/*
 * Checks the customer balance list, its filter, its total and its printed report. The stored cr
 * and netbalance are set out of step with the ledger, so every balance shown must come from the
 * ledger rows. SetUp posts rows giving four balances, one of them zero, and leaves a row in the
 * work table that closing the list must clear.
 */
#include "accounts/customer_balance_report.h"
#include "accounts/customer_balances.h"
#include "accounts/party_accounts.h"
#include "accounts/party_ledger.h"
#include "reports/report_filler.h"
#include "tests/support/signed_in_shop.h"

#include <gtest/gtest.h>

namespace veltra::accounts {
namespace {

class CustomerBalancesTest : public testing::TestWithParam<test::Backend> {
protected:
  void SetUp() override {
    installAccountRules(shop.sdata());
    // name, opening credit, area, salesman; then ledger rows give the balances.
    shop.main().execute(QStringLiteral(
        R"(INSERT INTO "Costumers" ("Costumer_name", "Start_balance_cr", "areyaid", "salesmanid") )"
        R"(VALUES ('Ali', 100, 1, 1), ('Badr', 0, 1, 2), ('Chen', 0, 2, 1), ('Dina', 0, 2, 2))"));
    post(1, 0, 49.5);  // Ali 50.5
    post(2, 20, 20);   // Badr 0
    post(3, 30.25, 0); // Chen 30.25
    post(4, 0, 12);    // Dina -12
    // Stored totals out of step with the ledger, as after a deleted document.
    shop.main().execute(QStringLiteral(R"(UPDATE "Costumers" SET "cr" = 999, "netbalance" = 999)"));
    // A leftover work-table row for closeCustomerBalances to clear.
    shop.sdata().companyAdo().execute(
        QStringLiteral(R"(INSERT INTO "TransactionTmp" ("col1") VALUES ('x'))"));
  }
  // post takes cr before dr, but the entry lists dr before cr.
  void post(int customer, double cr, double dr) {
    postPartyEntry(shop.main(), PartyKind::Customer,
                   {customer, QDateTime::currentDateTime(), QStringLiteral("x"), 1, dr, cr, {}});
  }
  // Names in the Costumers record set's current order and filter.
  QStringList shown() {
    store::RecordSet& customers = shop.sdata().recordSet(QStringLiteral("Costumers"));
    QStringList names;
    for (customers.first(); !customers.atEnd(); customers.next())
      names << customers.text(u"Costumer_name");
    return names;
  }
  test::SignedInShop shop{GetParam()};
};

TEST_P(CustomerBalancesTest, TheListShowsAndTotalsTheNonZeroBalancesOfTheChoice) {
  using By = BalanceListChoice::By;
  struct Case {
    BalanceListChoice choice;
    QStringList names;
    double total;
  };
  // The zero balance never shows. All totals 50.5 + 30.25 - 12 = 68.75. Area 1 holds Ali and Badr,
  // leaving Ali. Salesman 2 holds Badr and Dina, leaving -12. An unknown area shows nobody and
  // totals 0.
  const Case cases[] = {
      {{By::All, 0},
       {QStringLiteral("Ali"), QStringLiteral("Chen"), QStringLiteral("Dina")},
       68.75},
      {{By::Area, 1}, {QStringLiteral("Ali")}, 50.5},
      {{By::Salesman, 2}, {QStringLiteral("Dina")}, -12},
      {{By::Area, 7}, {}, 0},
  };
  for (const Case& c : cases) {
    showCustomerBalances(shop.sdata(), c.choice);
    EXPECT_EQ(shown(), c.names) << int(c.choice.by) << " " << c.choice.id;
    EXPECT_DOUBLE_EQ(customerBalanceTotal(shop.sdata(), c.choice), c.total) << int(c.choice.by);
  }
}

TEST_P(CustomerBalancesTest, ThePrintedReportKeepsTheZeroBalancesAndExitClearsTheWorkTable) {
  // All needs no clause; with true the netbalance <> 0 clause comes first, joined by and.
  EXPECT_EQ(customerBalanceFilter({BalanceListChoice::By::All, 0}, false), QString());
  EXPECT_EQ(customerBalanceFilter({BalanceListChoice::By::Area, 3}, false),
            QStringLiteral("areyaid = 3"));
  EXPECT_EQ(customerBalanceFilter({BalanceListChoice::By::Salesman, 2}, true),
            QStringLiteral("netbalance <> 0 and salesmanid = 2"));

  // After showing and closing, the set again holds all four customers and the work table is empty.
  showCustomerBalances(shop.sdata(), {});
  closeCustomerBalances(shop.sdata());
  EXPECT_EQ(shown().size(), 4);
  EXPECT_EQ(store::asNumber(shop.sdata().companyAdo().scalar(
                QStringLiteral(R"(SELECT count(*) FROM "TransactionTmp")"))),
            0);
}

TEST_P(CustomerBalancesTest, TheBalanceReportListsEveryCustomerOfTheChoiceWithRebuiltBalances) {
  using By = BalanceListChoice::By;
  const CustomerBalanceReport all =
      customerBalanceReport(shop.sdata(), {By::All, 0}, false, QStringLiteral("All Area"),
                            QStringLiteral("All Salesman"));
  // The report lists the zero balance as 0.00 and prints ledger balances, not the stored 999.
  const QStringList lines = reports::fillReport(all.layout, all.data).pages.at(0).lines();
  for (const char* line : {"Customers Balances", "All Area", "All Salesman",
                           "Customer Name WhatsApp No Address Balance", "Ali 50.50", "Badr 0.00",
                           "Chen 30.25", "Dina -12.00", "Total 68.75", "Page 1"})
    EXPECT_TRUE(lines.contains(QString::fromLatin1(line))) << line << "\n"
                                                           << lines.join(u'\n').toStdString();

  // Area 2 holds Chen and Dina: 30.25 less 12 is 18.25; this call also yields a 148 by 210 page.
  const CustomerBalanceReport area = customerBalanceReport(
      shop.sdata(), {By::Area, 2}, true, QStringLiteral("North"), QStringLiteral("All Salesman"));
  EXPECT_EQ(area.layout.page.paper, QSizeF(148, 210));
  const QStringList areaLines = reports::fillReport(area.layout, area.data).pages.at(0).lines();
  EXPECT_TRUE(areaLines.contains(QStringLiteral("North")));
  EXPECT_TRUE(areaLines.contains(QStringLiteral("Total 18.25")));
  EXPECT_FALSE(areaLines.contains(QStringLiteral("Ali 50.50")));
}

INSTANTIATE_TEST_SUITE_P(Backends, CustomerBalancesTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::accounts
