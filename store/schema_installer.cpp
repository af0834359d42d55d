#include "store/schema_installer.h"

#include "store/schema/schema.h"
#include "store/transaction.h"

#include <QSet>

namespace veltra::store {

namespace {

QSet<QString> lowerCased(const QStringList& names) {
  QSet<QString> result;
  for (const QString& name : names)
    result.insert(name.toLower());
  return result;
}

} // namespace

void installSchema(Connection& connection, DatabaseRole role) {
  const SqlDialect& dialect = connection.dialect();
  Transaction transaction(connection);
  const QSet<QString> existingTables = lowerCased(dialect.tableNames(connection));
  const QSet<QString> existingObjects = dialect.objectNames(connection);
  for (const TableDefinition* table : tablesOf(role)) {
    const QString tableName = toQString(table->name);
    if (!existingTables.contains(tableName.toLower())) {
      connection.execute(dialect.createTable(*table));
    } else {
      const QSet<QString> existingColumns = lowerCased(dialect.columnNames(connection, tableName));
      for (const ColumnDefinition& column : table->columns)
        if (!existingColumns.contains(toQString(column.name).toLower()))
          connection.execute(dialect.addColumn(*table, column));
    }
    for (const QString& statement : dialect.supportObjects(*table, existingObjects))
      connection.execute(statement);
  }
  transaction.commit();
}

} // namespace veltra::store
