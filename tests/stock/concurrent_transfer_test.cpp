#include "inventory/transfer_booking.h"
#include "tests/stock/transfer_shop.h"
#include "tests/support/station.h"

#include <gtest/gtest.h>

#include <atomic>
#include <barrier>

namespace veltra::stock {
namespace {

using test::Station;

constexpr int kTransfersPerStation = 60;

// A station booking the transfers one after another along the route.
Station::Work book(std::vector<int> transfers, TransferRoute route) {
  return [transfers, route](shell::Session& session) {
    for (int transfer : transfers)
      if (!bookTransfer(session.sdata().markitingAdo(), transfer, route))
        throw std::runtime_error("an open transfer was not booked");
  };
}

class ConcurrentTransferTest : public testing::TestWithParam<test::Backend> {
protected:
  TransferShop shop{GetParam()};
};

// One workstation sends items from the main stock to a store while another moves the same
// items from a second store into that store, in the opposite line order; each pair of
// transfers also brings an item the store has no row for yet. Nothing is lost, the store gets
// one row per item, and neither waits on the other forever.
TEST_P(ConcurrentTransferTest, TransfersOfTheSameItemsInDifferentOrdersLoseNothing) {
  const int van = shop.addStore(QStringLiteral("Van"));
  const int upstairs = shop.addStore(QStringLiteral("Upstairs"));
  std::vector<int> fromMain, fromUpstairs;
  for (int i = 0; i < kTransfersPerStation; ++i) {
    const int fresh = 100 + i;
    fromMain.push_back(shop.addTransfer({{1, 1}, {2, 2}, {fresh, 1}}));
    fromUpstairs.push_back(shop.addTransfer({{fresh, 1}, {2, 3}, {1, 4}}));
  }
  for (int code = 1; code < 100 + kTransfersPerStation; code = code == 2 ? 100 : code + 1) {
    shop.addItem({.code = code, .quantity = 1000});
    shop.addStoreRow(upstairs, code, 1000);
  }
  Station first(shop.sdata().dataFolder(), book(fromMain, {TransferKind::MainToStore, 0, van}));
  Station second(shop.sdata().dataFolder(),
                 book(fromUpstairs, {TransferKind::StoreToStore, upstairs, van}));
  test::runTogether({&first, &second});

  constexpr double n = kTransfersPerStation;
  EXPECT_EQ(shop.quantityOf(1), 1000 - n);
  EXPECT_EQ(shop.quantityOf(2), 1000 - 2 * n);
  std::map<int, double> upstairsRows, vanRows;
  size_t rowsInVan = 0;
  for (const auto& [store, code, quantity] : shop.storeRows()) {
    (store == van ? vanRows : upstairsRows)[code] += quantity;
    rowsInVan += store == van;
  }
  EXPECT_EQ(rowsInVan, vanRows.size()); // one row per item
  EXPECT_EQ(upstairsRows.at(1), 1000 - 4 * n);
  EXPECT_EQ(upstairsRows.at(2), 1000 - 3 * n);
  EXPECT_EQ(vanRows.at(1), 5 * n);
  EXPECT_EQ(vanRows.at(2), 5 * n);
  for (int i = 0; i < kTransfersPerStation; ++i) {
    EXPECT_EQ(shop.quantityOf(100 + i), 999);
    EXPECT_EQ(upstairsRows.at(100 + i), 999);
    EXPECT_EQ(vanRows.at(100 + i), 2);
  }
}

// Two workstations press "Save" on one transfer together: it is booked once.
TEST_P(ConcurrentTransferTest, TwoStationsBookingOneTransferBookItOnce) {
  const int van = shop.addStore(QStringLiteral("Van"));
  shop.addItem({.code = 1, .quantity = 10});
  const int transfer = shop.addTransfer({{1, 4}});
  std::barrier together(2);
  std::atomic<int> booked = 0;
  const auto press = [&](shell::Session& session) {
    together.arrive_and_wait();
    if (bookTransfer(session.sdata().markitingAdo(), transfer, {TransferKind::MainToStore, 0, van}))
      ++booked;
  };
  Station first(shop.sdata().dataFolder(), press);
  Station second(shop.sdata().dataFolder(), press);
  test::runTogether({&first, &second});
  EXPECT_EQ(booked, 1);
  EXPECT_EQ(shop.quantityOf(1), 6);
  EXPECT_EQ(shop.storeRows(), (std::vector<TransferShop::StoreRow>{{van, 1, 4}}));
}

INSTANTIATE_TEST_SUITE_P(Backends, ConcurrentTransferTest,
                         testing::ValuesIn(test::nativeBackends()), test::backendTestName);

} // namespace
} // namespace veltra::stock
