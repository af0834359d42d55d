#pragma once

#include "cash/cash_entries.h"
#include "session/session.h"
#include "widgets/window_registry.h"

#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace veltra::accounts {

class CashJournalsPanel;

// "Payments Entry": receipts and payments of customers, suppliers, salesmen and other heads,
// through the counter cash or a bank account, over the two journals. Customers, suppliers
// and salesmen are chosen in their own windows, opened as pickers from the registry.
class PaymentsEntryWindow : public QWidget {
  Q_OBJECT

public:
  static inline const QString caption = QStringLiteral("Payments Entry");

  PaymentsEntryWindow(shell::Session& session, ui::WindowRegistry& registry,
                      QWidget* parent = nullptr);

  // "Save", as its button and Enter on it run it.
  void save();
  CashJournalsPanel* journals() const { return journals_; }

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QWidget* buildChoices();
  QWidget* buildFields();
  QButtonGroup* radioGroup(QWidget* box, const QStringList& captions);
  void addPickerActions();
  void transactionToClicked(int choice);
  void partyChosen(CashParty party, const store::RecordSet& chosen);
  void directionChosen();
  void proposeDescription();
  void cashAccountChosen();
  void showRowBalance(CashJournal journal, double balance);
  CashEntry entry() const;
  void offerWhatsApp(const CashEntry& entry, const SavedCashEntry& saved);
  // The receipt of a journal row, in preview.
  void printReceipt(CashJournal journal, int row);
  // "Print": the current row of the journal the cash account shows.
  void printCurrentRow();
  void reset();

  shell::Session& session_;
  ui::WindowRegistry& registry_;
  QButtonGroup* transactionTo_ = nullptr;
  QButtonGroup* paymentType_ = nullptr;
  QButtonGroup* cashAccount_ = nullptr;
  QLabel* amountKind_ = nullptr;
  QLineEdit* partyName_ = nullptr;
  int partyId_ = 0;
  QDateEdit* date_ = nullptr;
  QLineEdit* description_ = nullptr;
  QLineEdit* amount_ = nullptr;
  QLineEdit* balance_ = nullptr;
  QLineEdit* refNo_ = nullptr;
  QLineEdit* foreignAmount_ = nullptr;
  QCheckBox* adjustment_ = nullptr;
  QPushButton* save_ = nullptr;
  CashJournalsPanel* journals_ = nullptr;
};

} // namespace veltra::accounts
