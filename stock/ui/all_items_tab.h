#pragma once

#include "shell/session.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QTableView;

namespace veltra::stock::ui {

// The "All Items" tab of "Stock": every item of the shared item record set's filter in a
// grid (light green below one unit, red when unfinished), searched as the user types in the
// name and code boxes or by "Advance Filter", with the quantity and cost totals and the
// delete commands.
class AllItemsTab : public QWidget {
  Q_OBJECT

public:
  explicit AllItemsTab(shell::Session& session, QWidget* parent = nullptr);

  // "Total": the totals of the items the filter selects.
  void showTotals();
  // Shows or hides the cost columns by the "Show Purchase Price" right.
  void applyRights();
  // Empties the search boxes (closing the window clears the item filter itself).
  void clearSearch();
  QTableView* grid() const { return grid_; }

private:
  QWidget* makeSearch();
  QWidget* makeCommands();
  void run(const std::function<void()>& command);

  shell::Session& session_;
  QTableView* grid_;
  QLineEdit* name_ = nullptr;
  QLineEdit* code_ = nullptr;
  QLabel* totalQuantity_ = nullptr;
  QLabel* totalValue_ = nullptr;
};

} // namespace veltra::stock::ui
