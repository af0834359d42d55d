#include "inventory/transfer_booking.h"
#include "inventory/transfer_messages.h"
#include "posting/document_posting.h"
#include "tests/stock/transfer_shop.h"

#include <gtest/gtest.h>

namespace veltra::stock {
namespace {

using StoreRow = TransferShop::StoreRow;

class TransferBookingTest : public testing::TestWithParam<test::Backend> {
protected:
  void SetUp() override {
    storeA = shop.addStore(QStringLiteral("Upstairs"));
    storeB = shop.addStore(QStringLiteral("Van"));
  }
  // Everything a booking may write, to compare before and after.
  QVariantList footprint() {
    QVariantList values{shop.count(QStringLiteral("Posted_Effects")),
                        shop.number(QStringLiteral(R"(SELECT MAX("Save1") FROM "Transfer_Main")"))};
    for (
        const store::QueryResult& rows :
        {shop.main().query(QStringLiteral(
             R"(SELECT "Sub_Catagory_id", "Qty", "LesqtyDef" FROM "Stock" ORDER BY "Lineno")")),
         shop.main().query(QStringLiteral(
             R"(SELECT "branchid", "Sub_Catagory_id", "Qty" FROM "Branch_stock" ORDER BY "Lineno")")),
         shop.main().query(QStringLiteral(
             R"(SELECT "Branch_ID", "StoreIdFrom" FROM "Transfer_Details" ORDER BY "Transfer_Id")"))})
      for (qsizetype i = 0; i < rows.rowCount(); ++i)
        values << QVariant(rows.row(i));
    return values;
  }
  // The refusal a booking gave, or an empty text when it went through.
  QString refusalOf(int transfer, const TransferRoute& route) {
    return stock::refusalOf([&] { bookTransfer(shop.main(), transfer, route); });
  }

  TransferShop shop{GetParam()};
  int storeA = 0, storeB = 0;
};

// Each case books one transfer: the main stock and the store rows before, the kind and the
// lines (item code, quantity), and the main stock and store rows after. The cases name the
// stores 1 (A) and 2 (B).
TEST_P(TransferBookingTest, EachKindMovesTheLinesFromTheSourceToTheDestination) {
  using Kind = TransferKind;
  struct Case {
    const char* name;
    std::map<int, double> main;
    std::vector<StoreRow> rows;
    Kind kind;
    std::vector<std::pair<int, double>> lines;
    std::map<int, double> mainAfter;
    std::vector<StoreRow> rowsAfter;
  };
  const Case cases[] = {
      {"main to a store without the item",
       {{1, 10}},
       {},
       Kind::MainToStore,
       {{1, 4}},
       {{1, 6}},
       {{1, 1, 4}}},
      {"main to a store holding the item",
       {{1, 10}},
       {{1, 1, 2}},
       Kind::MainToStore,
       {{1, 4}},
       {{1, 6}},
       {{1, 1, 6}}},
      {"two lines of one item make one new row",
       {{1, 10}, {2, 5}},
       {},
       Kind::MainToStore,
       {{1, 4}, {2, 1}, {1, 3}},
       {{1, 3}, {2, 4}},
       {{1, 1, 7}, {1, 2, 1}}},
      {"main may go negative", {{1, 2}}, {}, Kind::MainToStore, {{1, 5}}, {{1, -3}}, {{1, 1, 5}}},
      {"store to store",
       {{1, 10}},
       {{1, 1, 5}, {2, 1, 1}},
       Kind::StoreToStore,
       {{1, 2}},
       {{1, 10}},
       {{1, 1, 3}, {2, 1, 3}}},
      {"store to store, the item twice in From",
       {{1, 10}},
       {{1, 1, 5}, {1, 1, 5}},
       Kind::StoreToStore,
       {{1, 2}},
       {{1, 10}},
       {{1, 1, 3}, {1, 1, 3}, {2, 1, 2}}},
      {"store back to main",
       {{1, 10}},
       {{1, 1, 5}},
       Kind::StoreToMain,
       {{1, 3}},
       {{1, 13}},
       {{1, 1, 2}}},
      {"store back to main, the item twice in From",
       {{1, 10}},
       {{1, 1, 5}, {1, 1, 5}},
       Kind::StoreToMain,
       {{1, 3}},
       {{1, 16}},
       {{1, 1, 2}, {1, 1, 2}}},
      {"a store may go negative",
       {{1, 0}},
       {{1, 1, 1}},
       Kind::StoreToMain,
       {{1, 3}},
       {{1, 3}},
       {{1, 1, -2}}},
  };
  const auto storeId = [&](int named) { return named == 1 ? storeA : storeB; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shop.main().execute(QStringLiteral(R"(DELETE FROM "Stock")"));
    shop.main().execute(QStringLiteral(R"(DELETE FROM "Branch_stock")"));
    for (const auto& [code, quantity] : c.main)
      shop.addItem(
          {.code = code, .quantity = quantity, .barcode = QStringLiteral("B%1").arg(code)});
    for (const auto& [store, code, quantity] : c.rows)
      shop.addStoreRow(storeId(store), code, quantity);
    const int transfer = shop.addTransfer(c.lines);
    // Goods from main go to A, from A to B or back to main.
    const TransferRoute route{c.kind, c.kind == Kind::MainToStore ? 0 : storeA,
                              c.kind == Kind::MainToStore   ? storeA
                              : c.kind == Kind::StoreToMain ? 0
                                                            : storeB};
    ASSERT_TRUE(bookTransfer(shop.main(), transfer, route));
    for (const auto& [code, quantity] : c.mainAfter)
      EXPECT_EQ(shop.quantityOf(code), quantity) << code;
    std::vector<StoreRow> expected;
    for (const auto& [store, code, quantity] : c.rowsAfter)
      expected.emplace_back(storeId(store), code, quantity);
    EXPECT_EQ(shop.storeRows(), expected);
    EXPECT_EQ(shop.number(QStringLiteral(R"(SELECT "Save1" FROM "Transfer_Main" WHERE )"
                                         R"("Transfer_Main_Id" = :t)"),
                          {{QStringLiteral("t"), transfer}}),
              1);
  }
}

TEST_P(TransferBookingTest, ANewStoreRowCarriesTheLineAndTheItemsBarcode) {
  shop.addItem({.code = 1, .quantity = 10, .barcode = QStringLiteral("8901234")});
  const int transfer = shop.addTransfer({{1, 4}});
  ASSERT_TRUE(bookTransfer(shop.main(), transfer, {TransferKind::MainToStore, 0, storeA}));
  const store::QueryResult row = shop.main().query(QStringLiteral(
      R"(SELECT "branchid", "Sub_Catagory_id", "Main_Catagory_id", "Arabic_Name", "Qty", )"
      R"("Unit_Prince", "Unit_Id", "Barcode", "wholesaleprice" FROM "Branch_stock")"));
  ASSERT_EQ(row.rowCount(), 1);
  EXPECT_EQ(row.row(0), (QVariantList{storeA, 1, 11, QStringLiteral("line 1"), 4.0, 2.5, 7,
                                      QStringLiteral("8901234"), 3.5}));
  // The header and the lines say where the goods went.
  EXPECT_EQ(shop.main()
                .query(QStringLiteral(R"(SELECT "Fromid", "Fromname", "Branch_ID", "Branch_Name" )"
                                      R"(FROM "Transfer_Main")"))
                .row(0),
            (QVariantList{0, QString(), storeA, QStringLiteral("Upstairs")}));
  EXPECT_EQ(shop.main()
                .query(QStringLiteral(R"(SELECT "StoreIdFrom", "Branch_ID", "Branch_Name" )"
                                      R"(FROM "Transfer_Details")"))
                .row(0),
            (QVariantList{0, storeA, QStringLiteral("Upstairs")}));
}

TEST_P(TransferBookingTest, BookingTwiceWritesNothingTwice) {
  shop.addItem({.code = 1, .quantity = 10});
  const int transfer = shop.addTransfer({{1, 4}});
  ASSERT_TRUE(bookTransfer(shop.main(), transfer, {TransferKind::MainToStore, 0, storeA}));
  const QVariantList booked = footprint();
  EXPECT_FALSE(bookTransfer(shop.main(), transfer, {TransferKind::MainToStore, 0, storeA}));
  EXPECT_FALSE(bookTransfer(shop.main(), transfer, {TransferKind::StoreToMain, storeA, 0}));
  EXPECT_EQ(footprint(), booked);
}

TEST_P(TransferBookingTest, ARouteWithoutItsStoresIsRefusedAndChangesNothing) {
  shop.addItem({.code = 1, .quantity = 10});
  shop.addStoreRow(storeA, 1, 5);
  const int transfer = shop.addTransfer({{1, 4}});
  const int empty = shop.addTransfer({});
  const QVariantList before = footprint();
  using Kind = TransferKind;
  EXPECT_EQ(refusalOf(transfer, {Kind::MainToStore, storeA, 0}), messages::selectStoreFirst);
  EXPECT_EQ(refusalOf(transfer, {Kind::StoreToStore, 0, storeB}), messages::selectStoreFirst);
  EXPECT_EQ(refusalOf(transfer, {Kind::StoreToMain, 0, storeB}), messages::selectStoreFirst);
  EXPECT_EQ(refusalOf(transfer, {Kind::MainToStore, 0, storeB + 100}),
            messages::selectStoreFirst); // a store deleted since
  EXPECT_EQ(refusalOf(transfer, {Kind::StoreToStore, storeA, storeA}), messages::sameStores);
  EXPECT_EQ(refusalOf(empty, {Kind::MainToStore, 0, storeA}), messages::noItemToTransfer);
  EXPECT_EQ(footprint(), before);
}

// A line its source does not hold would move nothing while the saved transfer said it had:
// the booking is refused, naming the item, and changes nothing, not even the other lines.
TEST_P(TransferBookingTest, ALineItsSourceDoesNotHoldIsRefusedAndChangesNothing) {
  shop.addItem({.code = 1, .quantity = 10});
  shop.addStoreRow(storeA, 1, 5);
  shop.addStoreRow(storeB, 2, 5);
  const int unknownItem = shop.addTransfer({{1, 1}, {9, 5}});
  const int notInStore = shop.addTransfer({{1, 1}, {2, 1}});
  const QVariantList before = footprint();
  using Kind = TransferKind;
  EXPECT_EQ(refusalOf(unknownItem, {Kind::MainToStore, 0, storeA}),
            QStringLiteral("line 9 is not in the item list: nothing was transferred."));
  EXPECT_EQ(refusalOf(notInStore, {Kind::StoreToStore, storeA, storeB}),
            QStringLiteral("line 2 is not in the store Upstairs: nothing was transferred."));
  EXPECT_EQ(refusalOf(notInStore, {Kind::StoreToMain, storeA, 0}),
            QStringLiteral("line 2 is not in the store Upstairs: nothing was transferred."));
  EXPECT_EQ(footprint(), before);
}

// Goods coming back into the main stock for an item the item list no longer has (deleted
// while its goods sat in a store) would leave the store and arrive nowhere; a line of 0 or
// less would move nothing or move goods backwards. Each is refused, naming the item, and
// nothing changes.
TEST_P(TransferBookingTest, ALineThatWouldLoseGoodsOrMoveNoneIsRefusedAndChangesNothing) {
  shop.addItem({.code = 1, .quantity = 10});
  shop.addStoreRow(storeA, 1, 5);
  shop.addStoreRow(storeA, 2, 5); // item 2 is gone from the item list
  const int backToMain = shop.addTransfer({{1, 1}, {2, 3}});
  const int nothing = shop.addTransfer({{1, 0}});
  const int backwards = shop.addTransfer({{1, 2}, {1, -1}});
  const int small = shop.addTransfer({{1, 0.001}}); // a gram of a good sold by the kilo moves
  const QVariantList before = footprint();
  using Kind = TransferKind;
  EXPECT_EQ(refusalOf(backToMain, {Kind::StoreToMain, storeA, 0}),
            QStringLiteral("line 2 is not in the item list: nothing was transferred."));
  EXPECT_EQ(refusalOf(nothing, {Kind::MainToStore, 0, storeA}),
            QStringLiteral("line 1: the quantity to transfer must be above 0."));
  EXPECT_EQ(refusalOf(backwards, {Kind::StoreToStore, storeA, storeB}),
            QStringLiteral("line 1: the quantity to transfer must be above 0."));
  EXPECT_EQ(footprint(), before);
  EXPECT_EQ(refusalOf(small, {Kind::MainToStore, 0, storeA}), QString());
}

TEST_P(TransferBookingTest, ADatabaseErrorMidwayLeavesEverythingAsItWas) {
  shop.addItem({.code = 1, .quantity = 10});
  shop.addStoreRow(storeA, 1, 5);
  const int transfer = shop.addTransfer({{1, 4}});
  const QVariantList before = footprint();
  // The record of what the booking wrote, its last statement, cannot be written.
  shop.main().execute(
      QStringLiteral(R"(ALTER TABLE "Posted_Effects" RENAME TO "Posted_Effects_away")"));
  EXPECT_THROW(bookTransfer(shop.main(), transfer, {TransferKind::StoreToStore, storeA, storeB}),
               store::DatabaseError);
  shop.main().execute(
      QStringLiteral(R"(ALTER TABLE "Posted_Effects_away" RENAME TO "Posted_Effects")"));
  EXPECT_EQ(footprint(), before);
  ASSERT_TRUE(bookTransfer(shop.main(), transfer, {TransferKind::StoreToStore, storeA, storeB}));
  EXPECT_EQ(shop.storeRows(), (std::vector<StoreRow>{{storeA, 1, 1}, {storeB, 1, 4}}));
}

// The booking records what it wrote, so that the posting path can take it back exactly.
TEST_P(TransferBookingTest, TheRecordedEffectsTakeTheBookingBack) {
  shop.addItem({.code = 1, .quantity = 10});
  shop.addItem({.code = 2, .quantity = 10});
  shop.addStoreRow(storeA, 1, 5);
  const int transfer = shop.addTransfer({{1, 4}, {2, 3}});
  const std::vector<StoreRow> before = shop.storeRows();
  ASSERT_TRUE(bookTransfer(shop.main(), transfer, {TransferKind::MainToStore, 0, storeA}));
  posting::DocumentPosting undo(shop.main(), {QStringLiteral("TR"), QStringLiteral("Transfer_Main"),
                                              QStringLiteral("Transfer_Main_Id"), transfer});
  ASSERT_TRUE(undo.claim(1, 0, {QStringLiteral("Transfer_Main_Id")}));
  undo.reverseRecorded();
  undo.commit();
  EXPECT_EQ(shop.quantityOf(1), 10);
  EXPECT_EQ(shop.quantityOf(2), 10);
  std::vector<StoreRow> emptied = before;
  emptied.emplace_back(storeA, 2, 0); // the new row stays, empty, until "Store File" opens
  EXPECT_EQ(shop.storeRows(), emptied);
  EXPECT_EQ(shop.count(QStringLiteral("Posted_Effects")), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, TransferBookingTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::stock
