#include "store/connection.h"

#include "store/errors.h"
#include "store/posted_documents.h"
#include "store/sqlite_like.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlRecord>

namespace veltra::store {

namespace {

const auto kSqliteDriver = QStringLiteral("QSQLITE");
const auto kPostgresDriver = QStringLiteral("QPSQL");
const auto kOdbcDriver = QStringLiteral("QODBC");

// A statement that only reads: SELECT as its first word.
bool isPlainRead(const QString& sql) {
  const QStringView text = QStringView(sql).trimmed();
  return text.startsWith(u"SELECT", Qt::CaseInsensitive);
}

QString engineText(const QSqlError& error) {
  const QString text = error.text().trimmed();
  return text.isEmpty() ? QStringLiteral("unknown database error") : text;
}

// A statement's failure: a refusal when the database's own rule refused it (its text is
// written for the user), otherwise the engine's text.
[[noreturn]] void throwFailure(const QSqlError& error) {
  if (error.databaseText().contains(postedLinesRefused))
    throw Refusal(postedLinesRefused);
  throw DatabaseError(engineText(error));
}

// Dates reach every engine as ISO text, so that stored values compare and sort alike on
// each, whatever the time zone of the workstation.
QVariant boundValue(const QVariant& value) {
  switch (value.typeId()) {
  case QMetaType::QDateTime:
    return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  case QMetaType::QDate:
    return value.toDate().toString(Qt::ISODate);
  default:
    return value;
  }
}

// A connection string as it may be shown: without its password.
QString withoutPassword(QString source) {
  static const QRegularExpression password(QStringLiteral("(^|;)\\s*(pwd|password)\\s*=[^;]*"),
                                           QRegularExpression::CaseInsensitiveOption);
  return source.replace(password, QString());
}

[[noreturn]] void failOpening(const QString& name, const QString& target, const QString& why) {
  QSqlDatabase::removeDatabase(name);
  throw ConnectionError(QStringLiteral("Cannot open %1: %2").arg(target, why), why);
}

} // namespace

ServerAddress ServerAddress::parse(const QString& server) {
  ServerAddress address;
  const qsizetype colon = server.lastIndexOf(QLatin1Char(':'));
  bool numeric = false;
  const int port = colon > 0 ? server.mid(colon + 1).toInt(&numeric) : 0;
  if (numeric && port > 0) {
    address.host = server.left(colon).trimmed();
    address.port = port;
  } else {
    address.host = server.trimmed();
  }
  return address;
}

Connection::Connection(QString name, QString target)
    : name_(std::move(name)), target_(std::move(target)), dialect_(&sqliteDialect()) {}

Connection::~Connection() {
  prepared_.clear(); // the statements go before their connection
  {
    QSqlDatabase db = database();
    if (db.isOpen())
      db.close();
  }
  QSqlDatabase::removeDatabase(name_);
}

std::unique_ptr<Connection> Connection::openSqliteFile(const QString& name, const QString& path,
                                                       bool create) {
  const QString target = QStringLiteral("the database file %1").arg(path);
  if (!create && !QFileInfo::exists(path))
    throw ConnectionError(QStringLiteral("Cannot open %1: the file does not exist").arg(target),
                          QStringLiteral("the file does not exist"));
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(kSqliteDriver, name);
    db.setDatabaseName(path);
    if (!db.open())
      failOpening(name, target, engineText(db.lastError()));
    useUnicodeLike(db);
  }
  std::unique_ptr<Connection> connection(new Connection(name, target));
  try {
    // Reading the catalogue is the first access to the file: a file that is not a
    // database fails here, before anything has been written to it.
    connection->query(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    connection->prepareSession(&sqliteDialect());
  } catch (const DatabaseError& error) {
    connection.reset();
    throw ConnectionError(QStringLiteral("Cannot open %1: %2").arg(target, error.message()),
                          error.message());
  }
  return connection;
}

std::unique_ptr<Connection> Connection::openPostgres(const QString& name,
                                                     const ServerAddress& address,
                                                     const QString& database, const QString& user,
                                                     const QString& password) {
  const QString target = QStringLiteral("the database %1 on the server %2:%3")
                             .arg(database, address.host)
                             .arg(address.port);
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(kPostgresDriver, name);
    db.setHostName(address.host);
    db.setPort(address.port);
    db.setDatabaseName(database);
    db.setUserName(user);
    db.setPassword(password);
    db.setConnectOptions(QStringLiteral(
        "connect_timeout=30;application_name=VeltraSoft;options='-c statement_timeout=600000'"));
    if (!db.open())
      failOpening(name, target, engineText(db.lastError()));
  }
  std::unique_ptr<Connection> connection(new Connection(name, target));
  connection->prepareSession(&postgresDialect());
  return connection;
}

std::unique_ptr<Connection> Connection::openOdbc(const QString& name, const QString& source,
                                                 const QString& user, const QString& password) {
  const bool connectionString = source.contains(QLatin1Char('='));
  const QString target = QStringLiteral("the ODBC source %1").arg(withoutPassword(source));
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(kOdbcDriver, name);
    db.setDatabaseName(connectionString ? source : QStringLiteral("DSN=") + source);
    if (!user.isEmpty())
      db.setUserName(user);
    db.setPassword(password);
    if (!db.open())
      failOpening(name, target, engineText(db.lastError()));
  }
  std::unique_ptr<Connection> connection(new Connection(name, target));
  const SqlDialect* dialect = nullptr;
  try {
    connection->query(QStringLiteral("SELECT sqlite_version()"));
    dialect = &sqliteDialect();
  } catch (const DatabaseError&) {
    try {
      if (connection->scalar(QStringLiteral("SELECT version()"))
              .toString()
              .contains(QStringLiteral("PostgreSQL")))
        dialect = &postgresDialect();
    } catch (const DatabaseError&) {
    }
  }
  if (!dialect) {
    connection.reset();
    throw ConnectionError(
        QStringLiteral("Cannot open %1: its engine is neither SQLite nor PostgreSQL").arg(target),
        QStringLiteral("unsupported database engine"));
  }
  connection->prepareSession(dialect);
  return connection;
}

void Connection::prepareSession(const SqlDialect* dialect) {
  dialect_ = dialect;
  for (const QString& statement : dialect->sessionSetup())
    query(statement);
}

QSqlQuery& Connection::preparedQuery(const QString& sql) {
  if (auto found = prepared_.find(sql); found != prepared_.end())
    return *found->second;
  if (prepared_.size() >= kPreparedLimit)
    prepared_.clear();
  auto query = std::make_unique<QSqlQuery>(database());
  query->setForwardOnly(true);
  if (!query->prepare(sql))
    throwFailure(query->lastError());
  return *prepared_.emplace(sql, std::move(query)).first->second;
}

template <typename Read>
auto Connection::run(const QString& sql, const SqlParameters& parameters, Read read) {
  ++statementCount_;
  if (!isPlainRead(sql))
    ++changeCount_;
  // A statement without values runs directly: PostgreSQL prepares only queries and
  // data changes, not DDL or settings.
  if (parameters.isEmpty()) {
    QSqlQuery query(database());
    query.setForwardOnly(true);
    if (!query.exec(sql))
      throwFailure(query.lastError());
    return read(query);
  }
  // A statement with values stays prepared for its next run: on a server that saves the
  // round trips of preparing it again and of dropping it.
  QSqlQuery& query = preparedQuery(sql);
  struct Finish {
    QSqlQuery& query;
    ~Finish() { query.finish(); }
  } finish{query};
  for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
    query.bindValue(QLatin1Char(':') + it.key(), boundValue(it.value()));
  if (!query.exec())
    throwFailure(query.lastError());
  return read(query);
}

int Connection::execute(const QString& sql, const SqlParameters& parameters) {
  return run(sql, parameters, [](QSqlQuery& query) { return query.numRowsAffected(); });
}

QueryResult Connection::query(const QString& sql, const SqlParameters& parameters) {
  return run(sql, parameters, [](QSqlQuery& result) {
    const QSqlRecord record = result.record();
    QStringList columns;
    for (int i = 0; i < record.count(); ++i)
      columns << record.fieldName(i);
    std::vector<QVariantList> rows;
    while (result.next()) {
      QVariantList row;
      row.reserve(record.count());
      for (int i = 0; i < record.count(); ++i)
        row << result.value(i);
      rows.push_back(std::move(row));
    }
    if (result.lastError().isValid())
      throw DatabaseError(engineText(result.lastError()));
    return QueryResult(std::move(columns), std::move(rows));
  });
}

QVariant Connection::scalar(const QString& sql, const SqlParameters& parameters) {
  const QueryResult result = query(sql, parameters);
  return result.isEmpty() || result.columns().isEmpty() ? QVariant() : result.value(0, 0);
}

void Connection::beginTransaction() {
  QSqlDatabase db = database();
  if (transactionDepth_ > 0) {
    execute(QStringLiteral("SAVEPOINT veltra_%1").arg(transactionDepth_));
  } else if (db.driverName() == kOdbcDriver) {
    if (!db.transaction())
      throw DatabaseError(engineText(db.lastError()));
  } else {
    execute(dialect_->beginTransaction());
  }
  ++transactionDepth_;
}

void Connection::commitTransaction() {
  Q_ASSERT(transactionDepth_ > 0);
  QSqlDatabase db = database();
  if (transactionDepth_ > 1) {
    execute(QStringLiteral("RELEASE SAVEPOINT veltra_%1").arg(transactionDepth_ - 1));
  } else if (db.driverName() == kOdbcDriver) {
    if (!db.commit())
      throw DatabaseError(engineText(db.lastError()));
  } else {
    execute(QStringLiteral("COMMIT"));
  }
  if (--transactionDepth_ == 0)
    notify(&TransactionListener::committed);
}

void Connection::rollbackTransaction() {
  Q_ASSERT(transactionDepth_ > 0);
  --transactionDepth_;
  QSqlDatabase db = database();
  if (transactionDepth_ > 0) {
    execute(QStringLiteral("ROLLBACK TO SAVEPOINT veltra_%1").arg(transactionDepth_));
  } else if (db.driverName() == kOdbcDriver) {
    if (!db.rollback())
      throw DatabaseError(engineText(db.lastError()));
  } else {
    execute(QStringLiteral("ROLLBACK"));
  }
  notify(&TransactionListener::rolledBack);
}

int Connection::addTransactionListener(TransactionListener listener) {
  transactionListeners_.emplace(++nextListenerId_, std::move(listener));
  return nextListenerId_;
}

void Connection::removeTransactionListener(int id) { transactionListeners_.erase(id); }

void Connection::notify(std::function<void()> TransactionListener::*event) {
  // A listener may remove itself or others while being told.
  const auto listeners = transactionListeners_;
  for (const auto& [id, listener] : listeners)
    if (transactionListeners_.count(id) && listener.*event)
      (listener.*event)();
}

} // namespace veltra::store
