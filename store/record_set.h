#pragma once

#include "store/connection.h"
#include "store/errors.h"
#include "store/field.h"
#include "store/filter_expression.h"

#include <QHash>
#include <QObject>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace veltra::store {

class RecordSet;

enum class RecordSetState { Closed, Browsing, Inserting, Editing };

// The values of one row, read by field name; null reads as 0 or empty through the helpers.
class RowReader {
public:
  RowReader(const RecordSet& recordSet, const QVariantList& values)
      : recordSet_(recordSet), values_(values) {}
  const QVariant& value(QStringView field) const;
  double number(QStringView field) const { return asNumber(value(field)); }
  QString text(QStringView field) const { return asText(value(field)); }

private:
  const RecordSet& recordSet_;
  const QVariantList& values_;
};

// An ordered set of rows of one table (or of a fixed query) with a current row: the model on
// which windows and posting rules work. It fetches what its filter and master link select, a
// page at a time through the table's key, and keeps only a window of rows around the current
// one. The rules of each subsystem hang on its hooks.
class RecordSet : public QObject {
  Q_OBJECT

public:
  using ConnectionSource = std::function<Connection&()>;
  using Hook = std::function<void(RecordSet&)>;
  using SaveErrorHook = std::function<void(RecordSet&, const DatabaseError&)>;

  // Over a table of the schema, or over some of its columns (in the table's order).
  RecordSet(ConnectionSource connection, const QString& table, const QStringList& columns = {});
  // Over a fixed query: read-only, fetched whole.
  static std::unique_ptr<RecordSet> overQuery(ConnectionSource connection, const QString& sql);
  ~RecordSet() override;

  const QString& tableName() const { return table_; }
  RecordSetState state() const { return state_; }
  bool isOpen() const { return state_ != RecordSetState::Closed; }
  bool isEditing() const {
    return state_ == RecordSetState::Inserting || state_ == RecordSetState::Editing;
  }

  // Fields. Look-up and calculated fields are added before the record set is opened.
  const std::vector<Field>& fields() const { return fields_; }
  const Field* findField(QStringView name) const;
  void addLookupField(const QString& name, const QString& keyField, const QString& table,
                      const QString& tableKey, const QString& resultColumn);
  void addCalculatedField(const QString& name, ColumnType type,
                          std::function<QVariant(const RowReader&)> formula,
                          const QString& sqlExpression = {});

  // Opening and position.
  void open();
  void close();
  void reopen(); // drops the position and fetches again; opens a closed set
  // Saves a change in progress and fetches again, back on the current row; false when that
  // row is gone (or the set was closed, or has no key to find it by).
  bool refresh();
  // Saves a change in progress and reads the current row again, after an operation changed
  // it in the database; the other rows stay as they were fetched. False when the row is gone
  // (the set is then fetched again, as refresh() does).
  bool rereadCurrentRow();
  void first();
  void last();
  void next();
  void prior();
  bool atEnd() const { return atEnd_; }     // a move went past the last row, or there are none
  bool atStart() const { return atStart_; } // a move went before the first row, or there are none
  bool isEmpty() const { return current_ < 0; }
  // The number of rows the filter and master link select.
  qsizetype recordCount();
  // Moves to the first row whose field equals the value; the current row stays put when none does.
  bool locate(const QString& field, const QVariant& value);

  // Filter and sort. A malformed filter throws FilterError and changes nothing.
  void setFilter(const QString& text);
  const QString& filter() const { return filter_.text(); }
  // The fields as a filter on this set's query (table alias `t`) reaches them, with the trigram
  // index of the fields searched inside their values.
  FilterColumnResolver filterResolver() const;
  // Orders by the field, then by the key in the same direction; an empty field orders by the
  // key alone. Descending is the exact reverse of ascending: nulls first going up, last going
  // down. The current row stays current.
  void setSort(const QString& field, Qt::SortOrder order = Qt::AscendingOrder);
  const QString& sort() const { return sort_; }
  Qt::SortOrder sortOrder() const { return sortOrder_; }

  // Shows only the rows whose `linkField` equals `masterField` of the master's current row,
  // following the master as it moves.
  void setMasterLink(RecordSet* master, const QString& masterField, const QString& linkField);

  // Values of the current row.
  const QVariant& value(QStringView field) const;
  double number(QStringView field) const { return asNumber(value(field)); }
  int integer(QStringView field) const { return int(asNumber(value(field))); }
  QString text(QStringView field) const { return asText(value(field)); }
  bool yes(QStringView field) const { return value(field).toBool(); }
  RowReader currentRow() const;
  // All values of the current row, in the order of fields(); empty when there is none.
  const QVariantList& currentValues() const;

  // The key field, or nullptr for a table without one.
  const Field* keyField() const { return keyIndex_ >= 0 ? &fields_[size_t(keyIndex_)] : nullptr; }
  // Rows for a grid, in the set's order, without moving the current row: up to `limit` rows
  // after `last` (the values of the last row the grid holds; nullptr from the first row).
  // `held` is how many rows the grid holds already.
  std::vector<QVariantList> gridRows(const QVariantList* last, qsizetype held, int limit);
  // Up to `limit` rows before `first` (the values of the first row the grid holds), in the
  // set's order, without moving the current row. Only a paged set has rows to give: a grid
  // reads a set held whole from its first row.
  std::vector<QVariantList> gridRowsBefore(const QVariantList& first, int limit);
  // Whether the set reads its rows a page at a time (a table with a key and a filter SQL can
  // evaluate) rather than holding them all.
  bool isPaged() const { return keyIndex_ >= 0 && !inMemoryFilter_ && querySql_.isEmpty(); }
  // The rows the set holds from its first row on, and whether they are all of its rows, so a
  // grid starts from them instead of reading them again; nothing when it holds another stretch.
  struct HeldRows {
    std::vector<QVariantList> rows;
    bool complete = false;
  };
  std::optional<HeldRows> rowsHeldFromStart() const;

  // Changes. insert() first saves a pending change, as moves do; edit() of a row already
  // being edited or inserted does nothing.
  void insert();
  void edit();
  // Assigns a field of the row being inserted or edited, then runs its on-change hooks.
  // A value the field cannot hold throws FieldError and leaves the field as it was.
  void setValue(const QString& field, const QVariant& value);
  void save();
  void cancel();
  void remove();

  // Saves and deletes of a row change it only while the stored row meets `condition` (SQL on
  // the table's columns, e.g. `"Save1" = 0`); a row that no longer does is left as stored,
  // read again, and `refusal` thrown as a Refusal. The condition is part of the writing
  // statement, so another station's change cannot slip between the check and the write.
  void writeOnlyWhile(QString condition, QString refusal);
  // A save and its after-save hooks commit as one transaction (a line and the header totals
  // it changes), so no station ever sees, or posts, one without the other.
  void commitSaveWithHooks() { saveWithHooks_ = true; }

  // Hooks, run in the order they were added.
  void onAfterInsert(Hook hook) { afterInsert_.push_back(std::move(hook)); }
  void onBeforeEdit(Hook hook) { beforeEdit_.push_back(std::move(hook)); }
  void onBeforeSave(Hook hook) { beforeSave_.push_back(std::move(hook)); }
  void onAfterSave(Hook hook) { afterSave_.push_back(std::move(hook)); }
  void onBeforeDelete(Hook hook) { beforeDelete_.push_back(std::move(hook)); }
  void onAfterDelete(Hook hook) { afterDelete_.push_back(std::move(hook)); }
  void onSaveError(SaveErrorHook hook) { saveError_.push_back(std::move(hook)); }
  void onFieldChange(const QString& field, Hook hook);

Q_SIGNALS:
  // The rows were fetched again (open, filter, sort, master moved).
  void rowsReset();
  // Another row became current, or the current row's values changed.
  void currentChanged();
  void stateChanged();
  // The row with this key was deleted.
  void rowRemoved(const QVariant& key);

private:
  struct Row {
    QVariantList values;
  };
  enum class Direction { Forward, Backward };
  static constexpr int kPageSize = 100;   // rows fetched at a time
  static constexpr int kMaxWindow = 2000; // rows kept around the current one

  RecordSet(ConnectionSource connection, QString table, bool readOnly);
  Connection& connection() const { return connectionSource_(); }
  int fieldIndex(QStringView name) const; // throws for an unknown field
  void addField(Field field);
  const QVariant& keyOf(const Row& row) const;

  // Fetching (record_set_fetch.cpp).
  QString selectList() const;
  SqlCondition baseCondition() const;
  std::vector<Row> fetch(Direction direction, const Row* anchor, int limit,
                         const SqlCondition& extra = {});
  std::vector<Row> fetchAll();
  std::optional<Row> fetchByKey(const QVariant& key);
  Row rowFromQuery(const QueryResult& result, qsizetype index) const;
  void calculate(Row& row) const;
  void refreshLookups(Row& row, const QString& keyField);
  void loadFromStart();
  void loadAround(const QVariant& key);
  void trimWindow();

  // Writing (record_set_write.cpp).
  void writeRow();
  void deleteRow(const Row& row);
  // Throws the write refusal when a guarded write changed no row although the row is stored.
  void refuseUnchangedRow(int changed, const Row& row);
  // The row by its key, or in a table without one by all its stored values.
  QString whereRowIs(const Row& row, SqlParameters& parameters);
  void noteWrite();

  void requireOpen() const;
  void requireCurrent() const;
  void requireEditing() const;
  void saveIfEditing();
  void setState(RecordSetState state);
  void runHooks(const std::vector<Hook>& hooks);
  void followMaster();
  void refreshAfterRollback();
  Row& currentRowData() { return rows_[size_t(current_)]; }
  const Row& currentRowData() const { return rows_[size_t(current_)]; }

  ConnectionSource connectionSource_;
  QString table_;
  QString querySql_; // a fixed query instead of a table
  bool readOnly_ = false;
  std::vector<Field> fields_;
  QHash<QString, int> fieldIndexes_; // by lower-cased name
  int keyIndex_ = -1;

  RecordSetState state_ = RecordSetState::Closed;
  FilterExpression filter_;
  bool inMemoryFilter_ = false; // the filter names a field SQL cannot reach
  QString sort_;
  Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
  RecordSet* master_ = nullptr;
  QString masterField_;
  QString linkField_;
  QVariant linkValue_;
  bool masterHasRow_ = true;

  std::deque<Row> rows_;
  int current_ = -1;
  bool startLoaded_ = false; // rows_ begins with the first row of the set
  bool endLoaded_ = false;   // rows_ ends with the last row of the set
  bool atEnd_ = true;
  bool atStart_ = true;

  Row rowBeforeChange_; // for cancel()
  int positionBeforeInsert_ = -1;
  QStringList changedFields_;
  int changeDepth_ = 0;
  bool wroteInTransaction_ = false;
  int transactionListener_ = 0;
  Connection* listenedConnection_ = nullptr;

  std::vector<Hook> afterInsert_, beforeEdit_, beforeSave_, afterSave_, beforeDelete_, afterDelete_;
  std::vector<SaveErrorHook> saveError_;
  QHash<QString, std::vector<Hook>> fieldChange_; // by lower-cased name
  bool saveWithHooks_ = false;
  QString writeCondition_;
  QString writeRefusal_;
};

} // namespace veltra::store
