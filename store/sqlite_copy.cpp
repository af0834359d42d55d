/*
 * Copies and checks SQLite database files using the SQLite C library directly. openFile() returns
 * an owning handle that is closed on every exit path, and handleOf() reaches the raw handle
 * beneath a Qt connection. copyDatabase() copies into a side file with the online backup, checks
 * the copy's integrity, and only then renames it over the target. sqliteDatabaseProblem() reuses
 * the same read-only open and integrity check without writing anything.
 */
#include "store/sqlite_copy.h"

#include "store/errors.h"

#include <QFile>
#include <QSqlDriver>

#include <sqlite3.h>

#include <filesystem>
#include <memory>

namespace veltra::store {

namespace {

struct CloseDatabase {
  // sqlite3_close_v2() defers the real close until every statement on the handle is finalized.
  void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;

QString sqliteText(sqlite3* database) { return QString::fromUtf8(sqlite3_errmsg(database)); }

Database openFile(const QString& path, int flags) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(QFile::encodeName(path).constData(), &opened, flags, nullptr);
  // The handle is owned before the result is checked, because SQLite can return one even when
  // opening fails. It is then read for the error message and closed.
  Database database(opened);
  if (result != SQLITE_OK)
    throw Error(opened ? sqliteText(opened) : QString::fromUtf8(sqlite3_errstr(result)));
  return database;
}

// The SQLite handle under a Qt connection to an SQLite database.
sqlite3* handleOf(Connection& connection) {
  const QVariant handle = connection.database().driver()->handle();
  // Refuses any driver whose handle is not an sqlite3 pointer, such as a PostgreSQL connection.
  if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
    throw Error(QStringLiteral("The database is not an SQLite file."));
  return *static_cast<sqlite3* const*>(handle.constData());
}

// "ok", or the first problem PRAGMA integrity_check finds.
QString integrityOf(sqlite3* database) {
  sqlite3_stmt* statement = nullptr;
  // The argument 1 stops the check at the first problem it finds, so the first row holds either
  // "ok" or that problem.
  if (sqlite3_prepare_v2(database, "PRAGMA integrity_check(1)", -1, &statement, nullptr) !=
      SQLITE_OK)
    return sqliteText(database);
  const int step = sqlite3_step(statement);
  QString result =
      step == SQLITE_ROW
          ? QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)))
          : sqliteText(database);
  sqlite3_finalize(statement);
  return result;
}

void copyDatabase(sqlite3* source, const QString& target) {
  const QString partial = target + QStringLiteral(".partial");
  // The side file is the target plus .partial. Removing it first clears any leftover from an
  // earlier failed run.
  QFile::remove(partial);
  {
    Database copy = openFile(partial, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3_backup* backup = sqlite3_backup_init(copy.get(), "main", source, "main");
    if (!backup)
      throw Error(sqliteText(copy.get()));
    // All pages in one step: the source stays one snapshot throughout.
    const int stepped = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE) {
      // The copy is closed before its file is removed, so the removal does not meet an open
      // handle.
      copy.reset();
      QFile::remove(partial);
      throw Error(QString::fromUtf8(sqlite3_errstr(stepped)));
    }
    if (const QString integrity = integrityOf(copy.get()); integrity != u"ok") {
      copy.reset();
      QFile::remove(partial);
      throw Error(QStringLiteral("The copy failed its check: %1").arg(integrity));
    }
  }
  // A copy of the shop's books is for its owner only.
  QFile::setPermissions(partial, QFile::ReadOwner | QFile::WriteOwner);
  std::error_code failed;
  // The rename replaces the target in one step, so readers see either the old copy or the checked
  // new one.
  std::filesystem::rename(QFile::encodeName(partial).toStdString(),
                          QFile::encodeName(target).toStdString(), failed);
  if (failed) {
    QFile::remove(partial);
    throw Error(QString::fromStdString(failed.message()));
  }
}

} // namespace

void copySqliteDatabase(Connection& source, const QString& target) {
  copyDatabase(handleOf(source), target);
}

void copySqliteDatabase(const QString& sourceFile, const QString& target) {
  Database source = openFile(sourceFile, SQLITE_OPEN_READONLY);
  copyDatabase(source.get(), target);
}

QString sqliteDatabaseProblem(const QString& file) {
  if (!QFile::exists(file))
    return QStringLiteral("The file does not exist.");
  try {
    Database database = openFile(file, SQLITE_OPEN_READONLY);
    if (const QString integrity = integrityOf(database.get()); integrity != u"ok")
      return QStringLiteral("The file is not a sound database: %1").arg(integrity);
  } catch (const Error& error) {
    return error.message();
  }
  return {};
}

} // namespace veltra::store
