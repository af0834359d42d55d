#include "inventory/item_adjustment_messages.h"
#include "inventory/item_adjustments.h"
#include "stock/item_flow.h"
#include "stock/item_quantity_totals.h"
#include "tests/stock/stock_shop.h"
#include "tests/support/station.h"

#include <gtest/gtest.h>

namespace veltra::stock {
namespace {

// Adjustments made on the item: each posted as a document the rebuild and the item flow
// count, so the stock stays what the documents say.
class ItemAdjustmentsTest : public testing::TestWithParam<test::Backend> {
protected:
  void makeCurrent(int code) {
    shop.items().open();
    ASSERT_TRUE(shop.items().locate(QStringLiteral("Sub_Catagory_id"), code));
  }
  // The adjustment rows: code|moved|counted|description.
  QStringList adjustments() {
    const store::QueryResult rows = shop.main().query(QStringLiteral(
        R"(SELECT "Sub_Catagory_id", "Qty", "Counted", "Description" FROM "Item_Adjustments" ORDER BY "ID")"));
    QStringList lines;
    for (qsizetype row = 0; row < rows.rowCount(); ++row)
      lines << QStringLiteral("%1|%2|%3|%4")
                   .arg(rows.value(row, 0).toInt())
                   .arg(store::asNumber(rows.value(row, 1)))
                   .arg(store::asNumber(rows.value(row, 2)))
                   .arg(rows.value(row, 3).toString());
    return lines;
  }
  QVariantList quantities() {
    QVariantList all;
    const store::QueryResult rows = shop.main().query(QStringLiteral(
        R"(SELECT "Sub_Catagory_id", "Qty", "Qty_Enventory" FROM "Stock" ORDER BY "Lineno")"));
    for (qsizetype row = 0; row < rows.rowCount(); ++row)
      all << rows.value(row, 0).toInt() << store::asNumber(rows.value(row, 1))
          << store::asNumber(rows.value(row, 2));
    return all;
  }
  // A shop changed only through its documents: rebuilding its quantities changes nothing.
  void expectRebuildKeepsQuantities() {
    const QVariantList before = quantities();
    store::recomputeItemQuantities(shop.sdata());
    EXPECT_EQ(quantities(), before);
  }
  StockShop shop{GetParam()};
  Answer answer;
};

TEST_P(ItemAdjustmentsTest, ATransferIsRefusedUnlessTheMainItemIsDefinedDifferentAndInStock) {
  struct Case {
    StockShop::Item subItem;
    QString refusal;
  };
  shop.addItem({.code = 10, .quantity = 0.0});
  shop.addItem({.code = 11, .quantity = 3.0});
  const Case cases[] = {
      {{.code = 20, .mainCode = 0, .perMainUnit = 6}, messages::mainItemNotDefined},
      {{.code = 21, .mainCode = 11, .perMainUnit = 0}, messages::mainItemNotDefined},
      {{.code = 22, .mainCode = 22, .perMainUnit = 6}, messages::sameMainAndSubItem},
      {{.code = 23, .mainCode = 99, .perMainUnit = 6}, messages::mainItemNotDefined},
      {{.code = 24, .mainCode = 10, .perMainUnit = 6}, messages::noQuantityInStock},
  };
  for (const Case& c : cases) {
    shop.addItem(c.subItem);
    makeCurrent(c.subItem.code);
    EXPECT_EQ(
        refusalOf([&] { itemAdjustments().convertFromMainItem(shop.session(), answer.confirm()); }),
        c.refusal)
        << c.subItem.code;
  }
  EXPECT_TRUE(answer.asked.isEmpty());
  EXPECT_TRUE(adjustments().isEmpty());
  EXPECT_EQ(shop.quantityOf(11), 3);
}

TEST_P(ItemAdjustmentsTest, ATransferBreaksOneMainUnitEvenBelowOneAndLogsBothSides) {
  shop.addItem({.code = 30, .quantity = 0.5, .minimum = 1});
  shop.addItem({.code = 31, .quantity = 2.0, .mainCode = 30, .perMainUnit = 12});
  makeCurrent(31);

  answer.ok = false;
  EXPECT_FALSE(itemAdjustments().convertFromMainItem(shop.session(), answer.confirm()));
  EXPECT_EQ(shop.quantityOf(30), 0.5);
  answer.ok = true;
  EXPECT_TRUE(itemAdjustments().convertFromMainItem(shop.session(), answer.confirm()));

  EXPECT_EQ(answer.asked, QStringList(2, messages::confirmTransfer));
  EXPECT_EQ(shop.quantityOf(30), -0.5);
  EXPECT_EQ(shop.itemValue(30, "LesqtyDef").toDouble(), 1.5);
  EXPECT_EQ(shop.quantityOf(31), 14);
  EXPECT_EQ(shop.items().integer(u"Sub_Catagory_id"), 31);
  EXPECT_EQ(shop.items().number(u"Qty"), 14);
  // One posted adjustment of two rows, which the item flow shows and the rebuild keeps.
  EXPECT_EQ(adjustments(), (QStringList{QStringLiteral("30|-1|0|") + messages::transferOut,
                                        QStringLiteral("31|12|0|") + messages::transferIn}));
  rebuildItemFlow(shop.main(), 30);
  EXPECT_EQ(
      shop.number(QStringLiteral(R"(SELECT "Out" FROM "Catagory_Flow" WHERE "Description" = :d)"),
                  {{QStringLiteral("d"), messages::transferOut}}),
      1);
}

// A typed quantity or opening balance becomes the difference, posted; the opening balance
// moves the quantity with it, and typing the figure it has already posts nothing.
TEST_P(ItemAdjustmentsTest, TypedFiguresArePostedAsTheirDifference) {
  shop.addItem({.code = 40, .quantity = 0.0});
  shop.addItem({.code = 41, .quantity = 0.0, .mainCode = 40, .perMainUnit = 6});
  const ItemAdjusting& adjusting = itemAdjustments();
  adjusting.setQuantity(shop.session(), 40, 12.5);
  adjusting.setOpeningBalance(shop.session(), 40, 3);
  adjusting.setQuantity(shop.session(), 40, 10);
  adjusting.setQuantity(shop.session(), 40, 10);
  EXPECT_EQ(shop.quantityOf(40), 10);
  EXPECT_EQ(store::asNumber(shop.itemValue(40, "Qty_Enventory")), 3);
  EXPECT_EQ(adjustments().size(), 3);
  makeCurrent(41);
  ASSERT_TRUE(adjusting.convertFromMainItem(shop.session(), answer.confirm()));
  EXPECT_EQ(shop.quantityOf(40), 9);
  EXPECT_EQ(shop.quantityOf(41), 6);
  // Only documents moved this shop's stock: rebuilding it changes nothing.
  expectRebuildKeepsQuantities();
  EXPECT_EQ(refusalOf([&] { adjusting.setQuantity(shop.session(), 99, 1); }),
            adjustmentMessages::noSuchItem.arg(99));
}

// Two workstations break units of one main item into different sub-items and type the main
// item's quantity, item 40 locked with 39 at one and with 41 at the other: nothing is lost,
// and every figure is what the adjustments add up to.
TEST_P(ItemAdjustmentsTest, TwoStationsAdjustingTheSameItemsLoseNothing) {
  constexpr int kRounds = 30;
  shop.addItem({.code = 39, .quantity = 0.0, .mainCode = 40, .perMainUnit = 2});
  shop.addItem({.code = 40, .quantity = 0.0});
  shop.addItem({.code = 41, .quantity = 0.0, .mainCode = 40, .perMainUnit = 6});
  itemAdjustments().setQuantity(shop.session(), 40, 1000);
  const auto station = [](int subItem) {
    return [subItem](shell::Session& session) {
      session.sdata().items().open();
      Answer yes;
      for (int round = 0; round < kRounds; ++round) {
        session.sdata().items().locate(QStringLiteral("Sub_Catagory_id"), subItem);
        itemAdjustments().convertFromMainItem(session, yes.confirm());
        if (round % 10 == 0)
          itemAdjustments().setOpeningBalance(session, subItem, round);
      }
    };
  };
  test::Station first(shop.sdata().dataFolder(), station(39));
  test::Station second(shop.sdata().dataFolder(), station(41));
  test::runTogether({&first, &second});
  EXPECT_EQ(shop.quantityOf(40), 1000 - 2 * kRounds);
  EXPECT_EQ(shop.number(QStringLiteral(R"(SELECT SUM("Qty") FROM "Item_Adjustments" )"
                                       R"(WHERE "Sub_Catagory_id" = 41)")),
            shop.quantityOf(41));
  expectRebuildKeepsQuantities();
}

INSTANTIATE_TEST_SUITE_P(Backends, ItemAdjustmentsTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::stock
