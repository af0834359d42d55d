#pragma once

#include "session/session.h"
#include "store/filter_expression.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace veltra::stock::ui {

// The "All Items" tab of "Stock": every item of the shared item record set's filter in a
// grid (light green below one unit, red when unfinished), searched as the user types in the
// name and code boxes or by "Advance Filter", with the quantity and cost totals, the delete
// commands, the stock list and price list prints and the export of the list.
class AllItemsTab : public QWidget {
  Q_OBJECT

public:
  explicit AllItemsTab(shell::Session& session, QWidget* parent = nullptr);

  // "Total": the totals of the items the filter selects.
  void showTotals();
  // "Print": the stock list of the items the filter selects. "Export": the same items in the
  // stock workbook. Both show costs, so both need the "Show Purchase Price" right.
  void printStockList();
  void exportList();
  // "Print Price List": every item, its prices changed by the "%" box.
  void printPriceList();
  // Shows or hides the cost columns, and the commands that print costs, by the
  // "Show Purchase Price" right.
  void applyRights();
  // Empties the search boxes (closing the window clears the item filter itself).
  void clearSearch();
  QTableView* grid() const { return grid_; }

private:
  QWidget* makeSearch();
  QWidget* makeCommands();
  void run(const std::function<void()>& command);
  // The condition of the item list's filter, for the database.
  store::SqlCondition listedItems() const;

  shell::Session& session_;
  QTableView* grid_;
  QLineEdit* name_ = nullptr;
  QLineEdit* code_ = nullptr;
  QLabel* totalQuantity_ = nullptr;
  QLabel* totalValue_ = nullptr;
  QPushButton* print_ = nullptr;
  QPushButton* export_ = nullptr;
  QCheckBox* retail_ = nullptr;
  QCheckBox* wholesale_ = nullptr;
  QCheckBox* quantity_ = nullptr;
  QLineEdit* percent_ = nullptr;
  QRadioButton* increase_ = nullptr;
};

} // namespace veltra::stock::ui
