// What bare SQL costs on the generated shop: the floor under the record sets built on it.
#include "bench/generated_database.h"
#include "bench/query_reading.h"
#include "store/connection.h"
#include "store/schema_installer.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <stdexcept>

namespace {

using veltra::bench::fetchAll;
using veltra::bench::GeneratedDatabase;
using veltra::store::Connection;

// A connection of its own on the generated main database, open for one benchmark run.
class Baseline {
public:
  Baseline()
      : database(GeneratedDatabase::instance()),
        connection(Connection::openSqliteFile(QStringLiteral("SqlBaseline"),
                                              database.mainFilePath(), false)) {}

  // Prepared once, run every iteration with new values, as a record set may do.
  QSqlQuery prepare(const QString& sql) const {
    QSqlQuery query(connection->database());
    query.setForwardOnly(true);
    if (!query.prepare(sql))
      throw std::runtime_error(query.lastError().text().toStdString());
    return query;
  }

  const GeneratedDatabase& database;
  std::unique_ptr<Connection> connection;
};

bool expectRows(benchmark::State& state, int rows, int expected) {
  if (rows == expected)
    return true;
  if (rows >= 0)
    state.SkipWithError("unexpected number of rows");
  return false;
}

void itemByCode(benchmark::State& state) {
  Baseline baseline;
  QSqlQuery query = baseline.prepare(QStringLiteral(R"(SELECT * FROM "Stock" )"
                                                    R"(WHERE "Sub_Catagory_id" = ?)"));
  std::uint64_t n = 0;
  for (auto _ : state) {
    query.bindValue(0, baseline.database.itemCode(n++));
    if (!expectRows(state, fetchAll(state, query), 1))
      break;
  }
}
BENCHMARK(itemByCode)->Name("Sql/ItemByCode")->Unit(benchmark::kMicrosecond);

// The same through Connection::query, which prepares the statement on every call.
void itemByCodeThroughConnection(benchmark::State& state) {
  Baseline baseline;
  const QString sql = QStringLiteral(R"(SELECT * FROM "Stock" WHERE "Sub_Catagory_id" = :code)");
  std::uint64_t n = 0;
  for (auto _ : state) {
    auto result = baseline.connection->query(
        sql, {{QStringLiteral("code"), baseline.database.itemCode(n++)}});
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(itemByCodeThroughConnection)
    ->Name("Sql/ItemByCodeThroughConnection")
    ->Unit(benchmark::kMicrosecond);

void itemByBarcode(benchmark::State& state) {
  Baseline baseline;
  QSqlQuery query =
      baseline.prepare(QStringLiteral(R"(SELECT * FROM "Stock" WHERE "Barcode" = ?)"));
  std::uint64_t n = 0;
  for (auto _ : state) {
    query.bindValue(0, baseline.database.barcode(n++));
    if (!expectRows(state, fetchAll(state, query), 1))
      break;
  }
}
BENCHMARK(itemByBarcode)->Name("Sql/ItemByBarcode")->Unit(benchmark::kMicrosecond);

// Opening an invoice: its header and its lines.
void invoiceWithLines(benchmark::State& state) {
  Baseline baseline;
  QSqlQuery header =
      baseline.prepare(QStringLiteral(R"(SELECT * FROM "Sales_Main" WHERE "Sales_Main_Id" = ?)"));
  QSqlQuery lines =
      baseline.prepare(QStringLiteral(R"(SELECT * FROM "Sales_Detial" WHERE "Sales_Main_Id" = ?)"));
  std::uint64_t n = 0;
  std::int64_t lineCount = 0;
  for (auto _ : state) {
    const int number = baseline.database.invoiceNumber(n++);
    header.bindValue(0, number);
    lines.bindValue(0, number);
    if (!expectRows(state, fetchAll(state, header), 1))
      break;
    const int found = fetchAll(state, lines);
    if (found < 1) {
      if (found == 0)
        state.SkipWithError("an invoice without lines");
      break;
    }
    lineCount += found;
  }
  state.counters["lines"] =
      benchmark::Counter(double(lineCount), benchmark::Counter::kAvgIterations);
}
BENCHMARK(invoiceWithLines)->Name("Sql/InvoiceWithLines")->Unit(benchmark::kMicrosecond);

// The first screen of the item list.
void firstItems(benchmark::State& state) {
  Baseline baseline;
  QSqlQuery query =
      baseline.prepare(QStringLiteral(R"(SELECT * FROM "Stock" ORDER BY "Lineno" LIMIT 100)"));
  for (auto _ : state)
    if (!expectRows(state, fetchAll(state, query), 100))
      break;
}
BENCHMARK(firstItems)->Name("Sql/First100Items")->Unit(benchmark::kMicrosecond);

// The item search box: a name part or an exact barcode, over every item.
constexpr auto kNameSearch = R"( FROM "Stock" WHERE "Arabic_Name" LIKE ? OR "Barcode" = ?)";

void nameSearch(benchmark::State& state) {
  Baseline baseline;
  QSqlQuery query = baseline.prepare(QStringLiteral("SELECT *") + QLatin1String(kNameSearch));
  int matches = 0;
  for (auto _ : state) {
    query.bindValue(0, QStringLiteral("%ab%"));
    query.bindValue(1, QStringLiteral("ab"));
    if ((matches = fetchAll(state, query)) < 0)
      break;
  }
  state.counters["matches"] = matches;
}
BENCHMARK(nameSearch)->Name("Sql/NameSearch")->Unit(benchmark::kMillisecond);

// The same search counted by the engine, without fetching the rows.
void nameSearchCount(benchmark::State& state) {
  Baseline baseline;
  QSqlQuery query =
      baseline.prepare(QStringLiteral("SELECT count(*)") + QLatin1String(kNameSearch));
  int matches = 0;
  for (auto _ : state) {
    query.bindValue(0, QStringLiteral("%ab%"));
    query.bindValue(1, QStringLiteral("ab"));
    if (!query.exec() || !query.next()) {
      state.SkipWithError(query.lastError().text().toUtf8().constData());
      break;
    }
    matches = query.value(0).toInt();
  }
  state.counters["matches"] = matches;
}
BENCHMARK(nameSearchCount)->Name("Sql/NameSearchCount")->Unit(benchmark::kMillisecond);

// The search for a name part of three letters or more: the trigram index gives the candidate
// rows and LIKE decides, as the filter compiler writes it.
void nameSearchByTrigram(benchmark::State& state) {
  Baseline baseline;
  // A database generated before the index gets it as the application's opening would give it.
  veltra::store::installSchema(*baseline.connection, veltra::store::DatabaseRole::Main);
  QSqlQuery query = baseline.prepare(QStringLiteral(
      R"(SELECT * FROM "Stock" WHERE (rowid IN (SELECT rowid FROM "Stock_trigrams" )"
      R"(WHERE "Arabic_Name" MATCH ?) AND "Arabic_Name" LIKE ? ESCAPE '\') OR "Barcode" = ?)"));
  int matches = 0;
  for (auto _ : state) {
    query.bindValue(0, QStringLiteral("\"bak\""));
    query.bindValue(1, QStringLiteral("%bak%"));
    query.bindValue(2, QStringLiteral("bak"));
    if ((matches = fetchAll(state, query)) < 0)
      break;
  }
  state.counters["matches"] = matches;
}
BENCHMARK(nameSearchByTrigram)->Name("Sql/NameSearchByTrigram")->Unit(benchmark::kMillisecond);

} // namespace
