#include "inventory/inventory_count.h"
#include "tests/stock/count_shop.h"
#include "tests/support/station.h"

#include <gtest/gtest.h>

#include <atomic>
#include <barrier>

namespace veltra::stock {
namespace {

using test::Station;

constexpr int kRounds = 20;
const Confirm ok = [](const QString&) { return true; };

void openCounts(shell::Session& session) {
  installInventoryCountRules(session.sdata());
  prepareCountWindow(session.sdata());
}

void addLine(shell::Session& session, int code, double quantity) {
  store::RecordSet& lines = countLines(session.sdata());
  lines.insert();
  lines.setValue(QStringLiteral("Sub_Catatory_id"), code);
  lines.setValue(QStringLiteral("Description"), QStringLiteral("item %1").arg(code));
  lines.setValue(QStringLiteral("Qty"), quantity);
  lines.save();
}

// Runs `step` on each station in turn with the other's, leaving the steps when it fails so
// that the other does not wait for it.
Station::Work inStep(std::barrier<>& step, std::function<void(shell::Session&)> work) {
  return [&step, work = std::move(work)](shell::Session& session) {
    try {
      work(session);
    } catch (...) {
      step.arrive_and_drop();
      throw;
    }
  };
}

class ConcurrentCountTest : public testing::TestWithParam<test::Backend> {
protected:
  CountShop shop{GetParam()};
};

// Two workstations on the same open count press "Save to Stock" together, round after round:
// each count is closed once and its quantities are added once.
TEST_P(ConcurrentCountTest, TwoStationsClosingOneCountCloseItOnce) {
  shop.addStockedItem(1, 10, 0, 1);
  shop.addStockedItem(2, 20, 0, 1);
  std::barrier step(2);
  std::atomic<int> closed = 0;
  const auto station = [&](bool preparing) {
    return inStep(step, [&, preparing](shell::Session& session) {
      openCounts(session);
      for (int round = 0; round < kRounds; ++round) {
        if (preparing) {
          startCount(session.sdata());
          addLine(session, 1, 1);
          addLine(session, 2, 2);
          addLine(session, 1000 + round, 3); // a new item
        }
        step.arrive_and_wait(); // the count is ready
        if (!preparing)
          prepareCountWindow(session.sdata());
        step.arrive_and_wait(); // both close it
        closed += int(closeCount(session.sdata(), ok));
      }
    });
  };
  Station first(shop.sdata().dataFolder(), station(true));
  Station second(shop.sdata().dataFolder(), station(false));
  test::runTogether({&first, &second});

  EXPECT_EQ(closed, kRounds);
  EXPECT_EQ(shop.count(QStringLiteral("Enventorymain"), QStringLiteral(R"("save" = 1)")), kRounds);
  EXPECT_EQ(shop.quantityOf(1), 10 + kRounds);
  EXPECT_EQ(shop.quantityOf(2), 20 + 2 * kRounds);
  EXPECT_EQ(shop.counted(2), 2 * kRounds);
  EXPECT_EQ(shop.count(QStringLiteral("Stock")), 2 + kRounds);
  EXPECT_EQ(shop.number(QStringLiteral(
                R"(SELECT SUM("Qty") FROM "Stock" WHERE "Sub_Catagory_id" >= 1000)")),
            3 * kRounds);
}

// Two workstations close two counts of the same items at once, their lines in opposite
// orders, each naming the same new item: nothing is lost, no one waits forever, and the new
// item is made once.
TEST_P(ConcurrentCountTest, TwoCountsOfTheSameItemsCloseTogetherLosingNothing) {
  shop.addStockedItem(1, 10, 0, 1);
  shop.addStockedItem(2, 20, 0, 1);
  std::barrier step(2);
  const auto station = [&](std::vector<int> codes) {
    return inStep(step, [&, codes](shell::Session& session) {
      openCounts(session);
      for (int round = 0; round < kRounds; ++round) {
        startCount(session.sdata());
        // Every other round the counts share only the new item, which no row lock guards.
        for (int code : codes)
          if (code == 0 || round % 2 == 0)
            addLine(session, code == 0 ? 1000 + round : code, 1.5);
        step.arrive_and_wait(); // both close their own count
        if (!closeCount(session.sdata(), ok))
          throw std::runtime_error("an open count was not closed");
      }
    });
  };
  Station first(shop.sdata().dataFolder(), station({1, 2, 0}));
  Station second(shop.sdata().dataFolder(), station({0, 2, 1}));
  test::runTogether({&first, &second});

  EXPECT_EQ(shop.quantityOf(1), 10 + 1.5 * kRounds);
  EXPECT_EQ(shop.quantityOf(2), 20 + 1.5 * kRounds);
  EXPECT_EQ(shop.counted(1), 1.5 * kRounds);
  EXPECT_EQ(shop.count(QStringLiteral("Stock")), 2 + kRounds); // each new item once
  EXPECT_EQ(shop.number(QStringLiteral(
                R"(SELECT MIN("Qty") FROM "Stock" WHERE "Sub_Catagory_id" >= 1000)")),
            3);
}

INSTANTIATE_TEST_SUITE_P(Backends, ConcurrentCountTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::stock
