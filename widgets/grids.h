#pragma once

#include "widgets/record_set_model.h"

#include <QTableView>

#include <optional>

namespace veltra::stock::ui {

// A read-only grid over a record set that follows its current row, reports refused values
// in a message box and deletes nothing with Ctrl+Delete. The model belongs to the grid.
QTableView* makeGrid(store::RecordSet& recordSet, QList<veltra::ui::RecordSetModel::Column> columns,
                     QWidget* parent, const QString& objectName);

veltra::ui::RecordSetModel* modelOf(QTableView* grid);

// The hidden drop list under a document's item name box: the items' names, categories and
// colours, a row at a time.
QTableView* makeItemDropList(store::RecordSet& items, QWidget* parent);

// Ends the grid's open cell editor, its value assigned to the record set, and gives the grid the
// focus back; false when no editor was open.
bool commitCellEditor(QTableView* grid);

// Where Enter (Shift+Enter: back) moves from the cell `at` of a line grid: the next cell,
// on to the next line past the last column. Nothing past the last column of the last line
// or of a line just edited: there the screen goes on to its item entry.
std::optional<QModelIndex> cellAfterEnter(const QTableView* grid, const QModelIndex& at, bool back,
                                          bool wasEditing);

// Hides or shows the columns of a grid showing these fields.
void showColumns(QTableView* grid, const QStringList& fields, bool shown);

} // namespace veltra::stock::ui
