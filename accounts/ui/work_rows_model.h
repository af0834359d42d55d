#pragma once

#include "store/query_result.h"

#include <QAbstractTableModel>

class QTableView;

namespace veltra::accounts {

// The work rows of the full statement or the day book for a grid: chosen columns under
// their captions, amounts with thousands separators and two decimals, heading rows ("H" in
// `col9`) on a coloured background and total rows ("T") in red.
class WorkRowsModel : public QAbstractTableModel {
  Q_OBJECT

public:
  struct Column {
    QString caption;
    QString field; // col1 ... col9
    bool amount = false;
  };
  // `marked`: `col9` holds the row's kind (the day book), not a balance.
  WorkRowsModel(QList<Column> columns, bool marked, QObject* parent = nullptr);

  void setRows(store::QueryResult rows);
  const store::QueryResult& rows() const { return rows_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
  QList<Column> columns_;
  store::QueryResult rows_{{}, {}};
  bool marked_;
};

// A read-only grid of whole rows over the model, its description column stretched.
QTableView* workRowsGrid(WorkRowsModel* model, QWidget* parent);

} // namespace veltra::accounts
