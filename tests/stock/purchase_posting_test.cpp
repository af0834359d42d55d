#include "purchasing/purchase_posting.h"
#include "tests/stock/purchase_shop.h"

#include <gtest/gtest.h>

namespace veltra::stock {
namespace {

class PurchasePostingTest : public testing::TestWithParam<test::Backend> {
protected:
  void SetUp() override {
    shop.addItem(1, 10, 4);
    shop.addItem(2, 0, 0);
    supplier = shop.addSupplier(QStringLiteral("Noor"));
  }
  // Everything a posting may write, to compare before and after.
  QVariantList footprint() {
    return {shop.itemQuantity(1),
            shop.itemQuantity(2),
            shop.itemValue(1, "LesqtyDef"),
            shop.count("Purchase_Transection"),
            shop.count("Cash_Transection"),
            shop.count("Posted_Effects"),
            shop.number(QStringLiteral(R"(SELECT "cr" FROM "Supliers")")),
            shop.number(QStringLiteral(R"(SELECT "dr" FROM "Supliers")")),
            shop.number(QStringLiteral(R"(SELECT "netbalance" FROM "Supliers")")),
            shop.number(QStringLiteral(R"(SELECT MAX("Save1") FROM "Purchase_Main")")),
            shop.number(QStringLiteral(R"(SELECT MAX("print") FROM "Purchase_Main")"))};
  }
  // What a posting leaves in place on reopening.
  QVariantList itemPrices() {
    return {shop.itemCost(1), shop.itemValue(1, "Sales_Price"), shop.itemValue(1, "model"),
            shop.itemValue(1, "location")};
  }
  const Confirm ok = [](const QString&) { return true; };

  PurchaseShop shop{GetParam()};
  int supplier = 0;
};

TEST_P(PurchasePostingTest, PostingReceivesTheGoodsChargesTheSupplierAndRecordsTheCash) {
  shop.setCompany(QStringLiteral("purchaseprice"), false);
  shop.newInvoice(supplier, QStringLiteral("Noor"));
  shop.setHeader(QStringLiteral("Descripton"), QStringLiteral("spring order"));
  shop.setHeader(QStringLiteral("invoiceno"), 775);
  shop.setHeader(QStringLiteral("CurrencyRat"), 2);
  const QDateTime expiry(QDate(2027, 5, 1), QTime(0, 0));
  shop.addLine(1, 5, 10,
               {{QStringLiteral("freeqty"), 1},
                {QStringLiteral("FPrice"), 5},
                {QStringLiteral("sale_price"), 14},
                {QStringLiteral("wholesaleprice"), 12},
                {QStringLiteral("dateexpiry"), expiry},
                {QStringLiteral("batchno"), QStringLiteral("B-7")},
                {QStringLiteral("Main_Catagory_id"), 3},
                {QStringLiteral("Main_Catagory_Name"), QStringLiteral("tools")},
                {QStringLiteral("location"), QStringLiteral("shelf 4")}});
  shop.addLine(2, 3, 7);
  shop.setHeader(QStringLiteral("paid"), 30);
  ASSERT_TRUE(finishPurchase(shop.session()));
  ASSERT_TRUE(postPurchase(shop.session()));
  const int invoice = shop.headers().integer(u"Purchase_Main_Id");

  EXPECT_EQ(shop.itemQuantity(1), 16); // quantity plus free quantity
  EXPECT_EQ(shop.itemQuantity(2), 3);
  store::RecordSet& items = shop.sdata().items(); // typed values on every engine
  items.open();
  ASSERT_TRUE(items.locate(QStringLiteral("Sub_Catagory_id"), 1));
  QVariantList item;
  for (const char16_t* column :
       {u"Unit_Prince", u"Sales_Price", u"wholesaleprice", u"expirydate", u"model",
        u"Main_Catagory_id", u"Main_Catagory_Name", u"location", u"Lastpurchasedate"})
    item << items.value(column);
  EXPECT_EQ(item, (QVariantList{10.0, 14.0, 12.0, expiry, QStringLiteral("B-7"), 3,
                                QStringLiteral("tools"), QStringLiteral("shelf 4"),
                                shop.headers().value(u"Date")}));
  EXPECT_EQ(shop.itemCost(2), 7);
  EXPECT_EQ(shop.headers().integer(u"Save1"), 1);
  EXPECT_EQ(shop.headers().integer(u"print"), 1);

  const store::QueryResult ledger = shop.main().query(QStringLiteral(
      R"(SELECT "Suplier_id", "Description", "Refno", "purchase_main_id", "CR", "DR", "fcr", )"
      R"("TranType" FROM "Purchase_Transection")"));
  ASSERT_EQ(ledger.rowCount(), 1);
  EXPECT_EQ(ledger.row(0),
            (QVariantList{supplier,
                          QStringLiteral("Purchase Invoice Ref No %1 spring order").arg(invoice),
                          775, invoice, 71.0, 30.0, 25.0, QStringLiteral("PI")}));
  EXPECT_EQ(shop.number(QStringLiteral(R"(SELECT "cr" FROM "Supliers")")), 71);
  EXPECT_EQ(shop.number(QStringLiteral(R"(SELECT "dr" FROM "Supliers")")), 30);
  const store::QueryResult cash = shop.main().query(QStringLiteral(
      R"(SELECT "Description", "CR", "User_Id", "Refno", "targetacountname", "POSId", )"
      R"("PurchaseMainID" FROM "Cash_Transection")"));
  ASSERT_EQ(cash.rowCount(), 1);
  EXPECT_EQ(cash.row(0),
            (QVariantList{QStringLiteral("Noor Ref No %1").arg(invoice), 30.0, 1,
                          QString::number(invoice), QStringLiteral("Noor"), 1, invoice}));

  for (const char* table : {"Purchase_Transection", "Cash_Transection"})
    EXPECT_EQ(shop.number(QStringLiteral(R"(SELECT count(*) FROM "%1" WHERE "Date" = :date)")
                              .arg(QLatin1String(table)),
                          {{QStringLiteral("date"), shop.headers().value(u"Date")}}),
              1)
        << table;

  const QVariantList posted = footprint();
  EXPECT_FALSE(postPurchase(shop.session())); // a second press does nothing
  EXPECT_EQ(footprint(), posted);
}

TEST_P(PurchasePostingTest, ReopeningUndoesTheEffectsButKeepsCostsAndPrices) {
  const QVariantList before = footprint();
  shop.setCompany(QStringLiteral("purchaseprice"), true);
  shop.newInvoice(supplier, QStringLiteral("Noor"));
  shop.addLine(1, 5, 10, {{QStringLiteral("freeqty"), 2}, {QStringLiteral("sale_price"), 15}});
  shop.setHeader(QStringLiteral("paid"), 20);
  EXPECT_FALSE(unpostPurchase(shop.session(), ok)); // an open invoice: nothing to undo
  ASSERT_TRUE(postPurchase(shop.session()));
  const QVariantList prices = itemPrices();
  EXPECT_EQ(prices[0], 6.0);

  QStringList asked;
  EXPECT_FALSE(unpostPurchase(shop.session(), [&asked](const QString& question) {
    asked << question;
    return false;
  }));
  EXPECT_EQ(asked, QStringList{QStringLiteral("Are you sure to Edit this Invoice")});
  EXPECT_EQ(shop.headers().integer(u"Save1"), 1);

  ASSERT_TRUE(unpostPurchase(shop.session(), ok));
  EXPECT_EQ(footprint(), before);
  EXPECT_EQ(itemPrices(), prices);
  EXPECT_EQ(shop.headers().integer(u"Save1"), 0);
  EXPECT_EQ(shop.headers().integer(u"print"), 0);
  EXPECT_FALSE(unpostPurchase(shop.session(), ok)); // a second press does nothing
  EXPECT_EQ(footprint(), before);

  ASSERT_TRUE(postPurchase(shop.session())); // posted afresh, averaging with today's stock
  EXPECT_EQ(shop.itemQuantity(1), 17);
  EXPECT_DOUBLE_EQ(shop.itemCost(1), (10 * 6 + 5 * 10) / 15.0);
  EXPECT_EQ(shop.count("Purchase_Transection"), 1);
}

// Each case buys into its own item: the stock before, the setting, the lines (quantity,
// cost, free quantity) in line order, and the item's quantity and cost after.
TEST_P(PurchasePostingTest, TheItemCostFollowsTheSettingTheStockAndTheLineOrder) {
  struct Line {
    double quantity, cost, free;
  };
  struct Case {
    const char* name;
    double quantity, cost;
    bool averaging;
    std::vector<Line> lines;
    double expectedQuantity, expectedCost;
  };
  const Case cases[] = {
      {"averaging", 10, 4, true, {{5, 10, 0}}, 15, 6},
      {"no averaging", 10, 4, false, {{5, 10, 0}}, 15, 10},
      {"below one unit", 0.5, 4, true, {{5, 10, 0}}, 5.5, 10},
      {"oversold", -3, 4, true, {{5, 10, 0}}, 2, 10},
      {"free quantity", 10, 4, true, {{10, 10, 2}}, 22, 7},
      {"two lines of one item", 10, 4, true, {{5, 10, 0}, {5, 16, 0}}, 20, 8.5},
      {"second line below one unit", 0, 4, true, {{0.5, 10, 0}, {2, 16, 0}}, 2.5, 16},
      {"returned to nothing", 10, 4, true, {{-10, 10, 0}}, 0, 10},
  };
  int code = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shop.addItem(++code, c.quantity, c.cost);
    shop.setCompany(QStringLiteral("purchaseprice"), c.averaging);
    shop.newInvoice(supplier, QStringLiteral("Noor"));
    for (const Line& line : c.lines)
      shop.addLine(code, line.quantity, line.cost, {{QStringLiteral("freeqty"), line.free}});
    ASSERT_TRUE(postPurchase(shop.session()));
    EXPECT_DOUBLE_EQ(shop.itemQuantity(code), c.expectedQuantity);
    EXPECT_DOUBLE_EQ(shop.itemCost(code), c.expectedCost);
    ASSERT_TRUE(unpostPurchase(shop.session(), ok));
    EXPECT_DOUBLE_EQ(shop.itemQuantity(code), c.quantity);
    EXPECT_DOUBLE_EQ(shop.itemCost(code), c.expectedCost);
  }
}

// The item takes what its last line carries, whether or not an earlier line changed it
// (the item's sale price is 1 and its location empty before each case).
TEST_P(PurchasePostingTest, TheItemKeepsWhatItsLastLineCarries) {
  struct Line {
    double salePrice;
    QVariant location;
  };
  struct Case {
    const char* name;
    std::vector<Line> lines;
    double expectedSalePrice;
    QVariant expectedLocation;
  };
  const QString shelf = QStringLiteral("shelf 2");
  const Case cases[] = {
      {"unchanged", {{1, {}}}, 1, {}},
      {"changed", {{14, shelf}}, 14, shelf},
      {"changed and changed back", {{14, shelf}, {1, {}}}, 1, {}},
      {"kept, then changed", {{1, {}}, {14, shelf}}, 14, shelf},
      {"a location too long for the item",
       {{1, QString(60, QLatin1Char('x'))}},
       1,
       QString(50, QLatin1Char('x'))},
  };
  int code = 200;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shop.addItem(++code, 5, 4);
    shop.newInvoice(supplier, QStringLiteral("Noor"));
    for (const Line& line : c.lines)
      shop.addLine(code, 1, 4,
                   {{QStringLiteral("sale_price"), line.salePrice},
                    {QStringLiteral("location"), line.location}});
    ASSERT_TRUE(postPurchase(shop.session()));
    EXPECT_EQ(store::asNumber(shop.itemValue(code, "Sales_Price")), c.expectedSalePrice);
    const QVariant location = shop.itemValue(code, "location");
    EXPECT_EQ(location.isNull() ? QVariant() : location, c.expectedLocation);
  }
}

TEST_P(PurchasePostingTest, ACashPurchaseWritesACashRowAndNoLedgerRow) {
  shop.newInvoice();
  shop.addLine(1, 2, 10);
  ASSERT_TRUE(finishPurchase(shop.session()));
  ASSERT_TRUE(postPurchase(shop.session()));
  EXPECT_EQ(shop.count("Purchase_Transection"), 0);
  EXPECT_EQ(shop.number(QStringLiteral(R"(SELECT "cr" FROM "Supliers")")), 0);
  ASSERT_EQ(shop.count("Cash_Transection"), 1);
  EXPECT_EQ(shop.number(QStringLiteral(R"(SELECT "CR" FROM "Cash_Transection")")), 20);
  ASSERT_TRUE(unpostPurchase(shop.session(), ok));
  EXPECT_EQ(shop.count("Cash_Transection"), 0);
  EXPECT_EQ(shop.itemQuantity(1), 10);
}

TEST_P(PurchasePostingTest, ReopeningAfterTheGoodsWereSoldDrivesTheStockNegative) {
  shop.newInvoice(supplier, QStringLiteral("Noor"));
  shop.addLine(2, 10, 3);
  ASSERT_TRUE(postPurchase(shop.session()));
  stock::addToItemQuantity(shop.main(), 2, -7); // sold since
  ASSERT_TRUE(unpostPurchase(shop.session(), ok));
  EXPECT_EQ(shop.itemQuantity(2), -7);
}

// An item deleted after its line was entered is skipped by the posting and the reopening;
// an item with that code made in between is left alone too.
TEST_P(PurchasePostingTest, LinesOfItemsThatDoNotExistAreSkipped) {
  shop.newInvoice(supplier, QStringLiteral("Noor"));
  shop.addLine(99, 4, 10);
  shop.addLine(1, 1, 4);
  ASSERT_TRUE(postPurchase(shop.session()));
  EXPECT_EQ(shop.itemQuantity(1), 11);
  EXPECT_EQ(shop.number(QStringLiteral(R"(SELECT "cr" FROM "Supliers")")), 44);
  shop.addItem(99, 50, 1);
  ASSERT_TRUE(unpostPurchase(shop.session(), ok));
  EXPECT_EQ(shop.itemQuantity(1), 10);
  EXPECT_EQ(shop.itemQuantity(99), 50);
}

TEST_P(PurchasePostingTest, ADatabaseErrorMidwayLeavesEverythingAsItWas) {
  shop.setCompany(QStringLiteral("purchaseprice"), true);
  shop.newInvoice(supplier, QStringLiteral("Noor"));
  shop.addLine(1, 5, 10, {{QStringLiteral("sale_price"), 15}});
  shop.setHeader(QStringLiteral("paid"), 5);
  const QVariantList before = footprint();
  const QVariantList prices = itemPrices();
  // The supplier-ledger insert fails: the table cannot take the row.
  shop.main().execute(QStringLiteral(
      R"(ALTER TABLE "Purchase_Transection" RENAME TO "Purchase_Transection_away")"));
  try {
    postPurchase(shop.session());
    FAIL() << "the posting should fail";
  } catch (const store::DatabaseError& error) {
    EXPECT_TRUE(error.message().contains(QStringLiteral("Purchase_Transection"))) << error.what();
  }
  shop.main().execute(QStringLiteral(
      R"(ALTER TABLE "Purchase_Transection_away" RENAME TO "Purchase_Transection")"));
  EXPECT_EQ(footprint(), before);
  EXPECT_EQ(itemPrices(), prices);
  EXPECT_EQ(shop.headers().integer(u"Save1"), 0);
  ASSERT_TRUE(postPurchase(shop.session())); // and a second press posts once
  EXPECT_EQ(shop.count("Purchase_Transection"), 1);
  EXPECT_EQ(shop.itemQuantity(1), 15);
  EXPECT_EQ(shop.itemCost(1), 6);

  // The same for the reopening, failing once the stock and the cash are taken back.
  const QVariantList posted = footprint();
  shop.main().execute(QStringLiteral(
      R"(ALTER TABLE "Purchase_Transection" RENAME TO "Purchase_Transection_away")"));
  EXPECT_THROW(unpostPurchase(shop.session(), ok), store::DatabaseError);
  shop.main().execute(QStringLiteral(
      R"(ALTER TABLE "Purchase_Transection_away" RENAME TO "Purchase_Transection")"));
  EXPECT_EQ(footprint(), posted);
  EXPECT_EQ(shop.headers().integer(u"Save1"), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, PurchasePostingTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::stock
