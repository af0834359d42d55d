#pragma once

#include "shell/session.h"

#include <QGroupBox>

class QLineEdit;
class QTableView;

namespace veltra::sales::ui {

// The customer-search panel: a search box, the customer grid and "Add new Customer".
// Enter or a double-click in the grid hands the current customer to the window.
class CustomerPanel : public QGroupBox {
  Q_OBJECT

public:
  CustomerPanel(shell::Session& session, QWidget* parent = nullptr);
  void open();     // shown with an empty search box, focus on it
  void showOnly(); // shown, the focus stays where it is
  void reset();    // hidden, the search box and the customer filter cleared
  store::RecordSet& customers();
  QTableView* grid() const { return grid_; }

Q_SIGNALS:
  void chosen();
  void dismissed();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void search(const QString& text);
  void addCustomer();

  shell::Session& session_;
  QLineEdit* search_ = nullptr;
  QTableView* grid_ = nullptr;
  QLineEdit* newName_ = nullptr;
};

} // namespace veltra::sales::ui
