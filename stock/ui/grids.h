#pragma once

#include "store/ui/record_set_model.h"

#include <QTableView>

namespace veltra::stock::ui {

// A read-only grid over a record set that follows its current row, reports refused values
// in a message box and deletes nothing with Ctrl+Delete. The model belongs to the grid.
QTableView* makeGrid(store::RecordSet& recordSet, QList<veltra::ui::RecordSetModel::Column> columns,
                     QWidget* parent, const QString& objectName);

veltra::ui::RecordSetModel* modelOf(QTableView* grid);

// Ends the grid's open cell editor, its value assigned to the record set, and gives the grid the
// focus back; false when no editor was open.
bool commitCellEditor(QTableView* grid);

// Hides or shows the columns of a grid showing these fields.
void showColumns(QTableView* grid, const QStringList& fields, bool shown);

} // namespace veltra::stock::ui
