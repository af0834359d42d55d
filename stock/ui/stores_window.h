#pragma once

#include "session/session.h"
#include "widgets/window_registry.h"

#include <QWidget>

class QTableView;

namespace veltra::stock::ui {

// "Stores": the store rows under the filter its opener set (one item's quantity in every
// store), read-only. Escape closes it.
class StoresWindow : public QWidget {
  Q_OBJECT

public:
  StoresWindow(shell::Session& session, QWidget* parent = nullptr);
  QTableView* grid() const { return grid_; }

protected:
  void keyPressEvent(QKeyEvent* event) override;

private:
  QTableView* grid_;
};

// "Stores Qty": opens "Stores" on the item's rows in every store.
void showItemInStores(veltra::ui::WindowRegistry& registry, shell::Session& session, int item);

} // namespace veltra::stock::ui
