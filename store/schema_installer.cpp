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

bool heldAsText(ColumnType type) {
  return type == ColumnType::Text || type == ColumnType::FixedText || type == ColumnType::LongText;
}

// Columns an older database holds as whole numbers that hold amounts with cents or texts now
// (an opening credit of 100.50, a supplier's invoice number "KT-7781").
void widenWholeNumberColumns(Connection& connection, const TableDefinition& table) {
  const SqlDialect& dialect = connection.dialect();
  const QSet<QString> wholeNumbers = dialect.wholeNumberColumns(connection, toQString(table.name));
  for (const ColumnDefinition& column : table.columns)
    if ((column.type == ColumnType::Real || heldAsText(column.type)) &&
        wholeNumbers.contains(toQString(column.name).toLower()))
      for (const QString& statement : dialect.widenWholeNumberColumn(table, column))
        connection.execute(statement);
}

} // namespace

void installSchema(Connection& connection, DatabaseRole role) {
  const SqlDialect& dialect = connection.dialect();
  Transaction transaction(connection);
  const QSet<QString> existingTables = lowerCased(dialect.tableNames(connection));
  for (const TableDefinition* table : tablesOf(role))
    if (existingTables.contains(toQString(table->name).toLower()))
      widenWholeNumberColumns(connection, *table);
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
