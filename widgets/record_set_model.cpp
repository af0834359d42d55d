/*
 * Presents a record set as a Qt table model that holds a window of rows, not the whole set. Rows
 * come in pages of kPageSize from gridRows and gridRowsBefore: fetchMore extends the window at the
 * end and fetchBefore at the start. startReached_ and endReached_ mark whether the window touches
 * either end of the set. The record set's current row drives the window: currentRow finds it,
 * reading on or rebuilding the window around it, and refreshCurrent copies its saved values in.
 * bindToRecordSet and readBeyondTheHeldRows tie a view to the model both ways and read earlier
 * pages as it scrolls near the top.
 */
#include "widgets/record_set_model.h"

#include "store/money_columns.h"
#include "widgets/field_box.h"
#include "widgets/refused_cell.h"
#include "widgets/shown_moment.h"

#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>
#include <memory>

namespace veltra::ui {

namespace {

constexpr int kPageSize = 200;
// A new window shows this many rows above the current one, and a page below it.
constexpr int kRowsBeforeCurrent = 100;
// The farthest the grid reads on to reach the current row; beyond, it starts a window there.
constexpr int kReadOnLimit = 3 * kPageSize;
// How close to the top of its rows a view comes before it reads the page before them.
constexpr int kNearTheTop = 50;

// Null values show as empty text, and so do yes/no and picture columns; yes/no shows through its
// check state instead.
QString shown(const store::Field& field, const QVariant& value) {
  if (value.isNull())
    return {};
  switch (field.type) {
  case store::ColumnType::Date:
  case store::ColumnType::DateTime:
    return shownMoment(value, field.type);
  case store::ColumnType::Real: {
    if (store::holdsMoney(field))
      return store::moneyText(value.toDouble());
    // Quantities, rates and percentages as they are, to four places.
    const double number = value.toDouble();
    // Four places, then trailing zeros and a bare point are cut: 2.5000 gives 2.5, and 10.0000
    // gives 10 because the point stops the cut. A tiny negative gives -0.0000, which becomes -0
    // and is shown as 0.
    QString text = QString::number(number, 'f', 4);
    while (text.endsWith(QLatin1Char('0')))
      text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
      text.chop(1);
    return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
  }
  case store::ColumnType::YesNo:
  case store::ColumnType::Picture:
    return {};
  default:
    return value.toString();
  }
}

} // namespace

RecordSetModel::RecordSetModel(store::RecordSet& recordSet, QList<Column> columns, QObject* parent)
    : QAbstractTableModel(parent), recordSet_(recordSet), columns_(std::move(columns)) {
  // Each column's field is resolved once to its index in the record set's field list. An unknown
  // field throws store::Error naming the table and field, before any connection is made.
  for (const Column& column : columns_) {
    const store::Field* field = recordSet_.findField(column.field);
    if (!field)
      throw store::Error(
          QStringLiteral("%1 has no field %2.").arg(recordSet_.tableName(), column.field));
    fieldIndexes_ << int(field - recordSet_.fields().data());
  }
  connect(&recordSet_, &store::RecordSet::rowsReset, this, &RecordSetModel::reset);
  connect(&recordSet_, &store::RecordSet::currentChanged, this, &RecordSetModel::refreshCurrent);
  // A deleted row leaves the model only if the window holds it.
  connect(&recordSet_, &store::RecordSet::rowRemoved, this, [this](const QVariant& key) {
    const int row = rowOfKey(key);
    if (row < 0)
      return;
    beginRemoveRows({}, row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
  });
  reset();
}

int RecordSetModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(rows_.size());
}

int RecordSetModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(columns_.size());
}

QVariant RecordSetModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= int(rows_.size()))
    return {};
  const int fieldIndex = fieldIndexes_.at(index.column());
  const store::Field& field = recordSet_.fields()[size_t(fieldIndex)];
  const QVariant& value = rows_[size_t(index.row())].at(fieldIndex);
  switch (role) {
  case Qt::DisplayRole:
    return shown(field, value);
  case Qt::EditRole:
    // A real number is edited as text, in full: a spin box would round it to two places.
    if (field.type == store::ColumnType::Real)
      return value.isNull() ? QString() : QString::number(value.toDouble(), 'g', 15);
    return value;
  case Qt::CheckStateRole:
    if (field.type == store::ColumnType::YesNo)
      return value.toBool() ? Qt::Checked : Qt::Unchecked;
    return {};
  case Qt::TextAlignmentRole:
    // Every number kind lines up on the right; other columns keep the view's default alignment.
    if (field.type == store::ColumnType::Real || field.type == store::ColumnType::Integer ||
        field.type == store::ColumnType::SmallInteger ||
        field.type == store::ColumnType::AutoNumber)
      return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
  default:
    return {};
  }
}

QVariant RecordSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < columns_.size())
    return columns_.at(section).caption;
  return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags RecordSetModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  // Only columns marked editable accept edits.
  if (index.isValid() && columns_.at(index.column()).editable)
    flags |= Qt::ItemIsEditable;
  return flags;
}

bool RecordSetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole || !columns_.at(index.column()).editable)
    return false;
  const Column& column = columns_.at(index.column());
  const store::Field& field = recordSet_.fields()[size_t(fieldIndexes_.at(index.column()))];
  QVariant assigned = value;
  // Text typed into a number column is parsed with typedNumber. Unparsable, non-blank text is
  // refused, and cellRefused lets the view keep its cursor on the cell. Blank text becomes a null
  // value.
  if (isNumberField(field) && value.typeId() == QMetaType::QString) {
    const std::optional<double> number = typedNumber(value.toString());
    if (!number && !value.toString().trimmed().isEmpty()) {
      Q_EMIT valueRefused(
          notANumberFor(value.toString(), column.caption, field.type != store::ColumnType::Real));
      Q_EMIT cellRefused(index);
      return false;
    }
    assigned = number ? QVariant(*number) : QVariant();
  }
  // The record set is moved to the row, put in edit and given the value. A store::Error from any
  // of these steps is reported naming the column's caption, and the edit is refused.
  try {
    makeCurrent(index.row());
    recordSet_.edit();
    recordSet_.setValue(column.field, assigned);
  } catch (const store::Error& error) {
    Q_EMIT valueRefused(refusalNaming(error, column.caption));
    Q_EMIT cellRefused(index);
    return false;
  }
  return true;
}

bool RecordSetModel::canFetchMore(const QModelIndex& parent) const {
  return !parent.isValid() && !endReached_ && recordSet_.isOpen();
}

void RecordSetModel::fetchMore(const QModelIndex& parent) {
  if (!canFetchMore(parent))
    return;
  if (rows_.empty())
    startReached_ = true; // with nothing held (every row of a window deleted), from the start
  // The next page is asked for after the last held row, and a short page marks the end reached:
  // with 450 rows, pages of 200, 200 and 50 are read, and the 50 sets endReached_.
  std::vector<QVariantList> page = recordSet_.gridRows(rows_.empty() ? nullptr : &rows_.back(),
                                                       qsizetype(rows_.size()), kPageSize);
  endReached_ = int(page.size()) < kPageSize;
  append(std::move(page));
}

bool RecordSetModel::canFetchBefore() const { return !startReached_ && recordSet_.isOpen(); }

int RecordSetModel::fetchBefore() {
  if (!canFetchBefore() || rows_.empty())
    return 0;
  // The page before the first held row goes to the top, and a short page marks the start reached.
  // The count added is returned so the view can keep its rows on screen.
  std::vector<QVariantList> page = recordSet_.gridRowsBefore(rows_.front(), kPageSize);
  startReached_ = int(page.size()) < kPageSize;
  if (page.empty())
    return 0;
  beginInsertRows({}, 0, int(page.size()) - 1);
  rows_.insert(rows_.begin(), std::make_move_iterator(page.begin()),
               std::make_move_iterator(page.end()));
  endInsertRows();
  return int(page.size());
}

void RecordSetModel::append(std::vector<QVariantList> rows) {
  if (rows.empty())
    return;
  beginInsertRows({}, int(rows_.size()), int(rows_.size() + rows.size()) - 1);
  rows_.insert(rows_.end(), std::make_move_iterator(rows.begin()),
               std::make_move_iterator(rows.end()));
  endInsertRows();
}

QVariant RecordSetModel::value(int row, const QString& field) const {
  const store::Field* found = recordSet_.findField(field);
  if (!found || row < 0 || row >= int(rows_.size()))
    return {};
  return rows_[size_t(row)].at(found - recordSet_.fields().data());
}

void RecordSetModel::makeCurrent(int row) {
  // A row outside the window is ignored. With a key field, the set is located on the row's key
  // only when it is not on that key already.
  if (row < 0 || row >= int(rows_.size()))
    return;
  if (const store::Field* key = recordSet_.keyField()) {
    const QVariant& wanted = rows_[size_t(row)].at(key - recordSet_.fields().data());
    if (recordSet_.value(key->name) != wanted)
      recordSet_.locate(key->name, wanted);
    return;
  }
  // Without a key the set is held whole, in the grid's order.
  recordSet_.first();
  // Row 3 takes first() and three next() calls.
  for (int i = 0; i < row; ++i)
    recordSet_.next();
}

int RecordSetModel::currentRow() {
  const store::Field* key = recordSet_.keyField();
  // The row being inserted reaches the grid when it is saved.
  if (!key || recordSet_.isEmpty() || recordSet_.state() == store::RecordSetState::Inserting)
    return -1;
  const QVariant wanted = recordSet_.value(key->name);
  // A held row is found by key. Otherwise an unpaged set reads following pages until the row
  // appears; a paged set reads on within kReadOnLimit rows, or else rebuilds the window around the
  // current values inside a model reset.
  int row = rowOfKey(wanted);
  if (row >= 0)
    return row;
  if (!recordSet_.isPaged()) {
    // A set held whole is read in place, without a query.
    while (row < 0 && canFetchMore({})) {
      fetchMore({});
      row = rowOfKey(wanted);
    }
    return row;
  }
  if (!readOnTo(wanted)) {
    beginResetModel();
    holdRowsAround(recordSet_.currentValues());
    endResetModel();
  }
  return rowOfKey(wanted);
}

// Reads on, a page at a time, to the row with the key when it lies within kReadOnLimit rows
// of the last row held.
bool RecordSetModel::readOnTo(const QVariant& key) {
  // read counts rows by pages, so at most three fetches run: at 0, 200 and 400, stopping at 600.
  for (int read = 0; read < kReadOnLimit && canFetchMore({}); read += kPageSize) {
    fetchMore({});
    if (rowOfKey(key) >= 0)
      return true;
  }
  return false;
}

// The window becomes up to kRowsBeforeCurrent rows before the current row, the row itself, and up
// to a page after it. Each side that comes back short marks its end reached. The caller wraps this
// in a model reset.
void RecordSetModel::holdRowsAround(const QVariantList& current) {
  std::vector<QVariantList> before = recordSet_.gridRowsBefore(current, kRowsBeforeCurrent);
  std::vector<QVariantList> after = recordSet_.gridRows(&current, 0, kPageSize);
  startReached_ = int(before.size()) < kRowsBeforeCurrent;
  endReached_ = int(after.size()) < kPageSize;
  rows_.assign(std::make_move_iterator(before.begin()), std::make_move_iterator(before.end()));
  rows_.push_back(current);
  rows_.insert(rows_.end(), std::make_move_iterator(after.begin()),
               std::make_move_iterator(after.end()));
}

// Starts with no rows held. When the record set holds rows from its start, they become the window,
// and endReached_ records whether they are complete. startReached_ is true either way, so nothing
// is read before them.
void RecordSetModel::reset() {
  beginResetModel();
  rows_.clear();
  startReached_ = true;
  endReached_ = false;
  if (std::optional<store::RecordSet::HeldRows> held = recordSet_.rowsHeldFromStart()) {
    rows_.assign(std::make_move_iterator(held->rows.begin()),
                 std::make_move_iterator(held->rows.end()));
    endReached_ = held->complete;
  }
  endResetModel();
}

void RecordSetModel::refreshCurrent() {
  const store::Field* key = recordSet_.keyField();
  // A set without a key, an empty set or a row being inserted has no held row to refresh.
  if (!key || recordSet_.isEmpty() || recordSet_.state() == store::RecordSetState::Inserting)
    return;
  const QVariantList& values = recordSet_.currentValues();
  const int row = rowOfKey(values.at(key - recordSet_.fields().data()));
  if (row >= 0) {
    // Only a row whose values changed is replaced and reported, across all its columns.
    if (rows_[size_t(row)] != values) {
      rows_[size_t(row)] = values;
      Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
    }
  } else if (startReached_ && endReached_) {
    // Every row is held, so this one was saved since the grid read its last page.
    beginInsertRows({}, int(rows_.size()), int(rows_.size()));
    rows_.push_back(values);
    endInsertRows();
  }
}

int RecordSetModel::rowOfKey(const QVariant& key) const {
  const store::Field* keyField = recordSet_.keyField();
  // A null key never matches; the search is linear over the held rows.
  if (!keyField || key.isNull())
    return -1;
  const qsizetype index = keyField - recordSet_.fields().data();
  for (size_t row = 0; row < rows_.size(); ++row)
    if (rows_[row].at(index) == key)
      return int(row);
  return -1;
}

// Gives the view the model with single-row selection and ties their current rows together. A flag
// shared by both lambdas plays the part of RecordGrid's following_.
void bindToRecordSet(QTableView* view, RecordSetModel* model) {
  view->setModel(model);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  // Each side follows the other; the guard stops the echo.
  auto following = std::make_shared<bool>(false);
  const auto showCurrent = [view, model, following] {
    if (*following)
      return;
    *following = true;
    const int row = model->currentRow();
    // Acts only when the view is on another row; its column is kept, or column 0 when it has none.
    if (row >= 0 && view->currentIndex().row() != row) {
      // Laid out for the rows it holds now, the view scrolls to the row without taking a
      // stale bottom for the end of its rows and reading on.
      view->doItemsLayout();
      view->setCurrentIndex(model->index(row, std::max(0, view->currentIndex().column())));
    }
    *following = false;
  };
  QObject::connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, view,
                   [model, following](const QModelIndex& current) {
                     if (*following || !current.isValid())
                       return;
                     *following = true;
                     try {
                       model->makeCurrent(current.row());
                     } catch (const store::Error& error) {
                       Q_EMIT model->valueRefused(error.message());
                     }
                     *following = false;
                   });
  QObject::connect(&model->recordSet(), &store::RecordSet::currentChanged, view, showCurrent);
  // Queued, so the view has taken in the reset before it is moved back to the current row.
  QObject::connect(model, &QAbstractItemModel::modelReset, view, showCurrent, Qt::QueuedConnection);
  readBeyondTheHeldRows(view, model);
  keepCursorOnRefusedCell(view, model);
}

namespace {

// Ctrl+Home and Ctrl+End go to the set's first and last rows, which a window of rows may not
// hold; the grid follows the record set there.
class SetEndKeys : public QObject {
public:
  SetEndKeys(RecordSetModel* model, QObject* parent) : QObject(parent), model_(model) {}

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only Ctrl+Home and Ctrl+End on an open set are taken, and they are consumed even when the
    // move fails; every other key goes on to the view.
    if (event->type() != QEvent::KeyPress)
      return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool home = key->key() == Qt::Key_Home;
    if (!(key->modifiers() & Qt::ControlModifier) || (!home && key->key() != Qt::Key_End) ||
        !model_->recordSet().isOpen())
      return QObject::eventFilter(watched, event);
    try {
      if (home)
        model_->recordSet().first();
      else
        model_->recordSet().last();
    } catch (const store::Error& error) {
      Q_EMIT model_->valueRefused(error.message());
    }
    return true;
  }

private:
  RecordSetModel* model_;
};

} // namespace

void readBeyondTheHeldRows(QTableView* view, RecordSetModel* model) {
  // The filter is a child of the view, so it is deleted with the view.
  view->installEventFilter(new SetEndKeys(model, view));
  QObject::connect(view->verticalScrollBar(), &QScrollBar::valueChanged, view, [view, model] {
    const int top = view->rowAt(0);
    // A page before is read only when the top visible row is within kNearTheTop rows of the first
    // held row and earlier rows exist.
    if (top < 0 || top >= kNearTheTop || !model->canFetchBefore())
      return;
    const int added = model->fetchBefore();
    if (added == 0)
      return;
    // The rows on screen stay put: the new rows go above the top.
    view->doItemsLayout();
    // The row that was on top now sits `added` rows lower and is scrolled back to the top: with
    // top row 10 and 200 rows read, row 210 goes to the top.
    view->scrollTo(model->index(top + added, std::max(0, view->currentIndex().column())),
                   QAbstractItemView::PositionAtTop);
  });
}

} // namespace veltra::ui
