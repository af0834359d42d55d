#include "store/data_module.h"

#include "store/data_folder_lock.h"
#include "store/errors.h"
#include "store/schema/schema.h"
#include "store/schema_installer.h"
#include "store/shared_record_sets.h"
#include "store/store_messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace veltra::store {

namespace {

// Connection names are unique in the process, so data modules of several folders (in tests
// and benchmarks) do not take each other's connections.
QString connectionName(const char* role) {
  static int modules = 0;
  return QStringLiteral("%1-%2").arg(QLatin1String(role)).arg(++modules);
}

} // namespace

DataModule::DataModule(QString dataFolder)
    : dataFolder_(QDir(dataFolder).absolutePath()),
      companyConnection_(connectionName("CompanyADO")),
      mainConnection_(connectionName("MarkitingADO")) {}

DataModule::~DataModule() {
  // The folder is let go of only once nothing of this module has a database open.
  recordSets_.clear();
  main_.reset();
  company_.reset();
  letGoOfDataFolder(*this);
}

QString DataModule::companyFilePath() const { return QDir(dataFolder_).filePath(companyFileName); }

QString DataModule::mainFilePath() const { return QDir(dataFolder_).filePath(mainFileName); }

void DataModule::prepareDataFolder() const {
  const QFileInfo folder(dataFolder_);
  if (folder.exists() && !folder.isDir())
    throw ConnectionError(QStringLiteral("The data folder %1 is not a folder.").arg(dataFolder_),
                          QStringLiteral("not a folder"));
  if (!folder.exists() && !QDir().mkpath(dataFolder_))
    throw ConnectionError(QStringLiteral("The data folder %1 cannot be created.").arg(dataFolder_),
                          QStringLiteral("cannot create the folder"));
  if (!QFileInfo(dataFolder_).isWritable())
    throw ConnectionError(QStringLiteral("The data folder %1 cannot be written.").arg(dataFolder_),
                          QStringLiteral("the folder is read-only"));
}

// A database file of the data folder that only its owner may read: the company file holds
// the server password and the main file the shop's accounts and users.
void DataModule::createOwnerOnlyFile(const QString& path) const {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner))
    throw ConnectionError(QStringLiteral("The data folder %1 cannot be written: %2")
                              .arg(dataFolder_, file.errorString()),
                          file.errorString());
}

void DataModule::openCompanyDatabase() {
  // Both databases keep their write-ahead logs beside them: a folder that cannot be written
  // is reported now rather than at the first save.
  prepareDataFolder();
  holdDataFolder(*this);
  const QString path = companyFilePath();
  if (!QFileInfo::exists(path))
    createOwnerOnlyFile(path);
  companyRow_.reset();
  std::unique_ptr<Connection> company = Connection::openSqliteFile(companyConnection_, path, false);
  // A company database that has lost its settings row would otherwise start the
  // workstation as a new shop on a new local database, whatever it worked on before.
  const bool newDatabase = company->dialect().tableNames(*company).isEmpty();
  if (!newDatabase && !hasCompanyRow(*company))
    throw ConnectionError(
        QStringLiteral("The company database %1 has no settings row (table Company). Restore it "
                       "from a backup, or remove the file to set this workstation up anew.")
            .arg(path),
        QStringLiteral("the settings row is missing"));
  company_ = std::move(company);
  // Only a workstation set up now may start on an empty local main database; one that has
  // worked before and finds its main file emptied must not go on as an empty shop.
  newWorkstation_ = newDatabase;
  installSchema(*company_, DatabaseRole::Company);
  ensureCompanyRow(*company_);
}

Connection& DataModule::companyAdo() {
  if (!company_)
    throw Error(QStringLiteral("The company database is not open."));
  return *company_;
}

const QueryResult& DataModule::companyRow() {
  Connection& company = companyAdo();
  if (!companyRow_ || companyRowChangeCount_ != company.changeCount()) {
    companyRow_ = company.query(QStringLiteral(R"(SELECT * FROM "Company")"));
    companyRowChangeCount_ = company.changeCount();
  }
  return *companyRow_;
}

std::unique_ptr<Connection> DataModule::connectMain(const MainDatabaseSettings& settings) const {
  switch (settings.kind) {
  case DatabaseKind::Server:
    return Connection::openPostgres(mainConnection_, ServerAddress::parse(settings.server),
                                    settings.database, settings.userName, settings.password);
  case DatabaseKind::Odbc:
    return Connection::openOdbc(mainConnection_, settings.database, settings.userName,
                                settings.password);
  case DatabaseKind::LocalFile:
    if (!QFileInfo::exists(mainFilePath())) {
      prepareDataFolder();
      createOwnerOnlyFile(mainFilePath());
    }
    return Connection::openSqliteFile(mainConnection_, mainFilePath(), false);
  }
  Q_UNREACHABLE();
}

void DataModule::refuseLostMainFile() const {
  const QFileInfo file(mainFilePath());
  if (newWorkstation_ || (file.exists() && file.size() > 0))
    return;
  throw ConnectionError(messages::mainFileLost.arg(QDir::toNativeSeparators(file.filePath())),
                        file.exists() ? QStringLiteral("the file is empty")
                                      : QStringLiteral("the file is missing"));
}

void DataModule::openMainDatabase() {
  closeMainDatabase();
  const MainDatabaseSettings settings = readMainDatabaseSettings(companyAdo());
  if (settings.kind == DatabaseKind::LocalFile)
    refuseLostMainFile();
  std::unique_ptr<Connection> main;
  try {
    main = connectMain(settings);
  } catch (const ConnectionError& error) {
    throw ConnectionError(
        settings.kind == DatabaseKind::LocalFile
            ? messages::mainFileUnreadable.arg(QDir::toNativeSeparators(mainFilePath()))
            : messages::cannotConnect,
        error.message());
  }
  installSchema(*main, DatabaseRole::Main);
  main_ = std::move(main);
}

void DataModule::closeMainDatabase() {
  // The main record sets close first: they must not outlive the connection they read.
  for (auto& [name, recordSet] : recordSets_)
    if (findTable(tableOf(recordSet->tableName()))->role == DatabaseRole::Main)
      recordSet->close();
  main_.reset();
}

RecordSet& DataModule::recordSet(const QString& name) {
  const QString key = name.toLower();
  if (auto found = recordSets_.find(key); found != recordSets_.end())
    return *found->second;
  const QString table = tableOf(name);
  const TableDefinition* definition = findTable(table);
  if (!definition)
    throw Error(QStringLiteral("There is no table %1.").arg(table));
  RecordSet::ConnectionSource source;
  if (definition->role == DatabaseRole::Company)
    source = [this]() -> Connection& { return companyAdo(); };
  else
    source = [this]() -> Connection& { return markitingAdo(); };
  auto created = std::make_unique<RecordSet>(std::move(source), table, columnsOf(name));
  addDerivedFields(*created);
  RecordSet& result = *created;
  recordSets_.emplace(key, std::move(created));
  if (const std::optional<MasterLink> link = masterLinkOf(name))
    result.setMasterLink(&recordSet(link->master), link->masterField, link->linkField);
  return result;
}

Connection& DataModule::markitingAdo() {
  if (!main_)
    throw Error(QStringLiteral("The main database is not open."));
  return *main_;
}

} // namespace veltra::store
