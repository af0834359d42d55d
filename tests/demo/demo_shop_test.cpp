#include "demo/demo_shop.h"

#include "accounts/party_ledger.h"
#include "shell/password.h"
#include "shell/rights.h"
#include "tests/support/signed_in_shop.h"

#include <gtest/gtest.h>

namespace veltra::demo {
namespace {

// Each query counts the rows whose stored total differs, in cents, from its documents.
const QString kItemMismatches = QStringLiteral(R"(
    SELECT count(*) FROM "Stock" s LEFT JOIN (
      SELECT item, SUM(qty) AS qty FROM (
        SELECT d."Sub_Catagory_id" AS item, d."Qty" + COALESCE(d."freeqty", 0) AS qty
          FROM "Purchase_Detial" d JOIN "Purchase_Main" m
            ON m."Purchase_Main_Id" = d."Purchase_Main_ID" WHERE m."Save1" = 1
        UNION ALL
        SELECT d."Sub_Catagory_id", -(d."Qty" + COALESCE(d."freeqty", 0))
          FROM "Sales_Detial" d JOIN "Sales_Main" m
            ON m."Sales_Main_Id" = d."Sales_Main_Id" WHERE m."Save1" = 1
        UNION ALL
        SELECT d."Sub_Catagory_id", d."Qty"
          FROM "Sales_Detial_Return" d JOIN "Sales_Main_Return" m
            ON m."Sales_Main_Return_ID" = d."Sales_Main_Return_Id" WHERE m."Save1" = 1) moves
      GROUP BY item) t ON t.item = s."Sub_Catagory_id"
    WHERE ROUND(s."Qty" * 100) <> ROUND(COALESCE(t.qty, 0) * 100))");

// A party's `cr` and `dr` are its ledger's sums; its balance is its opening credit less its
// opening debit plus cr less dr.
QString partyMismatches(accounts::PartyKind kind) {
  return QStringLiteral(R"(
    SELECT count(*) FROM "%1" p LEFT JOIN (
      SELECT "%4" AS id, SUM(COALESCE("DR", 0)) AS dr, SUM(COALESCE("CR", 0)) AS cr
        FROM "%3" GROUP BY "%4") l ON l.id = p."%2"
    WHERE ROUND(COALESCE(p."dr", 0) * 100) <> ROUND(COALESCE(l.dr, 0) * 100)
       OR ROUND(COALESCE(p."cr", 0) * 100) <> ROUND(COALESCE(l.cr, 0) * 100)
       OR ROUND(COALESCE(p."netbalance", 0) * 100) <> ROUND((COALESCE(p."Start_balance_cr", 0)
           - COALESCE(p."Start_balance_dr", 0) + COALESCE(l.cr - l.dr, 0)) * 100))")
      .arg(accounts::partyTable(kind), accounts::partyKey(kind), accounts::ledgerTable(kind),
           accounts::ledgerPartyColumn(kind));
}

class DemoShopTest : public testing::TestWithParam<test::Backend> {
protected:
  void SetUp() override { makeDemoShop(shop.database().dataFolder()); }
  double count(const char* table) {
    return shop.number(QStringLiteral(R"(SELECT count(*) FROM "%1")").arg(QLatin1String(table)));
  }

  test::SignedInShop shop{GetParam()};
};

TEST_P(DemoShopTest, HasAShopWithHistory) {
  EXPECT_EQ(count("Stock"), 200);
  EXPECT_EQ(shop.number(QStringLiteral(R"(SELECT count(*) FROM "Stock" WHERE "Qty" < 0)")), 0);
  EXPECT_EQ(shop.number(QStringLiteral(
                R"(SELECT count(*) FROM "Stock" WHERE NOT ("Sales_Price" > "Unit_Prince"))")),
            0);
  EXPECT_EQ(
      shop.number(QStringLiteral(
          R"(SELECT count(*) FROM "Sales_Main" WHERE "Save1" = 1 AND NOT ("Net_Amount" > 0))")),
      0);
  EXPECT_GT(shop.number(QStringLiteral(R"(SELECT count(*) FROM "Stock" WHERE "Qty" > 0)")), 150);
  EXPECT_GT(
      shop.number(QStringLiteral(R"(SELECT count(*) FROM "Purchase_Main" WHERE "Save1" = 1)")), 0);
  EXPECT_GT(shop.number(QStringLiteral(R"(SELECT count(*) FROM "Sales_Main" WHERE "Save1" = 1)")),
            0);
  EXPECT_GT(count("Cash_Transection"), 0);
  EXPECT_EQ(shop.number(QStringLiteral(
                R"(SELECT count(*) FROM "Sales_Main" WHERE "Save1" = 1 AND "POSID" > 0)")),
            5);
  EXPECT_EQ(
      shop.number(QStringLiteral(R"(SELECT count(*) FROM "Sales_Main_Return" WHERE "Save1" = 1)")),
      1);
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
    const auto column = [&](const QString& name) {
      return shop.main().scalar(
          QStringLiteral(R"(SELECT "%1" FROM "Users" WHERE "User_Name" = :u)").arg(name),
          {{QStringLiteral("u"), user.name}});
    };
    EXPECT_TRUE(
        shell::passwordMatches(column(QStringLiteral("Password")).toString(), user.password));
    for (const QString& right : user.granted)
      EXPECT_TRUE(column(right).toBool()) << right.toStdString();
    for (const QString& right : user.withheld)
      EXPECT_FALSE(column(right).toBool()) << right.toStdString();
  }
}

TEST_P(DemoShopTest, EveryStoredTotalEqualsItsDocuments) {
  EXPECT_EQ(shop.number(kItemMismatches), 0) << "item quantities";
  for (const accounts::PartyKind kind :
       {accounts::PartyKind::Customer, accounts::PartyKind::Supplier})
    EXPECT_EQ(shop.number(partyMismatches(kind)), 0) << accounts::partyTable(kind).toStdString();
}

TEST_P(DemoShopTest, ASecondDemoIsRefusedAndChangesNothing) {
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
  EXPECT_THROW(makeDemoShop(shop.database().dataFolder()), store::Refusal);
  EXPECT_EQ(footprint(), before);
}

INSTANTIATE_TEST_SUITE_P(Backends, DemoShopTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::demo
