#pragma once

#include "store/connection.h"

namespace veltra::store {

// `databasetype` of the Company row: where the main database lives.
enum class DatabaseKind { LocalFile = 0, Server = 1, Odbc = 2 };

// The settings of the Company row that point the main connection at its database.
struct MainDatabaseSettings {
  DatabaseKind kind = DatabaseKind::LocalFile;
  QString server;   // "host" or "host:port"
  QString database; // server database, or ODBC data-source name or connection string
  QString userName;
  QString password;
};

MainDatabaseSettings readMainDatabaseSettings(Connection& company);
void writeMainDatabaseSettings(Connection& company, const MainDatabaseSettings& settings);

// A new company database gets its one settings row; an existing row is left alone.
void ensureCompanyRow(Connection& company);

// Whether the company database holds the `Company` table with its settings row.
bool hasCompanyRow(Connection& company);

} // namespace veltra::store
