#pragma once

#include "store/record_set.h"

#include <QAbstractTableModel>
#include <QList>

class QTableView;

namespace veltra::ui {

// A grid's view of a record set: the rows its filter, sort and master link select, read a
// page at a time as the grid scrolls (canFetchMore/fetchMore), so a grid over a whole
// table opens at once. It follows the record set: a new filter, sort or reopen resets it,
// and a change of the current row's values updates that row.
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
  // it was and is reported through valueRefused().
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  bool canFetchMore(const QModelIndex& parent) const override;
  void fetchMore(const QModelIndex& parent) override;

  // A row's value of any field of the record set, shown or not (for colours, totals).
  QVariant value(int row, const QString& field) const;
  // Makes the row the record set's current row.
  void makeCurrent(int row);
  // The row showing the record set's current row, reading further pages until it is
  // found; -1 when the record set has no current row.
  int currentRow();

Q_SIGNALS:
  void valueRefused(const QString& message);

private:
  void reset();
  void refreshCurrent();
  int rowOfKey(const QVariant& key) const;

  store::RecordSet& recordSet_;
  QList<Column> columns_;
  QList<int> fieldIndexes_;
  std::vector<QVariantList> rows_;
  bool complete_ = false;
};

// Keeps a table view and its model's record set on the same row, both ways: moving in the
// grid moves the record set, and moving the record set selects its row in the grid.
void bindToRecordSet(QTableView* view, RecordSetModel* model);

} // namespace veltra::ui
