/*
 * Runs purchase posting from two Station workstations at once against one PurchaseShop database,
 * per native backend, then checks that stock quantities, invoice totals and ledgers agree. buy
 * builds one station's work: open that session's purchase record sets with openPurchases, then
 * enter and post invoices one at a time. Tests that need both stations at the same point use a
 * two-party std::barrier. total reads single numbers from the shop's database for the final
 * comparisons. The last test uses the shop's own session with no stations.
 */
#include "purchasing/purchase_posting.h"
#include "tests/sales/selling_station.h"
#include "tests/stock/purchase_shop.h"

#include "store/posted_documents.h"

#include <gtest/gtest.h>

#include <barrier>

namespace veltra::stock {
namespace {

using test::Station;

// Both the buyer and the seller in the first test enter this many invoices.
constexpr int kInvoicesPerStation = 150;

// Readies a station's own session: installs the purchase rules and opens the header and line
// record sets that buy and postPurchase use.
void openPurchases(shell::Session& session) {
  installPurchaseRules(session);
  purchaseHeaders(session.sdata()).open();
  purchaseLines(session.sdata()).open();
}

// Buys the items from the supplier, an invoice at a time, each line of a few units.
Station::Work buy(int supplier, std::vector<int> items) {
  // Supplier and items are captured by value, so the returned work keeps its own copies after buy
  // returns.
  return [supplier, items](shell::Session& session) {
    openPurchases(session);
    store::RecordSet& headers = purchaseHeaders(session.sdata());
    store::RecordSet& lines = purchaseLines(session.sdata());
    for (int invoice = 0; invoice < kInvoicesPerStation; ++invoice) {
      headers.insert();
      headers.setValue(QStringLiteral("Supler_id"), supplier);
      headers.setValue(QStringLiteral("Suplier_Name"), QStringLiteral("Noor"));
      // Payment cycles 0 to 4, quantity 1 to 3 and free quantity 0 or 1, so invoices differ and
      // the totals test more than one shape.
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
      // A post returning false throws and ends this station's work.
      if (!postPurchase(session))
        throw std::runtime_error("an open purchase was not posted");
    }
  };
}

class ConcurrentPurchaseTest : public testing::TestWithParam<test::Backend> {
protected:
  // Reads one number from the shop's main database, binding item as :item.
  double total(const QString& sql, int item = 0) {
    return shop.number(sql, {{QStringLiteral("item"), item}});
  }
  // A customer starting with zero credit and debit, so the later ledger checks compare sales
  // alone.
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
  // Both items start at 1000, the base of the expected quantity below.
  shop.addItem(1, 1000, 3);
  shop.addItem(2, 1000, 4);
  const int supplier = shop.addSupplier(QStringLiteral("Noor"));
  const int customer = addCustomer();
  Station buyer(shop.sdata().dataFolder(), buy(supplier, {1, 2}));
  // The seller takes the items in order 2, 1, the reverse of the buyer's 1, 2.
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
    // Final stock is the starting 1000 plus everything bought, free units included, minus
    // everything sold, free units included.
    EXPECT_DOUBLE_EQ(shop.itemQuantity(item), 1000 + bought - sold) << item;
  }
  // The supplier's cr must equal the net of all purchases and its dr all payments; the customer's
  // ledger must match the sales the same way.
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
  // Stock starts at 10 and the invoice has one line of 2 units at 5 with 4 paid, so posting brings
  // stock to 12 and supplier cr to 10.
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
        // Checked between posting and reopening: one posting's worth of stock, cash and purchase
        // transaction, and credit.
        EXPECT_EQ(shop.itemQuantity(1), 12);
        EXPECT_EQ(shop.count("Cash_Transection"), 1);
        EXPECT_EQ(shop.count("Purchase_Transection"), 1);
        EXPECT_EQ(shop.number(QStringLiteral(R"(SELECT "cr" FROM "Supliers")")), 10);
      });
  test::expectEachOnce(outcome);
  // After reopening, stock is back at 10 and the supplier's cr and dr cancel.
  EXPECT_EQ(shop.itemQuantity(1), 10);
  EXPECT_EQ(shop.count("Cash_Transection"), 0);
  EXPECT_EQ(shop.count("Purchase_Transection"), 0);
  EXPECT_EQ(shop.number(QStringLiteral(R"(SELECT "cr" - "dr" FROM "Supliers")")), 0);
}

// A second workstation, its screen still showing the invoice open, adds a line and types a
// payment while the first posts it: each is refused or posted with the rest, so the invoice's
// net amount, the supplier's ledger and the stock always agree.
TEST_P(ConcurrentPurchaseTest, ChangesFromAStaleScreenWhilePostingArePostedOrRefused) {
  // Twenty open invoices, each with one line of 1 unit at 5, on an item that starts with no stock.
  constexpr int kRounds = 20;
  shop.addItem(1, 0, 4);
  const int supplier = shop.addSupplier(QStringLiteral("Noor"));
  std::vector<QVariant> invoices;
  for (int round = 0; round < kRounds; ++round) {
    shop.newInvoice(supplier, QStringLiteral("Noor"));
    shop.addLine(1, 1, 5);
    invoices.push_back(shop.headers().value(u"Purchase_Main_Id"));
  }
  std::barrier step(2);
  // Only the changer station writes this, and it is read after runTogether.
  int refused = 0;
  Station poster(shop.sdata().dataFolder(), [&](shell::Session& session) {
    openPurchases(session);
    for (const QVariant& invoice : invoices) {
      purchaseHeaders(session.sdata()).locate(QStringLiteral("Purchase_Main_Id"), invoice);
      // Both stations meet here on the same invoice; then the poster posts while the changer adds
      // a line and a payment.
      step.arrive_and_wait();
      if (!postPurchase(session))
        throw std::runtime_error("an open purchase was not posted");
    }
  });
  Station changer(shop.sdata().dataFolder(), [&](shell::Session& session) {
    openPurchases(session);
    store::RecordSet& headers = purchaseHeaders(session.sdata());
    store::RecordSet& lines = purchaseLines(session.sdata());
    for (const QVariant& invoice : invoices) {
      headers.locate(QStringLiteral("Purchase_Main_Id"), invoice);
      step.arrive_and_wait();
      // Each change is either saved or refused with store::Refusal, and only refusals are counted.
      try {
        lines.insert();
        lines.setValue(QStringLiteral("Sub_Catagory_id"), 1);
        lines.setValue(QStringLiteral("Qty"), 2);
        lines.setValue(QStringLiteral("Unit_Prince"), 5);
        lines.save();
      } catch (const store::Refusal&) {
        ++refused;
      }
      try {
        headers.edit();
        headers.setValue(QStringLiteral("paid"), 3);
        headers.save();
      } catch (const store::Refusal&) {
        ++refused;
      }
    }
  });
  test::runTogether({&poster, &changer});

  // At least one change must have reached an invoice already posted and been refused.
  EXPECT_GT(refused, 0);
  EXPECT_EQ(total(QStringLiteral(R"(SELECT count(*) FROM "Purchase_Main" WHERE "Save1" = 1)")),
            kRounds);
  // Stock must equal every stored line's quantity, so no saved line was left out of posting.
  EXPECT_DOUBLE_EQ(shop.itemQuantity(1),
                   total(QStringLiteral(
                       R"(SELECT SUM("Qty") FROM "Purchase_Detial" WHERE "Sub_Catagory_id" = 1)")));
  // Line totals must equal invoice nets, and the supplier's ledger must match nets and payments,
  // so a change was either posted with the rest or refused.
  EXPECT_DOUBLE_EQ(total(QStringLiteral(R"(SELECT SUM("T_Prince") FROM "Purchase_Detial")")),
                   total(QStringLiteral(R"(SELECT SUM("Net_Amount") FROM "Purchase_Main")")));
  EXPECT_DOUBLE_EQ(total(QStringLiteral(R"(SELECT "cr" FROM "Supliers")")),
                   total(QStringLiteral(R"(SELECT SUM("Net_Amount") FROM "Purchase_Main")")));
  EXPECT_DOUBLE_EQ(total(QStringLiteral(R"(SELECT "dr" FROM "Supliers")")),
                   total(QStringLiteral(R"(SELECT SUM("paid") FROM "Purchase_Main")")));
}

// A posted invoice refuses a typed payment or tax at the record, whatever the screen shows,
// and shows what is stored again.
TEST_P(ConcurrentPurchaseTest, APostedInvoiceRefusesAnyChangeToItsHeader) {
  // On a posted invoice each of paid, tax and discount is refused with postedHeaderRefused, the
  // edit ends, and the field shows the stored 0 again.
  shop.addItem(1, 0, 4);
  const int supplier = shop.addSupplier(QStringLiteral("Noor"));
  shop.newInvoice(supplier, QStringLiteral("Noor"));
  shop.addLine(1, 2, 5);
  ASSERT_TRUE(postPurchase(shop.session()));
  for (const char* field : {"paid", "tax", "discount"}) {
    shop.headers().edit();
    shop.headers().setValue(QString::fromLatin1(field), 4);
    try {
      shop.headers().save();
      ADD_FAILURE() << field << " saved on a posted invoice";
    } catch (const store::Refusal& refusal) {
      EXPECT_EQ(refusal.message(), store::postedHeaderRefused);
    }
    EXPECT_FALSE(shop.headers().isEditing());
    EXPECT_EQ(shop.headers().number(QString::fromLatin1(field)), 0) << field;
  }
  // Adding a line is refused too, and the stored header sums and the single line confirm nothing
  // was saved.
  EXPECT_THROW(shop.addLine(1, 1, 5), store::Refusal);
  EXPECT_DOUBLE_EQ(
      total(QStringLiteral(R"(SELECT "paid" + "tax" + "discount" FROM "Purchase_Main")")), 0);
  EXPECT_DOUBLE_EQ(total(QStringLiteral(R"(SELECT count(*) FROM "Purchase_Detial")")), 1);
}

// Each test runs once per native backend.
INSTANTIATE_TEST_SUITE_P(Backends, ConcurrentPurchaseTest,
                         testing::ValuesIn(test::nativeBackends()), test::backendTestName);

} // namespace
} // namespace veltra::stock
