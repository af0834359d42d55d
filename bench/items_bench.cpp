// Searching the item list as the user types in the "All Items" boxes: each keystroke sets the
// filter on the shared item record set and the grid shows the page it holds, on a shop of
// 100,000 items. The answer is wanted within 50 ms.
#include "generated_database.h"

#include "stock/item_filters.h"
#include "store/data_module.h"

#include <benchmark/benchmark.h>

namespace {

using veltra::bench::GeneratedDatabase;
using veltra::bench::generatedShop;
using veltra::store::DataModule;
using veltra::store::RecordSet;

constexpr int kGridPage = 200; // what the grid reads after a reset

RecordSet& openItems() {
  RecordSet& items = generatedShop().items();
  items.setFilter(QString());
  items.open();
  return items;
}

// One keystroke: the filter the box gives, then the rows the grid shows.
template <typename Filter>
void typeInto(benchmark::State& state, const QStringList& keystrokes, Filter filter) {
  RecordSet& items = openItems();
  qsizetype next = 0;
  double shown = 0;
  for (auto _ : state) {
    filter(items, keystrokes[next++ % keystrokes.size()]);
    // The grid starts from the page the record set holds and reads on only as it scrolls.
    const std::optional<RecordSet::HeldRows> held = items.rowsHeldFromStart();
    shown += double(held ? held->rows.size() : items.gridRows(nullptr, 0, kGridPage).size());
  }
  state.counters["rowsShown"] = shown / double(state.iterations());
  items.setFilter(QString());
}

// A name typed letter by letter, ending with letters no item name holds, which is the
// slowest case: the whole table is read to find no row.
const QStringList kNameKeystrokes = {QStringLiteral("b"),     QStringLiteral("ba"),
                                     QStringLiteral("bak"),   QStringLiteral("baku"),
                                     QStringLiteral("bakuz"), QStringLiteral("bakuzq")};

void nameBox(benchmark::State& state) {
  typeInto(state, kNameKeystrokes, [](RecordSet& items, const QString& text) {
    veltra::stock::filterItemsByName(items, text);
  });
}
BENCHMARK(nameBox)->Name("Items/NameBoxKeystroke")->Unit(benchmark::kMillisecond);

void nameBoxNoMatch(benchmark::State& state) {
  typeInto(state, {QStringLiteral("qqq")}, [](RecordSet& items, const QString& text) {
    veltra::stock::filterItemsByName(items, text);
  });
}
BENCHMARK(nameBoxNoMatch)->Name("Items/NameBoxNoMatch")->Unit(benchmark::kMillisecond);

void codeBox(benchmark::State& state) {
  typeInto(
      state,
      {QStringLiteral("8"), QStringLiteral("87"), QStringLiteral("876"), QStringLiteral("8765"),
       QStringLiteral("87654")},
      [](RecordSet& items, const QString& text) { veltra::stock::filterItemsByCode(items, text); });
}
BENCHMARK(codeBox)->Name("Items/CodeBoxKeystroke")->Unit(benchmark::kMillisecond);

void advanceFilter(benchmark::State& state) {
  typeInto(state, {QStringLiteral("ba ro"), QStringLiteral("ro  ba"), QStringLiteral("ka mi lu")},
           [](RecordSet& items, const QString& text) {
             veltra::stock::filterItemsByWords(items, text);
           });
}
BENCHMARK(advanceFilter)->Name("Items/AdvanceFilter")->Unit(benchmark::kMillisecond);

// "Total" over a name filter: summed by the database, not by walking the rows.
void totals(benchmark::State& state) {
  RecordSet& items = openItems();
  veltra::stock::filterItemsByName(items, QStringLiteral("ba"));
  for (auto _ : state)
    benchmark::DoNotOptimize(
        veltra::stock::itemTotals(generatedShop().markitingAdo(), items, items.filter()).value);
  items.setFilter(QString());
}
BENCHMARK(totals)->Name("Items/TotalsOfAFilter")->Unit(benchmark::kMillisecond);

} // namespace
