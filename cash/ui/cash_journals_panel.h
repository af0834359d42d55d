#pragma once

#include "accounts/cash_journal.h"
#include "session/session.h"

#include <QWidget>

class QComboBox;
class QLineEdit;

namespace veltra::accounts {

class RecordGrid;

// The journals under the "Payments Entry" form: the counter cash of this workstation (or of
// every one, "Show All") with its search boxes and its pop-up "Delete", or, for "Bank Account",
// the account drop-down over the bank journal and its search boxes.
class CashJournalsPanel : public QWidget {
  Q_OBJECT

public:
  CashJournalsPanel(shell::Session& session, QWidget* parent);

  // Reads the accounts and both journals afresh, the cash journal on this station's last row.
  void reopen();
  // Shows the counter cash or the bank journal.
  void showJournal(CashJournal journal);
  // The cash journal on this station's rows and its last row, the search boxes emptied.
  void showThisStation();
  void showAllStations(bool all);
  bool showsAllStations() const { return allStations_; }
  // The bank journal on its last row, where a saved bank row is.
  void showLastBankRow();
  // The account chosen in the drop-down; 0 when none is.
  int chosenBankAccount() const;
  // The pop-up "Delete" on the cash journal's current row.
  void deleteCurrentCashRow();

Q_SIGNALS:
  // A clicked row's balance after it.
  void rowBalanceClicked(CashJournal journal, double balance);

private:
  QWidget* buildCashPanel();
  QWidget* buildBankPanel();
  RecordGrid* journalGrid(CashJournal journal, const char* name, QWidget* parent);
  void searchCash();
  void searchBank();

  shell::Session& session_;
  store::RecordSet& cashRows_;
  store::RecordSet& bankRows_;
  QWidget* cashPanel_ = nullptr;
  QWidget* bankPanel_ = nullptr;
  QComboBox* bankAccounts_ = nullptr;
  QLineEdit* cashLineSearch_ = nullptr;
  QLineEdit* cashDateSearch_ = nullptr;
  QLineEdit* cashTextSearch_ = nullptr;
  QLineEdit* bankDateSearch_ = nullptr;
  QLineEdit* bankTextSearch_ = nullptr;
  bool allStations_ = false;
};

} // namespace veltra::accounts
