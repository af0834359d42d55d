// Point of sale ("Pos/"): a scan that adds a line, and one that raises a line's quantity, each
// with the header totals rule after it; posting a 30-line cash sale; each beside its bare
// writes ("toBare", "median_ms").
// Posting and reopening a 20-line credit invoice for a customer with a salesman, posting a
// 20-line purchase on account with cost averaging, and saving and deleting a customer's cash
// receipt with its salesman's commission; the invoice and the purchase against the same rows
// written as bare SQL (the ratio of the means is printed as "toBare", each median as
// "median_ms"): on a copy of the generated shop (SQLite, full durability), and on PostgreSQL
// when VELTRA_BENCH_POSTGRES_CONF names a server (a test cluster's cluster.conf: host, port,
// user, password), filled with a shop of the same size.
#include "generated_database.h"

#include "accounts/party_ledger.h"
#include "cash/cash_entries.h"
#include "purchasing/purchase_entry.h"
#include "purchasing/purchase_posting.h"
#include "purchasing/purchase_record_sets.h"
#include "purchasing/purchase_rules.h"
#include "sales/invoice_entry.h"
#include "sales/pos_posting.h"
#include "sales/pos_sale.h"
#include "sales/sales_posting.h"
#include "sales/sales_rules.h"
#include "session/first_user.h"
#include "stock/item_rules.h"
#include "store/data_module.h"
#include "store/sql_dialect.h"
#include "store/transaction.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSettings>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

namespace {

using veltra::bench::GeneratedDatabase;
using veltra::store::Connection;
using veltra::store::RecordSet;

// Line l of document n uses item index n * kLines + l, so each document number takes its own run
// of 20 items; document 3, for example, takes indexes 60 to 79.
constexpr int kLines = 20;

// A copy of the generated shop that postings may change, with a salesman on commission.
enum class Engine { Sqlite, PostgreSql };

// Fills a new server database with the generated shop's sizes, a statement per table.
void fillServerShop(Connection& main) {
  // The row counts come from the generated SQLite shop, so the server shop has the same size; each
  // %N below is filled by the .arg calls, in order.
  const veltra::bench::GeneratedCounts& counts = GeneratedDatabase::instance().counts();
  // These use PostgreSQL's generate_series, lpad and ::text, so they run only against the server.
  // References wrap with g % count + 1: with 3 customers, g = 1 to 5 gives customers 2, 3, 1, 2,
  // 3. Barcodes are the code padded to 13 digits, so item 42 gets '0000000000042'.
  const QString statements[] = {
      QStringLiteral(
          R"(INSERT INTO "Stock" ("Sub_Catagory_id", "Arabic_Name", "Barcode", "Qty", "Sales_Price", "Unit_Prince", )"
          R"("Main_Catagory_id") SELECT g, 'item ' || g, lpad(g::text, 13, '0'), 1000, 10, 6, g % 200 + 1 )"
          R"(FROM generate_series(1, %1) g)")
          .arg(counts.items),
      QStringLiteral(
          R"(INSERT INTO "Costumers" ("Costumer_name", "cr", "dr") SELECT 'customer ' || g, 0, 0 FROM generate_series(1, %1) g)")
          .arg(counts.customers),
      QStringLiteral(
          R"(INSERT INTO "Sales_Main" ("Costumer_Id", "Save1", "POSID", "Date") SELECT g % %1 + 1, 0, 1, now() )"
          R"(FROM generate_series(1, %2) g)")
          .arg(counts.customers)
          .arg(counts.invoices),
      QStringLiteral(
          R"(INSERT INTO "Sales_Detial" ("Sales_Main_Id", "Sub_Catagory_id", "Qty", "Unit_Prince") )"
          R"(SELECT g % %1 + 1, g % %2 + 1, 1, 10 FROM generate_series(1, %3) g)")
          .arg(counts.invoices)
          .arg(counts.items)
          .arg(counts.invoiceLines),
      // Posted once their lines are in: a posted invoice takes no more lines.
      QStringLiteral(R"(UPDATE "Sales_Main" SET "Save1" = 1)"),
      QStringLiteral(
          R"(INSERT INTO "Sales_Transection" ("Costumer_id", "CR", "DR", "TranType") SELECT g % %1 + 1, 10, 0, 'SI' )"
          R"(FROM generate_series(1, %2) g)")
          .arg(counts.customers)
          .arg(counts.ledgerRows),
  };
  // The statements run one at a time, in array order, and no transaction is opened here.
  for (const QString& statement : statements)
    main.execute(statement);
}

// A shop that postings may change, with a salesman on commission.
struct PostingShop {
  // Declared first, so it is destroyed last, after sdata. For PostgreSQL nothing is copied in, but
  // the DataModule is still given this folder.
  QTemporaryDir folder;
  // Owns the connections; the destructor resets it before the server database is dropped.
  std::unique_ptr<veltra::store::DataModule> sdata;
  // Built from sdata, so it is made after sdata and reset before it.
  std::unique_ptr<veltra::shell::Session> session;

  // Order matters. pointAtServer writes the server settings through the company connection, so the
  // company database must already be open, and it runs before openMainDatabase. fillServerShop
  // then works on the main connection. The rules are installed after sign-in because the sales and
  // purchase rules take the session.
  explicit PostingShop(Engine engine) {
    if (engine == Engine::Sqlite)
      for (const QString& file : {QStringLiteral("Company.db"), QStringLiteral("Zizurariz2.db")})
        QFile::copy(QDir(GeneratedDatabase::instance().dataFolder()).filePath(file),
                    QDir(folder.path()).filePath(file));
    sdata = std::make_unique<veltra::store::DataModule>(folder.path());
    sdata->openCompanyDatabase();
    if (engine == Engine::PostgreSql)
      pointAtServer();
    veltra::shell::openMainDatabase(*sdata);
    if (engine == Engine::PostgreSql)
      fillServerShop(sdata->markitingAdo());
    session = std::make_unique<veltra::shell::Session>(*sdata);
    session->users().open();
    session->signedIn(QStringLiteral("Veltra Admin"), 1, 0);
    veltra::accounts::installBalanceRules(*sdata);
    veltra::stock::installItemRules(*sdata);
    veltra::sales::installSalesRules(*session);
    veltra::stock::installPurchaseRules(*session);
    // The one salesman, with commission on invoices and on collections. Later code finds it as
    // MAX("Salesmane_id") rather than keeping its id.
    sdata->markitingAdo().execute(QStringLiteral(
        R"(INSERT INTO "Salesmane" ("name", "com_invoice_profit", "com_recowry", "cr") VALUES ('bench', 2, 1, 0))"));
    // newPurchase finds this supplier as MAX("Suplier_id").
    sdata->markitingAdo().execute(QStringLiteral(
        R"(INSERT INTO "Supliers" ("Suplier_name", "cr", "dr", "netbalance") VALUES ('bench', 0, 0, 0))"));
    // There is no WHERE, so every Company row is changed.
    sdata->companyAdo().execute(QStringLiteral(R"(UPDATE "Company" SET "purchaseprice" = 1)"));
    // Every user gets both flags. The users record set is reopened just below, so the open set
    // reads them.
    sdata->markitingAdo().execute(
        QStringLiteral(R"(UPDATE "Users" SET "cash" = :on, "cashdel" = :on)"),
        {{QStringLiteral("on"), true}});
    session->users().reopen();
    // These are opened once here, so newInvoice and newPurchase can insert into them on every
    // iteration.
    headers().open();
    lines().open();
    veltra::stock::purchaseHeaders(*sdata).open();
    veltra::stock::purchaseLines(*sdata).open();
  }

  // A database of its own on the server, which the company row then names.
  void pointAtServer() {
    // A key missing from the conf reads as an empty string, so a conf without a port yields
    // "host:".
    const QSettings conf(qEnvironmentVariable("VELTRA_BENCH_POSTGRES_CONF"), QSettings::IniFormat);
    veltra::store::MainDatabaseSettings server;
    server.kind = veltra::store::DatabaseKind::Server;
    server.server = conf.value(QStringLiteral("host")).toString() + QLatin1Char(':') +
                    conf.value(QStringLiteral("port")).toString();
    server.userName = conf.value(QStringLiteral("user")).toString();
    server.password = conf.value(QStringLiteral("password")).toString();
    // Named by the process id so that two runs on one server use different databases, for example
    // veltra_bench_4242.
    server.database = QStringLiteral("veltra_bench_%1").arg(QCoreApplication::applicationPid());
    // The name cannot be a bound parameter, so it is spliced into the text. The statement goes
    // through a separate connection to the postgres database, because the new database does not
    // exist yet. That connection object is destroyed at the end of the statement.
    serverAdministration(server)->execute(
        QStringLiteral("CREATE DATABASE %1").arg(server.database));
    // Once serverShop is set, the destructor drops the database.
    veltra::store::writeMainDatabaseSettings(sdata->companyAdo(), server);
    serverShop = server;
  }

  // Connects as the configured user to the postgres database. server.server holds "host:port" and
  // is parsed back into an address.
  static std::unique_ptr<Connection>
  serverAdministration(const veltra::store::MainDatabaseSettings& server) {
    return Connection::openPostgres(QStringLiteral("bench-admin"),
                                    veltra::store::ServerAddress::parse(server.server),
                                    QStringLiteral("postgres"), server.userName, server.password);
  }

  // A server database made for the run is dropped once its connections are closed.
  ~PostingShop() {
    // The session and the data module go first, so no connection of theirs is still open when DROP
    // DATABASE runs; PostgreSQL refuses to drop a database others are connected to.
    session.reset();
    sdata.reset();
    // Set only for PostgreSQL. A SQLite shop's copy goes away with folder.
    if (serverShop)
      serverAdministration(*serverShop)
          ->execute(QStringLiteral("DROP DATABASE %1").arg(serverShop->database));
  }
  // Not copyable: one object owns the temporary folder and the server database it drops.
  PostingShop(const PostingShop&) = delete;
  PostingShop& operator=(const PostingShop&) = delete;

  // Empty for SQLite; set once the server database has been created.
  std::optional<veltra::store::MainDatabaseSettings> serverShop;

  // Each call looks the record set up by table name on sdata instead of storing it.
  RecordSet& headers() { return sdata->recordSet(QStringLiteral("Sales_Main")); }
  RecordSet& lines() { return sdata->recordSet(QStringLiteral("Sales_Detial")); }
  // The bare statements, the scalar reads and the statementCount read in measurePosting all use
  // this connection.
  Connection& main() { return sdata->markitingAdo(); }

  // An open credit invoice of kLines lines, made through the record rules.
  void newInvoice(std::uint64_t n) {
    // The customer and the run of items both come from n, so each iteration's invoice uses
    // different items from the one before.
    const GeneratedDatabase& shop = GeneratedDatabase::instance();
    headers().insert();
    headers().setValue(QStringLiteral("Costumer_Id"), shop.customerId(n));
    headers().setValue(QStringLiteral("Costumer_Name"), QStringLiteral("bench customer"));
    // Read from the database on each call, so it is the constructor's salesman for as long as that
    // one has the largest id.
    headers().setValue(
        QStringLiteral("salesman_id"),
        main().scalar(QStringLiteral(R"(SELECT MAX("Salesmane_id") FROM "Salesmane")")));
    headers().save();
    for (int line = 0; line < kLines; ++line) {
      lines().insert();
      lines().setValue(QStringLiteral("Sub_Catagory_id"),
                       shop.itemCode(n * kLines + std::uint64_t(line)));
      // Quantities cycle 1, 2, 3, so 20 lines hold 7 ones, 7 twos and 6 threes, 39 units in all.
      lines().setValue(QStringLiteral("Qty"), 1 + line % 3);
      lines().save();
    }
    // The totals are computed first. The header is then edited and saved a second time so that
    // Paid is set to 10 on top of them.
    veltra::sales::updateTotal(*session);
    headers().edit();
    headers().setValue(QStringLiteral("Paid"), 10);
    headers().save();
  }

  // A receipt from a customer whose salesman earns on collections, into the counter cash.
  veltra::accounts::CashEntry newReceipt(std::uint64_t n) {
    // Before every receipt, the customer picked by n is attached to the bench salesman. The amount
    // is always 25 and the date is today.
    const int customer = GeneratedDatabase::instance().customerId(n);
    main().execute(
        QStringLiteral(
            R"(UPDATE "Costumers" SET "salesmanid" = (SELECT MAX("Salesmane_id") FROM "Salesmane") )"
            R"(WHERE "Costumer_id" = :c)"),
        {{QStringLiteral("c"), customer}});
    veltra::accounts::CashEntry entry;
    entry.party = veltra::accounts::CashParty::Customer;
    entry.direction = veltra::accounts::CashDirection::Receive;
    entry.partyId = customer;
    entry.partyName = QStringLiteral("bench customer");
    entry.amount = 25;
    entry.date = QDate::currentDate();
    return entry;
  }
  // The callback returns true for whatever text it gets. A failed save, or a save with no journal
  // row, returns 0, which the callers take as failure.
  int saveReceipt(const veltra::accounts::CashEntry& entry) {
    const auto saved =
        veltra::accounts::saveCashEntry(*session, entry, [](const QString&) { return true; });
    return saved ? saved->journalRow.value_or(0) : 0;
  }

  // An open purchase of kLines lines on account, made through the record rules, each line
  // taking its item's values as the purchasing screen's lines do.
  void newPurchase(std::uint64_t n) {
    const GeneratedDatabase& shop = GeneratedDatabase::instance();
    RecordSet& purchases = veltra::stock::purchaseHeaders(*sdata);
    RecordSet& purchaseLines = veltra::stock::purchaseLines(*sdata);
    purchases.insert();
    purchases.setValue(
        QStringLiteral("Supler_id"),
        main().scalar(QStringLiteral(R"(SELECT MAX("Suplier_id") FROM "Supliers")")));
    purchases.setValue(QStringLiteral("Suplier_Name"), QStringLiteral("bench"));
    purchases.setValue(QStringLiteral("paid"), 10);
    purchases.save();
    // The item columns are quoted for the dialect in the order of purchaseLineFieldsFromItem. The
    // loop below walks the same list, so column index field matches each line field.
    QStringList itemFields;
    for (const auto& [lineField, itemField] : veltra::stock::purchaseLineFieldsFromItem)
      itemFields << veltra::store::SqlDialect::quote(itemField);
    const QString readItem =
        QStringLiteral(R"(SELECT %1 FROM "Stock" WHERE "Sub_Catagory_id" = :c)")
            .arg(itemFields.join(QStringLiteral(", ")));
    for (int line = 0; line < kLines; ++line) {
      // One item read per line, inside prepare, so it runs while timing is paused.
      const veltra::store::QueryResult item = main().query(
          readItem, {{QStringLiteral("c"), shop.itemCode(n * kLines + std::uint64_t(line))}});
      purchaseLines.insert();
      int field = 0;
      for (const auto& [lineField, itemField] : veltra::stock::purchaseLineFieldsFromItem)
        purchaseLines.setValue(lineField, item.value(0, field++));
      purchaseLines.setValue(QStringLiteral("Qty"), 1 + line % 3);
      purchaseLines.setValue(QStringLiteral("Unit_Prince"), 5 + line % 4);
      purchaseLines.save();
    }
  }
};

// The mean time of the bare writes of each document and engine, once they have run.
std::map<std::pair<QString, Engine>, double>& bareMilliseconds() {
  // Keyed by document and engine so that the SQLite and PostgreSQL ratios never mix. An entry
  // exists only after the matching bare benchmark has run in this process.
  static std::map<std::pair<QString, Engine>, double> means;
  return means;
}

// Times the measured part of each iteration, for the ratio to the bare writes and the median.
struct Stopwatch {
  // Only the span between start and stop is counted, so the setup inside an iteration stays out of
  // both the mean and the median.
  QElapsedTimer timer;
  qint64 nanoseconds = 0;
  std::vector<qint64> each;
  void start() { timer.start(); }
  void stop() {
    each.push_back(timer.nsecsElapsed());
    nanoseconds += each.back();
  }
  void reportMedian(benchmark::State& state) {
    if (each.empty())
      return;
    // nth_element reorders each in place, so this runs once, after the loop. With 200 samples it
    // takes index 100, the 101st smallest; for an even count that is the upper middle.
    std::nth_element(each.begin(), each.begin() + std::ptrdiff_t(each.size() / 2), each.end());
    state.counters["median_ms"] = double(each[each.size() / 2]) / 1e6;
  }
  double meanMilliseconds(const benchmark::State& state) const {
    // Divides the summed time by the iteration count: 200 iterations totalling 1.5e9 ns give 7.5
    // ms.
    return state.iterations() == 0 ? 0 : nanoseconds / 1e6 / double(state.iterations());
  }
  void reportRatio(benchmark::State& state, const QString& document, Engine engine) const {
    // No counter is written until the bare figure exists and is above zero. A 12 ms mean against a
    // bare 3 ms prints toBare 4.
    if (const auto bare = bareMilliseconds().find({document, engine});
        bare != bareMilliseconds().end() && bare->second > 0)
      state.counters["toBare"] = meanMilliseconds(state) / bare->second;
  }
  // The bare writes' mean, for the postings' ratio, and their median.
  void recordBare(benchmark::State& state, const QString& document, Engine engine) {
    // Records the mean only, for the posting benchmarks to divide by.
    reportMedian(state);
    bareMilliseconds()[{document, engine}] = meanMilliseconds(state);
  }
};

// The shop of an engine, made on first use; nullptr when no server is named.
PostingShop* postingShop(Engine engine, benchmark::State& state) {
  // Without a conf the PostgreSQL benchmarks are skipped with an error. Every caller returns at
  // once on nullptr.
  if (engine == Engine::PostgreSql && !qEnvironmentVariableIsSet("VELTRA_BENCH_POSTGRES_CONF")) {
    state.SkipWithError("set VELTRA_BENCH_POSTGRES_CONF to a PostgreSQL cluster.conf");
    return nullptr;
  }
  // One shop per engine, kept for the whole run. Every benchmark of an engine works on the same
  // database and sees what earlier ones wrote, so each starts its document numbers at its own
  // offset.
  static std::map<Engine, std::unique_ptr<PostingShop>> shops;
  // std::map never moves its nodes, so this reference stays valid, and the end action can capture
  // it by reference.
  std::unique_ptr<PostingShop>& shop = shops[engine];
  if (!shop) {
    // Built on first use, so a skipped PostgreSQL run never connects.
    shop = std::make_unique<PostingShop>(engine);
    // The shop's copy goes with its temporary folder; a server database must be dropped.
    veltra::bench::atBenchmarksEnd([&shop] { shop.reset(); });
  }
  return shop.get();
}

// Times `post` on a new document each iteration (`prepare` makes it, untimed), with the
// statements it sends and, for a `document` whose bare writes ran first, its ratio to them.
void measurePosting(benchmark::State& state, Engine engine, std::uint64_t firstNumber,
                    const std::function<void(PostingShop&, std::uint64_t)>& prepare,
                    const std::function<bool(PostingShop&)>& post, const char* failure,
                    const QString& document = {}) {
  PostingShop* shop = postingShop(engine, state);
  if (!shop)
    return;
  std::uint64_t n = firstNumber;
  qint64 statements = 0;
  Stopwatch stopwatch;
  for (auto _ : state) {
    // prepare and the counter read run with timing paused, so only post is in both the library's
    // time and the stopwatch.
    state.PauseTiming();
    // n is raised first, so the first document is firstNumber + 1.
    prepare(*shop, ++n);
    const qint64 before = shop->main().statementCount();
    state.ResumeTiming();
    stopwatch.start();
    // A failed post marks the run as errored; the stopwatch is still stopped for this iteration.
    if (!post(*shop))
      state.SkipWithError(failure);
    stopwatch.stop();
    // Holds only the last iteration's count, and only for statements on the main connection.
    statements = shop->main().statementCount() - before;
  }
  state.counters["statements"] = double(statements);
  stopwatch.reportMedian(state);
  // Reopening and the receipts have no bare writes, so they print no ratio.
  if (!document.isEmpty())
    stopwatch.reportRatio(state, document, engine);
}

// The rows an invoice posting writes, as bare statements in one transaction: its floor. The
// bare writes run first, so that the postings can print their ratio to them.
void bareWrites(benchmark::State& state, Engine engine) {
  PostingShop* found = postingShop(engine, state);
  if (!found)
    return;
  PostingShop& shop = *found;
  Connection& main = shop.main();
  const GeneratedDatabase& generated = GeneratedDatabase::instance();
  // Starts at 5000, so its invoices, customers and items differ from those the posting benchmarks
  // use.
  std::uint64_t n = 5000;
  Stopwatch stopwatch;
  for (auto _ : state) {
    ++n;
    stopwatch.start();
    // The transaction begins inside the timed span, so its begin and commit are counted.
    veltra::store::Transaction transaction(main);
    // 29 statements in all: 20 stock updates, the header, the ledger row and the balance, two
    // commission rows each with the salesman's balance, the cash row, and the lines' customer. The
    // amounts are constants, not computed from the lines.
    for (int line = 0; line < kLines; ++line)
      main.execute(
          QStringLiteral(R"(UPDATE "Stock" SET "Qty" = "Qty" - 1 WHERE "Sub_Catagory_id" = :c)"),
          {{QStringLiteral("c"), generated.itemCode(n * kLines + std::uint64_t(line))}});
    main.execute(
        QStringLiteral(R"(UPDATE "Sales_Main" SET "Save1" = 1 WHERE "Sales_Main_Id" = :i)"),
        {{QStringLiteral("i"), generated.invoiceNumber(n)}});
    main.execute(
        QStringLiteral(
            R"(INSERT INTO "Sales_Transection" ("Costumer_id", "CR", "DR", "TranType") VALUES (:c, 50, 10, 'SI'))"),
        {{QStringLiteral("c"), generated.customerId(n)}});
    main.execute(
        QStringLiteral(
            R"(UPDATE "Costumers" SET "cr" = "cr" + 50, "dr" = "dr" + 10 WHERE "Costumer_id" = :c)"),
        {{QStringLiteral("c"), generated.customerId(n)}});
    for (int commission = 0; commission < 2; ++commission) {
      main.execute(QStringLiteral(
          R"(INSERT INTO "SalesMan_Transection" ("salesman_id", "CR") VALUES (1, 1))"));
      main.execute(
          QStringLiteral(R"(UPDATE "Salesmane" SET "cr" = "cr" + 1 WHERE "Salesmane_id" = 1)"));
    }
    main.execute(
        QStringLiteral(R"(INSERT INTO "Cash_Transection" ("DR", "TranType") VALUES (10, 'SI'))"));
    main.execute(QStringLiteral(
                     R"(UPDATE "Sales_Detial" SET "Costumer_Id" = :c WHERE "Sales_Main_Id" = :i)"),
                 {{QStringLiteral("c"), generated.customerId(n)},
                  {QStringLiteral("i"), generated.invoiceNumber(n)}});
    transaction.commit();
    stopwatch.stop();
  }
  stopwatch.recordBare(state, QStringLiteral("invoice"), engine);
}
// Without a filter, Google Benchmark runs benchmarks in registration order, so each bare benchmark
// is registered before its posting in order to have its mean ready.
BENCHMARK_CAPTURE(bareWrites, Sqlite, Engine::Sqlite)
    ->Name("Posting/Sqlite/BareInvoiceWrites")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);
BENCHMARK_CAPTURE(bareWrites, PostgreSql, Engine::PostgreSql)
    ->Name("Posting/PostgreSql/BareInvoiceWrites")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);

void postInvoice(benchmark::State& state, Engine engine) {
  measurePosting(
      state, engine, 0, [](PostingShop& shop, std::uint64_t n) { shop.newInvoice(n); },
      [](PostingShop& shop) { return veltra::sales::postInvoice(*shop.session); },
      "the invoice was not posted", QStringLiteral("invoice"));
}
BENCHMARK_CAPTURE(postInvoice, Sqlite, Engine::Sqlite)
    ->Name("Posting/Sqlite/Post20LineInvoice")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);
BENCHMARK_CAPTURE(postInvoice, PostgreSql, Engine::PostgreSql)
    ->Name("Posting/PostgreSql/Post20LineInvoice")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);

// prepare builds and posts the invoice with timing paused, so only the reopen is measured.
void reopenInvoice(benchmark::State& state, Engine engine) {
  measurePosting(
      state, engine, 1000,
      [](PostingShop& shop, std::uint64_t n) {
        shop.newInvoice(n);
        veltra::sales::postInvoice(*shop.session);
      },
      [](PostingShop& shop) { return veltra::sales::reopenInvoice(*shop.session); },
      "the invoice was not reopened");
}
BENCHMARK_CAPTURE(reopenInvoice, Sqlite, Engine::Sqlite)
    ->Name("Posting/Sqlite/Reopen20LineInvoice")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);
BENCHMARK_CAPTURE(reopenInvoice, PostgreSql, Engine::PostgreSql)
    ->Name("Posting/PostgreSql/Reopen20LineInvoice")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);

// The rows a purchase posting writes, as bare statements in one transaction: its floor.
void barePurchaseWrites(benchmark::State& state, Engine engine) {
  PostingShop* found = postingShop(engine, state);
  if (!found)
    return;
  PostingShop& shop = *found;
  Connection& main = shop.main();
  const GeneratedDatabase& generated = GeneratedDatabase::instance();
  std::uint64_t n = 7000;
  Stopwatch stopwatch;
  for (auto _ : state) {
    ++n;
    stopwatch.start();
    veltra::store::Transaction transaction(main);
    // SQL evaluates every expression on the row's old values, so the average uses the stock before
    // the + 2. For example, 100 in stock at 5 gives (500 + 12) / 102, about 5.02. In all: 20
    // updates, the header, the ledger row, the balance and the cash row.
    for (int line = 0; line < kLines; ++line)
      main.execute(
          QStringLiteral(
              R"(UPDATE "Stock" SET "Qty" = "Qty" + 2, "Unit_Prince" = ("Qty" * "Unit_Prince" + 12) / ("Qty" + 2), )"
              R"("Sales_Price" = 10, "Lastpurchasedate" = :d WHERE "Sub_Catagory_id" = :c)"),
          {{QStringLiteral("c"), generated.itemCode(n * kLines + std::uint64_t(line))},
           {QStringLiteral("d"), QDateTime::currentDateTime()}});
    main.execute(
        QStringLiteral(R"(UPDATE "Purchase_Main" SET "Save1" = 1 WHERE "Purchase_Main_Id" = :i)"),
        {{QStringLiteral("i"), int(n)}});
    main.execute(QStringLiteral(
        R"(INSERT INTO "Purchase_Transection" ("Suplier_id", "CR", "DR", "TranType") VALUES (1, 50, 10, 'PI'))"));
    main.execute(QStringLiteral(
        R"(UPDATE "Supliers" SET "cr" = "cr" + 50, "dr" = "dr" + 10 WHERE "Suplier_id" = 1)"));
    main.execute(QStringLiteral(R"(INSERT INTO "Cash_Transection" ("CR") VALUES (10))"));
    transaction.commit();
    stopwatch.stop();
  }
  stopwatch.recordBare(state, QStringLiteral("purchase"), engine);
}
BENCHMARK_CAPTURE(barePurchaseWrites, Sqlite, Engine::Sqlite)
    ->Name("Posting/Sqlite/BarePurchaseWrites")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);
BENCHMARK_CAPTURE(barePurchaseWrites, PostgreSql, Engine::PostgreSql)
    ->Name("Posting/PostgreSql/BarePurchaseWrites")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);

void postPurchase(benchmark::State& state, Engine engine) {
  measurePosting(
      state, engine, 3000, [](PostingShop& shop, std::uint64_t n) { shop.newPurchase(n); },
      [](PostingShop& shop) { return veltra::stock::postPurchase(*shop.session); },
      "the purchase was not posted", QStringLiteral("purchase"));
}
BENCHMARK_CAPTURE(postPurchase, Sqlite, Engine::Sqlite)
    ->Name("Posting/Sqlite/Post20LinePurchase")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);
BENCHMARK_CAPTURE(postPurchase, PostgreSql, Engine::PostgreSql)
    ->Name("Posting/PostgreSql/Post20LinePurchase")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);

// A customer's receipt with its salesman's commission, and deleting one again.
void saveCashReceipt(benchmark::State& state, Engine engine) {
  // Lives outside both lambdas, so the entry prepare builds while timing is paused is the one post
  // saves.
  std::optional<veltra::accounts::CashEntry> entry;
  measurePosting(
      state, engine, 9000, [&](PostingShop& shop, std::uint64_t n) { entry = shop.newReceipt(n); },
      [&](PostingShop& shop) { return shop.saveReceipt(*entry) != 0; },
      "the receipt was not saved");
}
BENCHMARK_CAPTURE(saveCashReceipt, Sqlite, Engine::Sqlite)
    ->Name("Posting/Sqlite/CashReceiptWithCommission")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);
BENCHMARK_CAPTURE(saveCashReceipt, PostgreSql, Engine::PostgreSql)
    ->Name("Posting/PostgreSql/CashReceiptWithCommission")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);

void deleteCashReceipt(benchmark::State& state, Engine engine) {
  // prepare saves a receipt while timing is paused and keeps its journal row; post deletes that
  // row, and its callback returns true for any text.
  int row = 0;
  measurePosting(
      state, engine, 11000,
      [&](PostingShop& shop, std::uint64_t n) { row = shop.saveReceipt(shop.newReceipt(n)); },
      [&](PostingShop& shop) {
        return veltra::accounts::deleteCashRow(*shop.session, row,
                                               [](const QString&) { return true; });
      },
      "the receipt was not deleted");
}
BENCHMARK_CAPTURE(deleteCashReceipt, Sqlite, Engine::Sqlite)
    ->Name("Posting/Sqlite/DeleteCashReceipt")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);
BENCHMARK_CAPTURE(deleteCashReceipt, PostgreSql, Engine::PostgreSql)
    ->Name("Posting/PostgreSql/DeleteCashReceipt")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);

// Point of sale. The line rule keeps the header's totals after every line only on a station
// set to the point-of-sale screen: set while these run.
constexpr int kPosLines = 30;

// A stack object in one benchmark. It sets SalesScreenType to 1 while alive, and its destructor
// sets 0, whatever the value was before.
class PointOfSaleStation {
public:
  explicit PointOfSaleStation(PostingShop& shop) : shop_(shop) { set(1); }
  ~PointOfSaleStation() { set(0); }
  // A copy's destructor would set the type back to 0 while the original was still in use.
  PointOfSaleStation(const PointOfSaleStation&) = delete;
  PointOfSaleStation& operator=(const PointOfSaleStation&) = delete;

  // A new open sale of the station, as "F1: New" makes it.
  void newSale() { veltra::sales::startNewInvoice(*shop_.session); }
  // The n-th item's barcode, as the shop stores it.
  QString barcode(std::uint64_t n) {
    // Read from Stock, so on the server shop it is the padded code that fillServerShop wrote.
    return shop_.main()
        .scalar(QStringLiteral(R"(SELECT "Barcode" FROM "Stock" WHERE "Sub_Catagory_id" = :c)"),
                {{QStringLiteral("c"), GeneratedDatabase::instance().itemCode(n)}})
        .toString();
  }
  // What the barcode box does with a scanned code.
  bool scan(const QString& barcode) {
    // False when no item has the barcode, or when the add gives anything but Added.
    const std::optional<int> item = veltra::sales::itemWithBarcode(shop_.main(), barcode);
    return item &&
           veltra::sales::addItemToSale(*shop_.session, *item) == veltra::sales::ItemAdded::Added;
  }

private:
  // There is no WHERE, so every Company row is set.
  void set(int screenType) {
    shop_.sdata->companyAdo().execute(
        QStringLiteral(R"(UPDATE "Company" SET "SalesScreenType" = :t)"),
        {{QStringLiteral("t"), screenType}});
  }
  // Must not outlive the shop. The shops live until the end actions run.
  PostingShop& shop_;
};

// A scan of a new item (`again` false) or of the item scanned just before (true).
void scanAtTheCounter(benchmark::State& state, Engine engine, bool again) {
  PostingShop* shop = postingShop(engine, state);
  if (!shop)
    return;
  PointOfSaleStation station(*shop);
  std::uint64_t n = again ? 20000 : 30000;
  Stopwatch stopwatch;
  QString barcode;
  for (auto _ : state) {
    state.PauseTiming();
    // A new sale every kPosLines numbers: from 30000, where 30000 % 30 is 0, the first iteration
    // opens a sale and every 30th one after it does too.
    if (n % kPosLines == 0)
      station.newSale();
    // In both modes barcode is empty here, so each iteration reads the next item's barcode.
    if (!again || barcode.isEmpty())
      barcode = station.barcode(++n);
    // The untimed first scan adds the line, so the timed scan of the same code only raises its
    // quantity.
    if (again && !station.scan(barcode)) // the line it raises
      state.SkipWithError("a stored barcode gave no line");
    state.ResumeTiming();
    stopwatch.start();
    if (!station.scan(barcode))
      state.SkipWithError("a stored barcode gave no line");
    stopwatch.stop();
    if (again)
      barcode.clear();
  }
  stopwatch.reportMedian(state);
  // Both modes are divided by the same bare scan figure.
  stopwatch.reportRatio(state, QStringLiteral("scan"), engine);
}

// A scan as bare statements in one transaction: the item by its barcode, the line, the sums
// and the header.
void bareScanWrites(benchmark::State& state, Engine engine) {
  PostingShop* shop = postingShop(engine, state);
  if (!shop)
    return;
  PointOfSaleStation station(*shop);
  Connection& main = shop->main();
  // One sale takes every iteration's line. The total re-sums all of them, so by the last of 300
  // iterations the SUM reads 300 rows.
  station.newSale();
  const QVariant sale = shop->headers().value(u"Sales_Main_Id");
  std::uint64_t n = 40000;
  Stopwatch stopwatch;
  for (auto _ : state) {
    state.PauseTiming();
    const QString barcode = station.barcode(++n);
    state.ResumeTiming();
    stopwatch.start();
    veltra::store::Transaction transaction(main);
    const QVariant item =
        main.scalar(QStringLiteral(R"(SELECT "Sub_Catagory_id" FROM "Stock" WHERE "Barcode" = :b)"),
                    {{QStringLiteral("b"), barcode}});
    main.execute(
        QStringLiteral(
            R"(INSERT INTO "Sales_Detial" ("Sales_Main_Id", "Sub_Catagory_id", "Qty", "Unit_Prince", "T_Prince") )"
            R"(VALUES (:s, :i, 1, 10, 10))"),
        {{QStringLiteral("s"), sale}, {QStringLiteral("i"), item}});
    main.execute(
        QStringLiteral(
            R"(UPDATE "Sales_Main" SET "Total_Amount" = (SELECT SUM("T_Prince") FROM "Sales_Detial" )"
            R"(WHERE "Sales_Main_Id" = :s) WHERE "Sales_Main_Id" = :s)"),
        {{QStringLiteral("s"), sale}});
    transaction.commit();
    stopwatch.stop();
  }
  stopwatch.recordBare(state, QStringLiteral("scan"), engine);
}

// The rows a sale's posting writes, as bare statements in one transaction: its floor.
void barePosWrites(benchmark::State& state, Engine engine) {
  PostingShop* shop = postingShop(engine, state);
  if (!shop)
    return;
  Connection& main = shop->main();
  const GeneratedDatabase& generated = GeneratedDatabase::instance();
  std::uint64_t n = 50000;
  Stopwatch stopwatch;
  for (auto _ : state) {
    ++n;
    stopwatch.start();
    veltra::store::Transaction transaction(main);
    // 32 statements: the header, 30 stock updates and the cash row.
    main.execute(
        QStringLiteral(R"(UPDATE "Sales_Main" SET "Save1" = 1 WHERE "Sales_Main_Id" = :i)"),
        {{QStringLiteral("i"), generated.invoiceNumber(n)}});
    for (int line = 0; line < kPosLines; ++line)
      main.execute(
          QStringLiteral(R"(UPDATE "Stock" SET "Qty" = "Qty" - 1 WHERE "Sub_Catagory_id" = :c)"),
          {{QStringLiteral("c"), generated.itemCode(n * kPosLines + std::uint64_t(line))}});
    main.execute(QStringLiteral(R"(INSERT INTO "Cash_Transection" ("DR") VALUES (10))"));
    transaction.commit();
    stopwatch.stop();
  }
  stopwatch.recordBare(state, QStringLiteral("pos"), engine);
}

void postPosSale(benchmark::State& state, Engine engine) {
  // The same shop is fetched here so the station can be built before measurePosting, which takes
  // it from the map again.
  PostingShop* shop = postingShop(engine, state);
  if (!shop)
    return;
  PointOfSaleStation station(*shop);
  measurePosting(
      state, engine, 60000,
      [&station](PostingShop&, std::uint64_t n) {
        station.newSale();
        for (int line = 0; line < kPosLines; ++line)
          station.scan(station.barcode(n * kPosLines + std::uint64_t(line)));
      },
      [](PostingShop& posting) { return veltra::sales::postPointOfSaleSale(*posting.session); },
      "the sale was not posted", QStringLiteral("pos"));
}

// Registers one engine's five point-of-sale benchmarks, each bare one ahead of the benchmarks that
// divide by it. name##New and name##Again keep the two captures distinct. The final semicolon
// comes from the caller.
#define VELTRA_POS_BENCHMARKS(engine, name)                                                        \
  BENCHMARK_CAPTURE(bareScanWrites, name, engine)                                                  \
      ->Name("Pos/" #name "/BareScanWrites")                                                       \
      ->Unit(benchmark::kMillisecond)                                                              \
      ->Iterations(300);                                                                           \
  BENCHMARK_CAPTURE(scanAtTheCounter, name##New, engine, false)                                    \
      ->Name("Pos/" #name "/ScanAddsLine")                                                         \
      ->Unit(benchmark::kMillisecond)                                                              \
      ->Iterations(300);                                                                           \
  BENCHMARK_CAPTURE(scanAtTheCounter, name##Again, engine, true)                                   \
      ->Name("Pos/" #name "/ScanRaisesQuantity")                                                   \
      ->Unit(benchmark::kMillisecond)                                                              \
      ->Iterations(300);                                                                           \
  BENCHMARK_CAPTURE(barePosWrites, name, engine)                                                   \
      ->Name("Pos/" #name "/BarePosWrites")                                                        \
      ->Unit(benchmark::kMillisecond)                                                              \
      ->Iterations(100);                                                                           \
  BENCHMARK_CAPTURE(postPosSale, name, engine)                                                     \
      ->Name("Pos/" #name "/Post30LineSale")                                                       \
      ->Unit(benchmark::kMillisecond)                                                              \
      ->Iterations(100)
// SQLite's benchmarks register first. PostgreSQL's are skipped with an error when no conf is set.
VELTRA_POS_BENCHMARKS(Engine::Sqlite, Sqlite);
VELTRA_POS_BENCHMARKS(Engine::PostgreSql, PostgreSql);

} // namespace
