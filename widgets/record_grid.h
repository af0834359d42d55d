#pragma once

#include "widgets/record_set_model.h"

#include <QTableView>

namespace veltra::accounts {

// A list grid over a record set, on the record set's current row. With title sorting, a
// click on a column title sorts the record set by that column ascending, a second click on
// the same column descending, and the next ascending again; the grid reads the sorted rows a
// page at a time either way. Enter and double-click choose the row.
class RecordGrid : public QTableView {
  Q_OBJECT

public:
  RecordGrid(store::RecordSet& rows, QList<ui::RecordSetModel::Column> columns, bool titleSorting,
             QWidget* parent = nullptr);

  ui::RecordSetModel* recordModel() const { return model_; }
  // Sorts as a title click would; column -1 sorts by the table's key.
  void sortBy(int column, Qt::SortOrder order);
  int sortColumn() const { return sortColumn_; }
  Qt::SortOrder sortOrder() const { return sortOrder_; }

Q_SIGNALS:
  void chosen();
  void refused(const QString& message);

protected:
  void keyPressEvent(QKeyEvent* event) override;

private:
  void titleClicked(int column);
  void showCurrent();

  store::RecordSet& rows_;
  ui::RecordSetModel* model_;
  int sortColumn_ = -1;
  Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
  bool following_ = false;
};

} // namespace veltra::accounts
