#pragma once

#include "session/session.h"

#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QTableView;

namespace veltra::stock::ui {

// "Sales List", the item history: the purchase lines and the sales lines of one item, newest
// first, with a customer-name search over the sales. Both lists are read when the window is
// given an item and closed with the window.
class ItemHistoryWindow : public QWidget {
  Q_OBJECT

public:
  ItemHistoryWindow(shell::Session& session, QWidget* parent = nullptr);
  ~ItemHistoryWindow() override;

  // Shows the item: its purchase lines, and the sales lines `salesFilter` selects.
  void showItem(int item, const QString& itemName, const QString& salesFilter);
  QTableView* purchaseGrid() const { return purchaseGrid_; }
  QTableView* salesGrid() const { return salesGrid_; }
  QLineEdit* customerBox() const { return customer_; }

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  void filterSales(const QString& filter);

  std::unique_ptr<store::RecordSet> purchases_;
  std::unique_ptr<store::RecordSet> sales_;
  int item_ = 0;
  QLabel* itemCode_ = nullptr;
  QLabel* itemName_ = nullptr;
  QLineEdit* customer_ = nullptr;
  QTableView* purchaseGrid_ = nullptr;
  QTableView* salesGrid_ = nullptr;
};

} // namespace veltra::stock::ui
