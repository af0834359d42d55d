// The record-set moves a window makes on a shop's whole history: what each costs on top of
// the bare SQL of the Sql/ benchmarks.
#include "generated_database.h"

#include "store/data_module.h"

#include <benchmark/benchmark.h>

namespace {

using veltra::bench::GeneratedDatabase;
using veltra::bench::generatedShop;
using veltra::store::DataModule;
using veltra::store::RecordSet;

// Every item benchmark starts here: the filter is cleared before opening, so a filter left by an
// earlier benchmark on the shared item record set does not narrow the rows.
RecordSet& openItems() {
  RecordSet& items = generatedShop().items();
  items.setFilter(QString());
  items.open();
  return items;
}

void openItemRecordSet(benchmark::State& state) {
  RecordSet& items = openItems();
  // Each iteration times a full close and reopen, and reading one field afterwards makes the
  // reopened set deliver a value.
  for (auto _ : state) {
    items.close();
    items.open();
    benchmark::DoNotOptimize(items.value(u"Arabic_Name"));
  }
}
BENCHMARK(openItemRecordSet)->Name("RecordSet/OpenItems")->Unit(benchmark::kMillisecond);

void filterItemsByCode(benchmark::State& state) {
  const GeneratedDatabase& shop = GeneratedDatabase::instance();
  RecordSet& items = openItems();
  std::uint64_t n = 0;
  for (auto _ : state) {
    // n advances before use, so iterations filter on the codes of generated items 1, 2, 3 and on,
    // each a different filter.
    items.setFilter(QStringLiteral("Sub_Catagory_id = %1").arg(shop.itemCode(++n)));
    benchmark::DoNotOptimize(items.value(u"Arabic_Name"));
  }
  // Clearing the filter after the loop hands the item record set back unfiltered to whatever uses
  // it next.
  items.setFilter(QString());
}
BENCHMARK(filterItemsByCode)->Name("RecordSet/FilterItemsByCode")->Unit(benchmark::kMillisecond);

void locateItemByBarcode(benchmark::State& state) {
  const GeneratedDatabase& shop = GeneratedDatabase::instance();
  RecordSet& items = openItems();
  std::uint64_t n = 0;
  for (auto _ : state) {
    // A barcode the generator produced but locate cannot find marks the run as failed.
    if (!items.locate(QStringLiteral("Barcode"), shop.barcode(++n)))
      state.SkipWithError("a generated barcode was not found");
  }
}
BENCHMARK(locateItemByBarcode)
    ->Name("RecordSet/LocateItemByBarcode")
    ->Unit(benchmark::kMillisecond);

void moveToInvoiceAndReadLines(benchmark::State& state) {
  const GeneratedDatabase& shop = GeneratedDatabase::instance();
  RecordSet& headers = generatedShop().recordSet(QStringLiteral("Sales_Main"));
  RecordSet& lines = generatedShop().recordSet(QStringLiteral("Sales_Detial"));
  headers.open();
  lines.open();
  std::uint64_t n = 0;
  double quantity = 0;
  for (auto _ : state) {
    if (!headers.locate(QStringLiteral("Sales_Main_Id"), shop.invoiceNumber(++n)))
      state.SkipWithError("a generated invoice was not found");
    // The lines are walked from first to end after each locate. Their Qty goes into one total
    // across all iterations, which is consumed once after the loop so the reads are kept.
    for (lines.first(); !lines.atEnd(); lines.next())
      quantity += lines.number(u"Qty");
  }
  benchmark::DoNotOptimize(quantity);
}
BENCHMARK(moveToInvoiceAndReadLines)
    ->Name("RecordSet/MoveToInvoiceAndReadLines")
    ->Unit(benchmark::kMillisecond);

void filterItemsByNameOrBarcode(benchmark::State& state) {
  RecordSet& items = openItems();
  for (auto _ : state) {
    // The same filter text is applied each iteration; the match count from the last application is
    // reported as the matches counter.
    items.setFilter(QStringLiteral("Arabic_Name like '*ab*' or [barcode] = 'ab'"));
    benchmark::DoNotOptimize(items.value(u"Arabic_Name"));
  }
  state.counters["matches"] = double(items.recordCount());
  items.setFilter(QString());
}
BENCHMARK(filterItemsByNameOrBarcode)
    ->Name("RecordSet/FilterItemsByNameOrBarcode")
    ->Unit(benchmark::kMillisecond);

void walkAllItems(benchmark::State& state) {
  RecordSet& items = openItems();
  for (auto _ : state) {
    qsizetype rows = 0;
    for (items.first(); !items.atEnd(); items.next())
      ++rows;
    state.counters["rows"] = double(rows);
  }
}
// Fixed at three iterations, each a full walk of every item; rows reports the count from the last
// walk.
BENCHMARK(walkAllItems)
    ->Name("RecordSet/WalkAllItems")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
