#pragma once

#include "widgets/record_set_model.h"

class QAbstractItemView;

namespace veltra::ui {

// After a value typed into a cell of the view is refused, the cursor goes back to that cell
// with its editor open on the old value, all of it selected, so that what is typed next
// corrects that cell and not the one a key moved on to.
void keepCursorOnRefusedCell(QAbstractItemView* view, RecordSetModel* model);

} // namespace veltra::ui
