// A grid over the 100,000 items of the generated shop when the record set moves far from the
// rows the grid shows: what it takes the grid to show the record set's current row, and how
// many rows it then holds. Run one at a time to read each one's peak memory.
#include "generated_database.h"

#include "store/data_module.h"
#include "widgets/record_set_model.h"

#include <benchmark/benchmark.h>

namespace {

using veltra::bench::GeneratedDatabase;
using veltra::bench::generatedShop;
using veltra::store::RecordSet;
using veltra::ui::RecordSetModel;

// The columns of the sales screen's item list.
RecordSetModel itemGrid(RecordSet& items) {
  return {items,
          {{QStringLiteral("Sub_Catagory_id"), QStringLiteral("Item Code")},
           {QStringLiteral("Arabic_Name"), QStringLiteral("Item Name")},
           {QStringLiteral("Qty"), QStringLiteral("Qty")},
           {QStringLiteral("Unit_Prince"), QStringLiteral("CPrice")},
           {QStringLiteral("Sales_Price"), QStringLiteral("Sales Price")},
           {QStringLiteral("wholesaleprice"), QStringLiteral("WS Price")},
           {QStringLiteral("location"), QStringLiteral("Location")},
           {QStringLiteral("color"), QStringLiteral("Color")}}};
}

RecordSet& openItems() {
  RecordSet& items = generatedShop().items();
  items.setFilter(QString());
  items.setSort(QString());
  items.open();
  return items;
}

// Each round starts from the first row, as a freshly opened grid does, then moves the record
// set and asks the grid for its row, as bindToRecordSet does.
template <typename Move> void showCurrentRow(benchmark::State& state, Move move) {
  RecordSet& items = openItems();
  RecordSetModel grid = itemGrid(items);
  std::uint64_t n = 0;
  for (auto _ : state) {
    items.first();
    move(items, ++n);
    if (grid.currentRow() < 0)
      state.SkipWithError("the grid does not show the current row");
  }
  state.counters["rowsHeld"] = double(grid.rowCount());
}

void lastItem(benchmark::State& state) {
  showCurrentRow(state, [](RecordSet& items, std::uint64_t) { items.last(); });
}
BENCHMARK(lastItem)->Name("Grid/LastItem")->Unit(benchmark::kMillisecond);

void locateItemNearTheEnd(benchmark::State& state) {
  const int itemCount = GeneratedDatabase::instance().counts().items;
  showCurrentRow(state, [itemCount](RecordSet& items, std::uint64_t n) {
    items.locate(QStringLiteral("Sub_Catagory_id"), itemCount - int(n % 1000));
  });
}
BENCHMARK(locateItemNearTheEnd)->Name("Grid/LocateItemNearTheEnd")->Unit(benchmark::kMillisecond);

// The page the grid reads above its rows as the user scrolls up from the last item, some
// pages at a time before starting again from the last item.
void pageAboveTheLastItem(benchmark::State& state) {
  constexpr int kPagesPerScroll = 10;
  RecordSet& items = openItems();
  RecordSetModel grid = itemGrid(items);
  int pages = kPagesPerScroll;
  for (auto _ : state) {
    if (++pages > kPagesPerScroll) {
      pages = 1;
      state.PauseTiming();
      items.first();
      items.last();
      grid.currentRow();
      state.ResumeTiming();
    }
    if (grid.fetchBefore() == 0)
      state.SkipWithError("no rows above the window");
  }
}
BENCHMARK(pageAboveTheLastItem)->Name("Grid/PageAboveTheLastItem")->Unit(benchmark::kMillisecond);

} // namespace
