#pragma once

#include <QString>

// The fixed texts of the data store, as the user reads them.
namespace veltra::store::messages {

inline const QString cannotConnect =
    QStringLiteral("Connot Connect to Server Please Check Nerwork Connections");
// The local main database is there but cannot be read: no network is involved.
inline const QString mainFileUnreadable = QStringLiteral(
    "The shop's database %1 cannot be opened: the file is damaged or is no database. Restore "
    "a backup to go on from it.");
// The local main database of a workstation that has worked before is gone or empty.
inline const QString mainFileLost = QStringLiteral(
    "The shop's database %1 is missing or empty, though this data folder holds the settings of "
    "a workstation that has worked on it. If the folder is on a drive or share that is not "
    "connected, connect it and start again; restore a backup to go on from it. A new shop "
    "starts in an empty folder.");
// What the check says of a folder whose local main database is missing.
inline const QString mainFileMissing = QStringLiteral("The shop's database %1 is missing.");

// Backup and restore.
inline const QString localDrive = QStringLiteral("Local Drive");
inline const QString flashDisk = QStringLiteral("Flash Disk");
inline const QString googleDrive = QStringLiteral("Google Drive");
inline const QString backupErrorRaised = QStringLiteral(" error raised, with message : ");
inline const QString restoreErrorRaised = QStringLiteral(" Error raised, with message : ");
inline const QString restartApplication = QStringLiteral("Please restart the applicaton");
inline const QString noBackupFolder = QStringLiteral("Choose a backup folder first.");
inline const QString backupWritten = QStringLiteral("Backup written to %1 (%2)");
inline const QString backupIntoDataFolder =
    QStringLiteral("This is the data folder: a backup there would replace the shop's own "
                   "database. Choose another folder.");
inline const QString noBackupOfOdbc =
    QStringLiteral("A database reached through ODBC is backed up and restored with its own tools.");

} // namespace veltra::store::messages
