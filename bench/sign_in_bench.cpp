// Signing in on a copy of the generated shop, from Enter to the session ready (without the
// windows), beside the bare grouped read of the ledgers that the party totals rebuild needs.
#include "generated_database.h"

#include "accounts/party_totals.h"
#include "shell/sign_in.h"
#include "store/data_module.h"

#include <benchmark/benchmark.h>

namespace {

using veltra::store::DataModule;

// The first user with the empty password, as on a new shop's first start.
void signIn(benchmark::State& state) {
  const veltra::shell::SignInSteps steps{[](int) {}, [] {}, [](int, const QString&, int) {},
                                         [](bool) {}};
  for (auto _ : state) {
    state.PauseTiming();
    const std::unique_ptr<DataModule> sdata = veltra::bench::openWritableCopy();
    veltra::shell::Session session(*sdata);
    session.users().open();
    state.ResumeTiming();
    if (!veltra::shell::signIn(session, QString(), steps))
      state.SkipWithError("the first user did not sign in");
  }
}
BENCHMARK(signIn)->Name("SignIn/FirstUser")->Unit(benchmark::kMillisecond);

// The customer and supplier totals rebuilt, as sign-in does.
void partyTotals(benchmark::State& state) {
  const std::unique_ptr<DataModule> sdata = veltra::bench::openWritableCopy();
  for (auto _ : state) {
    veltra::store::recomputeSupplierTotals(*sdata);
    veltra::store::recomputeCustomerTotals(*sdata);
  }
}
BENCHMARK(partyTotals)->Name("SignIn/PartyTotals")->Unit(benchmark::kMillisecond);

// What the rebuild cannot do without: one grouped read of each ledger.
void bareLedgerSums(benchmark::State& state) {
  const std::unique_ptr<DataModule> sdata = veltra::bench::openWritableCopy();
  for (auto _ : state)
    for (
        const char* sql :
        {R"(SELECT +"Suplier_id", SUM("CR"), SUM("DR") FROM "Purchase_Transection" GROUP BY +"Suplier_id")",
         R"(SELECT +"Costumer_id", SUM("CR"), SUM("DR") FROM "Sales_Transection" GROUP BY +"Costumer_id")"})
      benchmark::DoNotOptimize(sdata->markitingAdo().query(QString::fromLatin1(sql)).rowCount());
}
BENCHMARK(bareLedgerSums)->Name("SignIn/BareSql/LedgerSums")->Unit(benchmark::kMillisecond);

} // namespace
