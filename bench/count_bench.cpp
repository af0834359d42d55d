// Closing an inventory count of 5,000 lines into stock ("Counts/"): "Save to Stock" as the
// window runs it, beside the same changes written as bare set statements in one transaction
// (the ratio of the means is printed as "toBare", each median as "median_ms"), on a copy of
// the generated shop (SQLite, full durability). The closing is wanted within 1 s.
#include "generated_database.h"

#include "inventory/inventory_count.h"
#include "inventory/inventory_count_record_sets.h"
#include "session/first_user.h"
#include "stock/item_rules.h"
#include "store/data_module.h"
#include "store/transaction.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <numeric>

namespace {

using veltra::bench::GeneratedDatabase;
using veltra::store::Connection;

constexpr int kLines = 5000;
constexpr int kNewItems = 50; // lines naming items no one has: the closing creates them

// A copy of the generated shop that the closings may change.
struct CountingShop {
  QTemporaryDir folder;
  std::unique_ptr<veltra::store::DataModule> sdata;

  CountingShop() {
    for (const QString& file : {QStringLiteral("Company.db"), QStringLiteral("Zizurariz2.db")})
      QFile::copy(QDir(GeneratedDatabase::instance().dataFolder()).filePath(file),
                  QDir(folder.path()).filePath(file));
    sdata = std::make_unique<veltra::store::DataModule>(folder.path());
    sdata->openCompanyDatabase();
    veltra::shell::openMainDatabase(*sdata);
    veltra::stock::installItemRules(*sdata);
    veltra::stock::installInventoryCountRules(*sdata);
    veltra::stock::prepareCountWindow(*sdata);
  }
  Connection& main() { return sdata->markitingAdo(); }

  // A new open count, current in the window's record sets, of kLines lines: items spread
  // over the shop, some twice, and kNewItems codes no item has.
  int newCount(std::uint64_t n) {
    veltra::stock::startCount(*sdata);
    const QVariant count = veltra::stock::countHeaders(*sdata).value(u"Enverntoryid");
    const GeneratedDatabase& shop = GeneratedDatabase::instance();
    veltra::store::Transaction transaction(main());
    for (int line = 0; line < kLines; ++line) {
      const bool isNew = line < kNewItems;
      main().execute(
          QStringLiteral(
              R"(INSERT INTO "Enventorydetails" ("Enventorymain", "Sub_Catatory_id", "Description", )"
              R"("Qty", "Cost_Price", "Sales_Price", "wholesalepeice", "location") )"
              R"(VALUES (:m, :c, 'counted', :q, 6, 10, 9, 'A-1'))"),
          {{QStringLiteral("m"), count},
           {QStringLiteral("c"), isNew ? 10'000'000 + int(n) * kNewItems + line
                                       : shop.itemCode(n * kLines + std::uint64_t(line % 4900))},
           {QStringLiteral("q"), 1 + line % 5}});
    }
    transaction.commit();
    veltra::stock::countLines(*sdata).reopen();
    return count.toInt();
  }
};

CountingShop& countingShop() {
  static std::unique_ptr<CountingShop> shop;
  if (!shop) {
    shop = std::make_unique<CountingShop>();
    veltra::bench::atBenchmarksEnd([] { shop.reset(); });
  }
  return *shop;
}

double& bareMean() {
  static double milliseconds = 0;
  return milliseconds;
}

// Times `close` on a new count each iteration, with its median and statement count.
void measure(benchmark::State& state, std::uint64_t firstNumber,
             const std::function<bool(CountingShop&, int)>& close, bool bare) {
  CountingShop& shop = countingShop();
  std::uint64_t n = firstNumber;
  std::vector<qint64> each;
  qint64 statements = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const int count = shop.newCount(++n);
    const qint64 before = shop.main().statementCount();
    state.ResumeTiming();
    QElapsedTimer timer;
    timer.start();
    if (!close(shop, count))
      state.SkipWithError("the count was not closed");
    each.push_back(timer.nsecsElapsed());
    statements = shop.main().statementCount() - before;
  }
  if (each.empty())
    return;
  const double mean =
      double(std::accumulate(each.begin(), each.end(), qint64(0))) / 1e6 / double(each.size());
  std::nth_element(each.begin(), each.begin() + std::ptrdiff_t(each.size() / 2), each.end());
  state.counters["median_ms"] = double(each[each.size() / 2]) / 1e6;
  state.counters["statements"] = double(statements);
  if (bare)
    bareMean() = mean;
  else if (bareMean() > 0)
    state.counters["toBare"] = mean / bareMean();
}

// The closing's changes as bare statements: the header, the new items, the grouped update.
bool bareClosing(CountingShop& shop, int count) {
  Connection& main = shop.main();
  const veltra::store::SqlParameters byCount{{QStringLiteral("m"), count}};
  veltra::store::Transaction transaction(main);
  main.execute(
      QStringLiteral(
          R"(UPDATE "Enventorymain" SET "save" = 1 WHERE "Enverntoryid" = :m AND "save" = 0)"),
      byCount);
  main.execute(
      QStringLiteral(
          R"(INSERT INTO "Stock" ("Sub_Catagory_id", "Arabic_Name", "Qty", "Qty_Enventory") )"
          R"(SELECT "Sub_Catatory_id", MIN("Description"), 0, 0 FROM "Enventorydetails" d WHERE "Enventorymain" = :m )"
          R"(AND NOT EXISTS (SELECT 1 FROM "Stock" s WHERE s."Sub_Catagory_id" = d."Sub_Catatory_id") )"
          R"(GROUP BY "Sub_Catatory_id")"),
      byCount);
  main.execute(
      QStringLiteral(
          R"(UPDATE "Stock" SET "Qty" = "Qty" + c.q, "Qty_Enventory" = COALESCE("Qty_Enventory", 0) + c.q, )"
          R"("Unit_Prince" = c.k, "Sales_Price" = c.s, "wholesaleprice" = c.w, "location" = c.l )"
          R"(FROM (SELECT "Sub_Catatory_id" AS code, SUM("Qty") AS q, MAX("Cost_Price") AS k, )"
          R"(MAX("Sales_Price") AS s, MAX("wholesalepeice") AS w, MAX("location") AS l )"
          R"(FROM "Enventorydetails" WHERE "Enventorymain" = :m GROUP BY "Sub_Catatory_id") c )"
          R"(WHERE "Sub_Catagory_id" = c.code)"),
      byCount);
  transaction.commit();
  return true;
}

void bareCountWrites(benchmark::State& state) { measure(state, 0, bareClosing, true); }
BENCHMARK(bareCountWrites)
    ->Name("Counts/Sqlite/BareClosing5000Lines")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

void closeCount(benchmark::State& state) {
  measure(
      state, 100,
      [](CountingShop& shop, int) {
        return veltra::stock::closeCount(*shop.sdata, [](const QString&) { return true; });
      },
      false);
}
BENCHMARK(closeCount)
    ->Name("Counts/Sqlite/SaveToStock5000Lines")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

} // namespace
