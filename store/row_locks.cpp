#include "store/row_locks.h"

namespace veltra::store {

QString lockingClause(const Connection& connection) {
  return connection.engine() == SqlEngine::PostgreSql ? QStringLiteral(" FOR UPDATE") : QString();
}

void lockRows(Connection& connection, const QString& orderedSelect,
              const SqlParameters& parameters) {
  if (const QString locking = lockingClause(connection); !locking.isEmpty())
    connection.query(orderedSelect + locking, parameters);
}

} // namespace veltra::store
