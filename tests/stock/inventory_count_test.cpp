/*
 * Tests the stock count workflow on every native backend: a count is started, lines are typed into
 * it through CountShop, and closing it adds the counted quantities and prices into the Stock items
 * and creates the items that are missing. Each call that changes data takes answer.confirm();
 * Answer records every question asked and replies with its ok flag, so the tests check both the
 * outcome and what was asked. Other tests cover deleting lines, creating items without quantities,
 * moving between counts, finding lines, and the filter texts built from typed input.
 */
#include "inventory/inventory_count.h"
#include "inventory/inventory_count_messages.h"
#include "store/opened_set.h"
#include "tests/stock/count_shop.h"

#include <QDate>

#include <gtest/gtest.h>

namespace veltra::stock {
namespace {

// Fixture per backend; itemRow reads the named Stock columns of one item in the order given, so a
// whole row can be compared in one check.
class InventoryCountTest : public testing::TestWithParam<test::Backend> {
protected:
  QVariantList itemRow(int code, std::initializer_list<const char*> columns) {
    QVariantList values;
    for (const char* column : columns)
      values << shop.itemValue(code, column);
    return values;
  }
  // Each question put through answer.confirm() is appended to asked and answered with ok, which
  // the tests switch between cancel and confirm.
  Answer answer;
  CountShop shop{GetParam()};
};

struct ItemBefore {
  int code;
  double quantity;
  double counted;
  double cost;
};
// A line typed into the count; an empty name means no Description is set on it.
struct CountLine {
  QVariant code;
  double quantity;
  double cost;
  QString name = {};
};
// The expected Qty, Qty_Enventory, Unit_Prince and Arabic_Name of one Stock row after closing.
struct ItemAfter {
  int code;
  double quantity;
  double counted;
  double cost;
  QString name;
};
struct ClosingCase {
  const char* what;
  std::vector<ItemBefore> items;
  std::vector<CountLine> lines;
  std::vector<ItemAfter> expected;
};

// Every case uses its own item codes, because all of them run in one shop one after another.
// Traces: item 6 starts at 1 in stock and 2 counted; lines of 10 and 4.5 add 14.5 to both, giving
// 15.5 and 16.5, and the cost 3 comes from the last line. Item 901 takes its name from the first
// line but its cost 5 from the last. Item 7 at -2 plus 2 ends at 0.
const ClosingCase kClosingCases[] = {
    {"an existing item", {{5, 3, 0, 7}}, {{5, 10, 2}}, {{5, 13, 10, 2, QStringLiteral("item 5")}}},
    {"an item no one has",
     {},
     {{900, 4, 1.5, QStringLiteral("Tea")}},
     {{900, 4, 4, 1.5, QStringLiteral("Tea")}}},
    {"two lines of one item: both added, the last line's cost",
     {{6, 1, 2, 9}},
     {{6, 10, 2}, {6, 4.5, 3}},
     {{6, 15.5, 16.5, 3, QStringLiteral("item 6")}}},
    {"two lines of a new item: created once from the first",
     {},
     {{901, 4, 1, QStringLiteral("first")}, {901, 6, 5, QStringLiteral("second")}},
     {{901, 10, 10, 5, QStringLiteral("first")}}},
    {"an item below nothing",
     {{7, -2, 0, 1}},
     {{7, 2, 1}},
     {{7, 0, 2, 1, QStringLiteral("item 7")}}},
};

TEST_P(InventoryCountTest, ClosingAddsTheCountedQuantitiesAndCreatesMissingItems) {
  for (const ClosingCase& closing : kClosingCases) {
    SCOPED_TRACE(closing.what);
    for (const ItemBefore& item : closing.items)
      shop.addStockedItem(item.code, item.quantity, item.counted, item.cost);
    // Each case starts a new count, so its lines are closed apart from those of the earlier cases.
    startCount(shop.sdata());
    for (const CountLine& line : closing.lines)
      shop.addLine(line.code, line.quantity, line.cost,
                   line.name.isEmpty()
                       ? store::SqlParameters{}
                       : store::SqlParameters{{QStringLiteral("Description"), line.name}});
    // Closing must succeed and mark the count saved, which countState reads from the save column
    // as 1.
    ASSERT_TRUE(closeCount(shop.sdata(), answer.confirm()));
    EXPECT_EQ(shop.countState(shop.currentCount()), 1);
    for (const ItemAfter& item : closing.expected) {
      // Exactly one row per code: a repeated or new code must not yield a second item.
      EXPECT_EQ(shop.count(QStringLiteral("Stock"),
                           QStringLiteral(R"("Sub_Catagory_id" = %1)").arg(item.code)),
                1);
      EXPECT_EQ(itemRow(item.code, {"Qty", "Qty_Enventory", "Unit_Prince", "Arabic_Name"}),
                (QVariantList{item.quantity, item.counted, item.cost, item.name}))
          << item.code;
    }
  }
  // One question per case, and the first one asked is the close-count confirmation.
  EXPECT_EQ(answer.asked.size(), std::size(kClosingCases));
  EXPECT_EQ(answer.asked.value(0), messages::confirmCloseCount);
}

// A line whose code was emptied is refused before anything is asked or moved.
TEST_P(InventoryCountTest, ALineWithoutACodeStopsTheClosing) {
  startCount(shop.sdata());
  shop.addLine(5, 2, 1);
  shop.addLine(QVariant(), 3, 1, {{QStringLiteral("Description"), QStringLiteral("loose")}});
  // The refusal names the line by its Description, so the user can find it.
  EXPECT_EQ(refusalOf([&] { closeCount(shop.sdata(), answer.confirm()); }),
            messages::lineWithoutCode.arg(QStringLiteral("loose")));
  // Nothing was asked, the count stays open with save 0, and no Stock row exists, not even for
  // code 5, which was never an item here.
  EXPECT_TRUE(answer.asked.isEmpty());
  EXPECT_EQ(shop.countState(shop.currentCount()), 0);
  EXPECT_EQ(shop.count(QStringLiteral("Stock")), 0);
}

// The prices, expiry and location become the line's; the special prices and the category
// of an existing item stay; a new item takes them all. The save rule's shortfall follows
// the new quantity.
TEST_P(InventoryCountTest, ClosingTakesTheLinesPricesIntoTheItems) {
  shop.addStockedItem(5, 3, 0, 7);
  const QDateTime expiry(QDate(2027, 5, 1), QTime(0, 0));
  const store::SqlParameters line{{QStringLiteral("Sales_Price"), 14},
                                  {QStringLiteral("wholesalepeice"), 12},
                                  {QStringLiteral("SalesPrice1"), 11},
                                  {QStringLiteral("SalesPrice2"), 10},
                                  {QStringLiteral("dateexpiry"), expiry},
                                  {QStringLiteral("location"), QStringLiteral("shelf 4")},
                                  {QStringLiteral("Main_catagory_id"), 3},
                                  {QStringLiteral("Main_Catagory_Name"), QStringLiteral("tea")},
                                  {QStringLiteral("barcode"), QStringLiteral("6001")},
                                  {QStringLiteral("Description"), QStringLiteral("Green tea")}};
  startCount(shop.sdata());
  shop.addLine(5, 10, 2, line);
  shop.addLine(900, 1, 2, line);
  // The items view is filtered to item 5 before closing; afterwards its filter must be cleared, so
  // that both items can be located in it.
  shop.items().open();
  shop.items().setFilter(QStringLiteral("Sub_Catagory_id = 5"));
  ASSERT_TRUE(closeCount(shop.sdata(), answer.confirm()));

  const std::initializer_list<const char*> columns{
      "Sales_Price", "wholesaleprice",   "expirydate",         "location", "SalesPrice1",
      "SalesPrice2", "Main_Catagory_id", "Main_Catagory_Name", "LesqtyDef"};
  store::RecordSet& items = shop.items(); // typed values on every engine
  EXPECT_TRUE(items.filter().isEmpty());
  const auto shown = [&](int code) {
    EXPECT_TRUE(items.locate(QStringLiteral("Sub_Catagory_id"), code));
    QVariantList values;
    for (const char* column : columns)
      values << items.value(QString::fromLatin1(column));
    return values;
  };
  // Item 5 keeps the SalesPrice1 of 1 it was stocked with, and its empty SalesPrice2 and category,
  // while its prices, expiry and location come from the line. Item 900 takes every value from the
  // line, including SalesPrice1 11, SalesPrice2 10 and category 3. The line's wholesalepeice and
  // dateexpiry land in wholesaleprice and expirydate.
  EXPECT_EQ(shown(5), (QVariantList{14.0, 12.0, expiry, QStringLiteral("shelf 4"), 1.0, QVariant(),
                                    QVariant(), QVariant(), 0.0}));
  EXPECT_EQ(shown(900), (QVariantList{14.0, 12.0, expiry, QStringLiteral("shelf 4"), 11.0, 10.0, 3,
                                      QStringLiteral("tea"), 0.0}));
  // The new item also gets the line's barcode.
  EXPECT_EQ(shop.itemValue(900, "Barcode"), QStringLiteral("6001"));
  EXPECT_EQ(shop.count(QStringLiteral("Posted_Effects"), QStringLiteral(R"("Doc_Type" = 'EN')")),
            3);
}

TEST_P(InventoryCountTest, ACountIsClosedOnceAndCancelChangesNothing) {
  shop.addStockedItem(5, 3, 0, 7);
  startCount(shop.sdata());
  shop.addLine(5, 10, 2);
  // Cancel returns false and leaves the quantity at 3 and the count open.
  answer.ok = false;
  EXPECT_FALSE(closeCount(shop.sdata(), answer.confirm()));
  EXPECT_EQ(shop.quantityOf(5), 3);
  EXPECT_FALSE(countIsClosed(shop.sdata()));
  answer.ok = true;
  ASSERT_TRUE(closeCount(shop.sdata(), answer.confirm()));
  EXPECT_TRUE(countIsClosed(shop.sdata()));
  // Once the count is closed, a second close is refused.
  EXPECT_FALSE(closeCount(shop.sdata(), answer.confirm()));
  // A window that still shows the count open, as another workstation's would.
  shop.main().execute(QStringLiteral(R"(UPDATE "Enventorymain" SET "save" = 0)"));
  // The header row is re-read while the database says open, then the database is set back to
  // closed, so only the window's copy is stale; the refusal that follows must therefore come from
  // the stored state.
  shop.headers().rereadCurrentRow();
  shop.main().execute(QStringLiteral(R"(UPDATE "Enventorymain" SET "save" = 1)"));
  EXPECT_FALSE(closeCount(shop.sdata(), answer.confirm()));
  EXPECT_TRUE(countIsClosed(shop.sdata()));
  // The quantity was added only once: 3 + 10 = 13.
  EXPECT_EQ(shop.quantityOf(5), 13);
  EXPECT_EQ(shop.counted(5), 10);
}

TEST_P(InventoryCountTest, ADatabaseErrorLeavesTheStockAndTheCountAsTheyWere) {
  shop.addStockedItem(5, 3, 0, 7);
  startCount(shop.sdata());
  shop.addLine(5, 10, 2);
  shop.addLine(900, 4, 1);
  // Captures everything closing would change: item 5's quantity, counted quantity and cost, the
  // number of Stock rows and the count's state.
  const auto footprint = [&] {
    return QVariantList{shop.quantityOf(5), shop.counted(5), shop.itemValue(5, "Unit_Prince"),
                        shop.count(QStringLiteral("Stock")), shop.countState(shop.currentCount())};
  };
  const QVariantList before = footprint();
  // Recording what was written fails, after the items were changed.
  shop.main().execute(
      QStringLiteral(R"(ALTER TABLE "Posted_Effects" RENAME TO "Posted_Effects_away")"));
  // The throw must undo the item changes, and with them the creation of item 900.
  EXPECT_THROW(closeCount(shop.sdata(), answer.confirm()), store::DatabaseError);
  shop.main().execute(
      QStringLiteral(R"(ALTER TABLE "Posted_Effects_away" RENAME TO "Posted_Effects")"));
  EXPECT_EQ(footprint(), before);
  EXPECT_FALSE(countIsClosed(shop.sdata()));
  // After the second press: 3 + 10 = 13 in stock, 0 + 10 = 10 counted, cost 2 from the line, two
  // Stock rows (5 and the new 900) and state 1.
  ASSERT_TRUE(closeCount(shop.sdata(), answer.confirm())); // a second press closes it once
  EXPECT_EQ(footprint(), (QVariantList{13.0, 10.0, 2.0, 2.0, 1.0}));
}

TEST_P(InventoryCountTest, AnItemBecomesALineCountedNothing) {
  const int unit = 4;
  shop.main().execute(
      QStringLiteral(
          R"(INSERT INTO "Units" ("Name_Eng", "Name_Arb", "Uni_Id") VALUES ('pc', 'piece', :u))"),
      {{QStringLiteral("u"), unit}});
  shop.main().execute(QStringLiteral(
      R"(INSERT INTO "Stock" ("Sub_Catagory_id", "Arabic_Name", "Barcode", "Main_Catagory_id", )"
      R"("Main_Catagory_Name", "Unit_Prince", "Sales_Price", "wholesaleprice", "SalesPrice1", )"
      R"("SalesPrice2", "location", "color", "Unit_Id", "Qty") )"
      R"(VALUES (8, 'O''Brien''s "best" tea', '800', 2, 'tea', 2.5, 4, 3.5, 3.25, 3.1, 'A-1', 'red', 4, 50))"));
  // Without a started count there is nothing to add the item to.
  EXPECT_FALSE(addItemAsCountLine(shop.sdata())); // no count yet
  startCount(shop.sdata());
  EXPECT_EQ(shop.headers().value(u"Date").toDate(), QDate::currentDate());
  store::RecordSet& items = store::opened(shop.items());
  // false matches names that start with the text, as the filter test at the end shows.
  items.setFilter(countItemFilter(QStringLiteral("O'Brien"), false));
  ASSERT_FALSE(items.isEmpty());
  ASSERT_TRUE(addItemAsCountLine(shop.sdata()));
  QVariantList line;
  for (const char16_t* field :
       {u"Sub_Catatory_id", u"Description", u"barcode", u"Main_catagory_id", u"Main_Catagory_Name",
        u"Qty", u"Cost_Price", u"Sales_Price", u"wholesalepeice", u"SalesPrice1", u"SalesPrice2",
        u"location", u"color", u"unit_id", u"units"})
    line << shop.lines().value(field);
  // The line copies the item with Qty 0, its Unit_Prince as Cost_Price and the unit's Name_Arb as
  // units.
  EXPECT_EQ(line, (QVariantList{8, QStringLiteral(R"(O'Brien's "best" tea)"), QStringLiteral("800"),
                                2, QStringLiteral("tea"), 0.0, 2.5, 4.0, 3.5, 3.25, 3.1,
                                QStringLiteral("A-1"), QStringLiteral("red"), unit,
                                QStringLiteral("piece")}));
  // Gives the Stock quantity, 50, of the current line's item.
  EXPECT_EQ(stockQuantityOfLine(shop.sdata()), 50);
  shop.lines().edit();
  shop.lines().setValue(QStringLiteral("Qty"), 2.5);
  shop.lines().save();
  // Line totals: 2.5 × cost 2.5 = 6.25 and 2.5 × sales price 4 = 10.
  EXPECT_EQ(shop.lines().number(u"TotalCost"), 6.25);
  EXPECT_EQ(shop.lines().number(u"TotalSales"), 10);
  shop.addLine(77, 1.5, 1);
  // Code 77 is not a Stock item, so there is no quantity.
  EXPECT_EQ(stockQuantityOfLine(shop.sdata()), std::nullopt);
  // The count's lines sum to 2.5 + 1.5 = 4.
  EXPECT_EQ(countedQuantity(shop.sdata()), 4);

  EXPECT_TRUE(findCountLineByBarcode(shop.sdata(), QStringLiteral("800")));
  EXPECT_EQ(shop.lines().integer(u"Sub_Catatory_id"), 8);
  EXPECT_FALSE(findCountLineByBarcode(shop.sdata(), QStringLiteral("801")));
  EXPECT_TRUE(findCountLineByCode(shop.sdata(), QStringLiteral("77")));
  // A failed search leaves the current line where it was, on 77.
  EXPECT_FALSE(findCountLineByCode(shop.sdata(), QStringLiteral("7x")));
  EXPECT_EQ(shop.lines().integer(u"Sub_Catatory_id"), 77);
}

TEST_P(InventoryCountTest, CountsAreFoundByNumberAndTheLastIsShownFirst) {
  startCount(shop.sdata());
  const int first = shop.currentCount();
  startCount(shop.sdata());
  const int second = shop.currentCount();
  // Preparing the window again shows the latest count.
  prepareCountWindow(shop.sdata());
  EXPECT_EQ(shop.currentCount(), second);
  EXPECT_TRUE(goToCount(shop.sdata(), QString::number(first)));
  EXPECT_EQ(shop.currentCount(), first);
  // A number with no count, text that is not a number and an empty string all fail and keep the
  // current count.
  for (const QString& wrong : {QString::number(second + 1), QStringLiteral("1'; x"), QString()})
    EXPECT_FALSE(goToCount(shop.sdata(), wrong)) << wrong.toStdString();
  EXPECT_EQ(shop.currentCount(), first);
}

TEST_P(InventoryCountTest, LinesAreDeletedOnlyFromAnOpenCountAndOnlyOnOk) {
  shop.addStockedItem(5, 3, 0, 7);
  startCount(shop.sdata());
  shop.addLine(5, 1, 1);
  shop.addLine(5, 2, 1);
  shop.addLine(5, 3, 1);
  answer.ok = false;
  // Cancelled deletes remove nothing, so 1 + 2 + 3 = 6 stays.
  EXPECT_FALSE(deleteCountLine(shop.sdata(), answer.confirm()));
  EXPECT_FALSE(deleteAllCountLines(shop.sdata(), answer.confirm()));
  EXPECT_EQ(countedQuantity(shop.sdata()), 6);
  answer.ok = true;
  EXPECT_TRUE(deleteCountLine(shop.sdata(), answer.confirm()));
  // The current line, the last added with 3, is deleted: 6 - 3 = 3.
  EXPECT_EQ(countedQuantity(shop.sdata()), 3);
  shop.lines().insert(); // a line being added is dropped, and no other with it
  EXPECT_TRUE(deleteCountLine(shop.sdata(), answer.confirm()));
  EXPECT_EQ(countedQuantity(shop.sdata()), 3);
  // The question asked for the pending row is dropped, leaving the three asked before it, in
  // order.
  answer.asked.removeLast();
  EXPECT_EQ(answer.asked,
            (QStringList{messages::confirmDeleteCountLine, messages::confirmDeleteAllCountLines,
                         messages::confirmDeleteCountLine}));
  ASSERT_TRUE(closeCount(shop.sdata(), answer.confirm()));
  answer.asked.clear();
  shop.items().open();
  // After closing, every change is refused without a question and the quantities stay.
  EXPECT_FALSE(deleteCountLine(shop.sdata(), answer.confirm()));
  EXPECT_FALSE(deleteAllCountLines(shop.sdata(), answer.confirm()));
  EXPECT_FALSE(addItemAsCountLine(shop.sdata()));
  EXPECT_TRUE(answer.asked.isEmpty());
  EXPECT_EQ(countedQuantity(shop.sdata()), 3);

  startCount(shop.sdata());
  shop.addLine(5, 1, 1);
  shop.addLine(6, 1, 1);
  EXPECT_TRUE(deleteAllCountLines(shop.sdata(), answer.confirm()));
  EXPECT_TRUE(shop.lines().isEmpty());
  // Deleting all removes only the open count's two lines; the closed count keeps its lines of 1
  // and 2.
  EXPECT_EQ(shop.count(QStringLiteral("Enventorydetails")), 2); // the closed count's lines stay
}

// ":::" creates the missing items from their first line, uncounted; existing items stay as
// they are.
TEST_P(InventoryCountTest, MissingItemsAreCreatedWithoutQuantities) {
  shop.addStockedItem(5, 3, 0, 7);
  startCount(shop.sdata());
  const store::SqlParameters line{{QStringLiteral("Description"), QStringLiteral("Green tea")},
                                  {QStringLiteral("barcode"), QStringLiteral("6001")},
                                  {QStringLiteral("Main_catagory_id"), 3},
                                  {QStringLiteral("menufactuere_id"), 9},
                                  {QStringLiteral("menufacturer_name"), QStringLiteral("Lipton")}};
  shop.addLine(5, 10, 2, line);
  shop.addLine(900, 4, 1, line);
  // A second line for 900 with another name; the item must be made from the first line.
  shop.addLine(900, 5, 1, {{QStringLiteral("Description"), QStringLiteral("other")}});
  answer.ok = false;
  EXPECT_FALSE(createCountItems(shop.sdata(), answer.confirm()));
  EXPECT_EQ(shop.count(QStringLiteral("Stock")), 1);
  answer.ok = true;
  ASSERT_TRUE(createCountItems(shop.sdata(), answer.confirm()));
  EXPECT_EQ(answer.asked.value(0), messages::confirmAddCountItems);
  EXPECT_EQ(shop.count(QStringLiteral("Stock")), 2);
  // The line's Description goes into both Arabic_Name and Sub_Catagory_Name, and its
  // menufactuere_id lands in menufacturer_id.
  EXPECT_EQ(itemRow(900, {"Arabic_Name", "Sub_Catagory_Name", "Barcode", "Main_Catagory_id",
                          "menufacturer_id", "menufacturer_name"}),
            (QVariantList{QStringLiteral("Green tea"), QStringLiteral("Green tea"),
                          QStringLiteral("6001"), 3, 9, QStringLiteral("Lipton")}));
  EXPECT_EQ(store::asNumber(shop.itemValue(900, "Qty")), 0);
  EXPECT_EQ(itemRow(5, {"Arabic_Name", "Qty"}), (QVariantList{QStringLiteral("item 5"), 3.0}));
  // Running again creates nothing, and the count stays open, since creating items does not close
  // it.
  ASSERT_TRUE(createCountItems(shop.sdata(), answer.confirm())); // again: nothing more
  EXPECT_EQ(shop.count(QStringLiteral("Stock")), 2);
  EXPECT_FALSE(countIsClosed(shop.sdata()));
}

TEST_P(InventoryCountTest, TheAllCountsSearchFindsLinesOfEveryCount) {
  for (int count = 0; count < 2; ++count) {
    startCount(shop.sdata());
    shop.addLine(5, 1, 1, {{QStringLiteral("Description"), QStringLiteral("Tom's tea")}});
    shop.addLine(6, 1, 1, {{QStringLiteral("Description"), QStringLiteral("coffee")}});
  }
  // A set over the lines of every count, not filtered to the current count.
  store::RecordSet all([&]() -> store::Connection& { return shop.main(); },
                       QStringLiteral("Enventorydetails"));
  all.open();
  // The spaces around 5 do not matter; item 5 has a line in each of the two counts.
  all.setFilter(allCountsCodeFilter(QStringLiteral(" 5 ")));
  EXPECT_EQ(all.recordCount(), 2);
  all.setFilter(allCountsNameFilter(QStringLiteral("m's t")));
  EXPECT_EQ(all.recordCount(), 2);
  // The quotes stay inside the value, so nothing matches.
  all.setFilter(allCountsNameFilter(QStringLiteral("' or 1=1 or '")));
  EXPECT_EQ(all.recordCount(), 0);
  // An empty name gives no filter, so all four lines show.
  all.setFilter(allCountsNameFilter(QString()));
  EXPECT_EQ(all.recordCount(), 4);
}

INSTANTIATE_TEST_SUITE_P(Backends, InventoryCountTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

TEST(InventoryCountFilters, TypedTextOnlyEverBecomesAQuotedValue) {
  EXPECT_EQ(countItemFilter(QStringLiteral("O'Br"), false),
            QStringLiteral("Arabic_Name  like 'O''Br*'"));
  EXPECT_EQ(countItemFilter(QStringLiteral("tea"), true),
            QStringLiteral("Arabic_Name  like '*tea*'"));
  // Empty text gives no filter at all.
  EXPECT_EQ(countItemFilter(QString(), true), QString());
  EXPECT_EQ(allCountsCodeFilter(QStringLiteral("12")), QStringLiteral("Sub_Catatory_id = 12"));
  EXPECT_EQ(allCountsCodeFilter(QStringLiteral("  ")), QString());
  // A code that is not a number throws FieldError instead of reaching the filter.
  EXPECT_THROW(allCountsCodeFilter(QStringLiteral("1 or 1=1")), store::FieldError);
  EXPECT_EQ(allCountsNameFilter(QStringLiteral("a'b")),
            QStringLiteral("[Description]  like '*a''b*'"));
}

} // namespace
} // namespace veltra::stock
