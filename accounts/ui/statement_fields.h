#pragma once

#include "accounts/statement_ledger.h"
#include "accounts/ui/party_search_panel.h"

#include <QWidget>

class QDateEdit;
class QHBoxLayout;
class QLineEdit;
class QPushButton;

namespace veltra::accounts {

// The "From" and "To" date boxes of a statement window, dd/mm/yyyy with a calendar.
class PeriodFields : public QWidget {
  Q_OBJECT

public:
  explicit PeriodFields(QWidget* parent = nullptr);
  StatementPeriod period() const;
  void setPeriod(const StatementPeriod& period);
  void setToday(); // both dates today
  QDateEdit* fromBox() const { return from_; }
  QDateEdit* toBox() const { return to_; }

private:
  QDateEdit* from_;
  QDateEdit* to_;
};

// The party of a statement window: a "Customer" or "Supplier" button that opens the search
// panel over the shared party list, and the chosen party's name beside it.
class PartyChooser : public QWidget {
  Q_OBJECT

public:
  enum class Kind { Customer, Supplier };
  // The panel floats over `host`, the statement window.
  PartyChooser(shell::Session& session, Kind kind, QWidget* host);

  int partyId() const { return partyId_; }
  QString partyName() const;
  void choose(int id, const QString& name);
  PartySearchPanel* panel() const { return panel_; }
  QPushButton* button() const { return button_; }

Q_SIGNALS:
  void chosen();

private:
  void takeCurrent();

  QString keyField_;
  QString nameField_;
  QPushButton* button_;
  QLineEdit* name_;
  PartySearchPanel* panel_;
  int partyId_ = 0;
};

// A window's row of command buttons, with "Exit" at the far right.
QHBoxLayout* commandRow(std::initializer_list<QPushButton*> commands, QPushButton* exit);

// "Send": writes the statement as "Statment of <customer>.pdf" into the user's documents
// folder, asks "Send to Customer WhatsApp " and queues the file for the customer's number,
// ending with `doneMessage`. Runs guarded: a failure is shown.
struct StatementReport;
void sendStatementPdf(QWidget* window, store::DataModule& sdata, const StatementReport& report,
                      const PartyChooser& customer, const QString& doneMessage);

} // namespace veltra::accounts
