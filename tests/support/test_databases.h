#pragma once

#include "store/company_settings.h"
#include "store/connection.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace veltra::test {

// The engines and paths a main database is reached through.
enum class Backend { Sqlite, PostgreSql, OdbcSqlite, OdbcPostgreSql };

const std::vector<Backend>& allBackends();
// SQLite and PostgreSQL through their own drivers.
const std::vector<Backend>& nativeBackends();
const char* backendName(Backend backend);
// How GoogleTest names the parameter in test names and messages.
inline void PrintTo(Backend backend, std::ostream* out) { *out << backendName(backend); }
std::string backendTestName(const testing::TestParamInfo<Backend>& info);

// Where the private test cluster listens (started by the test set-up).
struct PostgresCluster {
  QString host;
  int port = 0;
  QString user;
  QString password;
  static const PostgresCluster& instance();
};

// A new, empty main database on one backend, and a data folder for the company file;
// removed again at the end of the test.
class TestDatabase {
public:
  explicit TestDatabase(Backend backend);
  ~TestDatabase();

  Backend backend() const { return backend_; }
  QString dataFolder() const { return folder_.path(); }
  // The company-row settings that point the main connection at this database.
  store::MainDatabaseSettings mainSettings() const;
  // A connection of its own to the database, with nothing installed.
  std::unique_ptr<store::Connection> connect(const QString& connectionName) const;

private:
  Backend backend_;
  QTemporaryDir folder_;
  QString serverDatabase_;
};

// A connection name no other connection of the process uses.
QString uniqueConnectionName();

} // namespace veltra::test
