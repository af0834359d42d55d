// How a record set reads its rows: a page at a time in the order of its sort field and key,
// continuing after (or before) the row at the edge of what it holds.
#include "store/record_set.h"

#include "store/schema/schema.h"

#include <algorithm>

namespace veltra::store {

namespace {

QString joinConditions(const QStringList& conditions) {
  return conditions.isEmpty() ? QStringLiteral("1 = 1") : conditions.join(QStringLiteral(" AND "));
}

void merge(SqlCondition& into, const SqlCondition& condition, QStringList& conditions) {
  if (condition.sql.isEmpty())
    return;
  conditions << QLatin1Char('(') + condition.sql + QLatin1Char(')');
  for (auto it = condition.parameters.cbegin(); it != condition.parameters.cend(); ++it)
    into.parameters.insert(it.key(), it.value());
}

// Orders values as the engines do in an ascending sort: nulls first.
bool lessThan(const QVariant& left, const QVariant& right) {
  if (left.isNull() || right.isNull())
    return left.isNull() && !right.isNull();
  if (left.typeId() == QMetaType::QString && right.typeId() == QMetaType::QString)
    return left.toString() < right.toString();
  return QVariant::compare(left, right) == QPartialOrdering::Less;
}

ColumnType typeOfValue(const QVariant& value) {
  switch (value.typeId()) {
  case QMetaType::Int:
  case QMetaType::LongLong:
  case QMetaType::UInt:
  case QMetaType::ULongLong:
  case QMetaType::Short:
    return ColumnType::Integer;
  case QMetaType::Double:
  case QMetaType::Float:
    return ColumnType::Real;
  case QMetaType::Bool:
    return ColumnType::YesNo;
  case QMetaType::QDateTime:
    return ColumnType::DateTime;
  case QMetaType::QDate:
    return ColumnType::Date;
  case QMetaType::QByteArray:
    return ColumnType::Picture;
  default:
    return ColumnType::LongText;
  }
}

} // namespace

FilterColumnResolver RecordSet::filterResolver() const {
  const TableDefinition* table = table_.isEmpty() ? nullptr : findTable(table_);
  return [this, table](QStringView name) -> std::optional<FilterColumn> {
    const Field* field = findField(name);
    if (!field)
      return std::nullopt;
    FilterColumn column{field->name, field->sqlExpression, field->type};
    if (table && field->kind == FieldKind::Stored && isSearchedInside(*table, field->name))
      column.trigramIndex =
          TrigramIndex{toQString(table->name), field->name, QStringLiteral("t.rowid")};
    return column;
  };
}

QString RecordSet::selectList() const {
  QStringList columns;
  for (const Field& field : fields_)
    if (field.kind != FieldKind::Calculated)
      columns << field.sqlExpression + QStringLiteral(" AS ") + SqlDialect::quote(field.name);
  return columns.join(QStringLiteral(", "));
}

SqlCondition RecordSet::baseCondition() const {
  SqlCondition result;
  QStringList conditions;
  if (master_) {
    if (!masterHasRow_) {
      conditions << QStringLiteral("1 = 0");
    } else {
      conditions << fields_[size_t(fieldIndex(linkField_))].sqlExpression +
                        QStringLiteral(" = :m0");
      result.parameters.insert(QStringLiteral("m0"), linkValue_);
    }
  }
  if (!filter_.isEmpty() && !inMemoryFilter_)
    merge(result, filter_.toSql(connection().engine(), QStringLiteral("f")), conditions);
  result.sql = joinConditions(conditions);
  return result;
}

std::vector<RecordSet::Row> RecordSet::fetch(Direction direction, const Row* anchor, int limit,
                                             const SqlCondition& extra) {
  SqlCondition condition = baseCondition();
  QStringList conditions{condition.sql};
  merge(condition, extra, conditions);

  const QString key = fields_[size_t(keyIndex_)].sqlExpression;
  const Field* sortField =
      sort_.isEmpty() || fields_[size_t(keyIndex_)].name == sort_ ? nullptr : findField(sort_);
  const QString sort = sortField ? sortField->sqlExpression : QString();
  // Reading a descending set forward is reading the ascending one backward: one keyset
  // condition and one ORDER BY for each direction of the engine's ascending order.
  const bool ascending = (direction == Direction::Forward) == (sortOrder_ == Qt::AscendingOrder);
  if (anchor) {
    const QString after = ascending ? QStringLiteral(">") : QStringLiteral("<");
    condition.parameters.insert(QStringLiteral("k1"), keyOf(*anchor));
    QString keyset = QStringLiteral("%1 %2 :k1").arg(key, after);
    if (sortField) {
      const QVariant& sortValue = anchor->values.at(sortField - fields_.data());
      if (sortValue.isNull()) {
        keyset = ascending
                     ? QStringLiteral("((%1 IS NULL AND %2) OR %1 IS NOT NULL)").arg(sort, keyset)
                     : QStringLiteral("(%1 IS NULL AND %2)").arg(sort, keyset);
      } else {
        condition.parameters.insert(QStringLiteral("k0"), sortValue);
        keyset = QStringLiteral("(%1 %2 :k0 OR (%1 = :k0 AND %3)%4)")
                     .arg(sort, after, keyset,
                          ascending ? QString() : QStringLiteral(" OR %1 IS NULL").arg(sort));
      }
    }
    conditions << keyset;
  }
  QString order = ascending ? key + QStringLiteral(" ASC") : key + QStringLiteral(" DESC");
  if (sortField)
    order = (ascending ? sort + QStringLiteral(" ASC NULLS FIRST, ")
                       : sort + QStringLiteral(" DESC NULLS LAST, ")) +
            order;

  const QueryResult result = connection().query(
      QStringLiteral("SELECT %1 FROM %2 t WHERE %3 ORDER BY %4 LIMIT %5")
          .arg(selectList(), SqlDialect::quote(table_), joinConditions(conditions), order)
          .arg(limit),
      condition.parameters);
  std::vector<Row> rows;
  rows.reserve(size_t(result.rowCount()));
  for (qsizetype i = 0; i < result.rowCount(); ++i)
    rows.push_back(rowFromQuery(result, i));
  return rows;
}

std::vector<RecordSet::Row> RecordSet::fetchAll() {
  QueryResult result({}, {});
  if (!querySql_.isEmpty()) {
    result = connection().query(querySql_);
    if (fields_.empty()) {
      for (qsizetype column = 0; column < result.columns().size(); ++column) {
        Field field;
        field.name = result.columns().at(column);
        field.type = ColumnType::LongText;
        for (qsizetype row = 0; row < result.rowCount() && field.type == ColumnType::LongText;
             ++row)
          if (!result.value(row, column).isNull())
            field.type = typeOfValue(result.value(row, column));
        addField(std::move(field));
      }
    }
  } else {
    const SqlCondition condition = baseCondition();
    const QString order =
        keyIndex_ >= 0 ? QStringLiteral(" ORDER BY ") + fields_[size_t(keyIndex_)].sqlExpression
                       : QString();
    result =
        connection().query(QStringLiteral("SELECT %1 FROM %2 t WHERE %3%4")
                               .arg(selectList(), SqlDialect::quote(table_), condition.sql, order),
                           condition.parameters);
  }
  std::vector<Row> rows;
  for (qsizetype i = 0; i < result.rowCount(); ++i) {
    Row row = rowFromQuery(result, i);
    if (inMemoryFilter_ &&
        !filter_.matches([&](const QString& column) { return row.values.at(fieldIndex(column)); }))
      continue;
    rows.push_back(std::move(row));
  }
  if (!sort_.isEmpty()) {
    const int index = fieldIndex(sort_);
    std::stable_sort(rows.begin(), rows.end(), [index](const Row& a, const Row& b) {
      return lessThan(a.values.at(index), b.values.at(index));
    });
  }
  // The exact reverse of ascending, rows of equal value included.
  if (sortOrder_ == Qt::DescendingOrder)
    std::reverse(rows.begin(), rows.end());
  return rows;
}

std::vector<QVariantList> RecordSet::gridRows(const QVariantList* last, qsizetype held, int limit) {
  requireOpen();
  std::vector<QVariantList> rows;
  if (isPaged()) {
    const Row anchor{last ? *last : QVariantList()};
    for (Row& row : fetch(Direction::Forward, last ? &anchor : nullptr, limit))
      rows.push_back(std::move(row.values));
    return rows;
  }
  // A set held whole: the grid reads it in place, leaving out a row still being inserted.
  const qsizetype end = qsizetype(rows_.size()) - (state_ == RecordSetState::Inserting ? 1 : 0);
  for (qsizetype i = held; i < end && qsizetype(rows.size()) < limit; ++i)
    rows.push_back(rows_[size_t(i)].values);
  return rows;
}

std::vector<QVariantList> RecordSet::gridRowsBefore(const QVariantList& first, int limit) {
  requireOpen();
  std::vector<QVariantList> rows;
  if (!isPaged())
    return rows;
  const Row anchor{first};
  std::vector<Row> page = fetch(Direction::Backward, &anchor, limit);
  // Read nearest first; the grid wants them in the set's order.
  for (auto row = page.rbegin(); row != page.rend(); ++row)
    rows.push_back(std::move(row->values));
  return rows;
}

std::optional<RecordSet::HeldRows> RecordSet::rowsHeldFromStart() const {
  if (!isOpen() || !startLoaded_ || isEditing())
    return std::nullopt;
  HeldRows held{{}, endLoaded_};
  for (const Row& row : rows_)
    held.rows.push_back(row.values);
  return held;
}

std::optional<RecordSet::Row> RecordSet::fetchByKey(const QVariant& key) {
  const QueryResult result = connection().query(
      QStringLiteral("SELECT %1 FROM %2 t WHERE %3 = :key")
          .arg(selectList(), SqlDialect::quote(table_), fields_[size_t(keyIndex_)].sqlExpression),
      {{QStringLiteral("key"), key}});
  if (result.isEmpty())
    return std::nullopt;
  return rowFromQuery(result, 0);
}

RecordSet::Row RecordSet::rowFromQuery(const QueryResult& result, qsizetype index) const {
  Row row;
  row.values.reserve(qsizetype(fields_.size()));
  qsizetype column = 0;
  for (const Field& field : fields_)
    row.values << (field.kind == FieldKind::Calculated
                       ? QVariant()
                       : fromDatabase(field, result.value(index, column++)));
  calculate(row);
  return row;
}

void RecordSet::calculate(Row& row) const {
  for (size_t i = 0; i < fields_.size(); ++i)
    if (fields_[i].kind == FieldKind::Calculated)
      row.values[qsizetype(i)] = fields_[i].formula(RowReader(*this, row.values));
}

void RecordSet::refreshLookups(Row& row, const QString& keyField) {
  for (size_t i = 0; i < fields_.size(); ++i) {
    const Field& field = fields_[i];
    if (field.kind != FieldKind::Lookup ||
        field.lookup.keyField.compare(keyField, Qt::CaseInsensitive) != 0)
      continue;
    const QVariant& key = row.values.at(fieldIndex(keyField));
    row.values[qsizetype(i)] =
        key.isNull()
            ? QVariant()
            : fromDatabase(
                  field, connection().scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :key")
                                                 .arg(SqlDialect::quote(field.lookup.resultColumn),
                                                      SqlDialect::quote(field.lookup.table),
                                                      SqlDialect::quote(field.lookup.tableKey)),
                                             {{QStringLiteral("key"), key}}));
  }
}

void RecordSet::loadFromStart() {
  std::vector<Row> rows = isPaged() ? fetch(Direction::Forward, nullptr, kPageSize) : fetchAll();
  endLoaded_ = !isPaged() || int(rows.size()) < kPageSize;
  startLoaded_ = true;
  rows_.assign(std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
  current_ = rows_.empty() ? -1 : 0;
  atEnd_ = atStart_ = rows_.empty();
  Q_EMIT rowsReset();
  Q_EMIT currentChanged();
}

void RecordSet::loadAround(const QVariant& key) {
  if (key.isNull()) {
    loadFromStart();
    return;
  }
  if (!isPaged()) {
    loadFromStart();
    for (int i = 0; i < int(rows_.size()); ++i) {
      if (keyOf(rows_[size_t(i)]) == key) {
        current_ = i;
        atEnd_ = atStart_ = false;
        Q_EMIT currentChanged();
        break;
      }
    }
    return;
  }
  SqlCondition atKey{fields_[size_t(keyIndex_)].sqlExpression + QStringLiteral(" = :x0"),
                     {{QStringLiteral("x0"), key}}};
  std::vector<Row> found = fetch(Direction::Forward, nullptr, 1, atKey);
  if (found.empty()) {
    loadFromStart();
    return;
  }
  rows_.assign(std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
  current_ = 0;
  startLoaded_ = endLoaded_ = false;
  atEnd_ = atStart_ = false;
  Q_EMIT rowsReset();
  Q_EMIT currentChanged();
}

} // namespace veltra::store
