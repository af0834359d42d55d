/*
 * Offers the customer statement and seven customer lists through one report drop-down: item 0 is
 * the statement, and items 1 to 7 map in order onto kLists. Print A4 previews either kind, Print
 * A5 only the statement, and Send only the statement, as an A4 PDF through the WhatsApp queue. The
 * area or salesman drop-down is read only for a list narrowed by it, and each database step runs
 * inside runGuarded.
 */
#include "accounts/ui/customer_statement_window.h"

#include "accounts/statement_messages.h"
#include "accounts/statement_sending.h"
#include "accounts/ui/choice_box.h"
#include "messaging/whatsapp_queue.h"
#include "widgets/guarded_command.h"
#include "widgets/messages.h"
#include "widgets/report_preview.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace veltra::accounts {

namespace {

// The list of each report type after the statement, in the drop-down's order.
constexpr CustomerList kLists[] = {
    CustomerList::All,          CustomerList::ByArea,       CustomerList::BySalesman,
    CustomerList::AllPeriod,    CustomerList::ByAreaPeriod, CustomerList::BySalesmanPeriod,
    CustomerList::RecoveryForm,
};

// RecoveryForm counts as an area list, matching "Recovery Form by Area".
bool byArea(CustomerList list) {
  return list == CustomerList::ByArea || list == CustomerList::ByAreaPeriod ||
         list == CustomerList::RecoveryForm;
}
bool bySalesman(CustomerList list) {
  return list == CustomerList::BySalesman || list == CustomerList::BySalesmanPeriod;
}

} // namespace

const QStringList& CustomerStatementWindow::reportTypes() {
  static const QStringList types = {
      QStringLiteral("Transaction by Customer"),
      QStringLiteral("Transaction  - Total"),
      QStringLiteral("Transaction - Total by Area"),
      QStringLiteral("Transaction - Total by Salesman"),
      QStringLiteral("Transaction - Total By  Period"),
      QStringLiteral("Transaction - Total by Area - Period"),
      QStringLiteral("Transaction - Total by Salesman - Period"),
      QStringLiteral("Recovery Form by Area"),
  };
  return types;
}

CustomerStatementWindow::CustomerStatementWindow(shell::Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session) {
  setWindowTitle(caption);
  type_ = new QComboBox(this);
  type_->setObjectName(QStringLiteral("reportType"));
  type_->addItems(reportTypes());
  auto* basis = new QGroupBox(this);
  byTransaction_ = new QRadioButton(QStringLiteral("Transaction"), basis);
  byDueDate_ = new QRadioButton(QStringLiteral("Due Date"), basis);
  byTransaction_->setChecked(true);
  auto* basisLayout = new QHBoxLayout(basis);
  basisLayout->addWidget(byTransaction_);
  basisLayout->addWidget(byDueDate_);
  basisLayout->addStretch(1);

  period_ = new PeriodFields(this);
  customer_ = new PartyChooser(session_, PartyChooser::Kind::Customer, this);
  area_ = new QComboBox(this);
  area_->setObjectName(QStringLiteral("area"));
  salesman_ = new QComboBox(this);
  salesman_->setObjectName(QStringLiteral("salesman"));

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Report"), type_);
  form->addRow(basis);
  form->addRow(period_);
  form->addRow(customer_);
  form->addRow(QStringLiteral("Area"), area_);
  form->addRow(QStringLiteral("Salesman"), salesman_);

  auto* printA4 = new QPushButton(QStringLiteral("Print A4"), this);
  auto* printA5 = new QPushButton(QStringLiteral("Print A5"), this);
  send_ = new QPushButton(QStringLiteral("Send"), this);
  auto* exitButton = new QPushButton(QStringLiteral("Exit"), this);
  connect(printA4, &QPushButton::clicked, this, &CustomerStatementWindow::printA4);
  connect(printA5, &QPushButton::clicked, this, &CustomerStatementWindow::printA5);
  connect(send_, &QPushButton::clicked, this, &CustomerStatementWindow::send);
  connect(exitButton, &QPushButton::clicked, this, &QWidget::close);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addStretch(1);
  layout->addLayout(commandRow({printA4, printA5, send_}, exitButton));
  resize(620, 360);
}

void CustomerStatementWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  fillChoices();
  // Send is enabled only if the queue is on when the window shows. send() checks again, because
  // the queue may have changed since.
  send_->setEnabled(messaging::whatsAppQueueIsOn(session_.sdata()));
}

void CustomerStatementWindow::fillChoices() {
  runGuarded(this, [this] {
    store::Connection& main = session_.sdata().markitingAdo();
    fillChoiceBox(area_, areaChoices(main));
    fillChoiceBox(salesman_, salesmanChoices(main));
  });
}

// This is also true at -1, when no item is current.
bool CustomerStatementWindow::statementChosen() const { return type_->currentIndex() <= 0; }

CustomerListChoice CustomerStatementWindow::listChoice() const {
  CustomerListChoice choice;
  // The clamp keeps the index inside kLists. Item 7 gives kLists[6], RecoveryForm, and item 0
  // would give All, though callers take the statement path first in that case.
  choice.list = kLists[std::clamp(type_->currentIndex() - 1, 0, int(std::size(kLists)) - 1)];
  choice.basis = byDueDate_->isChecked() ? DateBasis::DueDate : DateBasis::Transaction;
  // Lists not narrowed by area or salesman leave id and chosenName at their defaults.
  const QComboBox* chosen = byArea(choice.list)       ? area_
                            : bySalesman(choice.list) ? salesman_
                                                      : nullptr;
  if (chosen) {
    choice.id = chosen->currentData().toInt();
    choice.chosenName = chosen->currentText();
  }
  choice.period = period_->period();
  return choice;
}

void CustomerStatementWindow::previewStatement(bool a5) {
  // A party id of 0 or below means no customer has been chosen.
  if (customer_->partyId() <= 0) {
    ui::showMessage(this, statementTexts::chooseCustomer);
    return;
  }
  runGuarded(this, [&] {
    const StatementReport report =
        customerStatementReport(session_.sdata(), customer_->partyId(), period_->period(), a5);
    reports::ui::showPreview(report.layout, report.data, this);
  });
}

void CustomerStatementWindow::printA4() {
  if (statementChosen()) {
    previewStatement(false);
    return;
  }
  runGuarded(this, [this] {
    // A list takes today's date as well as the chosen period.
    const StatementReport report =
        customerListReport(session_.sdata(), listChoice(), QDate::currentDate());
    reports::ui::showPreview(report.layout, report.data, this);
  });
}

void CustomerStatementWindow::printA5() {
  if (statementChosen()) // the lists have no A5 form
    previewStatement(true);
}

void CustomerStatementWindow::send() {
  // Nothing happens for a list, or when the queue is off.
  if (!statementChosen() || !messaging::whatsAppQueueIsOn(session_.sdata()))
    return;
  if (customer_->partyId() <= 0) {
    ui::showMessage(this, statementTexts::chooseCustomer);
    return;
  }
  runGuarded(this, [this] {
    // The sent statement is always the A4 form.
    sendStatementPdf(
        this, session_.sdata(),
        customerStatementReport(session_.sdata(), customer_->partyId(), period_->period(), false),
        *customer_, statementTexts::statementSent);
  });
}

} // namespace veltra::accounts
