#include "store/schema_check.h"

#include "store/schema/schema.h"

#include <QHash>
#include <QSet>

namespace veltra::store {

QString schemaProblem(Connection& connection, DatabaseRole role) {
  const SqlDialect& dialect = connection.dialect();
  QHash<QString, QString> tables; // the stored name, by its lower-cased form
  for (const QString& name : dialect.tableNames(connection))
    tables.insert(name.toLower(), name);
  for (const TableDefinition* table : tablesOf(role)) {
    const QString name = toQString(table->name);
    const auto stored = tables.constFind(name.toLower());
    if (stored == tables.cend())
      return QStringLiteral("It has no table %1.").arg(name);
    QSet<QString> columns;
    for (const QString& column : dialect.columnNames(connection, *stored))
      columns.insert(column.toLower());
    for (const ColumnDefinition& column : table->columns)
      if (!columns.contains(toQString(column.name).toLower()))
        return QStringLiteral("Its table %1 has no column %2.").arg(name, toQString(column.name));
  }
  return {};
}

} // namespace veltra::store
