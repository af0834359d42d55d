// The item flow and the item search on the generated shop. "Rebuild10000Movements" rebuilds
// and fills the printed flow of an item with 10,000 movements (counts, purchases, sales and
// returns) on a copy of the shop, wanted within 200 ms; the same journal written and read
// by bare SQL runs first, and the ratio of the means is printed as "toBare". The keystroke
// benchmarks set each filter box's filter on the search list of 100,000 items and read the
// page the grid shows, wanted within 50 ms, with the bare query of the same rows beside
// them. Each prints its median as "median_ms".
#include "generated_database.h"

#include "reports/report_filler.h"
#include "session/first_user.h"
#include "stock/item_filters.h"
#include "stock/item_flow_messages.h"
#include "stock/item_flow_report.h"
#include "stock/item_search_list.h"
#include "store/data_module.h"
#include "store/transaction.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <map>

namespace {

using veltra::bench::GeneratedDatabase;
using veltra::store::Connection;
using veltra::store::RecordSet;

constexpr int kMovements = 10'000;
constexpr int kGridPage = 200; // what the grid reads after a reset

// Times what each iteration runs; prints the median and, against a bare figure, the ratio.
struct Timings {
  std::vector<qint64> each;
  template <typename F> void measure(F&& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    each.push_back(timer.nsecsElapsed());
  }
  double meanMilliseconds() const {
    if (each.empty())
      return 0;
    qint64 total = 0;
    for (const qint64 one : each)
      total += one;
    return double(total) / 1e6 / double(each.size());
  }
  void report(benchmark::State& state, const QString& bareName = {}) {
    if (each.empty())
      return;
    std::vector<qint64> sorted = each;
    std::nth_element(sorted.begin(), sorted.begin() + std::ptrdiff_t(sorted.size() / 2),
                     sorted.end());
    state.counters["median_ms"] = double(sorted[sorted.size() / 2]) / 1e6;
    if (bareName.isEmpty())
      return;
    if (const auto bare = bareMeans().find(bareName); bare != bareMeans().end() && bare->second > 0)
      state.counters["toBare"] = meanMilliseconds() / bare->second;
  }
  // The bare figures' means, by name, once they have run.
  static std::map<QString, double>& bareMeans() {
    static std::map<QString, double> means;
    return means;
  }
};

// A copy of the generated shop whose item has kMovements document lines of every kind.
struct FlowShop {
  QTemporaryDir folder;
  std::unique_ptr<veltra::store::DataModule> sdata;
  int item = 0;

  FlowShop() {
    for (const QString& file : {QStringLiteral("Company.db"), QStringLiteral("Zizurariz2.db")})
      QFile::copy(QDir(GeneratedDatabase::instance().dataFolder()).filePath(file),
                  QDir(folder.path()).filePath(file));
    sdata = std::make_unique<veltra::store::DataModule>(folder.path());
    sdata->openCompanyDatabase();
    veltra::shell::openMainDatabase(*sdata);
    item = GeneratedDatabase::instance().itemCode(7);
    addMovements();
  }

  Connection& main() { return sdata->markitingAdo(); }

  // Sales and purchases of the item up to kMovements lines in all, over two years, with a
  // few hundred counts and returns; the lines the shop already has for it count too.
  void addMovements() {
    Connection& db = main();
    veltra::store::Transaction transaction(db);
    const int existing =
        db.scalar(
              QStringLiteral(R"(SELECT count(*) FROM "Sales_Detial" WHERE "Sub_Catagory_id" = :i)"),
              {{QStringLiteral("i"), item}})
            .toInt();
    const int each = 250; // counts, sales returns and purchase returns
    const int purchases = 3000;
    const int sales = kMovements - existing - purchases - 3 * each;
    const QString days = QStringLiteral(
        R"(WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < %1) )");
    const auto run = [&db, this](const QString& sql) {
      db.execute(sql, {{QStringLiteral("i"), item}});
    };
    run(days.arg(sales) +
        QStringLiteral(
            R"(INSERT INTO "Sales_Detial" ("Sales_Main_Id", "Sub_Catagory_id", "Qty", "date", "Costumer_Name") )"
            R"(SELECT k, :i, 1, datetime('2025-01-01', '+' || (k % 700) || ' days'), 'customer ' || (k % 50) FROM n)"));
    run(days.arg(purchases) +
        QStringLiteral(
            R"(INSERT INTO "Purchase_Detial" ("Purchase_Main_ID", "Sub_Catagory_id", "Qty", "date", "Suplier_Name") )"
            R"(SELECT k, :i, 3, datetime('2025-01-01', '+' || (k % 700) || ' days'), 'supplier ' || (k % 20) FROM n)"));
    for (const auto& [header, key, party, lines, link, itemColumn] :
         {std::tuple{"Enventorymain", "Enverntoryid", "", "Enventorydetails", "Enventorymain",
                     "Sub_Catatory_id"},
          std::tuple{"Sales_Main_Return", "Sales_Main_Return_ID", "Costumer_Name",
                     "Sales_Detial_Return", "Sales_Main_Return_Id", "Sub_Catagory_id"},
          std::tuple{"Purchase_Main_Return", "Purchase_Main_Return_Id", "Suplier_Name",
                     "Purchase_Detial_Return", "Purchase_Main_Return_ID", "Sub_Catagory_id"}}) {
      const QString partyColumn =
          *party ? QStringLiteral(R"(, "%1")").arg(QLatin1String(party)) : QString();
      const QString partyValue = *party ? QStringLiteral(", 'party ' || k") : QString();
      run(days.arg(each) +
          QStringLiteral(
              R"(INSERT INTO "%1" ("%2", "Date"%3) SELECT 1000000 + k, datetime('2025-01-01', '+' || (k * 2) || ' days')%4 FROM n)")
              .arg(QLatin1String(header), QLatin1String(key), partyColumn, partyValue));
      run(days.arg(each) +
          QStringLiteral(R"(INSERT INTO "%1" ("%2", "%3", "Qty") SELECT 1000000 + k, :i, 1 FROM n)")
              .arg(QLatin1String(lines), QLatin1String(link), QLatin1String(itemColumn)));
    }
    transaction.commit();
  }
};

FlowShop& flowShop() {
  static std::unique_ptr<FlowShop> shop;
  if (!shop) {
    shop = std::make_unique<FlowShop>();
    veltra::bench::atBenchmarksEnd([] { shop.reset(); });
  }
  return *shop;
}

const QDate kFrom(2025, 7, 1);
const QDate kTo(2026, 6, 30);

// The journal written and read by hand-written statements: what the rebuild cannot beat.
void bareFlow(benchmark::State& state) {
  FlowShop& shop = flowShop();
  Connection& db = shop.main();
  const veltra::store::SqlParameters item = {{QStringLiteral("i"), shop.item}};
  const QString insert = QStringLiteral(
      R"(INSERT INTO "Catagory_Flow" ("Date1", "Catagory_id", "%1", "Description", "refno") SELECT %2 )");
  const QStringList statements = {
      insert.arg(
          QStringLiteral("In"),
          QStringLiteral(
              R"(m."Date", :i, d."Qty", 'Enventory # ' || m."Enverntoryid", m."Enverntoryid" FROM "Enventorydetails" d JOIN "Enventorymain" m ON m."Enverntoryid" = d."Enventorymain" WHERE d."Sub_Catatory_id" = :i)")),
      insert.arg(
          QStringLiteral("Out"),
          QStringLiteral(
              R"(d."date", :i, d."Qty", 'Sales: ' || d."Costumer_Name", d."Sales_Main_Id" FROM "Sales_Detial" d WHERE d."Sub_Catagory_id" = :i)")),
      insert.arg(
          QStringLiteral("In"),
          QStringLiteral(
              R"(d."date", :i, d."Qty", 'Purchase: ' || d."Suplier_Name", d."Purchase_Main_ID" FROM "Purchase_Detial" d WHERE d."Sub_Catagory_id" = :i)")),
      insert.arg(
          QStringLiteral("In"),
          QStringLiteral(
              R"(m."Date", :i, d."Qty", 'S-Return: ' || m."Costumer_Name", m."Sales_Main_Return_ID" FROM "Sales_Detial_Return" d JOIN "Sales_Main_Return" m ON m."Sales_Main_Return_ID" = d."Sales_Main_Return_Id" WHERE d."Sub_Catagory_id" = :i)")),
      insert.arg(
          QStringLiteral("Out"),
          QStringLiteral(
              R"(m."Date", :i, d."Qty", 'P-Return: ' || m."Suplier_Name", m."Purchase_Main_Return_Id" FROM "Purchase_Detial_Return" d JOIN "Purchase_Main_Return" m ON m."Purchase_Main_Return_Id" = d."Purchase_Main_Return_ID" WHERE d."Sub_Catagory_id" = :i)")),
  };
  veltra::store::SqlParameters period = item;
  period.insert(QStringLiteral("f"), kFrom.startOfDay());
  veltra::store::SqlParameters range = period;
  range.insert(QStringLiteral("t"), kTo.addDays(1).startOfDay());
  Timings timings;
  qsizetype rows = 0;
  for (auto _ : state)
    timings.measure([&] {
      veltra::store::Transaction transaction(db);
      db.execute(QStringLiteral(R"(DELETE FROM "Catagory_Flow")"));
      for (const QString& statement : statements)
        db.execute(statement, item);
      benchmark::DoNotOptimize(db.scalar(
          QStringLiteral(
              R"(SELECT SUM("In") - SUM("Out") FROM "Catagory_Flow" WHERE "Catagory_id" = :i AND "Date1" < :f)"),
          period));
      rows =
          db.query(
                QStringLiteral(
                    R"(SELECT "Date1", "Description", "refno", "In", "Out" FROM "Catagory_Flow" WHERE "Catagory_id" = :i AND "Date1" >= :f AND "Date1" < :t ORDER BY "Date1", "ID")"),
                range)
              .rowCount();
      transaction.commit();
    });
  state.counters["rowsPrinted"] = double(rows);
  timings.report(state);
  Timings::bareMeans()[QStringLiteral("flow")] = timings.meanMilliseconds();
}
BENCHMARK(bareFlow)
    ->Name("ItemFlow/Sqlite/BareRebuild10000Movements")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);

// "Print": the journal rebuilt, the period read and the report's pages filled for the preview.
void rebuildAndShow(benchmark::State& state) {
  FlowShop& shop = flowShop();
  Timings timings;
  std::size_t pages = 0;
  qsizetype movements = 0;
  for (auto _ : state)
    timings.measure([&] {
      const veltra::stock::ItemFlowReport report =
          veltra::stock::itemFlowReport(*shop.sdata, shop.item, QStringLiteral("item"), kFrom, kTo);
      pages = veltra::reports::fillReport(report.layout, report.data).pages.size();
    });
  movements =
      shop.main().scalar(QStringLiteral(R"(SELECT count(*) FROM "Catagory_Flow")")).toLongLong();
  state.counters["movements"] = double(movements);
  state.counters["pages"] = double(pages);
  timings.report(state, QStringLiteral("flow"));
}
BENCHMARK(rebuildAndShow)
    ->Name("ItemFlow/Sqlite/Rebuild10000Movements")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);

// The search list of the generated shop, opened once.
RecordSet& searchList() {
  static std::unique_ptr<RecordSet> list = [] {
    auto made = veltra::stock::makeItemSearchList(veltra::bench::generatedShop());
    made->open();
    return made;
  }();
  return *list;
}

// Each keystroke: the box's filter, then the rows the grid shows.
void typeInto(benchmark::State& state, const QStringList& keystrokes,
              const std::function<QString(const QString&)>& filterOf, const QString& bareName) {
  RecordSet& list = searchList();
  Timings timings;
  qsizetype next = 0;
  double shown = 0;
  for (auto _ : state)
    timings.measure([&] {
      list.setFilter(filterOf(keystrokes[next++ % keystrokes.size()]));
      const std::optional<RecordSet::HeldRows> held = list.rowsHeldFromStart();
      shown += double(held ? held->rows.size() : list.gridRows(nullptr, 0, kGridPage).size());
    });
  state.counters["rowsShown"] = shown / double(std::max<std::int64_t>(state.iterations(), 1));
  timings.report(state, bareName);
  list.setFilter({});
}

// The same rows by a bare query with LIKE, a page of them.
void bareKeystrokes(benchmark::State& state, const QStringList& keystrokes, const char* column,
                    const QString& bareName) {
  Connection& db = veltra::bench::generatedShop().markitingAdo();
  Timings timings;
  qsizetype next = 0;
  for (auto _ : state)
    timings.measure([&] {
      benchmark::DoNotOptimize(
          db.query(
                QStringLiteral(
                    R"(SELECT * FROM "Stock" WHERE "%1" LIKE :p ORDER BY "Sub_Catagory_id", "Lineno" LIMIT 100)")
                    .arg(QLatin1String(column)),
                {{QStringLiteral("p"),
                  QLatin1Char('%') + keystrokes[next++ % keystrokes.size()] + QLatin1Char('%')}})
              .rowCount());
    });
  timings.report(state);
  Timings::bareMeans()[bareName] = timings.meanMilliseconds();
}

// A name typed letter by letter, ending with letters no item name holds: the slowest case.
const QStringList kNameKeystrokes = {QStringLiteral("b"),     QStringLiteral("ba"),
                                     QStringLiteral("bak"),   QStringLiteral("baku"),
                                     QStringLiteral("bakuz"), QStringLiteral("bakuzq")};
const QStringList kBarcodeKeystrokes = {QStringLiteral("4"), QStringLiteral("45"),
                                        QStringLiteral("456"), QStringLiteral("4567"),
                                        QStringLiteral("45678")};

void bareName(benchmark::State& state) {
  bareKeystrokes(state, kNameKeystrokes, "Arabic_Name", QStringLiteral("name"));
}
BENCHMARK(bareName)->Name("ItemFlow/Search/BareNameKeystroke")->Unit(benchmark::kMillisecond);

void nameBox(benchmark::State& state) {
  typeInto(
      state, kNameKeystrokes,
      [](const QString& typed) { return veltra::stock::searchNameFilter(typed, false, 0); },
      QStringLiteral("name"));
}
BENCHMARK(nameBox)->Name("ItemFlow/Search/NameBoxKeystroke")->Unit(benchmark::kMillisecond);

void nameInCategory(benchmark::State& state) {
  typeInto(
      state, kNameKeystrokes,
      [](const QString& typed) { return veltra::stock::searchNameFilter(typed, true, 17); },
      QStringLiteral("name"));
}
BENCHMARK(nameInCategory)
    ->Name("ItemFlow/Search/NameInCategoryKeystroke")
    ->Unit(benchmark::kMillisecond);

void bareBarcode(benchmark::State& state) {
  bareKeystrokes(state, kBarcodeKeystrokes, "Barcode", QStringLiteral("barcode"));
}
BENCHMARK(bareBarcode)->Name("ItemFlow/Search/BareBarcodeKeystroke")->Unit(benchmark::kMillisecond);

void barcodeBox(benchmark::State& state) {
  typeInto(state, kBarcodeKeystrokes, veltra::stock::searchBarcodeFilter,
           QStringLiteral("barcode"));
}
BENCHMARK(barcodeBox)->Name("ItemFlow/Search/BarcodeBoxKeystroke")->Unit(benchmark::kMillisecond);

void quantityBox(benchmark::State& state) {
  typeInto(state, {QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("100")},
           veltra::stock::searchQuantityFilter, {});
}
BENCHMARK(quantityBox)->Name("ItemFlow/Search/QtyBoxKeystroke")->Unit(benchmark::kMillisecond);

} // namespace
