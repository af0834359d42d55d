/*
 * Sizes a panel to its hint, at least the minimum width, centres it over its parent and raises it;
 * a parentless panel is only shown and raised.
 */
#include "widgets/floating_panel.h"

#include <QWidget>

namespace veltra::ui {

void showInMiddle(QWidget* panel, int minimumWidth) {
  if (QWidget* host = panel->parentWidget()) {
    panel->resize(panel->sizeHint().expandedTo(QSize(minimumWidth, 0)));
    panel->move((host->width() - panel->width()) / 2, (host->height() - panel->height()) / 2);
  }
  panel->show();
  panel->raise();
}

} // namespace veltra::ui
