#pragma once

#include "session/session.h"

#include <QGroupBox>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace veltra::sales::ui {

class CustomerPanel;

// The invoice header: number, date, customer with "C&ustomer" and "X", contact, remarks,
// price type, profit %, the salesman drop-down and the posting's user and time.
class HeaderGroup : public QGroupBox {
  Q_OBJECT

public:
  HeaderGroup(shell::Session& session, QWidget* parent = nullptr);
  QLineEdit* customerName() const { return customerName_; }
  QPushButton* customerButton() const { return customer_; }
  QPushButton* cashButton() const { return cash_; }
  // The panel that entering the customer name box shows.
  void setCustomerPanel(CustomerPanel* panel) { customers_ = panel; }
  // Reads the salesman list again (another window may have added to it).
  void reloadSalesmen();

Q_SIGNALS:
  void customerWanted();
  void entryFinished();  // Enter left the last box of the chain
  void profitFinished(); // Enter left "Profit %": on to the totals

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void showSalesman(); // and the time, which the row also decides

  shell::Session& session_;
  store::RecordSet& headers_;
  QLineEdit* customerName_ = nullptr;
  QPushButton* customer_ = nullptr;
  QPushButton* cash_ = nullptr;
  QComboBox* salesman_ = nullptr;
  QLineEdit* time_ = nullptr;
  QLineEdit* profit_ = nullptr;
  CustomerPanel* customers_ = nullptr;
  QList<QLineEdit*> chain_; // Enter moves along it
};

} // namespace veltra::sales::ui
