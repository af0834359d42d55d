// The point-of-sale sale: lines added as the screen adds them, the totals rule after each
// line, the posting and its undoing by "Edit Invoice", on every native database kind.
#include "sales/pos_messages.h"
#include "sales/pos_posting.h"
#include "sales/pos_sale.h"
#include "sales/sales_posting.h"
#include "sales/sales_rules.h"
#include "tests/sales/sales_shop.h"
#include "tests/sales/selling_station.h"

#include <gtest/gtest.h>

namespace veltra::sales {
namespace {

class PosPostingTest : public testing::TestWithParam<test::Backend> {
protected:
  void SetUp() override {
    shop.setCompany(QStringLiteral("SalesScreenType"), 1);
    shop.setCompany(QStringLiteral("POSName"), 7); // the till's label on its receipts
    shop.setCompany(QStringLiteral("POSID"), 3);   // the workstation its cash rows carry
    addItem(1, 20, 12.5, QStringLiteral("111"));
    addItem(2, 20, 30, QStringLiteral("222"));
    preparePointOfSale(shop.session());
  }
  void addItem(int code, double quantity, double price, const QString& barcode) {
    shop.addItem(code, quantity, price, 0, price / 2);
    shop.main().execute(
        QStringLiteral(R"(UPDATE "Stock" SET "Barcode" = :b WHERE "Sub_Catagory_id" = :c)"),
        {{QStringLiteral("b"), barcode}, {QStringLiteral("c"), code}});
  }
  void scan(const QString& barcode) {
    const std::optional<int> item = itemWithBarcode(shop.main(), barcode);
    ASSERT_TRUE(item.has_value()) << barcode.toStdString();
    ASSERT_EQ(addItemToSale(shop.session(), *item), ItemAdded::Added);
  }
  int invoice() { return shop.headers().integer(u"Sales_Main_Id"); }
  double header(const char* column) { return shop.headers().number(QString::fromLatin1(column)); }
  store::QueryResult cashRows() {
    return shop.main().query(QStringLiteral(
        R"(SELECT "Description", "Refno", "DR", "POSId", "sales_main_id", "User_Id" FROM "Cash_Transection")"));
  }

  SalesShop shop{GetParam()};
};

TEST_P(PosPostingTest, OpeningMakesOneOpenSaleOfTheStationAndReusesIt) {
  const double invoices = shop.count("Sales_Main");
  EXPECT_EQ(invoices, 1);
  EXPECT_EQ(shop.headers().text(u"Costumer_Name"), QStringLiteral("Cash Customer"));
  EXPECT_EQ(shop.headers().integer(u"POSID"), 3);
  preparePointOfSale(shop.session()); // opened twice: still the one open sale
  EXPECT_EQ(shop.count("Sales_Main"), invoices);
}

TEST_P(PosPostingTest, TheSameBarcodeTwiceIsOneLineOfTwoAndTheHeaderFollowsEveryLine) {
  scan(QStringLiteral("111"));
  EXPECT_EQ(header("Net_Amount"), 12.5);
  scan(QStringLiteral("111"));
  scan(QStringLiteral("222"));
  EXPECT_EQ(shop.number(QStringLiteral(R"(SELECT COUNT(*) FROM "Sales_Detial")")), 2);
  EXPECT_EQ(shop.number(
                QStringLiteral(R"(SELECT "Qty" FROM "Sales_Detial" WHERE "Sub_Catagory_id" = 1)")),
            2);
  EXPECT_EQ(header("Total_Amount"), 55);
  EXPECT_EQ(header("Net_Amount"), 55);
  EXPECT_EQ(header("profit"), 27.5);
  EXPECT_EQ(addItemToSale(shop.session(), 99), ItemAdded::ItemNotFound);
  EXPECT_FALSE(itemWithBarcode(shop.main(), QStringLiteral("999")).has_value());
}

TEST_P(PosPostingTest, QuantityAndDeletingKeepTheHeaderTotals) {
  scan(QStringLiteral("222"));
  ASSERT_TRUE(setLineQuantity(shop.session(), 3));
  EXPECT_EQ(header("Net_Amount"), 90);
  deleteSaleLine(shop.session()); // the only line
  EXPECT_EQ(shop.count("Sales_Detial"), 0);
  EXPECT_EQ(header("Total_Amount"), 0);
  EXPECT_EQ(header("Net_Amount"), 0);
  EXPECT_FALSE(saleHasLines(shop.session()));

  scan(QStringLiteral("111"));
  scan(QStringLiteral("222"));
  deleteAllSaleLines(shop.session());
  EXPECT_EQ(shop.count("Sales_Detial"), 0);
  for (const char* amount : {"Total_Amount", "discount", "Net_Amount", "Paid", "outstanding"})
    EXPECT_EQ(header(amount), 0) << amount;
}

TEST_P(PosPostingTest, PostingTakesStockByBarcodeWritesOneCashRowAndClosesTheSale) {
  scan(QStringLiteral("111"));
  scan(QStringLiteral("222"));
  setLineQuantity(shop.session(), 2); // the current line, item 2
  const int sale = invoice();
  ASSERT_TRUE(postPointOfSaleSale(shop.session()));

  EXPECT_EQ(shop.itemQuantity(1), 19);
  EXPECT_EQ(shop.itemQuantity(2), 18);
  EXPECT_EQ(header("Save1"), 1);
  EXPECT_EQ(header("Paid"), 72.5);
  EXPECT_EQ(header("outstanding"), 0);
  const store::QueryResult cash = cashRows();
  ASSERT_EQ(cash.rowCount(), 1);
  EXPECT_EQ(cash.row(0), (QVariantList{pos_messages::cashDescription, QString::number(sale), 72.5,
                                       3, sale, shop.session().userId()}));
  EXPECT_EQ(shop.count("Sales_Transection"), 0);
  EXPECT_EQ(shop.count("SalesMan_Transection"), 0);
  // Posting again does nothing.
  EXPECT_FALSE(postPointOfSaleSale(shop.session()));
  EXPECT_EQ(shop.count("Cash_Transection"), 1);

  // The next sale is ready, and F2 on it does nothing until it has a line.
  continueWithOpenSale(shop.session());
  EXPECT_NE(invoice(), sale);
  EXPECT_EQ(header("Save1"), 0);
  EXPECT_FALSE(saleHasLines(shop.session()));
}

// With a sales tax the customer pays the taxed amount: `Paid` and the cash row both hold the
// money handed over, while the cash customer's `Net_Amount` stays before tax.
TEST_P(PosPostingTest, TheCashRowBooksTheTaxedAmountTheCustomerPaid) {
  shop.setCompany(QStringLiteral("salestax"), 10);
  scan(QStringLiteral("111"));
  scan(QStringLiteral("111"));
  scan(QStringLiteral("222")); // 2 x 12.5 + 30 = 55, tax 5.5
  EXPECT_EQ(amountDue(shop.headers()), 60.5);
  ASSERT_TRUE(postPointOfSaleSale(shop.session()));
  EXPECT_EQ(header("Paid"), 60.5);
  EXPECT_EQ(header("outstanding"), 0);
  EXPECT_EQ(header("Net_Amount"), 55);
  ASSERT_EQ(cashRows().rowCount(), 1);
  EXPECT_EQ(cashRows().value(0, 2).toDouble(), 60.5);
}

TEST_P(PosPostingTest,
       EditInvoiceGivesTheStockBackAndRemovesTheCashRowAndPostingAgainWritesAfresh) {
  scan(QStringLiteral("111"));
  scan(QStringLiteral("111"));
  ASSERT_TRUE(postPointOfSaleSale(shop.session()));
  ASSERT_TRUE(reopenInvoice(shop.session()));
  EXPECT_EQ(shop.itemQuantity(1), 20);
  EXPECT_EQ(shop.count("Cash_Transection"), 0);
  EXPECT_EQ(header("Save1"), 0);

  scan(QStringLiteral("222"));
  ASSERT_TRUE(postPointOfSaleSale(shop.session()));
  EXPECT_EQ(shop.itemQuantity(1), 18);
  EXPECT_EQ(shop.itemQuantity(2), 19);
  ASSERT_EQ(cashRows().rowCount(), 1);
  EXPECT_EQ(cashRows().value(0, 2).toDouble(), 55);
}

TEST_P(PosPostingTest, ALineWhoseBarcodeNoItemHasIsSkippedAndOneWithoutBarcodeGoesByItsCode) {
  scan(QStringLiteral("111"));
  scan(QStringLiteral("222"));
  // The first item's barcode changed since the sale; the second item never had one.
  shop.main().execute(
      QStringLiteral(R"(UPDATE "Stock" SET "Barcode" = 'new' WHERE "Sub_Catagory_id" = 1)"));
  shop.main().execute(
      QStringLiteral(R"(UPDATE "Sales_Detial" SET "barcode" = NULL WHERE "Sub_Catagory_id" = 2)"));
  addItem(3, 5, 1, QString()); // an item with an empty barcode, which the line must not hit
  ASSERT_TRUE(postPointOfSaleSale(shop.session()));
  EXPECT_EQ(shop.itemQuantity(1), 20);
  EXPECT_EQ(shop.itemQuantity(2), 19);
  EXPECT_EQ(shop.itemQuantity(3), 5);
}

// The largest sale the counter takes, in cents.
TEST_P(PosPostingTest, ASaleAboveNineMillionNineHundredThousandIsRefused) {
  addItem(9, 10, 1, QStringLiteral("999"));
  const struct {
    double price;
    bool accepted;
  } cases[] = {{9900000, true}, {9900000.01, false}, {9899999.99, true}, {9900001, false}};
  for (const auto& sale : cases) {
    shop.main().execute(
        QStringLiteral(R"(UPDATE "Stock" SET "Sales_Price" = :p WHERE "Sub_Catagory_id" = 9)"),
        {{QStringLiteral("p"), sale.price}});
    continueWithOpenSale(shop.session());
    scan(QStringLiteral("999"));
    const double cashRowsBefore = shop.count("Cash_Transection");
    if (sale.accepted) {
      EXPECT_TRUE(postPointOfSaleSale(shop.session())) << sale.price;
    } else {
      try {
        postPointOfSaleSale(shop.session());
        ADD_FAILURE() << sale.price << " was posted";
      } catch (const store::Refusal& refusal) {
        EXPECT_EQ(refusal.message(), pos_messages::checkTheData);
      }
      EXPECT_EQ(header("Save1"), 0) << sale.price;
      EXPECT_EQ(shop.count("Cash_Transection"), cashRowsBefore) << sale.price;
      deleteAllSaleLines(shop.session());
    }
  }
  EXPECT_EQ(shop.itemQuantity(9), 8);
}

// Two stations on the same open sale press "Save/Print" together, then "Edit Inv" together:
// each happens once.
TEST_P(PosPostingTest, TwoStationsPostingAndReopeningOneSaleDoEachOnce) {
  scan(QStringLiteral("111"));
  const test::TwoStationsOutcome outcome = test::postAndReopenFromTwoStations(
      shop.sdata().dataFolder(),
      [](shell::Session& session) {
        openSales(session);
        salesHeaders(session.sdata()).last();
        return postPointOfSaleSale(session);
      },
      reopenInvoice,
      [&] {
        EXPECT_EQ(shop.itemQuantity(1), 19);
        EXPECT_EQ(shop.count("Cash_Transection"), 1);
      });
  test::expectEachOnce(outcome);
  EXPECT_EQ(shop.itemQuantity(1), 20);
  EXPECT_EQ(shop.count("Cash_Transection"), 0);
}

// Two stations selling the same items in opposite orders: nothing is lost and neither
// deadlocks.
TEST_P(PosPostingTest, TwoStationsSellingTheSameItemsInOtherOrdersLoseNothing) {
  constexpr int kSales = 60;
  const auto sell = [](std::vector<int> items) {
    return [items](shell::Session& session) {
      openSales(session);
      for (int sale = 0; sale < kSales; ++sale) {
        // A sale of its own: both stations are one station number in this test.
        salesHeaders(session.sdata()).insert();
        salesHeaders(session.sdata()).save();
        for (int item : items)
          for (int unit = 0; unit < item; ++unit)
            if (addItemToSale(session, item) != ItemAdded::Added)
              throw std::runtime_error("an item was not added");
        if (!postPointOfSaleSale(session))
          throw std::runtime_error("an open sale was not posted");
      }
    };
  };
  test::Station first(shop.sdata().dataFolder(), sell({1, 2}));
  test::Station second(shop.sdata().dataFolder(), sell({2, 1}));
  for (int item : {1, 2})
    shop.main().execute(
        QStringLiteral(R"(UPDATE "Stock" SET "Qty" = 1000 WHERE "Sub_Catagory_id" = :c)"),
        {{QStringLiteral("c"), item}});
  test::runTogether({&first, &second});
  EXPECT_EQ(shop.itemQuantity(1), 1000 - 2 * kSales);
  EXPECT_EQ(shop.itemQuantity(2), 1000 - 4 * kSales);
  EXPECT_EQ(shop.count("Cash_Transection"), 2 * kSales);
  EXPECT_DOUBLE_EQ(shop.number(QStringLiteral(R"(SELECT SUM("DR") FROM "Cash_Transection")")),
                   2 * kSales * (12.5 + 2 * 30));
}

INSTANTIATE_TEST_SUITE_P(Backends, PosPostingTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::sales
