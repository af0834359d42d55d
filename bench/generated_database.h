#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace veltra::store {
class DataModule;
}

namespace veltra::bench {

// How many rows of each kind the generated shop holds: these at scale 1. The environment
// variable VELTRA_BENCH_SCALE (a whole number, 1 when unset) multiplies all but the
// categories, so that each benchmark group can be run at two sizes and its growth seen.
struct GeneratedCounts {
  int categories = 200;         // "Main_Catagory", ids 1..categories
  int items = 100'000;          // "Stock", item codes (Sub_Catagory_id) 1..items
  int customers = 5'000;        // "Costumers", ids 1..customers
  int invoices = 100'000;       // "Sales_Main", invoice numbers (Sales_Main_Id) 1..invoices
  int invoiceLines = 1'000'000; // "Sales_Detial"
  int ledgerRows = 200'000;     // "Sales_Transection": one "SI" and one "CA" row per invoice

  static GeneratedCounts atScale(int scale);
};

// A data folder (Company.db and Zizurariz2.db with every table) holding a shop's whole
// history on SQLite. It is generated with a fixed seed on first use, kept under the build
// tree and reused while its version marker matches, so figures compare across runs.
// Benchmarks only read it: one that writes must work on a copy.
class GeneratedDatabase {
public:
  // The generated database, built (some 15 s) when missing or stale.
  // Prints a line to stderr and ends the process when it cannot be built.
  static const GeneratedDatabase& instance();

  // For veltra::store::DataModule, or for opening the file directly.
  const QString& dataFolder() const { return dataFolder_; }
  QString mainFilePath() const;
  const GeneratedCounts& counts() const { return counts_; }

  // Keys of existing rows, spread pseudo-randomly over the table: the same n always gives
  // the same key, and successive n give unrelated ones.
  int itemCode(std::uint64_t n) const;
  QString barcode(std::uint64_t n) const; // the barcode of itemCode(n)
  int invoiceNumber(std::uint64_t n) const;
  int customerId(std::uint64_t n) const;

  // The distinct 13-digit barcode stored for an item code.
  static QString barcodeOf(int itemCode);

private:
  GeneratedDatabase(QString dataFolder, GeneratedCounts counts)
      : dataFolder_(std::move(dataFolder)), counts_(counts) {}

  QString dataFolder_;
  GeneratedCounts counts_;
};

// A data module open on the generated shop, shared by every benchmark of the run.
store::DataModule& generatedShop();

// A data module open on a copy of the generated shop that benchmarks may write to, the copy
// made once per run.
std::unique_ptr<store::DataModule> openWritableCopy();

// Work to do once every benchmark has run (dropping a server database made for the run).
void atBenchmarksEnd(std::function<void()> action);
void runBenchmarksEndActions();

} // namespace veltra::bench
