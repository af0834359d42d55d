// The check lists exactly the stored totals that differ from their documents, and a rebuild
// that fails changes nothing.
#include "accounts/cash_account_totals.h"
#include "accounts/party_totals.h"
#include "demo/demo_shop.h"
#include "maintenance/totals_check.h"
#include "stock/item_quantity_totals.h"
#include "store/money.h"
#include "tests/store/recompute_shop.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace veltra::store {
namespace {

using test::Moved;
using test::Movement;

class TotalsCheckTest : public testing::TestWithParam<test::Backend> {
protected:
  // The demo shop, posted through the program, with a count closed into stock, transfers to
  // and between stores, and a cash account, each leaving its totals as its posting does.
  void SetUp() override {
    demo::makeDemoShop(shop.database().dataFolder());
    const auto addToItem = [&](int code, double quantity, double counted) {
      shop.main().execute(
          QStringLiteral(R"(UPDATE "Stock" SET "Qty" = "Qty" + :q, "Qty_Enventory" = COALESCE("Qty_Enventory", 0) + :c )"
                         R"(WHERE "Lineno" = (SELECT MIN("Lineno") FROM "Stock" WHERE "Sub_Catagory_id" = :code))"),
          {{QStringLiteral("q"), quantity}, {QStringLiteral("c"), counted}, {QStringLiteral("code"), code}});
    };
    code = shop.main().scalar(QStringLiteral(R"(SELECT MIN("Sub_Catagory_id") FROM "Stock")")).toInt();
    shop.enter(code, {Movement::Count, 10});
    addToItem(code, 10, 10);
    shop.add("Branch", {{QStringLiteral("name"), QStringLiteral("Back room")}});
    shop.enter(code, {Movement::Transfer, 4, 0, true, 0, 1});
    shop.enter(code, {Movement::Transfer, 1, 0, true, 1, 2});
    addToItem(code, -4, 0);
    shop.addStoreRow(1, code, 3);
    shop.addStoreRow(2, code, 1);
    account = shop.add("Cash_Accounts", {{QStringLiteral("accountname"), QStringLiteral("Bank")},
                                         {QStringLiteral("ODR"), 100},
                                         {QStringLiteral("DR"), 50},
                                         {QStringLiteral("Balance"), 150}});
    shop.add("cashacounttransaction", {{QStringLiteral("cashacountid"), account}, {QStringLiteral("DR"), 50}});
  }

  // What the check lists, in its order: kind, key, column and difference in cents.
  using Found = std::vector<std::tuple<QString, QString, QString, qint64>>;
  Found found() {
    Found rows;
    for (const Drift& drift : checkTotals(shop.sdata()))
      rows.emplace_back(drift.kind, drift.key, drift.column, cents(drift.difference()));
    return rows;
  }

  QVariantList footprint() {
    QVariantList values;
    for (const char* sql :
         {R"(SELECT SUM("Qty" * "Lineno"), SUM("Qty_Enventory" * "Lineno") FROM "Stock")",
          R"(SELECT SUM("Qty" * "Lineno"), COUNT(*) FROM "Branch_stock")",
          R"(SELECT SUM("cr" * "Costumer_id"), SUM("dr"), SUM("netbalance") FROM "Costumers")",
          R"(SELECT SUM("cr" * "Suplier_id"), SUM("dr"), SUM("netbalance") FROM "Supliers")",
          R"(SELECT SUM("cr" * "Salesmane_id"), SUM("dr"), SUM("balance") FROM "Salesmane")",
          R"(SELECT SUM("DR"), SUM("CR"), SUM("Balance") FROM "Cash_Accounts")"})
      for (const QVariant& value : shop.row(QString::fromLatin1(sql)))
        values << cents(asNumber(value)); // sums in another order differ in billionths
    return values;
  }

  test::RecomputeShop shop{GetParam()};
  int code = 0;
  int account = 0;
};

TEST_P(TotalsCheckTest, AShopInStepShowsNothingAndARebuildChangesNothing) {
  EXPECT_EQ(found(), Found{});
  const QVariantList before = footprint();
  recomputeItemQuantities(shop.sdata());
  updateTransactions(shop.sdata());
  recomputeSalesmanTotals(shop.sdata());
  EXPECT_EQ(footprint(), before);
}

TEST_P(TotalsCheckTest, FindsExactlyTheTotalsKnockedOutOfStep) {
  Connection& main = shop.main();
  const int salesman =
      int(shop.number(QStringLiteral(R"(SELECT MIN("Salesmane_id") FROM "Salesmane")")));
  const double supplierBalance = shop.number(
      QStringLiteral(R"(SELECT "netbalance" FROM "Supliers" WHERE "Suplier_id" = 1)"));
  main.execute(QStringLiteral(R"(UPDATE "Stock" SET "Qty" = "Qty" + 3 WHERE "Sub_Catagory_id" = :code)"),
               {{QStringLiteral("code"), code}});
  main.execute(QStringLiteral(R"(UPDATE "Branch_stock" SET "Qty" = 0 WHERE "branchid" = 2)"));
  main.execute(QStringLiteral(R"(UPDATE "Costumers" SET "cr" = "cr" + 0.25 WHERE "Costumer_id" = 2)"));
  main.execute(QStringLiteral(R"(UPDATE "Supliers" SET "netbalance" = -1 WHERE "Suplier_id" = 1)"));
  main.execute(QStringLiteral(R"(UPDATE "Salesmane" SET "dr" = COALESCE("dr", 0) + 7.5 WHERE "Salesmane_id" = :id)"),
               {{QStringLiteral("id"), salesman}});
  main.execute(QStringLiteral(R"(UPDATE "Cash_Accounts" SET "DR" = NULL)"));
  // Amounts a few billionths apart are the same money.
  main.execute(QStringLiteral(R"(UPDATE "Costumers" SET "dr" = "dr" + 0.000000001 WHERE "Costumer_id" = 1)"));

  const QString item = QString::number(code);
  EXPECT_EQ(found(), (Found{
                         {u"item"_qs, item, u"Qty"_qs, -300},
                         {u"item"_qs, item, u"Qty"_qs, 100}, // the row of store 2
                         {u"party"_qs, u"2"_qs, u"cr"_qs, -25},
                         {u"party"_qs, u"1"_qs, u"netbalance"_qs, cents(supplierBalance + 1)},
                         {u"party"_qs, QString::number(salesman), u"dr"_qs, -750},
                         {u"account"_qs, QString::number(account), u"DR"_qs, 5000},
                     }));

  recomputeItemQuantities(shop.sdata());
  updateTransactions(shop.sdata());
  recomputeSalesmanTotals(shop.sdata());
  recomputeCashAccountTotals(shop.sdata());
  EXPECT_TRUE(checkTotals(shop.sdata()).empty());
}

TEST_P(TotalsCheckTest, ARebuildStoppedByAnErrorLeavesEveryTotalAsItWas) {
  shop.main().execute(QStringLiteral(R"(UPDATE "Stock" SET "Qty" = "Qty" + 3)"));
  shop.main().execute(QStringLiteral(R"(DELETE FROM "Branch_stock" WHERE "branchid" = 2)"));
  // The rebuild's last statement adds the missing store row: make it fail.
  if (GetParam() == test::Backend::PostgreSql) {
    shop.main().execute(QStringLiteral(
        "CREATE FUNCTION refuse() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'injected'; END $$ "
        "LANGUAGE plpgsql"));
    shop.main().execute(QStringLiteral(
        R"(CREATE TRIGGER refuse BEFORE INSERT ON "Branch_stock" FOR EACH ROW EXECUTE FUNCTION refuse())"));
  } else {
    shop.main().execute(QStringLiteral(
        R"(CREATE TRIGGER refuse BEFORE INSERT ON "Branch_stock" BEGIN SELECT RAISE(ABORT, 'injected'); END)"));
  }
  const QVariantList before = footprint();
  const size_t drift = checkTotals(shop.sdata()).size();
  EXPECT_THROW(recomputeItemQuantities(shop.sdata()), DatabaseError);
  EXPECT_EQ(footprint(), before);
  EXPECT_EQ(checkTotals(shop.sdata()).size(), drift);
}

INSTANTIATE_TEST_SUITE_P(Backends, TotalsCheckTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::store
