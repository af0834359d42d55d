#pragma once

#include "session/session.h"

#include <QWidget>

class QLabel;

namespace veltra::sales::ui {

// The stock information of the current item under the line grid: the invoice's total
// quantity, the stores' and main store's quantities, the sale and (on request) cost price.
class StockStrip : public QWidget {
  Q_OBJECT

public:
  StockStrip(shell::Session& session, QWidget* parent = nullptr);
  // Shows the current item of the item record set.
  void showItem();
  // "Stores Qty": the item's quantity over the stores, read when a line cell is clicked.
  void showStoresQuantity(int item);
  void setCostVisible(bool visible);

private:
  shell::Session& session_;
  QLabel* storesQty_ = nullptr;
  QLabel* salePrice_ = nullptr;
  QLabel* costCaption_ = nullptr;
  QLabel* costPrice_ = nullptr;
  QLabel* mainQty_ = nullptr;
};

} // namespace veltra::sales::ui
