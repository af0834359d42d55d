/*
 * Runs cash work on several workstations at once and checks that nothing is lost or doubled. Each
 * Station is built on the shop's data folder and runs its work with a Session. The checks read the
 * results through the test's own shop after runTogether returns. Receipts during sales leave
 * customer and salesman totals equal to their ledger and document sums. Two simultaneous deletes
 * remove a row once, and rebuilding totals during receipts still matches the ledger.
 */
#include "accounts/party_totals.h"
#include "cash/cash_entries.h"
#include "tests/accounts/cash_shop.h"
#include "tests/sales/selling_station.h"

#include <gtest/gtest.h>

#include <barrier>

namespace veltra::accounts {
namespace {

using test::Station;

constexpr int kReceiptsPerStation = 120;
constexpr int kInvoices = 120;

// A station receiving from the customer, a receipt at a time, of 1 to 5 and a half.
Station::Work receiveFrom(int customer) {
  // Amounts cycle 1.5, 2.5, 3.5, 4.5, 5.5, so 120 receipts are 24 cycles of 17.5, or 420 per
  // station; a save that returns nothing throws rather than being skipped.
  return [customer](shell::Session& session) {
    for (int receipt = 0; receipt < kReceiptsPerStation; ++receipt) {
      CashEntry entry = CashShop::entry(CashParty::Customer, CashDirection::Receive, customer,
                                        QStringLiteral("Ali"), receipt % 5 + 1.5);
      if (!saveCashEntry(session, entry, [](const QString&) { return true; }))
        throw std::runtime_error("a receipt was not saved");
    }
  };
}

class ConcurrentCashTest : public testing::TestWithParam<test::Backend> {
protected:
  double total(const char* sql) { return shop.number(QString::fromLatin1(sql)); }

  CashShop shop{GetParam()};
};

// Two workstations receive from one customer while a third sells to it: the customer's and
// the salesman's totals come out exactly the sums of their ledgers and documents.
TEST_P(ConcurrentCashTest, TwoStationsReceivingWhileAThirdSellsLoseNothing) {
  // The single stock item that the seller's invoices sell as item 1.
  shop.main().execute(QStringLiteral(
      R"(INSERT INTO "Stock" ("Sub_Catagory_id", "Arabic_Name", "Qty", "Sales_Price", "Unit_Prince") )"
      R"(VALUES (1, 'item 1', 100000, 7, 3))"));
  // A salesman with a collection commission of 2, linked to the customer, so receipts also credit
  // the salesman.
  const int sami = shop.addSalesman(QStringLiteral("Sami"), 2);
  const int customer = shop.addCustomer(QStringLiteral("Ali"), 0, sami);
  Station first(shop.sdata().dataFolder(), receiveFrom(customer));
  Station second(shop.sdata().dataFolder(), receiveFrom(customer));
  Station seller(shop.sdata().dataFolder(), sales::sell(customer, {1}, kInvoices));
  test::runTogether({&first, &second, &seller});

  // Journal rows of type CUS are the customer receipts: two stations give 840 in all.
  const double received =
      total(R"(SELECT SUM("DR") FROM "Cash_Transection" WHERE "TranType" = 'CUS')");
  double expected = 0;
  for (int receipt = 0; receipt < kReceiptsPerStation; ++receipt)
    expected += 2 * (receipt % 5 + 1.5);
  EXPECT_DOUBLE_EQ(received, expected);
  EXPECT_EQ(total(R"(SELECT count(*) FROM "Sales_Main" WHERE "Save1" = 1)"), kInvoices);
  // The customer's credits are the invoices' net amounts, and its debits are what the invoices
  // were paid plus the receipts.
  EXPECT_DOUBLE_EQ(total(R"(SELECT "cr" FROM "Costumers")"),
                   total(R"(SELECT SUM("Net_Amount") FROM "Sales_Main")"));
  EXPECT_DOUBLE_EQ(total(R"(SELECT "dr" FROM "Costumers")"),
                   total(R"(SELECT SUM("Paid") FROM "Sales_Main")") + received);
  EXPECT_DOUBLE_EQ(total(R"(SELECT "cr" FROM "Costumers")"),
                   total(R"(SELECT SUM("CR") FROM "Sales_Transection")"));
  EXPECT_DOUBLE_EQ(total(R"(SELECT "dr" FROM "Costumers")"),
                   total(R"(SELECT SUM("DR") FROM "Sales_Transection")"));
  EXPECT_DOUBLE_EQ(total(R"(SELECT "netbalance" FROM "Costumers")"),
                   total(R"(SELECT "cr" - "dr" FROM "Costumers")"));
  // 2 per hundred of 840 is 16.8.
  EXPECT_DOUBLE_EQ(total(R"(SELECT "cr" FROM "Salesmane")"), received * 2 / 100);
  // Every receipt has its customer row.
  EXPECT_EQ(total(R"(SELECT count(*) FROM "Sales_Transection" WHERE "TranType" = 'CA')"),
            2 * kReceiptsPerStation);
}

// Two workstations delete the same cash row together: it is deleted once.
TEST_P(ConcurrentCashTest, TwoStationsDeletingOneRowDeleteItOnce) {
  const int customer = shop.addCustomer(QStringLiteral("Ali"), 1000);
  const int row = *shop.save(CashShop::entry(CashParty::Customer, CashDirection::Receive, customer,
                                             QStringLiteral("Ali"), 300))
                       ->journalRow;
  // Neither station deletes until both have arrived, so the two deletes start together.
  std::barrier together(2);
  std::array<bool, 2> deleted{};
  const auto deleting = [&](int index) {
    return [&, index](shell::Session& session) {
      together.arrive_and_wait();
      // Each station writes only its own element; exactly one delete may report success.
      deleted[size_t(index)] = deleteCashRow(session, row, [](const QString&) { return true; });
    };
  };
  Station first(shop.sdata().dataFolder(), deleting(0));
  Station second(shop.sdata().dataFolder(), deleting(1));
  test::runTogether({&first, &second});
  EXPECT_EQ(int(deleted[0]) + int(deleted[1]), 1);
  EXPECT_EQ(shop.count("Cash_Transection"), 0);
  EXPECT_EQ(shop.count("Sales_Transection"), 0);
  // With the receipt gone, cr and dr return to 0 and the net balance to the opening 1000, and the
  // party ledger row is gone too.
  EXPECT_EQ(shop.totals("Costumers", "Costumer_id", customer), (QVariantList{0.0, 0.0, 1000.0}));
}

// A workstation signing in rebuilds the customers' totals from their ledger while another
// receives: the totals still come out exactly the sums of the ledger.
TEST_P(ConcurrentCashTest, RebuildingTheTotalsWhileAStationReceivesLosesNothing) {
  const int customer = shop.addCustomer(QStringLiteral("Ali"));
  Station receiving(shop.sdata().dataFolder(), receiveFrom(customer));
  // Rebuilds the customer totals 120 times while the other station posts 120 receipts.
  Station rebuilding(shop.sdata().dataFolder(), [](shell::Session& session) {
    for (int rebuild = 0; rebuild < kReceiptsPerStation; ++rebuild)
      store::recomputeCustomerTotals(session.sdata());
  });
  test::runTogether({&receiving, &rebuilding});
  EXPECT_DOUBLE_EQ(total(R"(SELECT "cr" FROM "Costumers")"),
                   total(R"(SELECT SUM("CR") FROM "Sales_Transection")"));
  EXPECT_DOUBLE_EQ(total(R"(SELECT "dr" FROM "Costumers")"),
                   total(R"(SELECT SUM("DR") FROM "Sales_Transection")"));
  // One party ledger row per receipt; the rebuilds add none.
  EXPECT_EQ(total(R"(SELECT count(*) FROM "Sales_Transection")"), kReceiptsPerStation);
}

INSTANTIATE_TEST_SUITE_P(Backends, ConcurrentCashTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::accounts
