#pragma once

class QWidget;

namespace veltra::ui {

// Shows a panel of a window over the middle of its parent, raised and at least
// `minimumWidth` wide: the payment panels float opaque over the line grid.
void showInMiddle(QWidget* panel, int minimumWidth);

} // namespace veltra::ui
