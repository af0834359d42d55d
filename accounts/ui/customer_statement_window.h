#pragma once

#include "accounts/statement_lists.h"
#include "accounts/ui/statement_fields.h"

#include <QWidget>

class QComboBox;
class QRadioButton;

namespace veltra::accounts {

// "Customer Transaction Report Menu": the statement of one customer (A4 or A5, sent as PDF
// on WhatsApp), the customer totals lists and the collection sheet.
class CustomerStatementWindow : public QWidget {
  Q_OBJECT

public:
  static inline const QString caption = QStringLiteral("Customer Transaction Report Menu");
  // The report types in the order of the drop-down; the first is the statement itself.
  static const QStringList& reportTypes();

  explicit CustomerStatementWindow(shell::Session& session, QWidget* parent = nullptr);

  PeriodFields* periodFields() const { return period_; }
  PartyChooser* customer() const { return customer_; }

  void printA4();
  void printA5();
  void send();

protected:
  void showEvent(QShowEvent* event) override;

private:
  bool statementChosen() const;
  CustomerListChoice listChoice() const;
  void previewStatement(bool a5);
  void fillChoices();

  shell::Session& session_;
  QComboBox* type_;
  QRadioButton* byTransaction_;
  QRadioButton* byDueDate_;
  PeriodFields* period_;
  PartyChooser* customer_;
  QComboBox* area_;
  QComboBox* salesman_;
  QPushButton* send_;
};

} // namespace veltra::accounts
