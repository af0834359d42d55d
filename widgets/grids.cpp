/*
 * Builds table views over record sets. makeGrid gives each view a RecordSetModel that the view
 * owns and binds both to one current row. makeItemDropList builds on makeGrid. The other functions
 * act on a grid's open cell editor, on where Enter moves and on which columns are shown.
 */
#include "widgets/grids.h"

#include "widgets/keyboard.h"
#include "widgets/messages.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QHeaderView>

namespace veltra::stock::ui {

QTableView* makeGrid(store::RecordSet& recordSet, QList<veltra::ui::RecordSetModel::Column> columns,
                     QWidget* parent, const QString& objectName) {
  auto* grid = new QTableView(parent);
  grid->setObjectName(objectName);
  auto* model = new veltra::ui::RecordSetModel(recordSet, std::move(columns), grid);
  veltra::ui::bindToRecordSet(grid, model);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Each row is one line of the grid's own font plus 6 pixels high.
  grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
  grid->verticalHeader()->hide();
  grid->horizontalHeader()->setStretchLastSection(true);
  // Refused values and failed moves of the current row, reported by the model, go to a message box
  // over the grid's window.
  QObject::connect(
      model, &veltra::ui::RecordSetModel::valueRefused, grid,
      [grid](const QString& message) { veltra::ui::showMessage(grid->window(), message); });
  swallowCtrlDelete(grid);
  return grid;
}

QTableView* makeItemDropList(store::RecordSet& items, QWidget* parent) {
  QTableView* list = makeGrid(items,
                              {{QStringLiteral("Arabic_Name"), QStringLiteral("Item Name")},
                               {QStringLiteral("Main_Catagory_Name"), QStringLiteral("Catagory")},
                               {QStringLiteral("color"), QStringLiteral("Color")}},
                              parent, QStringLiteral("dropList"));
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Column 0, the item name, takes the spare width.
  list->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  list->hide();
  return list;
}

veltra::ui::RecordSetModel* modelOf(QTableView* grid) {
  return qobject_cast<veltra::ui::RecordSetModel*>(grid->model());
}

bool commitCellEditor(QTableView* grid) {
  // An open cell editor is a focused child of the grid.
  QWidget* editor = QApplication::focusWidget();
  if (!editor || editor == grid || !grid->isAncestorOf(editor))
    return false;
  // commitData and closeEditor are protected slots of QAbstractItemView, so they are reached
  // through the meta-object system; the value is written before the editor closes.
  QMetaObject::invokeMethod(grid, "commitData", Q_ARG(QWidget*, editor));
  QMetaObject::invokeMethod(
      grid, "closeEditor", Q_ARG(QWidget*, editor),
      Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
  grid->setFocus();
  return true;
}

std::optional<QModelIndex> cellAfterEnter(const QTableView* grid, const QModelIndex& at, bool back,
                                          bool wasEditing) {
  const QAbstractItemModel* model = grid->model();
  const int columns = model->columnCount();
  int row = at.row();
  int column = at.column() + (back ? -1 : 1);
  if (column < 0) {
    column = row > 0 ? columns - 1 : 0;
    row = std::max(row - 1, 0);
  } else if (column >= columns) {
    // Past the last column, the move wraps to column 0 of the next line only when that line is
    // held and this one was not just edited.
    if (wasEditing || row + 1 >= model->rowCount())
      return std::nullopt;
    column = 0;
    ++row;
  }
  return model->index(row, column);
}

void showColumns(QTableView* grid, const QStringList& fields, bool shown) {
  const auto& columns = modelOf(grid)->columns();
  for (qsizetype i = 0; i < columns.size(); ++i)
    if (fields.contains(columns[i].field, Qt::CaseInsensitive))
      grid->setColumnHidden(int(i), !shown);
}

} // namespace veltra::stock::ui
