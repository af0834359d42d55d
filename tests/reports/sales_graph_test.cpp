#include "sales/sales_graph.h"

#include "tests/support/signed_in_shop.h"

#include <gtest/gtest.h>

namespace veltra::reports {
namespace {

class SalesGraphTest : public ::testing::TestWithParam<test::Backend> {
protected:
  void SetUp() override {
    // date, amount, profit, state: two days of March, one of December, one of the year before.
    shop.main().execute(QStringLiteral(
        R"(INSERT INTO "Sales_Main" ("Date", "Total_Amount", "profit", "Save1") VALUES )"
        R"(('2026-03-01 09:00:00', 100.25, 10.5, 1), ('2026-03-31 23:59:00', 0.25, 1, 1), )"
        R"(('2026-12-31 10:00:00', 2.5, 3.5, 1), ('2025-03-10 10:00:00', 999, 99, 1), )"
        // Open invoices (a sale half rung on a till, a reopened invoice) count for nothing.
        R"(('2026-03-15 10:00:00', 5000, 500, 0), ('2026-12-01 10:00:00', 7000, 700, NULL))"));
  }
  test::SignedInShop shop{GetParam()};
};

TEST_P(SalesGraphTest, EachMonthSumsItsInvoicesRoundedHalvesToEven) {
  std::vector<double> sales(12, 0);
  sales[2] = 100; // 100.5 rounds to the even 100
  sales[11] = 2;  // 2.5 rounds to 2
  EXPECT_EQ(buildSalesGraph(shop.sdata(), 2026, GraphBy::Sales), sales);
  std::vector<double> profit(12, 0);
  profit[2] = 12; // 11.5 rounds to 12
  profit[11] = 4; // 3.5 rounds to 4
  EXPECT_EQ(buildSalesGraph(shop.sdata(), 2026, GraphBy::Profit), profit);

  const store::QueryResult table = shop.sdata().companyAdo().query(
      QStringLiteral(R"(SELECT "Amount2", "Amount1" FROM "GharphData" ORDER BY "Amount2")"));
  ASSERT_EQ(table.rowCount(), 12); // emptied first: one run's rows only
  EXPECT_EQ(table.value(2, 1).toDouble(), 12);
  EXPECT_EQ(table.value(11, 0).toDouble(), 12);
  EXPECT_EQ(salesGraphTitle(2026, GraphBy::Sales), QStringLiteral("Monthly sales - 2026"));
  EXPECT_EQ(salesGraphTitle(2026, GraphBy::Profit), QStringLiteral("Monthly Profit - 2026"));
}

INSTANTIATE_TEST_SUITE_P(Backends, SalesGraphTest, ::testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::reports
