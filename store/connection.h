#pragma once

#include "store/query_result.h"
#include "store/sql_dialect.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <map>
#include <memory>

namespace veltra::store {

// Values of named parameters, keyed by the name without its colon.
using SqlParameters = QVariantMap;

// Where a server lives: "host" or "host:port".
struct ServerAddress {
  QString host;
  int port = 5432;
  static ServerAddress parse(const QString& server);
};

// One open database connection. Statements take named parameters (":name") and the values
// reach the engine only as bound values. Errors carry the engine's own text; passwords are
// never part of a message.
class Connection {
public:
  // An SQLite file; `create` allows a missing file to be created.
  static std::unique_ptr<Connection> openSqliteFile(const QString& name, const QString& path,
                                                    bool create);
  static std::unique_ptr<Connection> openPostgres(const QString& name, const ServerAddress& address,
                                                  const QString& database, const QString& user,
                                                  const QString& password);
  // An ODBC source: a data-source name, or a connection string ("Driver=...;Database=...").
  // The SQL dialect is that of the engine behind the source.
  static std::unique_ptr<Connection> openOdbc(const QString& name, const QString& source,
                                              const QString& user, const QString& password);

  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection();

  const SqlDialect& dialect() const { return *dialect_; }
  SqlEngine engine() const { return dialect_->engine(); }
  // What this connection reaches (file or server and database), for messages.
  const QString& target() const { return target_; }

  // Runs a statement that returns no rows; returns the number of rows it changed.
  int execute(const QString& sql, const SqlParameters& parameters = {});
  QueryResult query(const QString& sql, const SqlParameters& parameters = {});
  // The first column of the first row, or an invalid value when there are no rows.
  QVariant scalar(const QString& sql, const SqlParameters& parameters = {});

  // Transactions nest: the outermost begins and commits, inner ones are savepoints.
  // Use the Transaction guard rather than these.
  void beginTransaction();
  void commitTransaction();
  void rollbackTransaction();
  bool inTransaction() const { return transactionDepth_ > 0; }

  // Called after a transaction (or a savepoint within one) is rolled back and after the
  // outermost commit, so that what was read inside it can be re-read.
  struct TransactionListener {
    std::function<void()> rolledBack;
    std::function<void()> committed;
  };
  int addTransactionListener(TransactionListener listener);
  void removeTransactionListener(int id);

  QSqlDatabase database() const { return QSqlDatabase::database(name_, false); }

  // How many statements this connection has sent, for counting a posting's round trips.
  qint64 statementCount() const { return statementCount_; }
  // How many statements other than plain reads (SELECT) this connection has sent: what was
  // read from it is still current while this stays the same, unless another program wrote.
  qint64 changeCount() const { return changeCount_; }

private:
  Connection(QString name, QString target);
  void prepareSession(const SqlDialect* dialect);
  void notify(std::function<void()> TransactionListener::*event);
  template <typename Read> auto run(const QString& sql, const SqlParameters& parameters, Read read);
  QSqlQuery& preparedQuery(const QString& sql);

  QString name_;
  QString target_;
  const SqlDialect* dialect_;
  int transactionDepth_ = 0;
  qint64 statementCount_ = 0;
  qint64 changeCount_ = 0;
  static constexpr size_t kPreparedLimit = 256;
  std::map<QString, std::unique_ptr<QSqlQuery>> prepared_; // by SQL text
  int nextListenerId_ = 0;
  std::map<int, TransactionListener> transactionListeners_;
};

} // namespace veltra::store
