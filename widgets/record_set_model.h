#pragma once

#include "store/record_set.h"

#include <QAbstractTableModel>
#include <QList>

#include <deque>

class QTableView;

namespace veltra::ui {

// A grid's view of a record set: the rows its filter, sort and master link select, read a
// page at a time as the grid scrolls (canFetchMore/fetchMore), so a grid over a whole
// table opens at once. When the record set's current row lies far beyond the rows held (its
// last row, a locate near the end), the grid holds a window of rows around that row instead
// of every row up to it, and the window grows both ways: downward with fetchMore, upward with
// fetchBefore. It follows the record set: a new filter, sort or reopen resets it, and a
// change of the current row's values updates that row.
class RecordSetModel : public QAbstractTableModel {
  Q_OBJECT

public:
  struct Column {
    QString field;   // a field of the record set
    QString caption; // the column title
    bool editable = false;
  };

  RecordSetModel(store::RecordSet& recordSet, QList<Column> columns, QObject* parent = nullptr);

  store::RecordSet& recordSet() { return recordSet_; }
  const QList<Column>& columns() const { return columns_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  // DisplayRole: the value as the grid shows it (dates dd/MM/yyyy, yes/no as a check);
  // EditRole: the value itself.
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // Edits the row through the record set (its hooks run); a refused value leaves the cell as
  // it was and is reported through valueRefused(), then cellRefused().
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  bool canFetchMore(const QModelIndex& parent) const override;
  void fetchMore(const QModelIndex& parent) override;
  // Whether the rows held start after the set's first row, and reading the page before them,
  // added at row 0; returns how many rows were added.
  bool canFetchBefore() const;
  int fetchBefore();

  // A row's value of any field of the record set, shown or not (for colours, totals).
  QVariant value(int row, const QString& field) const;
  // Makes the row the record set's current row.
  void makeCurrent(int row);
  // The row showing the record set's current row: read on to when it is a few pages ahead,
  // otherwise held in a new window around it; -1 when the record set has no current row or
  // is inserting one.
  int currentRow();

Q_SIGNALS:
  void valueRefused(const QString& message);
  // The cell whose typed value was refused, once the refusal has been reported.
  void cellRefused(const QModelIndex& index);

private:
  void reset();
  void refreshCurrent();
  int rowOfKey(const QVariant& key) const;
  void append(std::vector<QVariantList> rows);
  bool readOnTo(const QVariant& key);
  void holdRowsAround(const QVariantList& current);

  store::RecordSet& recordSet_;
  QList<Column> columns_;
  QList<int> fieldIndexes_;
  std::deque<QVariantList> rows_;
  bool startReached_ = true; // rows_ begins with the set's first row
  bool endReached_ = false;  // rows_ ends with the set's last row
};

// Keeps a table view and its model's record set on the same row, both ways: moving in the
// grid moves the record set, and moving the record set selects its row in the grid. The view
// reads rows beyond those it holds (readBeyondTheHeldRows).
void bindToRecordSet(QTableView* view, RecordSetModel* model);

// As the view scrolls near the top of rows that start after the set's first row, reads the
// page before them, keeping the rows on screen where they are; Ctrl+Home and Ctrl+End go to
// the set's first and last rows. For a view following its record set without bindToRecordSet.
void readBeyondTheHeldRows(QTableView* view, RecordSetModel* model);

} // namespace veltra::ui
