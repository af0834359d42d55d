#include "store/row_insert.h"

#include "store/errors.h"
#include "store/schema/schema.h"

namespace veltra::store {

QVariant insertRow(Connection& connection, QStringView table, const SqlParameters& values) {
  const TableDefinition* definition = findTable(table);
  if (!definition)
    throw Error(QStringLiteral("There is no table %1.").arg(table));
  QStringList columns, placeholders;
  SqlParameters parameters;
  for (auto it = values.cbegin(); it != values.cend(); ++it) {
    const ColumnDefinition* column = findColumn(*definition, it.key());
    if (!column)
      throw Error(QStringLiteral("The table %1 has no column %2.").arg(table, it.key()));
    const QString placeholder = QStringLiteral("c%1").arg(columns.size());
    columns << SqlDialect::quote(column->name);
    placeholders << QLatin1Char(':') + placeholder;
    parameters.insert(placeholder, it.value());
  }
  const QString sql =
      QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
          .arg(SqlDialect::quote(definition->name), columns.join(QStringLiteral(", ")),
               placeholders.join(QStringLiteral(", ")));
  const ColumnDefinition* key = definition->primaryKey();
  if (!key) {
    connection.execute(sql, parameters);
    return {};
  }
  return connection.scalar(sql + QStringLiteral(" RETURNING ") + SqlDialect::quote(key->name),
                           parameters);
}

} // namespace veltra::store
