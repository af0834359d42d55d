// Opening data folders and writing rows on the embedded database.
#include "session/first_user.h"
#include "store/data_module.h"
#include "store/transaction.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using veltra::store::DataModule;

void openDataFolder(DataModule& sdata) {
  sdata.openCompanyDatabase();
  veltra::shell::openMainDatabase(sdata);
}

// A new shop: both databases, every table, the settings row and the first user.
void createDataFolder(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    QTemporaryDir folder;
    state.ResumeTiming();
    DataModule sdata(folder.path());
    openDataFolder(sdata);
  }
}
BENCHMARK(createDataFolder)->Name("Store/CreateDataFolder")->Unit(benchmark::kMillisecond);

// Every later start of the program.
void openExistingDataFolder(benchmark::State& state) {
  QTemporaryDir folder;
  {
    DataModule sdata(folder.path());
    openDataFolder(sdata);
  }
  for (auto _ : state) {
    DataModule sdata(folder.path());
    openDataFolder(sdata);
  }
}
BENCHMARK(openExistingDataFolder)
    ->Name("Store/OpenExistingDataFolder")
    ->Unit(benchmark::kMillisecond);

// Item rows written one statement each inside one transaction.
void insertItems(benchmark::State& state) {
  QTemporaryDir folder;
  DataModule sdata(folder.path());
  openDataFolder(sdata);
  veltra::store::Connection& main = sdata.markitingAdo();
  int code = 0;
  for (auto _ : state) {
    veltra::store::Transaction transaction(main);
    for (int i = 0; i < state.range(0); ++i, ++code)
      main.execute(
          QStringLiteral(R"(INSERT INTO "Stock" ("Sub_Catagory_id", "Arabic_Name", "Qty") )"
                         R"(VALUES (:code, :name, 0))"),
          {{QStringLiteral("code"), code},
           {QStringLiteral("name"), QStringLiteral("Item %1").arg(code)}});
    transaction.commit();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(insertItems)->Name("Store/InsertItems")->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
