#pragma once

#include "store/connection.h"

#include <QScrollArea>

class QGridLayout;
class QToolButton;

namespace veltra::sales::ui {

// The quick items of the point-of-sale screen (items marked `Production_item`), as picture
// tiles two across in a scrolling panel six tiles high. A click, or Enter on a tile, hands
// on the item's code.
class QuickItemTiles : public QScrollArea {
  Q_OBJECT

public:
  explicit QuickItemTiles(QWidget* parent = nullptr);
  // Reads the quick items again.
  void reload(store::Connection& main);
  // F3: the first tile takes the focus.
  void focusFirst();
  QList<QToolButton*> tiles() const { return tiles_; }

Q_SIGNALS:
  void itemChosen(int code);

private:
  QWidget* panel_ = nullptr;
  QGridLayout* grid_ = nullptr;
  QList<QToolButton*> tiles_;
};

} // namespace veltra::sales::ui
