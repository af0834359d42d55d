#include "purchasing/purchase_posting.h"
#include "tests/sales/selling_station.h"
#include "tests/stock/purchase_shop.h"

#include <gtest/gtest.h>

namespace veltra::stock {
namespace {

using test::Station;

constexpr int kInvoicesPerStation = 150;

void openPurchases(shell::Session& session) {
  installPurchaseRules(session);
  purchaseHeaders(session.sdata()).open();
  purchaseLines(session.sdata()).open();
}

// Buys the items from the supplier, an invoice at a time, each line of a few units.
Station::Work buy(int supplier, std::vector<int> items) {
  return [supplier, items](shell::Session& session) {
    openPurchases(session);
    store::RecordSet& headers = purchaseHeaders(session.sdata());
    store::RecordSet& lines = purchaseLines(session.sdata());
    for (int invoice = 0; invoice < kInvoicesPerStation; ++invoice) {
      headers.insert();
      headers.setValue(QStringLiteral("Supler_id"), supplier);
      headers.setValue(QStringLiteral("Suplier_Name"), QStringLiteral("Noor"));
      headers.setValue(QStringLiteral("paid"), invoice % 5);
      headers.save();
      for (int item : items) {
        lines.insert();
        lines.setValue(QStringLiteral("Sub_Catagory_id"), item);
        lines.setValue(QStringLiteral("Qty"), invoice % 3 + 1);
        lines.setValue(QStringLiteral("Unit_Prince"), 2.5 + item);
        lines.setValue(QStringLiteral("freeqty"), invoice % 2);
        lines.save();
      }
      if (!postPurchase(session))
        throw std::runtime_error("an open purchase was not posted");
    }
  };
}

class ConcurrentPurchaseTest : public testing::TestWithParam<test::Backend> {
protected:
  double total(const QString& sql, int item = 0) {
    return shop.number(sql, {{QStringLiteral("item"), item}});
  }
  int addCustomer() {
    return shop.main()
        .scalar(QStringLiteral(R"(INSERT INTO "Costumers" ("Costumer_name", "cr", "dr") )"
                               R"(VALUES ('Ali', 0, 0) RETURNING "Costumer_id")"))
        .toInt();
  }

  PurchaseShop shop{GetParam()};
};

// One workstation buys the items while another sells them, in the opposite line order: the
// quantities and both parties' totals come out exact, and neither waits on the other forever.
TEST_P(ConcurrentPurchaseTest, BuyingAndSellingTheSameItemsAtOnceLosesNothing) {
  shop.setCompany(QStringLiteral("purchaseprice"), true);
  shop.addItem(1, 1000, 3);
  shop.addItem(2, 1000, 4);
  const int supplier = shop.addSupplier(QStringLiteral("Noor"));
  const int customer = addCustomer();
  Station buyer(shop.sdata().dataFolder(), buy(supplier, {1, 2}));
  Station seller(shop.sdata().dataFolder(), sales::sell(customer, {2, 1}, kInvoicesPerStation));
  test::runTogether({&buyer, &seller});

  EXPECT_EQ(total(QStringLiteral(R"(SELECT count(*) FROM "Purchase_Main" WHERE "Save1" = 1)")),
            kInvoicesPerStation);
  EXPECT_EQ(total(QStringLiteral(R"(SELECT count(*) FROM "Sales_Main" WHERE "Save1" = 1)")),
            kInvoicesPerStation);
  for (int item : {1, 2}) {
    const double bought =
        total(QStringLiteral(R"(SELECT SUM("Qty" + "freeqty") FROM )"
                             R"("Purchase_Detial" WHERE "Sub_Catagory_id" = :item)"),
              item);
    const double sold = total(QStringLiteral(R"(SELECT SUM("Qty" + "freeqty") FROM )"
                                             R"("Sales_Detial" WHERE "Sub_Catagory_id" = :item)"),
                              item);
    EXPECT_DOUBLE_EQ(shop.itemQuantity(item), 1000 + bought - sold) << item;
  }
  EXPECT_DOUBLE_EQ(total(QStringLiteral(R"(SELECT "cr" FROM "Supliers")")),
                   total(QStringLiteral(R"(SELECT SUM("Net_Amount") FROM "Purchase_Main")")));
  EXPECT_DOUBLE_EQ(total(QStringLiteral(R"(SELECT "dr" FROM "Supliers")")),
                   total(QStringLiteral(R"(SELECT SUM("paid") FROM "Purchase_Main")")));
  EXPECT_DOUBLE_EQ(total(QStringLiteral(R"(SELECT "cr" FROM "Costumers")")),
                   total(QStringLiteral(R"(SELECT SUM("Net_Amount") FROM "Sales_Main")")));
  EXPECT_DOUBLE_EQ(total(QStringLiteral(R"(SELECT "dr" FROM "Costumers")")),
                   total(QStringLiteral(R"(SELECT SUM("Paid") FROM "Sales_Main")")));
}

// Two workstations on the same open purchase press "Save" together, then "Edit Invoice"
// together: each happens once.
TEST_P(ConcurrentPurchaseTest, TwoStationsPostingAndReopeningOnePurchaseDoEachOnce) {
  shop.addItem(1, 10, 4);
  const int supplier = shop.addSupplier(QStringLiteral("Noor"));
  shop.newInvoice(supplier, QStringLiteral("Noor"));
  shop.addLine(1, 2, 5);
  shop.setHeader(QStringLiteral("paid"), 4);

  const test::TwoStationsOutcome outcome = test::postAndReopenFromTwoStations(
      shop.sdata().dataFolder(),
      [](shell::Session& session) {
        openPurchases(session);
        purchaseHeaders(session.sdata()).last();
        return postPurchase(session);
      },
      [](shell::Session& session) {
        return unpostPurchase(session, [](const QString&) { return true; });
      },
      [&] {
        EXPECT_EQ(shop.itemQuantity(1), 12);
        EXPECT_EQ(shop.count("Cash_Transection"), 1);
        EXPECT_EQ(shop.count("Purchase_Transection"), 1);
        EXPECT_EQ(shop.number(QStringLiteral(R"(SELECT "cr" FROM "Supliers")")), 10);
      });
  test::expectEachOnce(outcome);
  EXPECT_EQ(shop.itemQuantity(1), 10);
  EXPECT_EQ(shop.count("Cash_Transection"), 0);
  EXPECT_EQ(shop.count("Purchase_Transection"), 0);
  EXPECT_EQ(shop.number(QStringLiteral(R"(SELECT "cr" - "dr" FROM "Supliers")")), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, ConcurrentPurchaseTest,
                         testing::ValuesIn(test::nativeBackends()), test::backendTestName);

} // namespace
} // namespace veltra::stock
