#pragma once

#include "store/company_settings.h"
#include "store/connection.h"
#include "store/record_set.h"

#include <QString>

#include <map>
#include <memory>
#include <optional>

namespace veltra::store {

// The data module `sdata`: owns the company connection `CompanyADO` and the main
// connection `MarkitingADO` for the life of the process.
class DataModule {
public:
  static inline const QString companyFileName = QStringLiteral("Company.db");
  static inline const QString mainFileName = QStringLiteral("Zizurariz2.db");

  explicit DataModule(QString dataFolder);
  ~DataModule();

  const QString& dataFolder() const { return dataFolder_; }
  QString companyFilePath() const;
  QString mainFilePath() const;

  // Opens the workstation's company database, creating the file, its tables and the
  // settings row when the data folder lacks them. Throws ConnectionError when the data folder
  // cannot be written or an existing company database has lost its settings row.
  void openCompanyDatabase();
  Connection& companyAdo();
  // The workstation's settings row, read once and again only after a statement on the
  // company database may have changed it; no rows when the row is missing.
  const QueryResult& companyRow();

  // Opens the main database of the kind the company row names, creating the local file of a
  // workstation set up now and bringing its tables up to date. A workstation that has worked
  // before (its company database was not made by this module) and finds its local file
  // missing or empty is refused: it is a lost shop, not a new one. A failure throws ConnectionError with the message for the user; its detail names
  // the problem. The program opens it through shell::openMainDatabase, which also gives an
  // empty database its first user.
  void openMainDatabase();
  void closeMainDatabase();
  bool isMainDatabaseOpen() const { return main_ != nullptr; }
  Connection& markitingAdo();

  // The shared record set of a table (or of one of the further sets of sharedSets), created
  // on first use and kept for the life of the process: a filter, sort or position set by one
  // window stays for the next. A line table's set follows its header's set. Not opened here.
  RecordSet& recordSet(const QString& name);
  RecordSet& items() { return recordSet(QStringLiteral("Stock")); }

private:
  // The data folder, created if missing; files are to be created in it.
  void prepareDataFolder() const;
  void createOwnerOnlyFile(const QString& path) const;
  std::unique_ptr<Connection> connectMain(const MainDatabaseSettings& settings) const;
  // Throws ConnectionError when a workstation that has worked before finds its local main
  // database file missing or empty.
  void refuseLostMainFile() const;

  QString dataFolder_;
  QString companyConnection_;
  QString mainConnection_;
  std::unique_ptr<Connection> company_;
  std::unique_ptr<Connection> main_;
  bool newWorkstation_ = false; // the company database was made by this module
  std::optional<QueryResult> companyRow_;
  qint64 companyRowChangeCount_ = 0; // the company connection's changeCount() when read
  // Declared last: record sets go before the connections they listen to.
  std::map<QString, std::unique_ptr<RecordSet>> recordSets_; // by lower-cased name
};

} // namespace veltra::store
