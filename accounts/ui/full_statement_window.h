#pragma once

#include "accounts/ui/statement_fields.h"
#include "accounts/ui/work_rows_model.h"

#include <QWidget>

class QTableView;

namespace veltra::accounts {

// "Full Statment": the statement of one customer with the lines of each invoice and return
// under its ledger row; printed, or sent as PDF on WhatsApp.
class FullStatementWindow : public QWidget {
  Q_OBJECT

public:
  static inline const QString caption = QStringLiteral("Full Statment");

  explicit FullStatementWindow(shell::Session& session, QWidget* parent = nullptr);

  // The command's preparation: the last 30 days up to today.
  void setLastMonth();
  PeriodFields* periodFields() const { return period_; }
  PartyChooser* customer() const { return customer_; }
  QTableView* grid() const { return grid_; }

  void refresh();
  void print();
  void send();

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  bool customerChosen();

  shell::Session& session_;
  PeriodFields* period_;
  PartyChooser* customer_;
  WorkRowsModel* model_;
  QTableView* grid_;
  QPushButton* send_;
};

} // namespace veltra::accounts
