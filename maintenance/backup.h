#pragma once

#include "store/data_module.h"

#include <QDate>
#include <QString>

#include <vector>

namespace veltra::store {

// The three folders of the `Backupdb` row; an empty one is not set.
struct BackupFolders {
  QString local;
  QString flash;
  QString cloud;
};

// The row is made on first use.
BackupFolders readBackupFolders(Connection& main);
void writeBackupFolders(Connection& main, const BackupFolders& folders);

// One copy a backup made or failed to make.
struct BackupCopy {
  QString folder; // the folder's caption: "Local Drive", "Flash Disk" or "Google Drive"
  QString file;
  QString failure; // empty when the copy was made
};

// Backs the main database up into the set folders, by the database's kind:
// - a local file: the database's name, the weekday copy "Backup-W" and the day copy
//   "Backup-T" in the local folder, the database's name in the other two, each an online
//   copy checked before it replaces the one before; every copy is tried, and each that
//   could not be made says why;
// - a server: one dump "T.bak" per set folder, stopping at the first failure;
// - an ODBC source: refused, nothing is done.
// An unset folder is skipped. T is the day text of `today` (5-3-2024), W its weekday (1-7).
std::vector<BackupCopy> backUpMainDatabase(DataModule& sdata, const BackupFolders& folders,
                                           const QDate& today);

// Why a restore refused a file that holds another database than the shop's; %1 names the
// table or column missing.
inline const QString notAShopBackup =
    QStringLiteral("The file is not a backup of this shop's database. %1");

// Replaces the main database with the backup in `file`, after checking it whole (every table
// and column the program needs, the schema's indexes made on a copy) while holding the data
// folder alone: the database replaced is kept beside it under a dated name, which is
// returned. Closes the main connection first; the program is to be started again afterwards.
// Throws Refusal when the file cannot be restored or another copy of the program has the
// shop open (nothing changed) and Error when the replacing failed (the current database is
// then put back). On a server the user needs the right to create databases (CREATEDB).
QString restoreMainDatabase(DataModule& sdata, const QString& file, const QDateTime& now);

} // namespace veltra::store
