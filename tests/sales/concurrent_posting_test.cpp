/*
 * Runs two stations at once, each with its own session on the same data folder, and afterwards
 * checks the totals the database holds. In one test both stations sell the same items to one
 * customer; in another a quantity rebuild races against selling; in the third both stations post
 * and then reopen the same invoice. Each test runs once per native backend.
 */
#include "stock/item_quantity_totals.h"
#include "tests/sales/sales_shop.h"
#include "tests/sales/selling_station.h"

#include <gtest/gtest.h>

#include <atomic>

namespace veltra::sales {
namespace {

// Each selling station saves this many invoices.
constexpr int kInvoicesPerStation = 120;

using test::Station;

class ConcurrentPostingTest : public testing::TestWithParam<test::Backend> {
protected:
  SalesShop shop{GetParam()};
};

// The stations sell the same items in opposite orders: a server that locked the items in
// line order would deadlock them.
TEST_P(ConcurrentPostingTest, TwoStationsSellingTheSameItemsToTheSameCustomerLoseNothing) {
  // Both items start with 10000 in stock, so their final quantity is 10000 less what was sold.
  shop.addItem(1, 10000, 3.5);
  shop.addItem(2, 10000, 1.25);
  const int customer = shop.addCustomer(QStringLiteral("Ali"));
  // sell builds the job a station runs; the item order is reversed between the two stations.
  Station first(shop.sdata().dataFolder(), sell(customer, {1, 2}, kInvoicesPerStation));
  Station second(shop.sdata().dataFolder(), sell(customer, {2, 1}, kInvoicesPerStation));
  test::runTogether({&first, &second});

  // Every invoice from both stations was saved.
  EXPECT_EQ(shop.number(QStringLiteral(R"(SELECT count(*) FROM "Sales_Main" WHERE "Save1" = 1)")),
            2 * kInvoicesPerStation);
  // Each item's stock has fallen by exactly the quantity plus the free quantity over all saved
  // lines.
  for (int item : {1, 2})
    EXPECT_DOUBLE_EQ(
        shop.itemQuantity(item),
        10000 - shop.number(QStringLiteral(R"(SELECT SUM("Qty" + "freeqty") FROM "Sales_Detial" )"
                                           R"(WHERE "Sub_Catagory_id" = :item)"),
                            {{QStringLiteral("item"), item}}))
        << item;
  // With one customer, its credit must equal all invoices' net amounts and its debit all amounts
  // paid, so no concurrent update of the customer row was lost.
  EXPECT_DOUBLE_EQ(shop.number(QStringLiteral(R"(SELECT "cr" FROM "Costumers")")),
                   shop.number(QStringLiteral(R"(SELECT SUM("Net_Amount") FROM "Sales_Main")")));
  EXPECT_DOUBLE_EQ(shop.number(QStringLiteral(R"(SELECT "dr" FROM "Costumers")")),
                   shop.number(QStringLiteral(R"(SELECT SUM("Paid") FROM "Sales_Main")")));
  // One sales transaction per invoice.
  EXPECT_EQ(shop.count("Sales_Transection"), 2 * kInvoicesPerStation);
}

// "Update Qty" at one workstation while another sells: no sale that commits during the rebuild
// is overwritten by an older sum.
TEST_P(ConcurrentPostingTest, RebuildingQuantitiesWhileSellingLosesNoSale) {
  // Stock starts at 0, so after the race each item should stand at minus what was sold.
  shop.addItem(1, 0, 3.5);
  shop.addItem(2, 0, 1.25);
  const int customer = shop.addCustomer(QStringLiteral("Ali"));
  std::atomic<bool> selling = true;
  Station seller(shop.sdata().dataFolder(), [&](shell::Session& session) {
    // Clears the flag from its destructor, so the rebuilder stops even if selling ends by an
    // exception.
    struct Done {
      std::atomic<bool>& selling;
      ~Done() { selling = false; }
    } done{selling};
    sell(customer, {2, 1}, kInvoicesPerStation)(session);
  });
  Station rebuilder(shop.sdata().dataFolder(), [&](shell::Session& session) {
    // Rebuilds over and over until the seller finishes, so the rebuilds overlap the sales.
    while (selling)
      store::recomputeItemQuantities(session.sdata());
  });
  test::runTogether({&seller, &rebuilder});

  for (int item : {1, 2})
    EXPECT_DOUBLE_EQ(
        shop.itemQuantity(item),
        -shop.number(QStringLiteral(R"(SELECT SUM("Qty" + "freeqty") FROM "Sales_Detial" )"
                                    R"(WHERE "Sub_Catagory_id" = :item)"),
                     {{QStringLiteral("item"), item}}))
        << item;
}

// Two workstations on the same open invoice (every new workstation opens the last one)
// press "Save" together, then "Edit Invoice" together: each happens once.
TEST_P(ConcurrentPostingTest, TwoStationsPostingAndReopeningOneInvoiceDoEachOnce) {
  // One item with a stock of 10 at price 4, one unit sold and 4 paid, so posting moves the stock
  // to 9 and writes one cash and one sales transaction.
  shop.addItem(1, 10, 4);
  const int customer = shop.addCustomer(QStringLiteral("Ali"));
  shop.newInvoice(customer, QStringLiteral("Ali"));
  shop.addLine(1, 1);
  updateTotal(shop.session());
  shop.setPaid(4);

  const test::TwoStationsOutcome outcome = test::postAndReopenFromTwoStations(
      shop.sdata().dataFolder(),
      [](shell::Session& session) {
        // Each station opens the sales screen and moves to the last invoice before posting it, as
        // a new workstation does.
        openSales(session);
        salesHeaders(session.sdata()).last();
        return postInvoice(session);
      },
      reopenInvoice,
      [&] {
        EXPECT_EQ(shop.itemQuantity(1), 9);
        EXPECT_EQ(shop.count("Cash_Transection"), 1);
        EXPECT_EQ(shop.count("Sales_Transection"), 1);
      });
  // Across the two stations, posting and reopening each took effect once.
  test::expectEachOnce(outcome);
  // After reopening, the stock, the transactions and the customer's balance are all back where
  // they were before posting.
  EXPECT_EQ(shop.itemQuantity(1), 10);
  EXPECT_EQ(shop.count("Cash_Transection"), 0);
  EXPECT_EQ(shop.count("Sales_Transection"), 0);
  EXPECT_EQ(shop.number(QStringLiteral(R"(SELECT "cr" - "dr" FROM "Costumers")")), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, ConcurrentPostingTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::sales
