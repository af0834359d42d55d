// The sales screen's two hot paths on a shop of 100,000 items: a keystroke in the name box
// (the filter's one fetch, whose rows the list then shows as the grid does; wanted within
// 50 ms) and a scanned barcode added as a line (wanted within 30 ms), through the same
// operations the window calls.
#include "generated_database.h"

#include "accounts/party_ledger.h"
#include "sales/invoice_entry.h"
#include "sales/item_search.h"
#include "sales/sales_rules.h"
#include "session/first_user.h"
#include "session/session.h"
#include "stock/item_rules.h"
#include "store/data_module.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using veltra::bench::GeneratedDatabase;
using veltra::store::DataModule;
using veltra::store::RecordSet;

// A new invoice starts, with timing paused, whenever n reaches a multiple of this. At n = 40 the
// first invoice has taken 39 lines, and each later one takes 40, so no invoice keeps growing.
constexpr int kLinesPerInvoice = 40;

DataModule& readOnlyShop() {
  // Built on first call and kept for the whole process, it opens the generated folder in place.
  // The read-only benchmarks share it, while WritableShop works on a copy.
  static DataModule* sdata = [] {
    auto* module = new DataModule(GeneratedDatabase::instance().dataFolder());
    module->openCompanyDatabase();
    veltra::shell::openMainDatabase(*module);
    return module;
  }();
  return *sdata;
}

void nameBoxKeystroke(benchmark::State& state) {
  // One keystroke is applied per iteration, cycling through these texts in order.
  const QStringList keystrokes = {QStringLiteral("b"),    QStringLiteral("ba"),
                                  QStringLiteral("bak"),  QStringLiteral("bak'"),
                                  QStringLiteral("baku"), QStringLiteral("bakuzq")};
  RecordSet& items = readOnlyShop().items();
  items.setFilter(QString());
  items.open();
  qsizetype next = 0;
  for (auto _ : state) {
    // The category Arg, 0 or 1, becomes the filter's second argument, so both settings are timed
    // separately.
    items.setFilter(veltra::sales::itemSearchFilter(keystrokes[next++ % keystrokes.size()],
                                                    state.range(0) != 0, 7));
    // An empty optional counts as no rows shown.
    const std::optional<RecordSet::HeldRows> shown = items.rowsHeldFromStart();
    benchmark::DoNotOptimize(shown ? shown->rows.size() : 0);
  }
  items.setFilter(QString());
}
BENCHMARK(nameBoxKeystroke)
    ->Name("SalesScreen/NameBoxKeystroke")
    ->ArgName("category")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// A signed-in shop on a copy of the generated database: adding lines writes.
struct WritableShop {
  // Declared first so it is destroyed last, after session and sdata, which were opened on the
  // files it holds.
  QTemporaryDir folder;
  std::unique_ptr<DataModule> sdata;
  std::unique_ptr<veltra::shell::Session> session;

  WritableShop() {
    const QDir source(GeneratedDatabase::instance().dataFolder());
    // Every file of the generated folder is copied in, so lines added here write to the copy only.
    for (const QString& file : source.entryList(QDir::Files))
      QFile::copy(source.filePath(file), QDir(folder.path()).filePath(file));
    sdata = std::make_unique<DataModule>(folder.path());
    sdata->openCompanyDatabase();
    veltra::shell::openMainDatabase(*sdata);
    session = std::make_unique<veltra::shell::Session>(*sdata);
    session->users().open();
    // Signs in as the user on whatever row the users record set holds right after open; the
    // balance, item and sales rules are installed after that.
    session->signedIn(QStringLiteral("Veltra Admin"), session->users().integer(u"User_Id"), 0);
    veltra::accounts::installBalanceRules(*sdata);
    veltra::stock::installItemRules(*sdata);
    veltra::sales::installSalesRules(*session);
    sdata->items().open();
  }
};

void scanBarcodeAddsLine(benchmark::State& state) {
  const GeneratedDatabase& shop = GeneratedDatabase::instance();
  WritableShop writable;
  veltra::shell::Session& session = *writable.session;
  RecordSet& items = writable.sdata->items();
  veltra::sales::startNewInvoice(session);
  std::uint64_t n = 0;
  for (auto _ : state) {
    if (++n % kLinesPerInvoice == 0) {
      state.PauseTiming();
      veltra::sales::startNewInvoice(session);
      state.ResumeTiming();
    }
    items.setFilter(veltra::sales::barcodeFilter(shop.barcode(n)));
    // isEmpty is tested first, so addItemLine runs only when the barcode filter found an item; a
    // miss either way fails the run.
    if (items.isEmpty() || veltra::sales::addItemLine(session) != veltra::sales::LineAdded::Added)
      state.SkipWithError("a generated barcode did not give a line");
  }
}
BENCHMARK(scanBarcodeAddsLine)
    ->Name("SalesScreen/ScanBarcodeAddLine")
    ->Unit(benchmark::kMillisecond);

} // namespace
