/*
 * Shows one customer's full statement for a period. refresh fills the work table with
 * fillFullStatement for the chosen customer and loads every row into the grid. Choosing a customer
 * in the chooser refreshes at once. Print and send each build the report separately with
 * fullStatementReport. Send first rebuilds the rows and then hands the PDF and the chooser to
 * sendStatementPdf. The Send button is enabled on show only while the WhatsApp queue is on.
 * Closing empties the work table.
 */
#include "accounts/ui/full_statement_window.h"

#include "accounts/full_statement.h"
#include "accounts/statement_messages.h"
#include "accounts/statement_sending.h"
#include "accounts/statement_work_table.h"
#include "messaging/whatsapp_queue.h"
#include "widgets/guarded_command.h"
#include "widgets/messages.h"
#include "widgets/report_preview.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace veltra::accounts {

FullStatementWindow::FullStatementWindow(shell::Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session) {
  setWindowTitle(caption);
  period_ = new PeriodFields(this);
  customer_ = new PartyChooser(session_, PartyChooser::Kind::Customer, this);
  // Picking a customer refreshes at once, so the grid always follows the chooser.
  connect(customer_, &PartyChooser::chosen, this, &FullStatementWindow::refresh);
  auto* refreshButton = new QPushButton(QStringLiteral("Refresh"), this);
  connect(refreshButton, &QPushButton::clicked, this, &FullStatementWindow::refresh);

  model_ = new WorkRowsModel({{QStringLiteral("Date"), QStringLiteral("col1")},
                              {QStringLiteral("Description"), QStringLiteral("col2")},
                              {QStringLiteral("Qty"), QStringLiteral("col3")},
                              {QStringLiteral("Price"), QStringLiteral("col4"), true},
                              {QStringLiteral("Amount"), QStringLiteral("col5"), true},
                              {QStringLiteral("Ref No"), QStringLiteral("col6")},
                              {QStringLiteral("Debit"), QStringLiteral("col7"), true},
                              {QStringLiteral("Cridet"), QStringLiteral("col8"), true},
                              {QStringLiteral("Balance"), QStringLiteral("col9"), true}},
                             false, this);
  grid_ = workRowsGrid(model_, this);

  auto* printButton = new QPushButton(QStringLiteral("Print"), this);
  send_ = new QPushButton(QStringLiteral("Send"), this);
  auto* exitButton = new QPushButton(QStringLiteral("Exit"), this);
  connect(printButton, &QPushButton::clicked, this, &FullStatementWindow::print);
  connect(send_, &QPushButton::clicked, this, &FullStatementWindow::send);
  connect(exitButton, &QPushButton::clicked, this, &QWidget::close);

  auto* top = new QHBoxLayout;
  top->addWidget(period_);
  top->addWidget(customer_, 1);
  top->addWidget(refreshButton);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(grid_, 1);
  layout->addLayout(commandRow({printButton, send_}, exitButton));
  resize(1000, 600);
}

void FullStatementWindow::setLastMonth() {
  const QDate today = QDate::currentDate();
  // The period is the last 30 days. For example, on 31 March addDays(-30) gives 1 March, so the
  // period runs from 1 March to 31 March.
  period_->setPeriod({today.addDays(-30), today});
}

void FullStatementWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The button is set from the queue state on each show only. send therefore checks the queue
  // again itself.
  send_->setEnabled(messaging::whatsAppQueueIsOn(session_.sdata()));
}

void FullStatementWindow::closeEvent(QCloseEvent* event) {
  runGuarded(this, [this] { workTable::empty(session_.sdata().markitingAdo()); });
  model_->setRows({{}, {}});
  QWidget::closeEvent(event);
}

bool FullStatementWindow::customerChosen() {
  // A party id of zero or below means no customer is chosen. The user is told so and the caller
  // stops.
  if (customer_->partyId() > 0)
    return true;
  ui::showMessage(this, statementTexts::chooseCustomer);
  return false;
}

void FullStatementWindow::refresh() {
  if (!customerChosen())
    return;
  runGuarded(this, [this] {
    store::Connection& main = session_.sdata().markitingAdo();
    fillFullStatement(main, customer_->partyId(), period_->period());
    // The rows are read without a filter, so the grid shows the whole work table just filled.
    model_->setRows(workTable::rows(main));
  });
}

void FullStatementWindow::print() {
  if (!customerChosen())
    return;
  runGuarded(this, [this] {
    const StatementReport report =
        fullStatementReport(session_.sdata(), customer_->partyId(), period_->period());
    reports::ui::showPreview(report.layout, report.data, this);
  });
}

void FullStatementWindow::send() {
  // If the queue was switched off after the window was shown, the click does nothing.
  if (!messaging::whatsAppQueueIsOn(session_.sdata()) || !customerChosen())
    return;
  refresh(); // "Send" rebuilds the rows it sends
  runGuarded(this, [this] {
    sendStatementPdf(this, session_.sdata(),
                     fullStatementReport(session_.sdata(), customer_->partyId(), period_->period()),
                     *customer_, statementTexts::fullStatementSent);
  });
}

} // namespace veltra::accounts
