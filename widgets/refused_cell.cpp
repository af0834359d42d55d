#include "widgets/refused_cell.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPersistentModelIndex>

namespace veltra::ui {

void keepCursorOnRefusedCell(QAbstractItemView* view, RecordSetModel* model) {
  QObject::connect(model, &RecordSetModel::cellRefused, view, [view](const QModelIndex& cell) {
    // Queued: the key that committed the value may still move the cursor on (a window's
    // Enter, the editor's Tab); the cell is taken back once that is done.
    QMetaObject::invokeMethod(
        view,
        [view, refused = QPersistentModelIndex(cell)] {
          if (!refused.isValid() || !view->isVisible())
            return;
          view->setFocus();
          view->setCurrentIndex(refused);
          view->edit(refused);
          if (auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
              editor && view->isAncestorOf(editor))
            editor->selectAll();
        },
        Qt::QueuedConnection);
  });
}

} // namespace veltra::ui
