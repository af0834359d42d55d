#include "store/schema_check.h"

#include "store/schema/schema.h"

#include <QHash>
#include <QSet>

namespace veltra::store {

QString schemaProblem(Connection& connection, DatabaseRole role) {
  // Every version of the shop's database holds these; a file without them is not one.
  static const QStringList kAlwaysThere = {
      QStringLiteral("Stock"),      QStringLiteral("Costumers"),    QStringLiteral("Supliers"),
      QStringLiteral("Sales_Main"), QStringLiteral("Sales_Detial"), QStringLiteral("Users")};
  const SqlDialect& dialect = connection.dialect();
  QHash<QString, QString> tables; // the stored name, by its lower-cased form
  for (const QString& name : dialect.tableNames(connection))
    tables.insert(name.toLower(), name);
  for (const TableDefinition* table : tablesOf(role)) {
    const QString name = toQString(table->name);
    const auto stored = tables.constFind(name.toLower());
    if (stored == tables.cend()) {
      if (role == DatabaseRole::Main && kAlwaysThere.contains(name))
        return QStringLiteral("It has no table %1.").arg(name);
      continue; // a table of a later version: the installer makes it
    }
    // A column of a later version is added by the installer; a key column never can be, and
    // a table without its key is another program's.
    const ColumnDefinition* key = table->primaryKey();
    if (!key)
      continue;
    QSet<QString> columns;
    for (const QString& column : dialect.columnNames(connection, *stored))
      columns.insert(column.toLower());
    if (!columns.contains(toQString(key->name).toLower()))
      return QStringLiteral("Its table %1 has no column %2.").arg(name, toQString(key->name));
  }
  return {};
}

} // namespace veltra::store
