#include "accounts/party_accounts.h"
#include "accounts/salesman_commissions.h"
#include "tests/support/signed_in_shop.h"

#include <gtest/gtest.h>

namespace veltra::accounts {
namespace {

class SalesmanCommissionsTest : public testing::TestWithParam<test::Backend> {
protected:
  void SetUp() override {
    installAccountRules(shop.sdata());
    for (const char* name : {"Shoes", "Bags", "Belts"})
      shop.main().execute(
          QStringLiteral(R"(INSERT INTO "Main_Catagory" ("Name_Arabic") VALUES (:n))"),
          {{QStringLiteral("n"), QString::fromLatin1(name)}});
    shop.main().execute(
        QStringLiteral(R"(INSERT INTO "Salesmane" ("name") VALUES ('Sami'), ('Omar'))"));
    // Sami earns 5 on shoes and 9 on bags; Omar 3 on shoes.
    shop.main().execute(QStringLiteral(
        R"(INSERT INTO "Main_Catagory_Salesman" ("Salesmanid", "Main_Catagory_Id", "Name_Arabic", "Commision") )"
        R"(VALUES (1, 2, 'Bags', 9), (1, 1, 'Shoes', 5), (2, 1, 'Shoes', 3))"));
    salesmen().open();
    categories().open();
  }
  store::RecordSet& salesmen() { return shop.sdata().recordSet(QStringLiteral("Salesmane")); }
  store::RecordSet& categories() {
    return shop.sdata().recordSet(QStringLiteral("Main_Catagory_Salesman"));
  }
  // The rows the salesman window's grid shows: category code, name, commission.
  std::vector<std::tuple<int, QString, double>> shownRows() {
    std::vector<std::tuple<int, QString, double>> rows;
    for (categories().first(); !categories().atEnd(); categories().next())
      rows.emplace_back(categories().integer(u"Main_Catagory_Id"),
                        categories().text(u"Name_Arabic"), categories().number(u"Commision"));
    return rows;
  }
  double omarsShoes() {
    return shop.number(QStringLiteral(
        R"(SELECT "Commision" FROM "Main_Catagory_Salesman" WHERE "Salesmanid" = 2)"));
  }
  test::SignedInShop shop{GetParam()};
};

TEST_P(SalesmanCommissionsTest, RetrieveResetsEveryCategoryOfTheSalesmanToZeroInCategoryOrder) {
  using Row = std::tuple<int, QString, double>;
  retrieveSalesmanCategories(shop.sdata());
  EXPECT_EQ(shownRows(), (std::vector<Row>{{1, QStringLiteral("Shoes"), 0},
                                           {2, QStringLiteral("Bags"), 0},
                                           {3, QStringLiteral("Belts"), 0}}));
  EXPECT_EQ(shop.number(QStringLiteral(
                R"(SELECT count(*) FROM "Main_Catagory_Salesman" WHERE "Salesmanid" = 1)")),
            3);
  EXPECT_EQ(omarsShoes(), 3); // another salesman keeps his
}

TEST_P(SalesmanCommissionsTest, AddCategoryAddsOnlyTheMissingOnesAndKeepsTheAmounts) {
  using Row = std::tuple<int, QString, double>;
  EXPECT_EQ(addMissingSalesmanCategories(shop.sdata()), 1);
  EXPECT_EQ(shownRows(), (std::vector<Row>{{2, QStringLiteral("Bags"), 9},
                                           {1, QStringLiteral("Shoes"), 5},
                                           {3, QStringLiteral("Belts"), 0}}));
  EXPECT_EQ(addMissingSalesmanCategories(shop.sdata()), 0);
  EXPECT_EQ(omarsShoes(), 3);
}

TEST_P(SalesmanCommissionsTest, ANewSalesmanIsSavedFirstAndGetsEveryCategory) {
  salesmen().insert();
  salesmen().setValue(QStringLiteral("name"), QStringLiteral("Nadia"));
  retrieveSalesmanCategories(shop.sdata());
  EXPECT_EQ(salesmen().state(), store::RecordSetState::Browsing);
  EXPECT_EQ(shop.number(QStringLiteral(
                R"(SELECT count(*) FROM "Main_Catagory_Salesman" WHERE "Salesmanid" = 3)")),
            3);
  EXPECT_EQ(shownRows().size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Backends, SalesmanCommissionsTest,
                         testing::ValuesIn(test::nativeBackends()), test::backendTestName);

} // namespace
} // namespace veltra::accounts
