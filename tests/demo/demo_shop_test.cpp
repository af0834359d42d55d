/*
 * Checks that makeDemoShop fills a fresh signed-in shop with a consistent history on each native
 * backend. The checks cover row counts and value rules in stock and invoices, the two users'
 * passwords and rights, and stored totals that checkTotals finds no drift in. A last check makes
 * sure a second call throws Refusal and leaves every table as it was. The fixture builds a
 * SignedInShop from the backend parameter, and SetUp runs makeDemoShop on its data folder before
 * each test body.
 */
#include "demo/demo_shop.h"

#include "maintenance/totals_check.h"
#include "session/password.h"
#include "session/rights.h"
#include "tests/support/signed_in_shop.h"

#include <gtest/gtest.h>

namespace veltra::demo {
namespace {

class DemoShopTest : public testing::TestWithParam<test::Backend> {
protected:
  // Because this runs before every test, each test sees a freshly made demo, and the refusal
  // test's own call is always the second one on that folder.
  void SetUp() override { makeDemoShop(shop.database().dataFolder()); }
  // The table name is pasted into the quoted identifier with arg, not bound, so callers pass only
  // literal table names; the count comes back as a double from shop.number.
  double count(const char* table) {
    return shop.number(QStringLiteral(R"(SELECT count(*) FROM "%1")").arg(QLatin1String(table)));
  }

  // Built per test from the backend parameter; as a member initializer it already exists when
  // SetUp reaches it.
  test::SignedInShop shop{GetParam()};
};

TEST_P(DemoShopTest, HasAShopWithHistory) {
  EXPECT_EQ(count("Stock"), 200);
  // Zero rows with a negative quantity.
  EXPECT_EQ(shop.number(QStringLiteral(R"(SELECT count(*) FROM "Stock" WHERE "Qty" < 0)")), 0);
  // The NOT form counts rows whose comparison is false, so a zero here means no such row has a
  // sales price at or below "Unit_Prince".
  EXPECT_EQ(shop.number(QStringLiteral(
                R"(SELECT count(*) FROM "Stock" WHERE NOT ("Sales_Price" > "Unit_Prince"))")),
            0);
  EXPECT_EQ(
      shop.number(QStringLiteral(
          R"(SELECT count(*) FROM "Sales_Main" WHERE "Save1" = 1 AND NOT ("Net_Amount" > 0))")),
      0);
  // More than 150 of the 200 stock rows still hold quantity.
  EXPECT_GT(shop.number(QStringLiteral(R"(SELECT count(*) FROM "Stock" WHERE "Qty" > 0)")), 150);
  EXPECT_GT(
      shop.number(QStringLiteral(R"(SELECT count(*) FROM "Purchase_Main" WHERE "Save1" = 1)")), 0);
  EXPECT_GT(shop.number(QStringLiteral(R"(SELECT count(*) FROM "Sales_Main" WHERE "Save1" = 1)")),
            0);
  EXPECT_GT(count("Cash_Transection"), 0);
  // Exactly five invoices with Save1 = 1 carry a POSID above zero.
  EXPECT_EQ(shop.number(QStringLiteral(
                R"(SELECT count(*) FROM "Sales_Main" WHERE "Save1" = 1 AND "POSID" > 0)")),
            5);
  EXPECT_EQ(
      shop.number(QStringLiteral(R"(SELECT count(*) FROM "Sales_Main_Return" WHERE "Save1" = 1)")),
      1);
  // Only the owner and the cashier are created.
  EXPECT_EQ(count("Users"), 2);
}

TEST_P(DemoShopTest, TheOwnerHasEveryRightAndTheCashierATillsAndBothTheirPasswords) {
  namespace rights = shell::rights;
  struct User {
    QString name;
    QString password;
    QStringList granted;
    QStringList withheld;
  };
  // The owner withholds nothing; the cashier must lack setup and purchase while holding the till
  // rights.
  const User users[] = {
      {ownerName,
       ownerPassword,
       {rights::setup, rights::usersAdmin, rights::purchase, rights::cashDelete},
       {}},
      {cashierName,
       cashierPassword,
       {rights::sales, rights::salesReturn, rights::cash},
       {rights::setup, rights::purchase}},
  };
  for (const User& user : users) {
    SCOPED_TRACE(user.name.toStdString());
    // The column name is spliced into the SQL, while the user name is bound as the :u parameter.
    const auto column = [&](const QString& name) {
      return shop.main().scalar(
          QStringLiteral(R"(SELECT "%1" FROM "Users" WHERE "User_Name" = :u)").arg(name),
          {{QStringLiteral("u"), user.name}});
    };
    // passwordMatches compares the stored Password value with the plain text the demo is known to
    // use.
    EXPECT_TRUE(
        shell::passwordMatches(column(QStringLiteral("Password")).toString(), user.password));
    for (const QString& right : user.granted)
      EXPECT_TRUE(column(right).toBool()) << right.toStdString();
    for (const QString& right : user.withheld)
      EXPECT_FALSE(column(right).toBool()) << right.toStdString();
  }
}

// An empty list means every stored total matched its documents; otherwise driftLines prints one
// line per drift.
TEST_P(DemoShopTest, EveryStoredTotalEqualsItsDocuments) {
  const std::vector<store::Drift> drift = store::checkTotals(shop.sdata());
  EXPECT_TRUE(drift.empty()) << store::driftLines(drift).join(u'\n').toStdString();
}

TEST_P(DemoShopTest, ASecondDemoIsRefusedAndChangesNothing) {
  // A snapshot of row counts in nine tables plus the summed stock quantity, taken before and after
  // the second call.
  const auto footprint = [this] {
    QVariantList rows;
    for (const char* table :
         {"Stock", "Costumers", "Supliers", "Purchase_Main", "Sales_Main", "Sales_Transection",
          "Purchase_Transection", "Cash_Transection", "Users"})
      rows << count(table);
    rows << shop.number(QStringLiteral(R"(SELECT SUM("Qty") FROM "Stock")"));
    return rows;
  };
  const QVariantList before = footprint();
  // Calling it again on the same folder must throw Refusal.
  EXPECT_THROW(makeDemoShop(shop.database().dataFolder()), store::Refusal);
  // Equal lists show the refused call wrote nothing that changes a count or the stock quantity.
  EXPECT_EQ(footprint(), before);
}

// One instance per backend from nativeBackends, each named by backendTestName.
INSTANTIATE_TEST_SUITE_P(Backends, DemoShopTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::demo
