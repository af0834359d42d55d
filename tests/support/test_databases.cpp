/*
 * Provides the test backends: lists and names them, reads the private PostgreSQL cluster's address
 * from a file, and gives each TestDatabase a fresh database. Server backends get a uniquely named
 * database, created and dropped through an administrative connection; SQLite backends use a file
 * in the temporary data folder. mainSettings describes where that database is, and connect opens a
 * connection from those same settings, so the tests reach it the way the program does.
 */
#include "tests/support/test_databases.h"

#include "store/data_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <atomic>

namespace veltra::test {

namespace {

// Connects to the cluster's postgres database, because a database cannot be dropped while
// connected to it.
std::unique_ptr<store::Connection> adminConnection() {
  const PostgresCluster& cluster = PostgresCluster::instance();
  return store::Connection::openPostgres(uniqueConnectionName(), {cluster.host, cluster.port},
                                         QStringLiteral("postgres"), cluster.user,
                                         cluster.password);
}

// Only the server, port and database go in the string; the user and password travel beside it in
// the settings.
QString odbcPostgresSource(const QString& database) {
  const PostgresCluster& cluster = PostgresCluster::instance();
  return QStringLiteral("Driver={VeltraPostgreSQL};Server=%1;Port=%2;Database=%3")
      .arg(cluster.host)
      .arg(cluster.port)
      .arg(database);
}

bool onServer(Backend backend) {
  return backend == Backend::PostgreSql || backend == Backend::OdbcPostgreSql;
}

} // namespace

const std::vector<Backend>& allBackends() {
  static const std::vector<Backend> backends{Backend::Sqlite, Backend::PostgreSql,
                                             Backend::OdbcSqlite, Backend::OdbcPostgreSql};
  return backends;
}

const std::vector<Backend>& nativeBackends() {
  static const std::vector<Backend> backends{Backend::Sqlite, Backend::PostgreSql};
  return backends;
}

std::string backendTestName(const testing::TestParamInfo<Backend>& info) {
  return backendName(info.param);
}

const char* backendName(Backend backend) {
  switch (backend) {
  case Backend::Sqlite:
    return "Sqlite";
  case Backend::PostgreSql:
    return "PostgreSql";
  case Backend::OdbcSqlite:
    return "OdbcSqlite";
  case Backend::OdbcPostgreSql:
    return "OdbcPostgreSql";
  }
  // Reached only for a value outside the enumerators.
  return "Unknown";
}

const PostgresCluster& PostgresCluster::instance() {
  // Read once, on first use. If the file is missing, the throw leaves the static uninitialised, so
  // a later call tries again.
  static const PostgresCluster cluster = [] {
    QFile file(QStringLiteral(VELTRA_TEST_POSTGRES_CONF));
    if (!file.open(QIODevice::ReadOnly))
      throw std::runtime_error(
          "The test PostgreSQL cluster is not running (" VELTRA_TEST_POSTGRES_CONF
          " is missing); run the tests through ctest.");
    PostgresCluster result;
    for (const QByteArray& line : file.readAll().split('\n')) {
      const QString text = QString::fromUtf8(line);
      const QString key = text.section(QLatin1Char('='), 0, 0);
      // Everything after the first '=' is the value, so a password containing '=' stays whole. A
      // line without '=' gets an empty value, unknown keys are ignored, and a port that is not a
      // number reads as 0.
      const QString value = text.section(QLatin1Char('='), 1);
      if (key == QStringLiteral("host"))
        result.host = value;
      else if (key == QStringLiteral("port"))
        result.port = value.toInt();
      else if (key == QStringLiteral("user"))
        result.user = value;
      else if (key == QStringLiteral("password"))
        result.password = value;
    }
    return result;
  }();
  return cluster;
}

QString uniqueConnectionName() {
  static std::atomic<int> counter{0};
  // The first call yields "test-connection-1"; the atomic counter keeps names apart across
  // threads.
  return QStringLiteral("test-connection-%1").arg(++counter);
}

TestDatabase::TestDatabase(Backend backend) : backend_(backend) {
  if (!folder_.isValid())
    throw std::runtime_error("cannot create a temporary folder");
  if (onServer(backend)) {
    // Joins the process id with a per-process counter, e.g. process 4242's second database is
    // veltra_test_4242_2, so test processes running at once on one cluster do not clash.
    static std::atomic<int> counter{0};
    serverDatabase_ =
        QStringLiteral("veltra_test_%1_%2").arg(QCoreApplication::applicationPid()).arg(++counter);
    adminConnection()->execute(QStringLiteral("CREATE DATABASE %1").arg(serverDatabase_));
  }
}

TestDatabase::~TestDatabase() {
  if (!serverDatabase_.isEmpty()) {
    try {
      // FORCE ends other sessions still on the database. Errors are swallowed so that the
      // destructor does not throw.
      adminConnection()->execute(
          QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(serverDatabase_));
    } catch (const std::exception&) {
      // The cluster is thrown away at the end of the run anyway.
    }
  }
}

store::MainDatabaseSettings TestDatabase::mainSettings() const {
  // Only server backends read the cluster, so SQLite runs need no cluster file; for them the
  // pointer stays null.
  const PostgresCluster* cluster = onServer(backend_) ? &PostgresCluster::instance() : nullptr;
  store::MainDatabaseSettings settings;
  switch (backend_) {
  case Backend::Sqlite:
    // No path is stored; connect builds the file path from the data folder.
    settings.kind = store::DatabaseKind::LocalFile;
    break;
  case Backend::PostgreSql:
    settings.kind = store::DatabaseKind::Server;
    settings.server = QStringLiteral("%1:%2").arg(cluster->host).arg(cluster->port);
    settings.database = serverDatabase_;
    settings.userName = cluster->user;
    settings.password = cluster->password;
    break;
  case Backend::OdbcSqlite:
    settings.kind = store::DatabaseKind::Odbc;
    settings.database = QStringLiteral("Driver={VeltraSQLite3};Database=%1")
                            .arg(QDir(dataFolder()).filePath(store::DataModule::mainFileName));
    break;
  case Backend::OdbcPostgreSql:
    settings.kind = store::DatabaseKind::Odbc;
    settings.database = odbcPostgresSource(serverDatabase_);
    settings.userName = cluster->user;
    settings.password = cluster->password;
    break;
  }
  return settings;
}

std::unique_ptr<store::Connection> TestDatabase::connect(const QString& connectionName) const {
  const store::MainDatabaseSettings settings = mainSettings();
  switch (settings.kind) {
  case store::DatabaseKind::LocalFile:
    return store::Connection::openSqliteFile(
        connectionName, QDir(dataFolder()).filePath(store::DataModule::mainFileName), true);
  case store::DatabaseKind::Server:
    return store::Connection::openPostgres(connectionName,
                                           store::ServerAddress::parse(settings.server),
                                           settings.database, settings.userName, settings.password);
  case store::DatabaseKind::Odbc:
    return store::Connection::openOdbc(connectionName, settings.database, settings.userName,
                                       settings.password);
  }
  // Reached only for a kind outside the enumerators.
  return nullptr;
}

} // namespace veltra::test
