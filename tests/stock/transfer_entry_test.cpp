/*
 * Tests the transfer entry screen's operations on the shared transfer record sets: starting a
 * transfer, adding and deleting lines, saving, copying a purchase or a saved transfer into one,
 * the search filters and the store file. SetUp puts one item (code 1) with known prices in Stock.
 * It opens the header, line, store, store-row and item sets, then prepares the transfer screen, so
 * each call in a test works on those open sets and their current records. Actions that ask first
 * take the fixture's Answer, whose ok flag the tests switch and whose asked list records every
 * question. Refusals are caught with refusalOf and compared with the messages constants.
 */
#include "inventory/transfer_entry.h"
#include "inventory/transfer_messages.h"
#include "stock/item_filters.h"
#include "stock/store_file.h"
#include "tests/stock/transfer_shop.h"

#include <QDate>

#include <gtest/gtest.h>

namespace veltra::stock {
namespace {

using Kind = TransferKind;

class TransferEntryTest : public testing::TestWithParam<test::Backend> {
protected:
  void SetUp() override {
    storeA = shop.addStore(QStringLiteral("Upstairs"));
    storeB = shop.addStore(QStringLiteral("Van"));
    // These values (cost 4.25, wholesale 5.5, category 3 "Grocery", unit 2, barcode '111') are the
    // ones a line added for code 1 is expected to copy.
    shop.main().execute(QStringLiteral(
        R"(INSERT INTO "Stock" ("Sub_Catagory_id", "Arabic_Name", "Qty", "Unit_Prince", )"
        R"("wholesaleprice", "Main_Catagory_id", "Main_Catagory_Name", "Unit_Id", "Barcode") )"
        R"(VALUES (1, 'Tea 500g', 10, 4.25, 5.5, 3, 'Grocery', 2, '111'))"));
    // The five sets are opened before prepareTransferScreen runs.
    for (store::RecordSet* set :
         {&headers(), &lines(), &stores(shop.sdata()), &storeRows(shop.sdata()), &shop.items()})
      set->open();
    prepareTransferScreen(shop.sdata());
  }
  // The shared transfer sets; a test reads their current record.
  store::RecordSet& headers() { return transferHeaders(shop.sdata()); }
  store::RecordSet& lines() { return transferLines(shop.sdata()); }
  // Edits the current line's Qty and saves it, as a typed quantity would.
  void setQuantity(double quantity) {
    lines().edit();
    lines().setValue(QStringLiteral("Qty"), quantity);
    lines().save();
  }
  // Reads the named columns of the current line in the order given, so the result compares
  // directly with a QVariantList.
  QVariantList lineValues(std::initializer_list<const char16_t*> columns) {
    QVariantList values;
    for (const char16_t* column : columns)
      values << lines().value(column);
    return values;
  }

  TransferShop shop{GetParam()};
  int storeA = 0, storeB = 0;
  // A test sets ok before each confirmed action; asked collects every question put.
  Answer answer;
};

TEST_P(TransferEntryTest, ANewTransferTakesItemsAndIsSavedOnce) {
  // Starting on storeA fills the header's Branch_ID and Branch_Name with that store and sets Date
  // to today at midnight.
  startTransfer(shop.session(), storeA);
  EXPECT_EQ(headers().integer(u"Branch_ID"), storeA);
  EXPECT_EQ(headers().text(u"Branch_Name"), QStringLiteral("Upstairs"));
  EXPECT_EQ(headers().value(u"Date"), QDate::currentDate().startOfDay());
  const TransferRoute route{Kind::MainToStore, 0, storeA};
  // Saving with no lines is refused before any question is asked; asked later holds only the two
  // questions from the saves below.
  EXPECT_EQ(refusalOf([&] { saveTransfer(shop.session(), route, answer.confirm()); }),
            messages::noItemToTransfer);

  // The new line copies code 1's columns from Stock and takes the header's store and date.
  ASSERT_TRUE(addTransferLine(shop.session(), route, 1));
  EXPECT_EQ(
      lineValues({u"Sub_Catagory_id", u"Sub_Catagory_Name", u"purchaseprice", u"wholesaleprice",
                  u"Main_Catagory_id", u"Main_Catagory_Name", u"units_id", u"Branch_ID", u"date"}),
      (QVariantList{1, QStringLiteral("Tea 500g"), 4.25, 5.5, 3, QStringLiteral("Grocery"), 2,
                    storeA, headers().value(u"Date")}));
  setQuantity(4);

  // A declined confirmation saves nothing, so the main stock stays at 10.
  answer.ok = false;
  EXPECT_FALSE(saveTransfer(shop.session(), route, answer.confirm()));
  EXPECT_EQ(shop.quantityOf(1), 10);
  answer.ok = true;
  ASSERT_TRUE(saveTransfer(shop.session(), route, answer.confirm()));
  // Each save asked once: one question was declined and one accepted.
  EXPECT_EQ(answer.asked, QStringList(2, messages::confirmSaveTransfer));
  // Saving books the transfer: 10 − 4 = 6 left in the main stock.
  EXPECT_EQ(shop.quantityOf(1), 6);
  EXPECT_TRUE(transferIsSaved(shop.sdata()));

  // A saved transfer takes nothing more.
  EXPECT_FALSE(saveTransfer(shop.session(), route, answer.confirm()));
  // The refused save asked no question, so asked still holds 2.
  EXPECT_EQ(answer.asked.size(), 2);
  EXPECT_FALSE(addTransferLine(shop.session(), route, 1));
  EXPECT_FALSE(canCopyPurchase(shop.session(), Kind::MainToStore));
  EXPECT_FALSE(deleteTransferLine(shop.session()));
  // After the refused add and delete there is still exactly one line, and the stock is unchanged.
  EXPECT_EQ(shop.count(QStringLiteral("Transfer_Details")), 1);
  EXPECT_EQ(shop.quantityOf(1), 6);
}

TEST_P(TransferEntryTest, LinesNeedADestinationStoreUnlessTheGoodsGoBackToMain) {
  // Store 0 means that no destination store was chosen.
  startTransfer(shop.session(), 0);
  for (Kind kind : {Kind::MainToStore, Kind::StoreToStore}) {
    // The route names storeA and storeB, yet adding a line and copying a purchase are both refused
    // for the kinds that put goods into a store, because the transfer was started with store 0.
    EXPECT_EQ(refusalOf([&] {
                addTransferLine(shop.session(), {kind, storeA, storeB}, 1);
              }),
              messages::selectStoreFirst);
    EXPECT_EQ(refusalOf([&] { canCopyPurchase(shop.session(), kind); }),
              messages::selectStoreFirst);
  }
  // Goods going back to main need no destination store.
  EXPECT_TRUE(canCopyPurchase(shop.session(), Kind::StoreToMain));
  // An item no longer in the item list is described by its row in the "From" store.
  shop.main().execute(
      QStringLiteral(
          R"(INSERT INTO "Branch_stock" ("branchid", "Sub_Catagory_id", "Arabic_Name", "Qty", )"
          R"("Unit_Prince", "Unit_Id") VALUES (:s, 7, 'Old kettle', 3, 9.5, 1))"),
      {{QStringLiteral("s"), storeA}});
  // Item 7 is only in storeA's rows, so the line takes its name, Unit_Prince (as purchaseprice)
  // and Unit_Id (as units_id) from that row.
  ASSERT_TRUE(addTransferLine(shop.session(), {Kind::StoreToMain, storeA, 0}, 7));
  EXPECT_EQ(lineValues({u"Sub_Catagory_id", u"Sub_Catagory_Name", u"purchaseprice", u"units_id"}),
            (QVariantList{7, QStringLiteral("Old kettle"), 9.5, 1}));
  // Deleting the only line removes it from the table, leaving 0 rows.
  ASSERT_TRUE(deleteTransferLine(shop.session()));
  EXPECT_EQ(shop.count(QStringLiteral("Transfer_Details")), 0);
}

TEST_P(TransferEntryTest, APurchaseIsCopiedLineByLine) {
  // The purchase header starts with Save1 0, and its lines are added below before Save1 is set to
  // 1.
  const int purchase =
      shop.main()
          .scalar(QStringLiteral(R"(INSERT INTO "Purchase_Main" ("Save1") VALUES (0) )"
                                 R"(RETURNING "Purchase_Main_Id")"))
          .toInt();
  // Each tuple holds the item code, name, quantity and unit price. Item 8 is not in Stock.
  for (const auto& [code, name, quantity, price] :
       {std::tuple{1, "Tea 500g", 12.0, 4.0}, std::tuple{8, "Sugar", 3.5, 1.25}})
    shop.main().execute(
        QStringLiteral(R"(INSERT INTO "Purchase_Detial" ("Purchase_Main_ID", "Sub_Catagory_id", )"
                       R"("Sub_Catagory_Name", "Qty", "Unit_Prince") VALUES (:p, :c, :n, :q, :u))"),
        {{QStringLiteral("p"), purchase},
         {QStringLiteral("c"), code},
         {QStringLiteral("n"), QString::fromUtf8(name)},
         {QStringLiteral("q"), quantity},
         {QStringLiteral("u"), price}});
  shop.main().execute(QStringLiteral(R"(UPDATE "Purchase_Main" SET "Save1" = 1)"));
  startTransfer(shop.session(), storeB);
  ASSERT_TRUE(canCopyPurchase(shop.session(), Kind::MainToStore));
  // Each purchase line becomes a transfer line with its quantity, and its Unit_Prince becomes
  // purchaseprice. wholesaleprice, Main_Catagory_id and units_id come from Stock, so item 8 gets
  // nulls there. Every line takes the header's store, storeB.
  copyPurchaseIntoTransfer(shop.session(), purchase);
  QList<QVariantList> copied;
  for (lines().first(); !lines().atEnd(); lines().next())
    copied << lineValues({u"Sub_Catagory_id", u"Sub_Catagory_Name", u"Qty", u"purchaseprice",
                          u"wholesaleprice", u"Main_Catagory_id", u"units_id", u"Branch_ID"});
  EXPECT_EQ(copied,
            (QList<QVariantList>{{1, QStringLiteral("Tea 500g"), 12.0, 4.0, 5.5, 3, 2, storeB},
                                 {8, QStringLiteral("Sugar"), 3.5, 1.25, QVariant(), QVariant(),
                                  QVariant(), storeB}}));
}

TEST_P(TransferEntryTest, ASavedTransferIsCopiedToANewOpenOne) {
  startTransfer(shop.session(), storeA);
  const TransferRoute route{Kind::MainToStore, 0, storeA};
  ASSERT_TRUE(addTransferLine(shop.session(), route, 1));
  setQuantity(2.5);
  // A transfer that is not yet saved cannot be copied.
  EXPECT_EQ(refusalOf([&] { copyTransferToNew(shop.session(), answer.confirm()); }),
            messages::saveFirst);
  ASSERT_TRUE(saveTransfer(shop.session(), route, answer.confirm()));
  const int saved = headers().integer(u"Transfer_Main_Id");

  // A declined copy creates no new header, so the count stays at 1.
  answer.ok = false;
  EXPECT_FALSE(copyTransferToNew(shop.session(), answer.confirm()));
  EXPECT_EQ(shop.count(QStringLiteral("Transfer_Main")), 1);
  answer.ok = true;
  ASSERT_TRUE(copyTransferToNew(shop.session(), answer.confirm()));
  EXPECT_EQ(answer.asked.back(), messages::confirmTransferToNew);
  // The copy has a new, larger id, is open and has no store. Its line keeps the code, name and
  // quantity but not purchaseprice.
  EXPECT_GT(headers().integer(u"Transfer_Main_Id"), saved);
  EXPECT_FALSE(transferIsSaved(shop.sdata()));
  EXPECT_EQ(headers().integer(u"Branch_ID"), 0);
  EXPECT_EQ(lineValues({u"Sub_Catagory_id", u"Sub_Catagory_Name", u"Qty", u"purchaseprice"}),
            (QVariantList{1, QStringLiteral("Tea 500g"), 2.5, QVariant()}));
}

TEST_P(TransferEntryTest, TheSearchBoxesSearchTheItemsOrTheFromStoresRows) {
  // Three rows go to storeA and one to storeB. "Baba's tea" puts a quote into the text being
  // searched.
  for (const auto& [store, code, name] :
       {std::tuple{storeA, 1, "Tea 500g"}, std::tuple{storeA, 21, "Baba's tea"},
        std::tuple{storeA, 3, "Rice"}, std::tuple{storeB, 31, "Tea cups"}})
    shop.main().execute(
        QStringLiteral(R"(INSERT INTO "Branch_stock" ("branchid", "Sub_Catagory_id", )"
                       R"("Arabic_Name", "Qty") VALUES (:s, :c, :n, 1))"),
        {{QStringLiteral("s"), store},
         {QStringLiteral("c"), code},
         {QStringLiteral("n"), QString::fromUtf8(name)}});
  store::RecordSet& rows = storeRows(shop.sdata());
  // Applies a filter to the store-rows set and returns the codes it then shows, sorted so that
  // only membership is compared.
  const auto shown = [&rows](const QString& filter) {
    rows.setFilter(filter);
    QList<int> codes;
    for (rows.first(); !rows.atEnd(); rows.next())
      codes << rows.integer(u"Sub_Catagory_id");
    std::sort(codes.begin(), codes.end());
    return codes;
  };
  const TransferRoute fromA{Kind::StoreToStore, storeA, storeB};
  // Within storeA, "tea" matches names in any case: codes 1 and 21. Code 31, in storeB, is left
  // out.
  EXPECT_EQ(shown(transferItemNameFilter(fromA, QStringLiteral("tea"))), (QList<int>{1, 21}));
  // A typed text with a quote matches only "Baba's tea".
  EXPECT_EQ(shown(transferItemNameFilter(fromA, QStringLiteral("'s t"))), QList<int>{21});
  // The code search matches codes containing "1", so it finds 1 and 21 but not 3.
  EXPECT_EQ(shown(transferItemCodeFilter(fromA, QStringLiteral("1"))), (QList<int>{1, 21}));
  // An empty box shows every row of the From store.
  EXPECT_EQ(shown(transferItemCodeFilter(fromA, QString())), (QList<int>{1, 3, 21}));
  EXPECT_EQ(shown(transferItemNameFilter(fromA, QString())), (QList<int>{1, 3, 21}));
  // From the main stock the boxes search the item list.
  const TransferRoute fromMain{Kind::MainToStore, 0, storeB};
  // From the main stock, both boxes give the item list's own filters.
  EXPECT_EQ(transferItemNameFilter(fromMain, QStringLiteral("tea")),
            itemNameFilter(QStringLiteral("tea")));
  EXPECT_EQ(transferItemCodeFilter(fromMain, QStringLiteral("1")),
            itemCodeFilter(QStringLiteral("1")));
  // Item 21's rows across the stores: only one exists.
  EXPECT_EQ(shown(itemInStoresFilter(21)), QList<int>{21});
}

TEST_P(TransferEntryTest, TheStoreFileDropsEmptyRowsAndKeepsStoresThatHoldRows) {
  // Two rows have quantity 0 and one is negative.
  shop.addStoreRow(storeA, 1, 0);
  shop.addStoreRow(storeA, 2, -1);
  shop.addStoreRow(storeB, 1, 0);
  // Opening the store file deletes the zero rows but keeps the −1 row. It makes storeA current and
  // filters the store rows to it.
  openStoreFile(shop.sdata());
  EXPECT_EQ(shop.storeRows(), (std::vector<TransferShop::StoreRow>{{storeA, 2, -1}}));
  store::RecordSet& list = stores(shop.sdata());
  EXPECT_EQ(list.integer(u"Brachid"), storeA);
  EXPECT_EQ(storeRows(shop.sdata()).filter(), storeRowsFilter(storeA));

  // storeA still holds a row, so deleting it is refused without a question.
  EXPECT_EQ(refusalOf([&] { deleteStore(shop.sdata(), answer.confirm()); }),
            messages::storeHoldsItems);
  // storeB lost its only row, a zero one, so it can be deleted once the deletion is confirmed.
  ASSERT_TRUE(list.locate(QStringLiteral("Brachid"), storeB));
  answer.ok = false;
  EXPECT_FALSE(deleteStore(shop.sdata(), answer.confirm()));
  answer.ok = true;
  ASSERT_TRUE(deleteStore(shop.sdata(), answer.confirm()));
  EXPECT_EQ(answer.asked, QStringList(2, messages::confirmDeleteStore));
  EXPECT_EQ(shop.count(QStringLiteral("Branch")), 1);

  // The added store becomes current, and the store rows are filtered to it.
  addStore(shop.sdata(), QStringLiteral("Shop 'North'"));
  EXPECT_EQ(list.text(u"name"), QStringLiteral("Shop 'North'"));
  EXPECT_EQ(storeRows(shop.sdata()).filter(), storeRowsFilter(list.integer(u"Brachid")));
}

INSTANTIATE_TEST_SUITE_P(Backends, TransferEntryTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::stock
