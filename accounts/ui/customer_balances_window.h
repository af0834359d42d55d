#pragma once

#include "accounts/customer_balances.h"
#include "session/session.h"
#include "widgets/record_grid.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace veltra::accounts {

// "Customers Balancess": the customers whose balance is not 0, of all areas, one area or
// one salesman, with their total.
class CustomerBalancesWindow : public QWidget {
  Q_OBJECT

public:
  explicit CustomerBalancesWindow(shell::Session& session, QWidget* parent = nullptr);

  BalanceListChoice choice() const;
  // "Print A4" / "Print- A5": the balance report of the choice, previewed.
  void preview(bool a5);

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  QWidget* makeReportBy();
  void refresh();
  void fillChoices();

  shell::Session& session_;
  QRadioButton* all_;
  QRadioButton* byArea_;
  QRadioButton* bySalesman_;
  QComboBox* area_;
  QComboBox* salesman_;
  RecordGrid* grid_;
  QLineEdit* total_;
};

} // namespace veltra::accounts
