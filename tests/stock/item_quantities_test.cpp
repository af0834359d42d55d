/*
 * Tests the item commands deleteCurrentItem, deleteZeroQuantityItems, closeItems and
 * updateAllQuantities against rows and documents inserted directly. Each confirming command asks
 * through Answer. With answer.ok false it returns false or nullopt and changes nothing.
 * answer.asked records every question put. makeCurrent opens the items record set and moves onto a
 * code, so commands that act on the current item have one.
 */
#include "stock/item_quantities.h"
#include "tests/stock/stock_shop.h"

#include <gtest/gtest.h>

namespace veltra::stock {
namespace {

class ItemQuantitiesTest : public testing::TestWithParam<test::Backend> {
protected:
  // ASSERT stops the test if the code is not found, so later steps never act on the wrong row.
  void makeCurrent(int code) {
    shop.items().open();
    ASSERT_TRUE(shop.items().locate(QStringLiteral("Sub_Catagory_id"), code));
  }
  StockShop shop{GetParam()};
  Answer answer;
};

// Item 40 at 0.0001 is refused, not rounded to zero. The declined attempt on 41 keeps it, and only
// the confirmed one removes it. That makes two confirmations asked and leaves item 40 as the only
// Stock row.
TEST_P(ItemQuantitiesTest, OnlyAnItemAtExactlyZeroIsDeleted) {
  shop.addItem({.code = 40, .quantity = 0.0001});
  shop.addItem({.code = 41, .quantity = 0.0});
  makeCurrent(40);
  EXPECT_EQ(refusalOf([&] { deleteCurrentItem(shop.sdata(), answer.confirm()); }),
            messages::onlyZeroQuantity);
  makeCurrent(41);
  answer.ok = false;
  EXPECT_FALSE(deleteCurrentItem(shop.sdata(), answer.confirm()));
  answer.ok = true;
  EXPECT_TRUE(deleteCurrentItem(shop.sdata(), answer.confirm()));
  EXPECT_EQ(answer.asked, QStringList(2, messages::confirmDeleteItem));
  EXPECT_EQ(shop.count(QStringLiteral("Stock")), 1);
  EXPECT_EQ(shop.count(QStringLiteral("Stock"), QStringLiteral(R"("Sub_Catagory_id" = 40)")), 1);
}

// Only items 50 and 54 go. Item 51 is slightly above zero, 52 is negative and 53 has a null
// quantity. Item 55 has 4 units in store 1, and 56 is on an unsaved sale.
TEST_P(ItemQuantitiesTest, DeletingZeroItemsLeavesEveryOtherQuantityAndClearsTheFilter) {
  shop.addItem({.code = 50, .quantity = 0.0});
  shop.addItem({.code = 51, .quantity = 0.0001});
  shop.addItem({.code = 52, .quantity = -1.0});
  shop.addItem({.code = 53, .quantity = QVariant()});
  shop.addItem({.code = 54, .quantity = 0.0});
  // None in the main stock, but goods in a store, or on a sale not yet saved: kept.
  shop.addItem({.code = 55, .quantity = 0.0});
  shop.addItem({.code = 56, .quantity = 0.0});
  shop.main().execute(QStringLiteral(
      R"(INSERT INTO "Branch_stock" ("branchid", "Sub_Catagory_id", "Qty") VALUES (1, 55, 4))"));
  const int sale =
      shop.main()
          .scalar(QStringLiteral(
              R"(INSERT INTO "Sales_Main" ("Save1") VALUES (0) RETURNING "Sales_Main_Id")"))
          .toInt();
  shop.main().execute(
      QStringLiteral(
          R"(INSERT INTO "Sales_Detial" ("Sales_Main_Id", "Sub_Catagory_id", "Qty") VALUES (:s, 56, 1))"),
      {{QStringLiteral("s"), sale}});
  shop.items().open();
  shop.items().setFilter(QStringLiteral("Sub_Catagory_id = 51"));
  answer.ok = false;
  // Declining returns nullopt and leaves all seven rows.
  EXPECT_EQ(deleteZeroQuantityItems(shop.sdata(), answer.confirm()), std::nullopt);
  EXPECT_EQ(shop.count(QStringLiteral("Stock")), 7);
  answer.ok = true;
  EXPECT_EQ(deleteZeroQuantityItems(shop.sdata(), answer.confirm()), 2);
  EXPECT_EQ(answer.asked.last(), messages::confirmDeleteZeroItems);
  // The filter set on item 51 is cleared by the deletion, so every remaining item is listed.
  EXPECT_TRUE(shop.items().filter().isEmpty());
  EXPECT_EQ(shop.shownCodes(), (QList<int>{51, 52, 53, 55, 56}));

  // Nor is either deleted on its own.
  for (int held : {55, 56}) {
    makeCurrent(held);
    EXPECT_EQ(refusalOf([&] { deleteCurrentItem(shop.sdata(), answer.confirm()); }),
              messages::itemStillHeld);
  }
  EXPECT_EQ(shop.count(QStringLiteral("Stock")), 5);
}

// Items 60 and 62 are flagged unfinished and are removed. The unsaved rename of 61 is discarded,
// so its stored name remains, and both the items filter and the categories filter are cleared.
TEST_P(ItemQuantitiesTest, ClosingTheItemsRemovesEveryUnfinishedItemAndClearsTheFilters) {
  shop.addItem({.code = 60, .unfinished = 1});
  shop.addItem({.code = 61});
  shop.addItem({.code = 62, .unfinished = 1});
  shop.items().open();
  shop.items().setFilter(QStringLiteral("Sub_Catagory_id = 61"));
  shop.items().edit();
  shop.items().setValue(QStringLiteral("Arabic_Name"), QStringLiteral("never saved"));
  shop.categories().open();
  shop.categories().setFilter(QStringLiteral("Name_Arabic like 'x*'"));

  closeItems(shop.sdata());

  EXPECT_FALSE(shop.items().isEditing());
  EXPECT_TRUE(shop.items().filter().isEmpty());
  EXPECT_TRUE(shop.categories().filter().isEmpty());
  EXPECT_EQ(shop.shownCodes(), QList<int>{61});
  EXPECT_EQ(shop.itemValue(61, "Arabic_Name").toString(), QStringLiteral("item 61"));
}

// Only what was posted counts, as the postings moved it: free goods with their lines, goods
// sent to a store out of the main stock; an open document moves nothing.
TEST_P(ItemQuantitiesTest, UpdatingQuantitiesGivesTheClosingQuantityOfTheWholeHistory) {
  // Items 70 and 1 share a minimum of 20 and the same history. Item 71 has no documents.
  shop.addItem({.code = 70, .quantity = 99.0, .minimum = 20});
  shop.addItem({.code = 1, .quantity = 99.0, .minimum = 20});
  shop.addItem({.code = 71, .quantity = 99.0});
  // Every item is given an opening count of 5 and a LesqtyDef of 0 before the update.
  shop.main().execute(QStringLiteral(R"(UPDATE "Stock" SET "Qty_Enventory" = 5, "LesqtyDef" = 0)"));
  // A document of one line: its header (posted or open, once the line is in) and the line.
  const auto document = [&](const char* header, const char* key, const char* lines,
                            const char* link, int code, double quantity, double free, int posted) {
    const QVariant id = shop.main().scalar(
        QStringLiteral(R"(INSERT INTO "%1" ("Save1") VALUES (0) RETURNING "%2")")
            .arg(QLatin1String(header), QLatin1String(key)));
    // Only purchase and sale lines get a freeqty column in the INSERT. The other line tables are
    // written without it.
    const bool withFree =
        QByteArrayView(lines) == "Purchase_Detial" || QByteArrayView(lines) == "Sales_Detial";
    shop.main().execute(
        QStringLiteral(
            R"(INSERT INTO "%1" ("%2", "Sub_Catagory_id", "Qty"%3) VALUES (:h, :c, :q%4))")
            .arg(QLatin1String(lines), QLatin1String(link),
                 withFree ? QStringLiteral(R"(, "freeqty")") : QString(),
                 withFree ? QStringLiteral(", :f") : QString()),
        {{QStringLiteral("h"), id},
         {QStringLiteral("c"), code},
         {QStringLiteral("q"), quantity},
         {QStringLiteral("f"), free}});
    shop.main().execute(QStringLiteral(R"(UPDATE "%1" SET "Save1" = :p WHERE "%2" = :h)")
                            .arg(QLatin1String(header), QLatin1String(key)),
                        {{QStringLiteral("p"), posted}, {QStringLiteral("h"), id}});
  };
  const auto purchase = [&](int code, double quantity, double free, int posted) {
    document("Purchase_Main", "Purchase_Main_Id", "Purchase_Detial", "Purchase_Main_ID", code,
             quantity, free, posted);
  };
  const auto sale = [&](int code, double quantity, double free, int posted) {
    document("Sales_Main", "Sales_Main_Id", "Sales_Detial", "Sales_Main_Id", code, quantity, free,
             posted);
  };
  for (int code : {70, 1}) {
    purchase(code, 10, 0, 1);
    purchase(code, 3, 1, 1);
    purchase(code, 50, 0, 0); // open: moves nothing
    sale(code, 4, 0, 1);
    sale(code, 2, 1, 1);
    sale(code, 30, 0, 0); // open: moves nothing
    document("Sales_Main_Return", "Sales_Main_Return_ID", "Sales_Detial_Return",
             "Sales_Main_Return_Id", code, 1, 0, 1);
    document("Purchase_Main_Return", "Purchase_Main_Return_Id", "Purchase_Detial_Return",
             "Purchase_Main_Return_ID", code, 2, 0, 1);
    // Two units sent to store 3 out of the main stock, and one of them brought back.
    document("Transfer_Main", "Transfer_Main_Id", "Transfer_Details", "Transfer_Main_Id", code, 2,
             0, 1);
    // MAX picks the transfer just inserted and turns it into one from the main stock (0) to store
    // 3.
    shop.main().execute(QStringLiteral(
        R"(UPDATE "Transfer_Main" SET "Fromid" = 0, "Branch_ID" = 3 WHERE "Transfer_Main_Id" = )"
        R"((SELECT MAX("Transfer_Main_Id") FROM "Transfer_Main"))"));
    document("Transfer_Main", "Transfer_Main_Id", "Transfer_Details", "Transfer_Main_Id", code, 1,
             0, 1);
    // The second transfer goes the other way, from store 3 back to the main stock.
    shop.main().execute(QStringLiteral(
        R"(UPDATE "Transfer_Main" SET "Fromid" = 3, "Branch_ID" = 0 WHERE "Transfer_Main_Id" = )"
        R"((SELECT MAX("Transfer_Main_Id") FROM "Transfer_Main"))"));
  }
  shop.items().open();
  answer.ok = false;
  // Declining leaves the old quantity of 99 in place.
  EXPECT_FALSE(updateAllQuantities(shop.sdata(), answer.confirm()));
  EXPECT_EQ(shop.quantityOf(70), 99);
  answer.ok = true;
  EXPECT_TRUE(updateAllQuantities(shop.sdata(), answer.confirm()));

  // 5 + (10 + 3 + 1) - (4 + 2 + 1) + 1 - 2 - 2 + 1
  EXPECT_EQ(shop.quantityOf(70), 10);
  // With quantity 10 and minimum 20, item 70's LesqtyDef becomes 20 − 10 = 10.
  EXPECT_EQ(shop.itemValue(70, "LesqtyDef").toDouble(), 10);
  EXPECT_EQ(shop.quantityOf(1), 10);
  EXPECT_EQ(shop.itemValue(1, "LesqtyDef").toDouble(), 0); // item 1 keeps its shortfall
  // Item 71 has no documents, so it keeps only its opening count of 5.
  EXPECT_EQ(shop.quantityOf(71), 5);
  ASSERT_TRUE(shop.items().locate(QStringLiteral("Sub_Catagory_id"), 70));
  // The open record set shows the recomputed quantity, not the 99 it held before.
  EXPECT_EQ(shop.items().number(u"Qty"), 10);
}

INSTANTIATE_TEST_SUITE_P(Backends, ItemQuantitiesTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::stock
