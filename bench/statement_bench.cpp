// Statements on the generated shop's 200,000 ledger rows, each beside its bare SQL (the
// query alone, every value read) run first: the ratio of the means is printed as "toBare".
//   Statements/CustomerStatementToPdf  one customer's 10,000 rows, balances, laid out, PDF
//   Statements/AllCustomersTotals      "Transaction  - Total" of every customer, laid out
//   Statements/DayBookMonth            every section of a month filled, read and laid out
// The shop is a copy of the generated one whose first customer holds every 20th ledger row.
#include "accounts/day_book.h"
#include "accounts/statement_lists.h"
#include "accounts/statement_report.h"
#include "accounts/statement_work_table.h"
#include "bench/generated_database.h"
#include "bench/query_reading.h"
#include "reports/report_filler.h"
#include "reports/report_painter.h"
#include "session/first_user.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

using namespace veltra;
using accounts::StatementPeriod;

constexpr int kBusyCustomer = 1;
// A month of the generated history (2021 to 2023).
const StatementPeriod kMonth{QDate(2022, 6, 1), QDate(2022, 6, 30)};
// The period reaches a year past each end of the generated history, so every ledger row of the
// busy customer falls inside it.
const StatementPeriod kAllTime{QDate(2020, 1, 1), QDate(2024, 12, 31)};

// Both database files are copied into a temporary folder, so the reassignment of ledger rows below
// never touches the generated shop that other benchmarks read. `sdata` is declared after `folder`,
// so it is destroyed first, before the folder and its files are removed.
struct StatementShop {
  QTemporaryDir folder;
  std::unique_ptr<store::DataModule> sdata;

  StatementShop() {
    for (const QString& file : {QStringLiteral("Company.db"), QStringLiteral("Zizurariz2.db")})
      QFile::copy(QDir(bench::GeneratedDatabase::instance().dataFolder()).filePath(file),
                  QDir(folder.path()).filePath(file));
    sdata = std::make_unique<store::DataModule>(folder.path());
    sdata->openCompanyDatabase();
    veltra::shell::openMainDatabase(*sdata);
    // Every ledger row whose Lineno is a multiple of 20 moves to the busy customer, which gives
    // one statement thousands of rows to read and lay out.
    sdata->markitingAdo().execute(
        QStringLiteral(
            R"(UPDATE "Sales_Transection" SET "Costumer_id" = :busy WHERE "Lineno" % 20 = 0)"),
        {{QStringLiteral("busy"), kBusyCustomer}});
  }
};

// The shop is built on the first call and deleted by the callback handed to atBenchmarksEnd, not
// at static destruction.
StatementShop& shop() {
  static StatementShop* made = [] {
    auto* created = new StatementShop;
    bench::atBenchmarksEnd([created] { delete created; });
    return created;
  }();
  return *made;
}

// Keyed by the name a bare benchmark shares with its statement: measureBare stores the mean and
// measure reads it. Each bare benchmark is registered before its statement, so its mean is already
// stored when the statement runs.
std::map<QString, double>& bareMeans() {
  static std::map<QString, double> means;
  return means;
}

// Times each run of `work` (which returns the rows it read) and prints the rows; the mean in
// milliseconds.
double timeRuns(benchmark::State& state, const std::function<int()>& work) {
  // Building the shop (file copies and the UPDATE) happens here, outside every timed run.
  shop();
  QElapsedTimer timer;
  qint64 nanoseconds = 0;
  int rows = 0;
  for (auto _ : state) {
    timer.start();
    rows = work();
    // Only `work` is timed. For example, 3 iterations totalling 45,000,000 ns give a mean of 15
    // ms.
    nanoseconds += timer.nsecsElapsed();
  }
  state.counters["rows"] = rows;
  // With no iterations the mean is 0 rather than a division by zero.
  return state.iterations() == 0 ? 0 : double(nanoseconds) / 1e6 / double(state.iterations());
}

// The query alone, its values bound as the statements bind them, every value read.
void measureBare(benchmark::State& state, const QString& name, const QString& sql,
                 const store::SqlParameters& values) {
  // Preparing and binding sit inside the timed work, so each run pays for them.
  bareMeans()[name] = timeRuns(state, [&] {
    QSqlQuery query(shop().sdata->markitingAdo().database());
    query.setForwardOnly(true);
    query.prepare(sql);
    // Parameter names get a leading colon to match :party, :from and :next. QDate values are bound
    // as ISO text such as 2022-06-01; other values are bound as they are.
    for (auto it = values.begin(); it != values.end(); ++it)
      query.bindValue(u':' + it.key(), it.value().typeId() == QMetaType::QDate
                                           ? QVariant(it.value().toDate().toString(Qt::ISODate))
                                           : it.value());
    return bench::fetchAll(state, query);
  });
}

void measure(benchmark::State& state, const QString& name, const std::function<int()>& work) {
  const double mean = timeRuns(state, work);
  // toBare is set only when a positive bare mean exists. For example, a mean of 30 ms beside a
  // bare mean of 6 ms gives 5.
  if (const auto bare = bareMeans().find(name); bare != bareMeans().end() && bare->second > 0)
    state.counters["toBare"] = mean / bare->second;
}

// The period's values fill the bare query's :from and :next, and "party" selects the busy
// customer.
store::SqlParameters busyCustomerPeriod() {
  store::SqlParameters values = accounts::periodParameters(kAllTime);
  values.insert(QStringLiteral("party"), kBusyCustomer);
  return values;
}

void BM_BareCustomerRows(benchmark::State& state) {
  measureBare(state, QStringLiteral("statement"),
              QStringLiteral(
                  R"(SELECT "Date", "Description", "Refno", "DR", "CR" FROM "Sales_Transection" )"
                  R"(WHERE "Costumer_id" = :party AND "Date" >= :from AND "Date" < :next )"
                  R"(ORDER BY "Date", "Lineno")"),
              busyCustomerPeriod());
}
BENCHMARK(BM_BareCustomerRows)->Name("Statements/BareCustomerRows")->Unit(benchmark::kMillisecond);

void BM_CustomerStatementToPdf(benchmark::State& state) {
  // The PDF goes into the shop's temporary folder. It is overwritten on each run and removed along
  // with the folder.
  const QString path = QDir(shop().folder.path()).filePath(QStringLiteral("statement.pdf"));
  measure(state, QStringLiteral("statement"), [&path] {
    const accounts::StatementReport report =
        accounts::customerStatementReport(*shop().sdata, kBusyCustomer, kAllTime, false);
    reports::writePdf(reports::fillReport(report.layout, report.data), path);
    // The row count is that of the report's master data, which timeRuns reports as "rows".
    return int(report.data.master.rowCount());
  });
}
BENCHMARK(BM_CustomerStatementToPdf)
    ->Name("Statements/CustomerStatementToPdf")
    ->Unit(benchmark::kMillisecond);

// The query takes no parameters. It keeps only customers whose netbalance lies outside ±0.99, so
// 0.50 is left out and 1.00 is kept.
void BM_BareCustomerTotals(benchmark::State& state) {
  measureBare(
      state, QStringLiteral("totals"),
      QStringLiteral(
          R"(SELECT c."Costumer_id", c."Costumer_name", c."Start_balance_dr", c."Start_balance_cr", )"
          R"(c."dr", c."cr", c."Costumer_Phone", l."LastPayment", l."LastInvoice" FROM "Costumers" c )"
          R"(LEFT JOIN (SELECT CAST("Costumer_id" AS INTEGER) AS "Customer", MAX(CASE WHEN "DR" > 0 THEN "Date" END) AS "LastPayment", )"
          R"(MAX(CASE WHEN "TranType" = 'SI' THEN "Date" END) AS "LastInvoice" FROM "Sales_Transection" )"
          R"(GROUP BY CAST("Costumer_id" AS INTEGER)) l ON l."Customer" = c."Costumer_id" )"
          R"(WHERE c."netbalance" > .99 OR c."netbalance" < -.99 ORDER BY c."Costumer_id")"),
      {});
}
BENCHMARK(BM_BareCustomerTotals)
    ->Name("Statements/BareCustomerTotals")
    ->Unit(benchmark::kMillisecond);

void BM_AllCustomersTotals(benchmark::State& state) {
  measure(state, QStringLiteral("totals"), [] {
    const accounts::StatementReport report = accounts::customerListReport(
        *shop().sdata,
        {accounts::CustomerList::All, accounts::DateBasis::Transaction, 0, {}, kMonth},
        QDate(2024, 1, 1));
    benchmark::DoNotOptimize(reports::fillReport(report.layout, report.data).pageCount());
    return int(report.data.master.rowCount());
  });
}
BENCHMARK(BM_AllCustomersTotals)
    ->Name("Statements/AllCustomersTotals")
    ->Unit(benchmark::kMillisecond);

void BM_BareDayBookMonth(benchmark::State& state) {
  measureBare(
      state, QStringLiteral("dayBook"),
      QStringLiteral(R"(SELECT "Date", "Costumer_Name", "Sales_Main_Id", "Paid", "outstanding" )"
                     R"(FROM "Sales_Main" WHERE "Date" >= :from AND "Date" < :next )"
                     R"(ORDER BY "Date", "Sales_Main_Id")"),
      accounts::periodParameters(kMonth));
}
BENCHMARK(BM_BareDayBookMonth)->Name("Statements/BareDayBookMonth")->Unit(benchmark::kMillisecond);

void BM_DayBookMonth(benchmark::State& state) {
  using accounts::DayBookSection;
  measure(state, QStringLiteral("dayBook"), [] {
    store::DataModule& sdata = *shop().sdata;
    // All six sections are filled first, and their row count is what timeRuns reports. The day
    // book report is then built from the filled data and laid out.
    const int rows = accounts::fillDayBook(
        sdata.markitingAdo(), kMonth,
        {DayBookSection::Purchase, DayBookSection::PurchaseReturn, DayBookSection::Sales,
         DayBookSection::SalesReturn, DayBookSection::Cash, DayBookSection::Expenses});
    const accounts::StatementReport report = accounts::dayBookReport(sdata, kMonth, false);
    benchmark::DoNotOptimize(reports::fillReport(report.layout, report.data).pageCount());
    return rows;
  });
}
BENCHMARK(BM_DayBookMonth)->Name("Statements/DayBookMonth")->Unit(benchmark::kMillisecond);

} // namespace
