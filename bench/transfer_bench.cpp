// Booking transfers ("Transfers/"): a transfer of N lines from the main stock to a store and
// from one store to another, on a new SQLite shop of 10,000 items that the first store holds
// and the second holds half of; each line an item of its own, so that the second store gets
// new rows for the rest.
#include "inventory/transfer_booking.h"
#include "session/first_user.h"
#include "store/data_module.h"
#include "store/transaction.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using veltra::stock::TransferKind;
using veltra::store::Connection;

constexpr int kItems = 10'000;

void fillShop(Connection& main) {
  veltra::store::Transaction transaction(main);
  main.execute(QStringLiteral(R"(INSERT INTO "Branch" ("name") VALUES ('A'), ('B'))"));
  for (int code = 1; code <= kItems; ++code) {
    const veltra::store::SqlParameters item{{QStringLiteral("c"), code}};
    main.execute(QStringLiteral(R"(INSERT INTO "Stock" ("Sub_Catagory_id", "Arabic_Name", "Qty", )"
                                R"("Barcode") VALUES (:c, 'item', 1000000, 'b'))"),
                 item);
    main.execute(QStringLiteral(R"(INSERT INTO "Branch_stock" ("branchid", "Sub_Catagory_id", )"
                                R"("Qty") VALUES (1, :c, 1000000))"),
                 item);
    if (code % 2 == 0)
      main.execute(QStringLiteral(R"(INSERT INTO "Branch_stock" ("branchid", "Sub_Catagory_id", )"
                                  R"("Qty") VALUES (2, :c, 0))"),
                   item);
  }
  transaction.commit();
}

// An open transfer of `lines` items from `first` on.
int addTransfer(Connection& main, int first, int lines) {
  veltra::store::Transaction transaction(main);
  const int transfer =
      main.scalar(QStringLiteral(R"(INSERT INTO "Transfer_Main" ("Save1") VALUES (0) )"
                                 R"(RETURNING "Transfer_Main_Id")"))
          .toInt();
  for (int i = 0; i < lines; ++i)
    main.execute(
        QStringLiteral(R"(INSERT INTO "Transfer_Details" ("Transfer_Main_Id", )"
                       R"("Sub_Catagory_id", "Qty") VALUES (:t, :c, 1))"),
        {{QStringLiteral("t"), transfer}, {QStringLiteral("c"), (first + i) % kItems + 1}});
  transaction.commit();
  return transfer;
}

void bookTransfers(benchmark::State& state, TransferKind kind) {
  QTemporaryDir folder;
  veltra::store::DataModule sdata(folder.path());
  sdata.openCompanyDatabase();
  veltra::shell::openMainDatabase(sdata);
  Connection& main = sdata.markitingAdo();
  fillShop(main);
  const int lines = int(state.range(0));
  int first = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const int transfer = addTransfer(main, first, lines);
    first += lines;
    state.ResumeTiming();
    veltra::stock::bookTransfer(main, transfer,
                                {kind, kind == TransferKind::MainToStore ? 0 : 1, 2});
  }
}

} // namespace

BENCHMARK_CAPTURE(bookTransfers, mainToStore, TransferKind::MainToStore)
    ->Name("Transfers/MainToStore")
    ->Arg(500)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(bookTransfers, storeToStore, TransferKind::StoreToStore)
    ->Name("Transfers/StoreToStore")
    ->Arg(500)
    ->Unit(benchmark::kMillisecond);
