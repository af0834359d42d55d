/*
 * Tests the builders that turn typed text into item filters, the record-set filtering they drive,
 * and itemTotals. The first test needs no database: it compares built strings, including doubled
 * single quotes and formatTotal's two-decimal, comma-grouped output. The fixture fills five items
 * whose quantity equals their code and whose price is 2, so each filter's matches and totals can
 * be worked out by hand.
 */
#include "stock/item_filters.h"
#include "tests/stock/stock_shop.h"

#include <gtest/gtest.h>

namespace veltra::stock {
namespace {

// An empty input gives an empty filter. Each whitespace-separated word becomes its own LIKE, and
// the LIKEs are joined with and. The value -0.001 is printed as -0.00, not 0.00.
TEST(ItemFilters, TypedTextsBecomeQuotedPatterns) {
  struct Case {
    QString built, expected;
  };
  const Case cases[] = {
      {itemNameFilter(QStringLiteral("O'Neil")), QStringLiteral("[Arabic_Name]  like '*O''Neil*'")},
      {itemNameFilter(QString()), QString()},
      {itemCodeFilter(QStringLiteral(" 42 ")), QStringLiteral("Sub_Catagory_id = 42")},
      {itemCodeFilter(QString()), QString()},
      {*itemWordsFilter(QStringLiteral("red  apple")),
       QStringLiteral("Arabic_Name LIKE '*red*' and Arabic_Name LIKE '*apple*'")},
      {categoryNameFilter(QStringLiteral("a and b")),
       QStringLiteral("Name_Arabic  like '*a and b*'")},
      {manufacturerNameFilter(QStringLiteral("x'")),
       QStringLiteral("menufacturername  like '*x''*'")},
      {formatTotal(1234567.891), QStringLiteral("1,234,567.89")},
      {formatTotal(-0.001), QStringLiteral("-0.00")},
      {formatTotal(0), QStringLiteral("0.00")},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.built, c.expected);
  // Words made only of spaces yield no filter at all, not an empty one.
  EXPECT_FALSE(itemWordsFilter(QStringLiteral("   ")));
  // A code with a non-digit throws FieldError instead of becoming part of a filter.
  EXPECT_THROW(itemCodeFilter(QStringLiteral("12a")), store::FieldError);
}

class ItemFiltersTest : public testing::TestWithParam<test::Backend> {
protected:
  void SetUp() override {
    int code = 0;
    // The codes run 1 to 5 and each quantity is its code, so the sums in the totals test follow
    // from which codes match.
    for (const char* name :
         {"Red apple", "apple red big", "Red pear", "O'Neil apple", "green APPLE"})
      shop.addItem({.code = ++code, .name = QString::fromUtf8(name), .quantity = double(code)});
    shop.main().execute(QStringLiteral(R"(UPDATE "Stock" SET "Unit_Prince" = 2)"));
    shop.items().open();
  }
  StockShop shop{GetParam()};
};

// The match ignores case, so item 5 ("green APPLE") is shown, while item 3 ("Red pear") is not.
TEST_P(ItemFiltersTest, TheBoxesSelectTheItemsTheyDescribe) {
  store::RecordSet& items = shop.items();
  filterItemsByName(items, QStringLiteral("apple"));
  EXPECT_EQ(shop.shownCodes(), (QList<int>{1, 2, 4, 5}));
  filterItemsByName(items, QStringLiteral("O'Neil"));
  EXPECT_EQ(shop.shownCodes(), QList<int>{4});
  filterItemsByCode(items, QStringLiteral("3"));
  EXPECT_EQ(shop.shownCodes(), QList<int>{3});
  // The word order does not matter: only items 1 and 2 contain both apple and red.
  EXPECT_TRUE(filterItemsByWords(items, QStringLiteral(" apple  red ")));
  EXPECT_EQ(shop.shownCodes(), (QList<int>{1, 2}));
  // Blank words return false and leave the previous filter, so items 1 and 2 are still shown.
  EXPECT_FALSE(filterItemsByWords(items, QStringLiteral("  ")));
  EXPECT_EQ(shop.shownCodes(), (QList<int>{1, 2}));
  // An empty name clears the filter, and all five items are shown again.
  filterItemsByName(items, QString());
  EXPECT_EQ(shop.shownCodes().size(), 5);
}

// Items 1, 2, 4 and 5 match apple, so the quantity is 12 and the value at price 2 is 24. A filter
// that matches nothing gives zero for both.
TEST_P(ItemFiltersTest, TotalsSumTheQuantityAndCostOfTheFilteredItems) {
  const ItemTotals apples =
      itemTotals(shop.main(), shop.items(), itemNameFilter(QStringLiteral("apple")));
  EXPECT_EQ(apples.quantity, 1 + 2 + 4 + 5);
  EXPECT_EQ(apples.value, 2 * (1 + 2 + 4 + 5));
  const ItemTotals all = itemTotals(shop.main(), shop.items(), QString());
  EXPECT_EQ(all.quantity, 15);
  const ItemTotals none =
      itemTotals(shop.main(), shop.items(), QStringLiteral("Sub_Catagory_id = 99"));
  EXPECT_EQ(none.quantity, 0);
  EXPECT_EQ(none.value, 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, ItemFiltersTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::stock
