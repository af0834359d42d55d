#pragma once

#include <QString>

// The fixed texts of the data store, as the user reads them.
namespace veltra::store::messages {

inline const QString cannotConnect =
    QStringLiteral("Connot Connect to Server Please Check Nerwork Connections");

// Backup and restore.
inline const QString localDrive = QStringLiteral("Local Drive");
inline const QString flashDisk = QStringLiteral("Flash Disk");
inline const QString googleDrive = QStringLiteral("Google Drive");
inline const QString backupErrorRaised = QStringLiteral(" error raised, with message : ");
inline const QString restoreErrorRaised = QStringLiteral(" Error raised, with message : ");
inline const QString restartApplication = QStringLiteral("Please restart the applicaton");
inline const QString noBackupFolder = QStringLiteral("Choose a backup folder first.");
inline const QString noBackupOfOdbc =
    QStringLiteral("A database reached through ODBC is backed up and restored with its own tools.");

} // namespace veltra::store::messages
