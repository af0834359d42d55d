#pragma once

#include "session/session.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QTableView;

namespace veltra::stock::ui {

// The "Items - Catagory" tab of "Stock": the categories with their search box, the items of
// the chosen one and their quantity and cost totals.
class CategoryItemsTab : public QWidget {
  Q_OBJECT

public:
  explicit CategoryItemsTab(shell::Session& session, QWidget* parent = nullptr);
  // Reads the categories and their items afresh, with no category search.
  void open();
  void applyRights();
  // Empties the search box and takes its filter off the shared category list.
  void clearSearch();
  void showTotals();

private:
  shell::Session& session_;
  QLineEdit* search_;
  QTableView* categories_;
  QTableView* items_;
  QLabel* totalValue_;
  QLabel* totalQuantity_;
};

} // namespace veltra::stock::ui
