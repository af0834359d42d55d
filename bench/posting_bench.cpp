// Posting and reopening a 20-line credit invoice for a customer with a salesman, on a copy
// of the generated shop (SQLite, full durability), against the same rows written as bare SQL.
#include "generated_database.h"

#include "accounts/party_ledger.h"
#include "sales/sales_posting.h"
#include "sales/sales_rules.h"
#include "stock/item_rules.h"
#include "store/data_module.h"
#include "store/transaction.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using veltra::bench::GeneratedDatabase;
using veltra::store::Connection;
using veltra::store::RecordSet;

constexpr int kLines = 20;

// A copy of the generated shop that postings may change, with a salesman on commission.
struct PostingShop {
  QTemporaryDir folder;
  std::unique_ptr<veltra::store::DataModule> sdata;
  std::unique_ptr<veltra::shell::Session> session;

  PostingShop() {
    for (const QString& file : {QStringLiteral("Company.db"), QStringLiteral("Zizurariz2.db")})
      QFile::copy(QDir(GeneratedDatabase::instance().dataFolder()).filePath(file),
                  QDir(folder.path()).filePath(file));
    sdata = std::make_unique<veltra::store::DataModule>(folder.path());
    sdata->openCompanyDatabase();
    sdata->openMainDatabase();
    session = std::make_unique<veltra::shell::Session>(*sdata);
    session->users().open();
    session->signedIn(QStringLiteral("Veltra Admin"), 1, 0);
    veltra::accounts::installBalanceRules(*sdata);
    veltra::stock::installItemRules(*sdata);
    veltra::sales::installSalesRules(*session);
    sdata->markitingAdo().execute(QStringLiteral(
        R"(INSERT INTO "Salesmane" ("name", "com_invoice_profit", "com_recowry", "cr") VALUES ('bench', 2, 1, 0))"));
    headers().open();
    lines().open();
  }
  RecordSet& headers() { return sdata->recordSet(QStringLiteral("Sales_Main")); }
  RecordSet& lines() { return sdata->recordSet(QStringLiteral("Sales_Detial")); }
  Connection& main() { return sdata->markitingAdo(); }

  // An open credit invoice of kLines lines, made through the record rules.
  void newInvoice(std::uint64_t n) {
    const GeneratedDatabase& shop = GeneratedDatabase::instance();
    headers().insert();
    headers().setValue(QStringLiteral("Costumer_Id"), shop.customerId(n));
    headers().setValue(QStringLiteral("Costumer_Name"), QStringLiteral("bench customer"));
    headers().setValue(
        QStringLiteral("salesman_id"),
        main().scalar(QStringLiteral(R"(SELECT MAX("Salesmane_id") FROM "Salesmane")")));
    headers().save();
    for (int line = 0; line < kLines; ++line) {
      lines().insert();
      lines().setValue(QStringLiteral("Sub_Catagory_id"),
                       shop.itemCode(n * kLines + std::uint64_t(line)));
      lines().setValue(QStringLiteral("Qty"), 1 + line % 3);
      lines().save();
    }
    veltra::sales::updateTotal(*session);
    headers().edit();
    headers().setValue(QStringLiteral("Paid"), 10);
    headers().save();
  }
};

PostingShop& postingShop() {
  static PostingShop* shop = new PostingShop;
  return *shop;
}

void postInvoice(benchmark::State& state) {
  PostingShop& shop = postingShop();
  std::uint64_t n = 0;
  qint64 statements = 0;
  for (auto _ : state) {
    state.PauseTiming();
    shop.newInvoice(++n);
    const qint64 before = shop.main().statementCount();
    state.ResumeTiming();
    if (!veltra::sales::postInvoice(*shop.session))
      state.SkipWithError("the invoice was not posted");
    statements = shop.main().statementCount() - before;
  }
  state.counters["statements"] = double(statements);
}
BENCHMARK(postInvoice)
    ->Name("Posting/Post20LineInvoice")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);

void reopenInvoice(benchmark::State& state) {
  PostingShop& shop = postingShop();
  std::uint64_t n = 1000;
  qint64 statements = 0;
  for (auto _ : state) {
    state.PauseTiming();
    shop.newInvoice(++n);
    veltra::sales::postInvoice(*shop.session);
    const qint64 before = shop.main().statementCount();
    state.ResumeTiming();
    if (!veltra::sales::reopenInvoice(*shop.session))
      state.SkipWithError("the invoice was not reopened");
    statements = shop.main().statementCount() - before;
  }
  state.counters["statements"] = double(statements);
}
BENCHMARK(reopenInvoice)
    ->Name("Posting/Reopen20LineInvoice")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);

// The rows a posting writes, as bare statements in one transaction: the floor for the above.
void bareWrites(benchmark::State& state) {
  PostingShop& shop = postingShop();
  Connection& main = shop.main();
  const GeneratedDatabase& generated = GeneratedDatabase::instance();
  std::uint64_t n = 5000;
  for (auto _ : state) {
    ++n;
    veltra::store::Transaction transaction(main);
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
  }
}
BENCHMARK(bareWrites)->Name("Posting/BareWrites")->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace
