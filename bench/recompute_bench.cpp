// The maintenance rebuilds and the check on a copy of the generated shop, each beside the bare
// grouped read it cannot do without.
#include "bench/generated_database.h"

#include "accounts/party_totals.h"
#include "maintenance/totals_check.h"
#include "stock/item_quantity_totals.h"
#include "store/data_module.h"

#include <benchmark/benchmark.h>

namespace {

using veltra::store::DataModule;

void customerTotals(benchmark::State& state) {
  const std::unique_ptr<DataModule> sdata = veltra::bench::openWritableCopy();
  for (auto _ : state)
    veltra::store::recomputeCustomerTotals(*sdata);
}
BENCHMARK(customerTotals)->Name("Recompute/CustomerTotals")->Unit(benchmark::kMillisecond);

void bareCustomerSums(benchmark::State& state) {
  DataModule& sdata = veltra::bench::generatedShop();
  for (auto _ : state)
    benchmark::DoNotOptimize(
        sdata.markitingAdo()
            .query(QStringLiteral(R"(SELECT +"Costumer_id", SUM("CR"), SUM("DR") )"
                                  R"(FROM "Sales_Transection" GROUP BY +"Costumer_id")"))
            .rowCount());
}
BENCHMARK(bareCustomerSums)->Name("Recompute/BareSql/CustomerSums")->Unit(benchmark::kMillisecond);

void itemQuantities(benchmark::State& state) {
  const std::unique_ptr<DataModule> sdata = veltra::bench::openWritableCopy();
  for (auto _ : state)
    veltra::store::recomputeItemQuantities(*sdata);
}
BENCHMARK(itemQuantities)->Name("Recompute/ItemQuantities")->Unit(benchmark::kMillisecond);

// The server form's read: every line table summed by item, whatever its header's state. The
// unary plus makes SQLite scan and sort rather than follow the item index through the lines
// in random order, as the customer sums do.
void bareItemSums(benchmark::State& state) {
  DataModule& sdata = veltra::bench::generatedShop();
  for (auto _ : state)
    for (const char* table : {"Enventorydetails", "Sales_Detial", "Purchase_Detial",
                              "Sales_Detial_Return", "Purchase_Detial_Return"}) {
      const char* code =
          QByteArrayView(table) == "Enventorydetails" ? "Sub_Catatory_id" : "Sub_Catagory_id";
      benchmark::DoNotOptimize(
          sdata.markitingAdo()
              .query(QStringLiteral(R"(SELECT +"%1", SUM("Qty") FROM "%2" GROUP BY +"%1")")
                         .arg(QLatin1String(code), QLatin1String(table)))
              .rowCount());
    }
}
BENCHMARK(bareItemSums)->Name("Recompute/BareSql/ItemSums")->Unit(benchmark::kMillisecond);

void wholeCheck(benchmark::State& state) {
  DataModule& sdata = veltra::bench::generatedShop();
  for (auto _ : state)
    benchmark::DoNotOptimize(veltra::store::checkTotals(sdata).size());
}
BENCHMARK(wholeCheck)->Name("Recompute/Check")->Unit(benchmark::kMillisecond);

} // namespace
