#include "stock/item_rules.h"
#include "tests/support/signed_in_shop.h"

#include <gtest/gtest.h>

namespace veltra::stock {
namespace {

struct ShortfallCase {
  int code;
  double minimum, quantity;
  std::optional<double> expected;
};

const ShortfallCase kShortfalls[] = {
    {7, 5, 5, 0}, {7, 5, 3, 2}, {7, 5, -2, 7}, {7, 0, -4, 4}, {1, 5, -2, std::nullopt},
};

TEST(Shortfall, IsTheMinimumLevelLessTheQuantityAndSparesItemOne) {
  for (const ShortfallCase& c : kShortfalls)
    EXPECT_EQ(shortfall(c.code, c.minimum, c.quantity), c.expected) << c.code << " " << c.quantity;
}

class ItemRulesTest : public testing::TestWithParam<test::Backend> {
protected:
  void SetUp() override { installItemRules(shop.sdata()); }
  void addItem(int code, double minimum, double quantity) {
    shop.main().execute(
        QStringLiteral(R"(INSERT INTO "Stock" ("Sub_Catagory_id", "LesQty", "Qty", "LesqtyDef") )"
                       R"(VALUES (:code, :minimum, :quantity, 99))"),
        {{QStringLiteral("code"), code},
         {QStringLiteral("minimum"), minimum},
         {QStringLiteral("quantity"), quantity}});
  }
  double shortfallOf(int code) {
    return shop.number(
        QStringLiteral(
            R"(SELECT "LesqtyDef" FROM "Stock" WHERE "Sub_Catagory_id" = :code ORDER BY "Lineno" LIMIT 1)"),
        {{QStringLiteral("code"), code}});
  }
  test::SignedInShop shop{GetParam()};
};

TEST_P(ItemRulesTest, SavingAnItemKeepsItsShortfall) {
  addItem(1, 5, 0);
  addItem(2, 5, 0);
  store::RecordSet& items = shop.sdata().items();
  items.open();
  for (int code : {1, 2}) {
    ASSERT_TRUE(items.locate(QStringLiteral("Sub_Catagory_id"), code));
    items.edit();
    items.setValue(QStringLiteral("Qty"), -2);
    items.save();
  }
  EXPECT_EQ(shortfallOf(1), 99);
  EXPECT_EQ(shortfallOf(2), 7);
}

TEST_P(ItemRulesTest, AddingToAQuantityAppliesTheRuleToTheFirstItemOfTheCode) {
  const auto codeOf = [](size_t index) {
    return kShortfalls[index].code == 1 ? 1 : 1000 + int(index);
  };
  for (size_t i = 0; i < std::size(kShortfalls); ++i)
    addItem(codeOf(i), kShortfalls[i].minimum, kShortfalls[i].quantity - 1);
  for (size_t i = 0; i < std::size(kShortfalls); ++i) {
    const ShortfallCase& c = kShortfalls[i];
    ASSERT_TRUE(addToItemQuantity(shop.main(), codeOf(i), 1));
    EXPECT_EQ(
        shop.number(QStringLiteral(R"(SELECT "Qty" FROM "Stock" WHERE "Sub_Catagory_id" = :c)"),
                    {{QStringLiteral("c"), codeOf(i)}}),
        c.quantity);
    EXPECT_EQ(shortfallOf(codeOf(i)), c.expected.value_or(99)) << codeOf(i);
  }
  addItem(5, 0, 10); // a second row with the same code is left alone
  addItem(5, 0, 10);
  ASSERT_TRUE(addToItemQuantity(shop.main(), 5, -4, QDateTime(QDate(2026, 1, 2), QTime(0, 0))));
  const store::QueryResult rows = shop.main().query(QStringLiteral(
      R"(SELECT "Qty", "Lastsalesdate" FROM "Stock" WHERE "Sub_Catagory_id" = 5 ORDER BY "Lineno")"));
  EXPECT_EQ(rows.value(0, 0).toDouble(), 6);
  EXPECT_EQ(rows.value(1, 0).toDouble(), 10);
  EXPECT_FALSE(rows.value(0, 1).isNull());
  EXPECT_FALSE(addToItemQuantity(shop.main(), 4242, 1));
}

// One statement for several items, as postings use it: fractions of a unit are kept.
TEST_P(ItemRulesTest, AddingToSeveralItemsAtOnceKeepsFractionsOfAUnit) {
  addItem(11, 5, 10);
  addItem(12, 0, 1);
  addToItemQuantities(shop.main(), {{11, -2.5}, {12, 0.25}, {4242, 1}});
  EXPECT_EQ(
      shop.number(QStringLiteral(R"(SELECT "Qty" FROM "Stock" WHERE "Sub_Catagory_id" = 11)")),
      7.5);
  EXPECT_EQ(
      shop.number(QStringLiteral(R"(SELECT "Qty" FROM "Stock" WHERE "Sub_Catagory_id" = 12)")),
      1.25);
  EXPECT_EQ(shortfallOf(11), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, ItemRulesTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::stock
