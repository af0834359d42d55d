/*
 * Provides a read-only table model over a QueryResult with a fixed list of columns, each with a
 * field, a caption and an amount flag. Amount columns are right-aligned and show parsed numbers
 * through groupedAmount. In marked mode, a row's "col9" value tints it: "H" gives a light blue
 * background and "T" gives red text. workRowsGrid wraps a model in a non-editable, row-selecting
 * QTableView.
 */
#include "accounts/ui/work_rows_model.h"

#include "accounts/statement_report.h"

#include <QBrush>
#include <QColor>
#include <QHeaderView>
#include <QTableView>

namespace veltra::accounts {

WorkRowsModel::WorkRowsModel(QList<Column> columns, bool marked, QObject* parent)
    : QAbstractTableModel(parent), columns_(std::move(columns)), marked_(marked) {}

// Resetting the model makes attached views drop their old rows and read the new result in full.
void WorkRowsModel::setRows(store::QueryResult rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

int WorkRowsModel::rowCount(const QModelIndex& parent) const {
  // A flat table: child indexes have no rows, as Qt's table models require.
  return parent.isValid() ? 0 : int(rows_.rowCount());
}

int WorkRowsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(columns_.size());
}

QVariant WorkRowsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid())
    return {};
  const Column& column = columns_.at(index.column());
  // Without marking the mark is empty, so neither the "H" nor the "T" colours ever apply.
  const QString mark = marked_ ? rows_.value(index.row(), u"col9").toString() : QString();
  switch (role) {
  case Qt::DisplayRole: {
    const QVariant value = rows_.value(index.row(), column.field);
    bool number = false;
    // For example, "1234.5" in an amount column is passed as 1234.5 to groupedAmount, while "" or
    // "n/a" fails to parse and is shown as plain text.
    const double amount = value.toString().toDouble(&number);
    if (!column.amount || !number)
      return value.toString();
    return groupedAmount(amount);
  }
  case Qt::TextAlignmentRole:
    return column.amount ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
  case Qt::BackgroundRole:
    return mark == QLatin1String("H") ? QVariant(QBrush(QColor(0xd8, 0xe6, 0xf5))) : QVariant();
  case Qt::ForegroundRole:
    return mark == QLatin1String("T") ? QVariant(QBrush(Qt::red)) : QVariant();
  default:
    return {};
  }
}

QVariant WorkRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
    return columns_.value(section).caption;
  return QAbstractTableModel::headerData(section, orientation, role);
}

QTableView* workRowsGrid(WorkRowsModel* model, QWidget* parent) {
  auto* grid = new QTableView(parent);
  grid->setObjectName(QStringLiteral("rows"));
  grid->setModel(model);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  // The second column takes the spare width of the view.
  grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  return grid;
}

} // namespace veltra::accounts
