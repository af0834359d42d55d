#pragma once

#include "shell/session.h"

#include <QWidget>

class QLabel;
class QTableView;

namespace veltra::stock::ui {

// The "Items - Catagory" tab of "Stock": the categories, the items of the chosen one and
// their quantity and cost totals.
class CategoryItemsTab : public QWidget {
  Q_OBJECT

public:
  explicit CategoryItemsTab(shell::Session& session, QWidget* parent = nullptr);
  void open();
  void applyRights();
  void showTotals();

private:
  shell::Session& session_;
  QTableView* categories_;
  QTableView* items_;
  QLabel* totalValue_;
  QLabel* totalQuantity_;
};

} // namespace veltra::stock::ui
