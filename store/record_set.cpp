/*
 * Gives the record set its fields, its movement over a window of rows, its filter, sort and master
 * link, and its insert, edit, save, cancel and delete cycle. Fields are indexed by lower-cased
 * name, and each carries the SQL through which queries reach it. Rows sit in a deque around
 * current_, with startLoaded_ and endLoaded_ saying whether the window's ends are the set's ends.
 * A move past an end fetches a page, and trimWindow() bounds the window's size. A move, filter,
 * sort or master change first saves a pending edit; edit() and insert() keep a snapshot that
 * cancel() restores.
 */
#include "store/record_set.h"

#include "store/schema/schema.h"
#include "store/transaction.h"

namespace veltra::store {

namespace {

// value() returns a reference, so a read with no current row needs a lasting null to refer to.
const QVariant kNull;
// Bounds the nesting of setValue() calls made from field-change hooks.
constexpr int kMaxChangeDepth = 64;

} // namespace

const QVariant& RowReader::value(QStringView field) const {
  const Field* found = recordSet_.findField(field);
  if (!found)
    throw Error(QStringLiteral("%1 has no field %2.").arg(recordSet_.tableName(), field));
  // The field's distance from the start of fields_ is also its position in the row's values,
  // because rows keep values in the order of fields().
  return values_.at(found - recordSet_.fields().data());
}

RecordSet::RecordSet(ConnectionSource connection, QString table, bool readOnly)
    : connectionSource_(std::move(connection)), table_(std::move(table)), readOnly_(readOnly) {}

RecordSet::RecordSet(ConnectionSource connection, const QString& table, const QStringList& columns)
    : RecordSet(std::move(connection), table, false) {
  const TableDefinition* definition = findTable(table);
  if (!definition)
    throw Error(QStringLiteral("There is no table %1.").arg(table));
  // table_ takes the name as the schema defines it rather than as the caller wrote it.
  table_ = toQString(definition->name);
  // Every requested column is checked before any field is added, so an unknown column throws with
  // no fields added.
  for (const QString& column : columns)
    if (!findColumn(*definition, column))
      throw Error(QStringLiteral("The table %1 has no column %2.").arg(table_, column));
  for (const ColumnDefinition& column : definition->columns) {
    const QString name = toQString(column.name);
    // An empty list keeps every column; otherwise names match regardless of case, and the fields
    // follow the table's order, not the list's.
    if (!columns.isEmpty() && !columns.contains(name, Qt::CaseInsensitive))
      continue;
    Field field;
    field.name = name;
    field.type = column.type;
    field.width = column.width;
    field.primaryKey = column.primaryKey;
    // The alias t is the table alias the set's queries use, as in recordCount().
    field.sqlExpression = QStringLiteral("t.") + SqlDialect::quote(name);
    addField(std::move(field));
  }
}

std::unique_ptr<RecordSet> RecordSet::overQuery(ConnectionSource connection, const QString& sql) {
  // A query set starts without fields; setSort() refuses it while fields_ is still empty.
  std::unique_ptr<RecordSet> recordSet(new RecordSet(std::move(connection), QString(), true));
  recordSet->querySql_ = sql;
  return recordSet;
}

RecordSet::~RecordSet() {
  // The listener's callbacks capture this, so they must be removed before the object goes.
  if (listenedConnection_)
    listenedConnection_->removeTransactionListener(transactionListener_);
}

void RecordSet::addField(Field field) {
  // keyIndex_ ends up at the last field added with primaryKey set.
  if (field.primaryKey)
    keyIndex_ = int(fields_.size());
  // A later field whose name differs only in case replaces the earlier one in the index, although
  // both stay in fields_.
  fieldIndexes_.insert(field.name.toLower(), int(fields_.size()));
  fields_.push_back(std::move(field));
}

const Field* RecordSet::findField(QStringView name) const {
  const auto found = fieldIndexes_.constFind(name.toString().toLower());
  // The pointer is valid only until the next addField(), because push_back may reallocate fields_.
  return found == fieldIndexes_.cend() ? nullptr : &fields_[size_t(*found)];
}

int RecordSet::fieldIndex(QStringView name) const {
  const Field* field = findField(name);
  if (!field)
    throw Error(
        QStringLiteral("%1 has no field %2.").arg(table_.isEmpty() ? querySql_ : table_, name));
  return int(field - fields_.data());
}

void RecordSet::addLookupField(const QString& name, const QString& keyField, const QString& table,
                               const QString& tableKey, const QString& resultColumn) {
  const TableDefinition* definition = findTable(table);
  const ColumnDefinition* result = definition ? findColumn(*definition, resultColumn) : nullptr;
  // definition is non-null whenever result is, so the short-circuit keeps the dereference sound;
  // the set's own key field must already exist.
  if (!result || !findColumn(*definition, tableKey) || !findField(keyField))
    throw Error(QStringLiteral("The look-up field %1 names an unknown table or column.").arg(name));
  Field field;
  field.name = name;
  // An AutoNumber result column is read as a plain Integer.
  field.type = result->type == ColumnType::AutoNumber ? ColumnType::Integer : result->type;
  field.width = result->width;
  field.kind = FieldKind::Lookup;
  field.lookup = {keyField, table, tableKey, resultColumn};
  // A key that is not unique in its table gives the first row it finds.
  field.sqlExpression =
      QStringLiteral("(SELECT l.%1 FROM %2 l WHERE l.%3 = %4 LIMIT 1)")
          .arg(SqlDialect::quote(resultColumn), SqlDialect::quote(toQString(definition->name)),
               SqlDialect::quote(tableKey), fields_[size_t(fieldIndex(keyField))].sqlExpression);
  // The look-up is a correlated subquery on the key field's own SQL. Key field ItemNo, table
  // Items, key No and result Name give SELECT l.Name FROM Items l WHERE l.No = t.ItemNo LIMIT 1,
  // with each name quoted.
  addField(std::move(field));
}

void RecordSet::addCalculatedField(const QString& name, ColumnType type,
                                   std::function<QVariant(const RowReader&)> formula,
                                   const QString& sqlExpression) {
  Field field;
  field.name = name;
  field.type = type;
  field.kind = FieldKind::Calculated;
  field.formula = std::move(formula);
  // An empty sqlExpression keeps the field out of SQL, so locate() on it searches only the rows
  // held.
  field.sqlExpression = sqlExpression;
  addField(std::move(field));
}

void RecordSet::onFieldChange(const QString& field, Hook hook) {
  fieldIndex(field); // refuses an unknown name at once
  // Stored under the lower-cased name, which is how setValue() looks the hooks up.
  fieldChange_[field.toLower()].push_back(std::move(hook));
}

// --- opening and moving ------------------------------------------------------------------

void RecordSet::open() {
  // Opening an open set does nothing; reopen() fetches again.
  if (isOpen())
    return;
  Connection& db = connection();
  // One listener is kept per connection. When the connection source now gives another connection,
  // the old listener is removed first.
  if (listenedConnection_ != &db) {
    if (listenedConnection_)
      listenedConnection_->removeTransactionListener(transactionListener_);
    listenedConnection_ = &db;
    // The first callback reloads around the current key when this set wrote inside the
    // transaction, and keeps the flag only while the connection is still inside one. The second
    // callback clears the flag.
    transactionListener_ = db.addTransactionListener(
        {[this] {
           if (wroteInTransaction_)
             refreshAfterRollback();
           wroteInTransaction_ = wroteInTransaction_ && listenedConnection_->inTransaction();
         },
         [this] { wroteInTransaction_ = false; }});
  }
  setState(RecordSetState::Browsing);
  loadFromStart();
}

void RecordSet::close() {
  rows_.clear();
  current_ = -1;
  // Both flags are true because there are no rows.
  atEnd_ = atStart_ = true;
  if (listenedConnection_) {
    listenedConnection_->removeTransactionListener(transactionListener_);
    listenedConnection_ = nullptr;
  }
  setState(RecordSetState::Closed);
  // Detail sets follow rowsReset, so they see that this master has no row.
  Q_EMIT rowsReset();
  Q_EMIT currentChanged();
}

void RecordSet::reopen() {
  if (isOpen()) {
    // A pending insert or edit is dropped, not saved, by the fresh fetch.
    setState(RecordSetState::Browsing);
    loadFromStart();
  } else {
    open();
  }
}

bool RecordSet::refresh() {
  if (!isOpen()) {
    // There was no current row to return to, so the answer is false.
    open();
    return false;
  }
  save(); // reopening would drop a change in progress
  const Field* key = keyField();
  const QVariant current = key && !isEmpty() ? value(key->name) : QVariant();
  reopen();
  return !current.isNull() && locate(key->name, current);
}

void RecordSet::writeOnlyWhile(QString condition, QString refusal) {
  Q_ASSERT(keyIndex_ >= 0); // the refusal needs the row found by its key
  writeCondition_ = std::move(condition);
  writeRefusal_ = std::move(refusal);
}

bool RecordSet::rereadCurrentRow() {
  // Without a key the row cannot be fetched alone, so the whole set is refreshed instead.
  if (!isOpen() || isEmpty() || keyIndex_ < 0)
    return refresh();
  save();
  std::optional<Row> stored = fetchByKey(keyOf(currentRowData()));
  // The row is no longer stored: the set is fetched again and false returned.
  if (!stored) {
    refresh();
    return false;
  }
  // Only the current row is replaced; the rest of the window stays as fetched.
  currentRowData() = std::move(*stored);
  Q_EMIT currentChanged();
  return true;
}

void RecordSet::first() {
  requireOpen();
  saveIfEditing();
  // The window does not begin at the set's first row, so the set is fetched from its start.
  if (!startLoaded_)
    loadFromStart();
  current_ = rows_.empty() ? -1 : 0;
  atStart_ = true;
  atEnd_ = rows_.empty();
  Q_EMIT currentChanged();
}

void RecordSet::last() {
  requireOpen();
  saveIfEditing();
  if (!endLoaded_) {
    // A backward fetch without an anchor gives the last page nearest-first, so it is reversed into
    // set order.
    std::vector<Row> page = fetch(Direction::Backward, nullptr, kPageSize);
    rows_.assign(std::make_move_iterator(page.rbegin()), std::make_move_iterator(page.rend()));
    endLoaded_ = true;
    // A short page reaches the first row too: with 40 rows in all, 40 < 100 marks both ends
    // loaded.
    startLoaded_ = int(page.size()) < kPageSize;
  }
  current_ = int(rows_.size()) - 1;
  atEnd_ = true;
  atStart_ = rows_.empty();
  Q_EMIT currentChanged();
}

void RecordSet::next() {
  requireOpen();
  saveIfEditing();
  // An empty set only marks the end.
  if (current_ < 0) {
    atEnd_ = true;
    return;
  }
  // The current row is the window's last but not the set's, so the page after the last held row is
  // appended; a short page means the set's end is reached.
  if (current_ + 1 >= int(rows_.size()) && !endLoaded_) {
    std::vector<Row> page = fetch(Direction::Forward, &rows_.back(), kPageSize);
    endLoaded_ = int(page.size()) < kPageSize;
    for (Row& row : page)
      rows_.push_back(std::move(row));
  }
  // There is no later row: the current row stays, atEnd_ is set, and no signal is sent.
  if (current_ + 1 >= int(rows_.size())) {
    atEnd_ = true;
    return;
  }
  ++current_;
  atEnd_ = atStart_ = false;
  trimWindow();
  Q_EMIT currentChanged();
}

void RecordSet::prior() {
  requireOpen();
  saveIfEditing();
  if (current_ < 0) {
    atStart_ = true;
    return;
  }
  if (current_ == 0 && !startLoaded_) {
    // A backward page comes nearest-first, so pushing each to the front leaves the window in set
    // order.
    std::vector<Row> page = fetch(Direction::Backward, &rows_.front(), kPageSize);
    startLoaded_ = int(page.size()) < kPageSize;
    for (Row& row : page)
      rows_.push_front(std::move(row));
    // current_ shifts by the rows added in front, so it stays on the same row.
    current_ += int(page.size());
  }
  if (current_ == 0) {
    atStart_ = true;
    return;
  }
  --current_;
  atEnd_ = atStart_ = false;
  trimWindow();
  Q_EMIT currentChanged();
}

void RecordSet::trimWindow() {
  // A set held whole is never trimmed.
  if (!isPaged() || int(rows_.size()) <= kMaxWindow)
    return;
  // The window is cut back to half its limit. With 2001 rows and current_ at 1900, 1001 rows are
  // dropped from the front and current_ becomes 899. With current_ at 100, the first 1000 rows are
  // kept.
  const int excess = int(rows_.size()) - kMaxWindow / 2;
  if (current_ >= int(rows_.size()) / 2) {
    // No more than current_ rows are dropped, so the current row survives.
    const int drop = std::min(excess, current_);
    rows_.erase(rows_.begin(), rows_.begin() + drop);
    current_ -= drop;
    startLoaded_ = false;
  } else {
    // At least the rows up to the current one are kept.
    const int keep = std::max(int(rows_.size()) - excess, current_ + 1);
    rows_.erase(rows_.begin() + keep, rows_.end());
    endLoaded_ = false;
  }
}

bool RecordSet::locate(const QString& fieldName, const QVariant& value) {
  requireOpen();
  saveIfEditing();
  const Field& field = fields_[size_t(fieldIndex(fieldName))];
  QVariant wanted;
  try {
    wanted = toFieldValue(field, value);
  } catch (const FieldError&) {
    return false; // no row can hold such a value
  }
  // A set held whole, or a field with no SQL, is searched among the rows held, and the first equal
  // value wins. For a paged set this covers only the window.
  if (!isPaged() || field.sqlExpression.isEmpty()) {
    const int index = int(&field - fields_.data());
    for (int i = 0; i < int(rows_.size()); ++i) {
      if (rows_[size_t(i)].values.at(index) == wanted) {
        current_ = i;
        atEnd_ = atStart_ = false;
        Q_EMIT currentChanged();
        return true;
      }
    }
    return false;
  }
  SqlCondition condition;
  // A comparison with = NULL matches nothing, so a null value needs IS NULL.
  if (wanted.isNull()) {
    condition.sql = field.sqlExpression + QStringLiteral(" IS NULL");
  } else {
    condition.sql = field.sqlExpression + QStringLiteral(" = :x0");
    condition.parameters.insert(QStringLiteral("x0"), wanted);
  }
  // No anchor and a limit of 1 give the first matching row in the set's order.
  std::vector<Row> found = fetch(Direction::Forward, nullptr, 1, condition);
  if (found.empty())
    return false;
  // The window becomes that one row, with both ends unloaded, so later moves fetch pages around
  // it. When nothing matches, the window and position stay as they were.
  rows_.assign(std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
  current_ = 0;
  startLoaded_ = endLoaded_ = false;
  atEnd_ = atStart_ = false;
  Q_EMIT currentChanged();
  return true;
}

qsizetype RecordSet::recordCount() {
  requireOpen();
  // A set held whole counts the rows it holds. A paged set runs a separate count query under the
  // same base condition as its fetches.
  if (!isPaged())
    return qsizetype(rows_.size());
  const SqlCondition condition = baseCondition();
  return connection()
      .scalar(QStringLiteral("SELECT count(*) FROM %1 t WHERE %2")
                  .arg(SqlDialect::quote(table_), condition.sql),
              condition.parameters)
      .toLongLong();
}

// --- filter, sort, master link -----------------------------------------------------------

void RecordSet::setFilter(const QString& text) {
  bool needsMemory = false;
  const FilterColumnResolver resolve = filterResolver();
  FilterExpression parsed = FilterExpression::parse(text, [&](QStringView name) {
    std::optional<FilterColumn> column = resolve(name);
    // A column the resolver finds but gives no SQL for forces filtering in memory.
    needsMemory = needsMemory || (column && column->sqlExpression.isEmpty());
    return column;
  });
  // This runs only after parsing succeeded, so a malformed filter neither saves nor changes
  // anything.
  saveIfEditing();
  filter_ = std::move(parsed);
  // A query set always filters in memory, which also keeps isPaged() false.
  inMemoryFilter_ = needsMemory || !querySql_.isEmpty();
  if (isOpen())
    loadFromStart();
}

void RecordSet::setSort(const QString& fieldName, Qt::SortOrder order) {
  if (!fieldName.isEmpty() && !querySql_.isEmpty() && fields_.empty())
    throw Error(QStringLiteral("Open the query before sorting it."));
  // The field's own spelling is stored, whatever case the caller used.
  const QString name =
      fieldName.isEmpty() ? QString() : fields_[size_t(fieldIndex(fieldName))].name;
  saveIfEditing();
  // The current key is read before the order changes, so loadAround() returns to the same row;
  // without a key it is null.
  const QVariant key =
      isOpen() && current_ >= 0 && keyIndex_ >= 0 ? keyOf(currentRowData()) : QVariant();
  sort_ = name;
  sortOrder_ = order;
  if (isOpen())
    loadAround(key);
}

void RecordSet::setMasterLink(RecordSet* master, const QString& masterField,
                              const QString& linkField) {
  // The link field is checked before the old master is disconnected, so an unknown name leaves the
  // previous link in place.
  fieldIndex(linkField);
  if (master_)
    disconnect(master_, nullptr, this, nullptr);
  master_ = master;
  masterField_ = masterField;
  linkField_ = linkField;
  connect(master, &RecordSet::rowsReset, this, &RecordSet::followMaster);
  connect(master, &RecordSet::currentChanged, this, &RecordSet::followMaster);
  masterHasRow_ = false;
  linkValue_ = QVariant();
  followMaster();
}

void RecordSet::followMaster() {
  // A master row whose master field is null counts as no row.
  const bool hasRow =
      master_->isOpen() && !master_->isEmpty() && !master_->value(masterField_).isNull();
  const QVariant value = hasRow ? master_->value(masterField_) : QVariant();
  // When the master moves between rows with the same link value, nothing reloads and this set
  // keeps its position.
  if (hasRow == masterHasRow_ && value == linkValue_)
    return;
  saveIfEditing();
  masterHasRow_ = hasRow;
  linkValue_ = value;
  if (isOpen())
    loadFromStart();
}

// --- values and changes ------------------------------------------------------------------

const QVariant& RecordSet::value(QStringView field) const {
  const int index = fieldIndex(field);
  // fieldIndex() runs first, so an unknown field throws even when there is no current row.
  return current_ < 0 ? kNull : currentRowData().values.at(index);
}

const QVariantList& RecordSet::currentValues() const {
  static const QVariantList none;
  return current_ < 0 ? none : currentRowData().values;
}

RowReader RecordSet::currentRow() const {
  requireCurrent();
  return RowReader(*this, currentRowData().values);
}

void RecordSet::insert() {
  requireOpen();
  if (readOnly_)
    throw Error(QStringLiteral("The query cannot be changed."));
  saveIfEditing();
  // Keeps the current row so cancel() can return to it.
  rowBeforeChange_ = current_ >= 0 ? currentRowData() : Row();
  positionBeforeInsert_ = current_;
  // The new row goes at the end of the set, so the window is first moved to the set's last page.
  if (!endLoaded_) {
    std::vector<Row> page = fetch(Direction::Backward, nullptr, kPageSize);
    rows_.assign(std::make_move_iterator(page.rbegin()), std::make_move_iterator(page.rend()));
    endLoaded_ = true;
    startLoaded_ = int(page.size()) < kPageSize;
    positionBeforeInsert_ = -1; // the window moved: cancel() finds the row again by key
  }
  Row row;
  // Every value starts null, except stored Yes/No fields, which start false.
  for (const Field& field : fields_)
    row.values << (field.kind == FieldKind::Stored && field.type == ColumnType::YesNo
                       ? QVariant(false)
                       : QVariant());
  // A linked detail row starts with the master's link value, converted to the field's type and
  // counted as changed.
  if (master_ && masterHasRow_) {
    row.values[fieldIndex(linkField_)] =
        toFieldValue(fields_[size_t(fieldIndex(linkField_))], linkValue_);
    changedFields_ = QStringList{fields_[size_t(fieldIndex(linkField_))].name};
  } else {
    changedFields_.clear();
  }
  rows_.push_back(std::move(row));
  current_ = int(rows_.size()) - 1;
  atEnd_ = atStart_ = false;
  if (master_ && masterHasRow_)
    refreshLookups(currentRowData(), linkField_);
  calculate(currentRowData());
  setState(RecordSetState::Inserting);
  Q_EMIT currentChanged();
  // A failing after-insert hook removes the new row before the error propagates.
  try {
    runHooks(afterInsert_);
  } catch (...) {
    cancel();
    throw;
  }
}

void RecordSet::edit() {
  requireCurrent();
  if (isEditing())
    return;
  if (readOnly_)
    throw Error(QStringLiteral("The query cannot be changed."));
  // The hooks run before the snapshot and the state change, so a throwing hook leaves the set
  // browsing.
  runHooks(beforeEdit_);
  rowBeforeChange_ = currentRowData();
  changedFields_.clear();
  setState(RecordSetState::Editing);
}

void RecordSet::setValue(const QString& fieldName, const QVariant& value) {
  requireEditing();
  const int index = fieldIndex(fieldName);
  const Field& field = fields_[size_t(index)];
  if (field.isReadOnly())
    throw FieldError(QString(), field.name, QStringLiteral(" cannot be changed."));
  // toFieldValue() throws before the assignment, so the field keeps its old value.
  currentRowData().values[index] = toFieldValue(field, value);
  if (!changedFields_.contains(field.name))
    changedFields_ << field.name;
  refreshLookups(currentRowData(), field.name);
  // The depth is checked after the value and its look-ups are set: a sixty-fifth nested assignment
  // throws.
  if (changeDepth_ >= kMaxChangeDepth)
    throw Error(QStringLiteral("The changes of %1 keep assigning each other.").arg(field.name));
  ++changeDepth_;
  try {
    runHooks(fieldChange_.value(field.name.toLower()));
  } catch (...) {
    --changeDepth_;
    throw;
  }
  --changeDepth_;
  calculate(currentRowData());
  // Only the outermost call signals, once every nested change has settled.
  if (changeDepth_ == 0)
    Q_EMIT currentChanged();
}

void RecordSet::save() {
  if (!isEditing())
    return;
  try {
    // A Refusal from a before-save hook drops the change. Any other exception leaves the row still
    // being edited.
    runHooks(beforeSave_);
  } catch (const Refusal&) {
    cancel();
    throw;
  }
  std::optional<Transaction> together;
  // The set opens its own transaction only when asked to and none is open; otherwise it writes
  // inside the open one.
  if (saveWithHooks_ && !connection().inTransaction())
    together.emplace(connection());
  try {
    writeRow();
  } catch (const DatabaseError& error) {
    // The save-error hooks see the database error, and the row stays in its editing state.
    for (const SaveErrorHook& hook : saveError_)
      hook(*this, error);
    throw;
  } catch (const Refusal&) {
    // The stored row was not changed: show it as it is (once no transaction of which the
    // refusal may have ended the work is left open).
    cancel();
    together.reset();
    if (!connection().inTransaction() && !isEmpty() && keyIndex_ >= 0)
      rereadCurrentRow();
    throw;
  }
  // The state is Browsing while the after-save hooks run.
  setState(RecordSetState::Browsing);
  Q_EMIT currentChanged();
  runHooks(afterSave_);
  // Committing after the hooks keeps the row and what the hooks write together; a hook that throws
  // skips the commit.
  if (together)
    together->commit();
}

void RecordSet::cancel() {
  if (state_ == RecordSetState::Inserting) {
    // The unsaved row is removed from the window.
    rows_.erase(rows_.begin() + current_);
    const QVariant previousKey =
        keyIndex_ >= 0 && !rowBeforeChange_.values.isEmpty() ? keyOf(rowBeforeChange_) : QVariant();
    setState(RecordSetState::Browsing);
    if (positionBeforeInsert_ >= 0) {
      // The old position is clamped to the rows left.
      current_ = std::min(positionBeforeInsert_, int(rows_.size()) - 1);
    } else if (!previousKey.isNull()) {
      // The window moved during insert(), so the previous row is found again by its key.
      // loadAround() takes over the positioning and the signal.
      loadAround(previousKey);
      return;
    } else {
      // With no previous row, the first held row becomes current.
      current_ = rows_.empty() ? -1 : 0;
    }
    atEnd_ = atStart_ = rows_.empty();
  } else if (state_ == RecordSetState::Editing) {
    // Editing returns the row to its snapshot.
    currentRowData() = rowBeforeChange_;
    setState(RecordSetState::Browsing);
  } else {
    return;
  }
  Q_EMIT currentChanged();
}

void RecordSet::remove() {
  requireCurrent();
  if (state_ == RecordSetState::Inserting) {
    // Removing a row being inserted only discards it.
    cancel();
    return;
  }
  // A pending edit is discarded, not saved, before the delete.
  cancel();
  if (readOnly_)
    throw Error(QStringLiteral("The query cannot be changed."));
  runHooks(beforeDelete_);
  const Row removed = currentRowData();
  deleteRow(removed);
  if (keyIndex_ >= 0)
    Q_EMIT rowRemoved(keyOf(removed));
  rows_.erase(rows_.begin() + current_);
  // The removed row was the last one held and more rows follow, so the page after it is fetched,
  // anchored on its copied values.
  if (current_ >= int(rows_.size()) && !endLoaded_ && isPaged()) {
    std::vector<Row> page = fetch(Direction::Forward, &removed, kPageSize);
    endLoaded_ = int(page.size()) < kPageSize;
    for (Row& row : page)
      rows_.push_back(std::move(row));
  }
  // The window is now empty, so the page before the removed row is fetched.
  if (rows_.empty() && !startLoaded_ && isPaged()) {
    std::vector<Row> page = fetch(Direction::Backward, &removed, kPageSize);
    startLoaded_ = int(page.size()) < kPageSize;
    for (Row& row : page)
      rows_.push_front(std::move(row));
  }
  // The current row is the removed row's successor, or the new last row; it becomes -1 when the
  // set is empty.
  current_ = std::min(current_, int(rows_.size()) - 1);
  atEnd_ = atStart_ = rows_.empty();
  Q_EMIT currentChanged();
  runHooks(afterDelete_);
}

// --- helpers -----------------------------------------------------------------------------

const QVariant& RecordSet::keyOf(const Row& row) const { return row.values.at(keyIndex_); }

void RecordSet::requireOpen() const {
  if (!isOpen())
    throw Error(QStringLiteral("The record set of %1 is not open.").arg(table_));
}

void RecordSet::requireCurrent() const {
  requireOpen();
  if (current_ < 0)
    throw Error(QStringLiteral("The record set of %1 has no current row.").arg(table_));
}

void RecordSet::requireEditing() const {
  if (!isEditing())
    throw Error(QStringLiteral("The record set of %1 is not being edited.").arg(table_));
}

void RecordSet::saveIfEditing() {
  if (isEditing())
    save();
}

void RecordSet::setState(RecordSetState state) {
  if (state_ == state)
    return;
  state_ = state;
  Q_EMIT stateChanged();
}

void RecordSet::runHooks(const std::vector<Hook>& hooks) {
  for (const Hook& hook : hooks)
    hook(*this);
}

void RecordSet::refreshAfterRollback() {
  if (!isOpen())
    return;
  // An edited row is found by its snapshot key, since the edit may have changed the key. A row
  // being inserted was never stored, so it gives no key.
  const QVariant key =
      current_ >= 0 && keyIndex_ >= 0 && state_ != RecordSetState::Inserting
          ? keyOf(state_ == RecordSetState::Editing ? rowBeforeChange_ : currentRowData())
          : QVariant();
  // Browsing drops any pending change; loadAround() then fetches around the key.
  setState(RecordSetState::Browsing);
  loadAround(key);
}

} // namespace veltra::store
