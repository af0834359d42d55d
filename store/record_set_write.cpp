// How a record set writes its rows: one statement per save or delete, naming the row by its
// key, or by all its values in a table without one.
#include "store/record_set.h"

namespace veltra::store {

namespace {

QString parameter(const QString& prefix, int index) {
  return QStringLiteral("%1%2").arg(prefix).arg(index);
}

} // namespace

void RecordSet::writeRow() {
  Connection& db = connection();
  Row& row = currentRowData();
  const QString table = SqlDialect::quote(table_);
  SqlParameters parameters;

  if (state_ == RecordSetState::Inserting) {
    QStringList columns, values;
    for (size_t i = 0; i < fields_.size(); ++i) {
      const Field& field = fields_[i];
      if (field.isReadOnly() || row.values.at(qsizetype(i)).isNull())
        continue;
      columns << SqlDialect::quote(field.name);
      values << QLatin1Char(':') + parameter(QStringLiteral("v"), int(i));
      parameters.insert(parameter(QStringLiteral("v"), int(i)), row.values.at(qsizetype(i)));
    }
    QString sql = columns.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
                                    : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                          .arg(table, columns.join(QStringLiteral(", ")),
                                               values.join(QStringLiteral(", ")));
    if (keyIndex_ < 0) {
      db.execute(sql, parameters);
    } else {
      const QString key = fields_[size_t(keyIndex_)].name;
      sql += QStringLiteral(" RETURNING ") + SqlDialect::quote(key);
      const QVariant newKey = db.scalar(sql, parameters);
      if (std::optional<Row> stored = fetchByKey(newKey))
        row = std::move(*stored);
    }
    noteWrite();
    return;
  }

  QStringList assignments;
  for (const QString& name : changedFields_) {
    const int index = fieldIndex(name);
    if (fields_[size_t(index)].isReadOnly())
      continue;
    assignments << SqlDialect::quote(name) + QStringLiteral(" = :") +
                       parameter(QStringLiteral("v"), index);
    parameters.insert(parameter(QStringLiteral("v"), index), row.values.at(index));
  }
  if (assignments.isEmpty())
    return;
  const QString where = whereRowIs(rowBeforeChange_, parameters);
  const int changed = db.execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                     .arg(table, assignments.join(QStringLiteral(", ")), where),
                                 parameters);
  refuseUnchangedRow(changed, rowBeforeChange_);
  if (changed == 0)
    throw DatabaseError(
        QStringLiteral("The %1 row being saved is no longer in the database.").arg(table_));
  if (keyIndex_ >= 0)
    if (std::optional<Row> stored = fetchByKey(keyOf(row)))
      row = std::move(*stored);
  noteWrite();
}

QString RecordSet::whereRowIs(const Row& row, SqlParameters& parameters) {
  if (keyIndex_ >= 0) {
    parameters.insert(QStringLiteral("w0"), keyOf(row));
    QString where = SqlDialect::quote(fields_[size_t(keyIndex_)].name) + QStringLiteral(" = :w0");
    if (!writeCondition_.isEmpty())
      where += QStringLiteral(" AND (%1)").arg(writeCondition_);
    return where;
  }
  QStringList where;
  for (size_t i = 0; i < fields_.size(); ++i) {
    if (fields_[i].kind != FieldKind::Stored)
      continue;
    const QString name = parameter(QStringLiteral("w"), int(i));
    where << connection().dialect().nullSafeEquals(SqlDialect::quote(fields_[i].name),
                                                   QLatin1Char(':') + name);
    parameters.insert(name, row.values.at(qsizetype(i)));
  }
  return where.join(QStringLiteral(" AND "));
}

void RecordSet::deleteRow(const Row& row) {
  Connection& db = connection();
  SqlParameters parameters;
  const QString where = whereRowIs(row, parameters);
  refuseUnchangedRow(
      db.execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(SqlDialect::quote(table_), where),
                 parameters),
      row);
  noteWrite();
}

void RecordSet::refuseUnchangedRow(int changed, const Row& row) {
  if (changed == 0 && !writeCondition_.isEmpty() && fetchByKey(keyOf(row)))
    throw Refusal(writeRefusal_);
}

void RecordSet::noteWrite() {
  if (connection().inTransaction())
    wroteInTransaction_ = true;
}

} // namespace veltra::store
