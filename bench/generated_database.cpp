// The generated database: built once per build tree and reused while its marker matches.
#include "bench/generated_database.h"

#include "bench/shop_history.h"
#include "session/first_user.h"
#include "store/data_module.h"
#include "store/errors.h"
#include "store/schema/schema.h"
#include "store/transaction.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace veltra::bench {

namespace {

// Raise it whenever the generated rows change, so that cached folders are rebuilt.
constexpr int kGeneratorVersion = 1;
constexpr std::uint64_t kSeed = 0x5645'4C54'5241ull;
const auto kMarkerName = QStringLiteral("generated.version");

// Maps n to a key in 1..count: the scrambled value of n * kGoldenStep + salt is taken modulo count
// and raised by one, so count must be at least 1. If scramble gave 12,345 with count 5,000, the
// key would be 2,346.
int sampleKey(std::uint64_t n, std::uint64_t salt, int count) {
  return 1 + int(scramble(n * kGoldenStep + salt) % std::uint64_t(count));
}

// Drops the indexes of the main database and returns the statements that recreate them.
QStringList dropIndexes(store::Connection& connection) {
  // Only indexes with SQL text are listed, because the ones SQLite makes for keys have none and
  // cannot be dropped.
  const store::QueryResult found = connection.query(QStringLiteral(
      "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL"));
  QStringList statements;
  for (qsizetype row = 0; row < found.rowCount(); ++row) {
    connection.execute(QStringLiteral("DROP INDEX \"%1\"").arg(found.value(row, 0).toString()));
    statements << found.value(row, 1).toString();
  }
  return statements;
}

// What the rows depend on: the generator's version, the seed, the sizes and the schema.
QByteArray marker(const GeneratedCounts& counts) {
  // A SHA-1 over every table's name and each column's name, type number and width, so any change
  // to a table's columns changes the marker and the folder is rebuilt.
  QCryptographicHash schema(QCryptographicHash::Sha1);
  for (const store::TableDefinition* table : store::allTables()) {
    schema.addData(QByteArrayView(table->name.data(), qsizetype(table->name.size())));
    for (const store::ColumnDefinition& column : table->columns)
      schema.addData(QByteArray(column.name.data(), qsizetype(column.name.size())) + ':' +
                     QByteArray::number(int(column.type)) + ':' + QByteArray::number(column.width) +
                     ';');
  }
  QByteArray rows;
  // At scale 1 this yields " 200 100000 5000 100000 1000000 200000".
  for (const int count : {counts.categories, counts.items, counts.customers, counts.invoices,
                          counts.invoiceLines, counts.ledgerRows})
    rows += ' ' + QByteArray::number(count);
  return "VeltraSoft benchmark database " + QByteArray::number(kGeneratorVersion) + "\nseed " +
         QByteArray::number(kSeed) + "\nrows" + rows + "\nschema " + schema.result().toHex() + '\n';
}

// The folder is reused only when the marker file reads byte for byte as expected and both database
// files exist; a missing or unreadable marker counts as stale.
bool isCurrent(const QString& folder, const QByteArray& expected) {
  QFile file(QDir(folder).filePath(kMarkerName));
  return file.open(QIODevice::ReadOnly) && file.readAll() == expected &&
         QFileInfo::exists(QDir(folder).filePath(store::DataModule::mainFileName)) &&
         QFileInfo::exists(QDir(folder).filePath(store::DataModule::companyFileName));
}

void generate(const QString& folder, const GeneratedCounts& counts) {
  std::fprintf(stderr, "Generating the benchmark database in %s ...\n", qPrintable(folder));
  QElapsedTimer timer;
  timer.start();
  // Everything from an older generation is removed before the folder is made again, and failing
  // either step stops generation.
  if (!QDir(folder).removeRecursively() || !QDir().mkpath(folder))
    throw store::DatabaseError(QStringLiteral("cannot prepare the folder %1").arg(folder));
  {
    // Opening both databases through a data module creates the files with every table, and the
    // block destroys that module before the main file is reopened directly.
    store::DataModule sdata(folder);
    sdata.openCompanyDatabase();
    veltra::shell::openMainDatabase(sdata);
  }
  const QString mainFile = QDir(folder).filePath(store::DataModule::mainFileName);
  {
    auto connection =
        store::Connection::openSqliteFile(QStringLiteral("VeltraBenchGenerator"), mainFile, false);
    // A half-written database is never used (the marker comes last), so nothing needs to
    // survive a crash while generating.
    connection->query(QStringLiteral("PRAGMA journal_mode = OFF"));
    connection->query(QStringLiteral("PRAGMA synchronous = OFF"));
    store::Transaction transaction(*connection);
    // Indexes built once over full tables cost far less than kept up row by row.
    const QStringList indexes = dropIndexes(*connection);
    writeShopHistory(connection->database(), counts, kSeed);
    // The saved index statements run inside the same transaction, after all rows are written.
    for (const QString& index : indexes)
      connection->execute(index);
    transaction.commit();
    // WAL mode is recorded in the file itself, so connections opened later use it rather than the
    // disabled journal.
    connection->query(QStringLiteral("PRAGMA journal_mode = WAL"));
  }
  QFile file(QDir(folder).filePath(kMarkerName));
  if (!file.open(QIODevice::WriteOnly) || file.write(marker(counts)) < 0)
    throw store::DatabaseError(file.errorString());
  std::fprintf(stderr, "Generated in %.1f s: %s is %lld MB\n", double(timer.elapsed()) / 1000.0,
               qPrintable(mainFile), QFileInfo(mainFile).size() / (1024 * 1024));
}

// Unset means scale 1; a value that is not a whole number, or is below 1, ends the process with
// status 2 instead of falling back.
int scaleFromEnvironment() {
  if (!qEnvironmentVariableIsSet("VELTRA_BENCH_SCALE"))
    return 1;
  bool ok = false;
  const int scale = qEnvironmentVariableIntValue("VELTRA_BENCH_SCALE", &ok);
  if (!ok || scale < 1) {
    std::fprintf(stderr, "VELTRA_BENCH_SCALE must be a whole number of 1 or more\n");
    std::exit(2);
  }
  return scale;
}

std::vector<std::function<void()>>& endActions() {
  static std::vector<std::function<void()>> actions;
  return actions;
}

} // namespace

// Categories keep their default: scale 2 gives 200 categories, 200,000 items, 10,000 customers and
// 2,000,000 invoice lines.
GeneratedCounts GeneratedCounts::atScale(int scale) {
  GeneratedCounts counts;
  for (int* count : {&counts.items, &counts.customers, &counts.invoices, &counts.invoiceLines,
                     &counts.ledgerRows})
    *count *= scale;
  return counts;
}

// Built on the first call only. A scale other than 1 adds a suffix to the folder, so scale 3
// appends "-x3" and each size keeps its own files.
const GeneratedDatabase& GeneratedDatabase::instance() {
  static const GeneratedDatabase database = [] {
    const int scale = scaleFromEnvironment();
    QString folder = QString::fromUtf8(VELTRA_BENCH_GENERATED_DIR);
    if (scale != 1)
      folder += QStringLiteral("-x%1").arg(scale);
    GeneratedDatabase built(folder, GeneratedCounts::atScale(scale));
    std::fprintf(stderr, "Generated shop at scale %d: %d items, %d invoice lines\n", scale,
                 built.counts_.items, built.counts_.invoiceLines);
    try {
      if (!isCurrent(built.dataFolder_, marker(built.counts_)))
        generate(built.dataFolder_, built.counts_);
    } catch (const std::exception& error) {
      std::fprintf(stderr, "Cannot generate the benchmark database: %s\n", error.what());
      std::exit(1);
    }
    return built;
  }();
  return database;
}

QString GeneratedDatabase::mainFilePath() const {
  return QDir(dataFolder_).filePath(store::DataModule::mainFileName);
}

int GeneratedDatabase::itemCode(std::uint64_t n) const { return sampleKey(n, 1, counts_.items); }

QString GeneratedDatabase::barcode(std::uint64_t n) const { return barcodeOf(itemCode(n)); }

int GeneratedDatabase::invoiceNumber(std::uint64_t n) const {
  return sampleKey(n, 2, counts_.invoices);
}

int GeneratedDatabase::customerId(std::uint64_t n) const {
  return sampleKey(n, 3, counts_.customers);
}

// EAN-13: a fixed prefix, the code spread over nine digits by a multiplier prime to ten
// (so distinct codes give distinct digits), and the check digit.
QString GeneratedDatabase::barcodeOf(int itemCode) {
  // With item code 1 the body is 387420489, giving "629387420489"; the weighted sum 116 leaves a
  // check digit of 4, so the barcode is 6293874204894.
  const std::uint64_t body = std::uint64_t(itemCode) * 387'420'489ull % 1'000'000'000ull;
  const QString digits = QStringLiteral("629%1").arg(body, 9, 10, QLatin1Char('0'));
  int sum = 0;
  for (int i = 0; i < 12; ++i)
    sum += digits[i].digitValue() * (i % 2 == 0 ? 1 : 3);
  // The outer modulo makes a sum ending in 0 give check digit 0 rather than 10.
  return digits + QChar(u'0' + (10 - sum % 10) % 10);
}

void atBenchmarksEnd(std::function<void()> action) { endActions().push_back(std::move(action)); }

// Actions run in the order they were registered, and clearing the list afterwards means a second
// call runs nothing.
void runBenchmarksEndActions() {
  for (const std::function<void()>& action : endActions())
    action();
  endActions().clear();
}

store::DataModule& generatedShop() {
  // Created with new on the first call and kept for the rest of the run, so every benchmark shares
  // one open module.
  static store::DataModule* sdata = [] {
    auto* module = new store::DataModule(GeneratedDatabase::instance().dataFolder());
    module->openCompanyDatabase();
    veltra::shell::openMainDatabase(*module);
    return module;
  }();
  return *sdata;
}

// The two files are copied once into a single temporary folder, and each call opens a new module
// on that same folder, so a caller sees what earlier callers wrote.
std::unique_ptr<store::DataModule> openWritableCopy() {
  static QTemporaryDir folder;
  static const bool copied = [] {
    for (const QString& file : {store::DataModule::companyFileName, store::DataModule::mainFileName})
      QFile::copy(QDir(GeneratedDatabase::instance().dataFolder()).filePath(file),
                  QDir(folder.path()).filePath(file));
    return true;
  }();
  Q_UNUSED(copied);
  auto sdata = std::make_unique<store::DataModule>(folder.path());
  sdata->openCompanyDatabase();
  veltra::shell::openMainDatabase(*sdata);
  return sdata;
}

} // namespace veltra::bench
