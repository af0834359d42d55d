#include "maintenance/backup.h"

#include "store/data_folder_lock.h"
#include "store/errors.h"
#include "store/schema_check.h"
#include "store/schema_installer.h"
#include "store/server_dump.h"
#include "store/sql_dialect.h"
#include "store/sqlite_copy.h"
#include "store/store_messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

namespace veltra::store {

namespace {

QString dayText(const QDate& day) { return day.toString(QStringLiteral("d-M-yyyy")); }

QString inFolder(const QString& folder, const QString& name) { return QDir(folder).filePath(name); }

// Whether `folder` is the data folder itself, links resolved: a copy there named as the main
// database would replace the live file under the open connection.
bool isDataFolder(const DataModule& sdata, const QString& folder) {
  const QString canonical = QFileInfo(folder).canonicalFilePath();
  return !canonical.isEmpty() && canonical == QFileInfo(sdata.dataFolder()).canonicalFilePath();
}

std::vector<BackupCopy> copyLocalDatabase(DataModule& sdata, const BackupFolders& folders,
                                          const QDate& today) {
  const QString name = QFileInfo(sdata.mainFilePath()).fileName();
  const QString suffix = QStringLiteral(".") + QFileInfo(name).suffix();
  std::vector<BackupCopy> copies;
  const auto add = [&](const QString& caption, const QString& folder, const QString& file) {
    if (!folder.isEmpty())
      copies.push_back({caption, inFolder(folder, file), {}});
  };
  add(messages::localDrive, folders.local, name);
  add(messages::localDrive, folders.local,
      QStringLiteral("Backup-%1").arg(today.dayOfWeek()) + suffix);
  add(messages::localDrive, folders.local, QStringLiteral("Backup-") + dayText(today) + suffix);
  add(messages::flashDisk, folders.flash, name);
  add(messages::googleDrive, folders.cloud, name);
  for (BackupCopy& copy : copies) {
    if (isDataFolder(sdata, QFileInfo(copy.file).path())) {
      copy.failure = messages::backupIntoDataFolder;
      continue;
    }
    try {
      copySqliteDatabase(sdata.markitingAdo(), copy.file);
    } catch (const Error& error) {
      copy.failure = error.message();
    }
  }
  return copies;
}

std::vector<BackupCopy> dumpToFolders(DataModule& sdata, const BackupFolders& folders,
                                      const QDate& today) {
  const MainDatabaseSettings server = readMainDatabaseSettings(sdata.companyAdo());
  if (!folders.local.isEmpty())
    QFile::remove(inFolder(folders.local, QStringLiteral("VeltraData.bak")));
  std::vector<BackupCopy> copies;
  const std::pair<QString, QString> targets[] = {{messages::localDrive, folders.local},
                                                 {messages::flashDisk, folders.flash},
                                                 {messages::googleDrive, folders.cloud}};
  for (const auto& [caption, folder] : targets) {
    if (folder.isEmpty())
      continue;
    BackupCopy& copy =
        copies.emplace_back(caption, inFolder(folder, dayText(today) + QStringLiteral(".bak")));
    try {
      dumpServerDatabase(server, copy.file);
    } catch (const Error& error) {
      copy.failure = QStringLiteral("pg_dump") + messages::backupErrorRaised + error.message();
      break; // the Part's order: an error stops the remaining copies
    }
  }
  return copies;
}

void renameFile(const QString& from, const QString& to) {
  std::filesystem::rename(QFile::encodeName(from).toStdString(),
                          QFile::encodeName(to).toStdString());
}

// Holds the data folder alone while a restore replaces its database: no other copy of the
// program has the database open meanwhile, and none opens it.
class SoleHold {
public:
  explicit SoleHold(DataFolderLock& lock) : lock_(lock) {
    if (!lock_.takeAlone())
      throw Refusal(shopOpenElsewhere);
  }
  SoleHold(const SoleHold&) = delete;
  SoleHold& operator=(const SoleHold&) = delete;
  ~SoleHold() {
    try {
      lock_.share();
    } catch (const Error&) {
      // Still held alone: the other copies wait until this one ends, as after a restore.
    }
  }

private:
  DataFolderLock& lock_;
};

// Why a database about to become the shop's would not serve as one: a table or column the
// program needs is missing, or the schema's indexes cannot be made on it. Empty when it
// would; the database is then as the program leaves it once opened.
QString restoredDatabaseProblem(Connection& restored) {
  try {
    if (const QString problem = schemaProblem(restored, DatabaseRole::Main); !problem.isEmpty())
      return problem;
    installSchema(restored, DatabaseRole::Main);
  } catch (const Error& error) {
    return error.message();
  }
  return {};
}

void removeSqliteFiles(const QString& database) {
  for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
    QFile::remove(database + suffix);
}

QString restoreLocalDatabase(DataModule& sdata, const QString& file, const QDateTime& now) {
  const QString mainFile = sdata.mainFilePath();
  if (QFileInfo(file).canonicalFilePath() == QFileInfo(mainFile).canonicalFilePath())
    throw Refusal(QStringLiteral("The chosen file is the database in use."));
  if (const QString problem = sqliteDatabaseProblem(file); !problem.isEmpty())
    throw Refusal(problem);
  const SoleHold alone(folderLockOf(sdata));
  // The backup is copied next to the database and checked there first: a copy that fails, or
  // is no backup of the shop, changes nothing.
  const QString restored = mainFile + QStringLiteral(".restoring");
  try {
    copySqliteDatabase(file, restored);
  } catch (const Error& error) {
    throw Refusal(error.message());
  }
  QString problem;
  try {
    problem = restoredDatabaseProblem(
        *Connection::openSqliteFile(QStringLiteral("veltra-restored-copy"), restored, false));
  } catch (const Error& error) {
    problem = error.message();
  }
  if (!problem.isEmpty()) {
    removeSqliteFiles(restored);
    throw Refusal(notAShopBackup.arg(problem));
  }
  const QFileInfo main(mainFile);
  const QString kept = main.dir().filePath(
      QStringLiteral("%1-%2.%3")
          .arg(main.completeBaseName(), now.toString(QStringLiteral("yyyy-MM-dd-HHmmss")),
               main.suffix()));
  sdata.closeMainDatabase();
  try {
    // The log goes with its database: it may hold postings not yet written into the file.
    renameFile(mainFile, kept);
    if (QFile::exists(mainFile + QStringLiteral("-wal")))
      renameFile(mainFile + QStringLiteral("-wal"), kept + QStringLiteral("-wal"));
    QFile::remove(mainFile + QStringLiteral("-shm"));
    renameFile(restored, mainFile);
  } catch (const std::filesystem::filesystem_error& error) {
    if (!QFile::exists(mainFile) && QFile::exists(kept)) {
      renameFile(kept, mainFile);
      if (QFile::exists(kept + QStringLiteral("-wal")))
        renameFile(kept + QStringLiteral("-wal"), mainFile + QStringLiteral("-wal"));
    }
    removeSqliteFiles(restored);
    throw Error(QString::fromLocal8Bit(error.what()));
  }
  return kept;
}

QString restoreServerDatabase(DataModule& sdata, const QString& file, const QDateTime& now) {
  if (const QString problem = serverDumpProblem(file); !problem.isEmpty())
    throw Refusal(problem);
  const MainDatabaseSettings server = readMainDatabaseSettings(sdata.companyAdo());
  const QString stamp = now.toString(QStringLiteral("yyyyMMdd_HHmmss"));
  const QString kept = server.database + QStringLiteral("_") + stamp;
  const QString restoring = server.database + QStringLiteral("_restoring_") + stamp;
  const auto raised = [](const Error& error) {
    return QStringLiteral("pg_restore") + messages::restoreErrorRaised + error.message();
  };
  const auto connectTo = [&server](const QString& name, const QString& database) {
    return Connection::openPostgres(name, ServerAddress::parse(server.server), database,
                                    server.userName, server.password);
  };
  std::unique_ptr<Connection> administration;
  try {
    administration = connectTo(QStringLiteral("veltra-restore"), QStringLiteral("postgres"));
    administration->execute(QStringLiteral("CREATE DATABASE %1").arg(SqlDialect::quote(restoring)));
  } catch (const Error& error) {
    throw Refusal(raised(error));
  }
  const auto dropRestoring = [&] {
    administration->execute(
        QStringLiteral("DROP DATABASE IF EXISTS %1").arg(SqlDialect::quote(restoring)));
  };
  // The dump goes into a database of its own and is checked there: one that fails, or is no
  // backup of the shop, changes nothing.
  QString problem;
  try {
    restoreServerDump(server, restoring, file);
    problem =
        restoredDatabaseProblem(*connectTo(QStringLiteral("veltra-restored-copy"), restoring));
    if (!problem.isEmpty())
      problem = notAShopBackup.arg(problem);
  } catch (const Error& error) {
    problem = raised(error);
  }
  if (!problem.isEmpty()) {
    dropRestoring();
    throw Refusal(problem);
  }
  sdata.closeMainDatabase();
  try {
    // Renaming fails while another workstation is connected: nothing is changed then.
    administration->execute(QStringLiteral("ALTER DATABASE %1 RENAME TO %2")
                                .arg(SqlDialect::quote(server.database), SqlDialect::quote(kept)));
  } catch (const Error& error) {
    dropRestoring();
    throw Error(raised(error));
  }
  try {
    administration->execute(
        QStringLiteral("ALTER DATABASE %1 RENAME TO %2")
            .arg(SqlDialect::quote(restoring), SqlDialect::quote(server.database)));
  } catch (const Error& error) {
    // The database that was there is put back.
    administration->execute(QStringLiteral("ALTER DATABASE %1 RENAME TO %2")
                                .arg(SqlDialect::quote(kept), SqlDialect::quote(server.database)));
    dropRestoring();
    throw Error(raised(error));
  }
  return kept;
}

} // namespace

BackupFolders readBackupFolders(Connection& main) {
  const QueryResult row = main.query(QStringLiteral(
      R"(SELECT "localdrive", "flashdirve", "googledrive" FROM "Backupdb" ORDER BY "id" LIMIT 1)"));
  if (row.isEmpty())
    return {};
  return {row.value(0, 0).toString(), row.value(0, 1).toString(), row.value(0, 2).toString()};
}

void writeBackupFolders(Connection& main, const BackupFolders& folders) {
  const SqlParameters values{{QStringLiteral("local"), folders.local},
                             {QStringLiteral("flash"), folders.flash},
                             {QStringLiteral("cloud"), folders.cloud}};
  const int changed = main.execute(
      QStringLiteral(R"(UPDATE "Backupdb" SET "localdrive" = :local, "flashdirve" = :flash, )"
                     R"("googledrive" = :cloud)"),
      values);
  if (changed == 0)
    main.execute(QStringLiteral(
                     R"(INSERT INTO "Backupdb" ("id", "localdrive", "flashdirve", "googledrive") )"
                     R"(VALUES (1, :local, :flash, :cloud))"),
                 values);
}

std::vector<BackupCopy> backUpMainDatabase(DataModule& sdata, const BackupFolders& folders,
                                           const QDate& today) {
  switch (readMainDatabaseSettings(sdata.companyAdo()).kind) {
  case DatabaseKind::LocalFile:
    return copyLocalDatabase(sdata, folders, today);
  case DatabaseKind::Server:
    return dumpToFolders(sdata, folders, today);
  case DatabaseKind::Odbc:
    break;
  }
  throw Refusal(messages::noBackupOfOdbc);
}

QString restoreMainDatabase(DataModule& sdata, const QString& file, const QDateTime& now) {
  switch (readMainDatabaseSettings(sdata.companyAdo()).kind) {
  case DatabaseKind::LocalFile:
    return restoreLocalDatabase(sdata, file, now);
  case DatabaseKind::Server:
    return restoreServerDatabase(sdata, file, now);
  case DatabaseKind::Odbc:
    break;
  }
  throw Refusal(messages::noBackupOfOdbc);
}

} // namespace veltra::store
