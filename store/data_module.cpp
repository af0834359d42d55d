#include "store/data_module.h"

#include "store/errors.h"
#include "store/first_user.h"
#include "store/schema_installer.h"
#include "store/store_messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace veltra::store {

namespace {

const auto kCompanyConnection = QStringLiteral("CompanyADO");
const auto kMainConnection = QStringLiteral("MarkitingADO");

} // namespace

DataModule::DataModule(QString dataFolder) : dataFolder_(QDir(dataFolder).absolutePath()) {}

DataModule::~DataModule() = default;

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

void DataModule::openCompanyDatabase() {
  const QString path = companyFilePath();
  if (!QFileInfo::exists(path)) {
    prepareDataFolder();
    // The company file holds the server password: only its owner may read it.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner))
      throw ConnectionError(QStringLiteral("The data folder %1 cannot be written: %2")
                                .arg(dataFolder_, file.errorString()),
                            file.errorString());
  }
  company_ = Connection::openSqliteFile(kCompanyConnection, path, false);
  installSchema(*company_, DatabaseRole::Company);
  ensureCompanyRow(*company_);
}

Connection& DataModule::companyAdo() {
  Q_ASSERT(company_);
  return *company_;
}

std::unique_ptr<Connection> DataModule::connectMain(const MainDatabaseSettings& settings) const {
  switch (settings.kind) {
  case DatabaseKind::Server:
    return Connection::openPostgres(kMainConnection, ServerAddress::parse(settings.server),
                                    settings.database, settings.userName, settings.password);
  case DatabaseKind::Odbc:
    return Connection::openOdbc(kMainConnection, settings.database, settings.userName,
                                settings.password);
  case DatabaseKind::LocalFile:
    if (!QFileInfo::exists(mainFilePath()))
      prepareDataFolder();
    return Connection::openSqliteFile(kMainConnection, mainFilePath(), true);
  }
  Q_UNREACHABLE();
}

void DataModule::openMainDatabase() {
  closeMainDatabase();
  std::unique_ptr<Connection> main;
  try {
    main = connectMain(readMainDatabaseSettings(companyAdo()));
  } catch (const ConnectionError& error) {
    throw ConnectionError(messages::cannotConnect, error.message());
  }
  installSchema(*main, DatabaseRole::Main);
  ensureFirstUser(*main);
  main_ = std::move(main);
}

void DataModule::closeMainDatabase() { main_.reset(); }

Connection& DataModule::markitingAdo() {
  Q_ASSERT(main_);
  return *main_;
}

} // namespace veltra::store
