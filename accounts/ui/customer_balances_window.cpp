/*
 * Lists customer balances in a grid over the shared "Costumers" record set, with a total and
 * printable reports narrowed by the "Report by" choice. Each show refills the area and salesman
 * drop-downs before refreshing, so choice() reads current codes. refresh() and preview() both take
 * their narrowing from choice(), and a store::Error becomes a message instead of leaving the
 * window. Closing calls closeCustomerBalances and goes ahead even when that fails.
 */
#include "accounts/ui/customer_balances_window.h"

#include "accounts/choice_lists.h"
#include "accounts/customer_balance_report.h"
#include "accounts/ui/choice_box.h"
#include "widgets/messages.h"
#include "widgets/report_preview.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace veltra::accounts {

namespace {

using Column = ui::RecordSetModel::Column;

} // namespace

CustomerBalancesWindow::CustomerBalancesWindow(shell::Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session) {
  setWindowTitle(QStringLiteral("Customers Balancess"));
  grid_ = new RecordGrid(session_.sdata().recordSet(QStringLiteral("Costumers")),
                         {Column{QStringLiteral("Costumer_id"), QStringLiteral("Code")},
                          Column{QStringLiteral("Costumer_name"), QStringLiteral("Customer Name")},
                          Column{QStringLiteral("netbalance"), QStringLiteral("Balance")},
                          Column{QStringLiteral("areyaname"), QStringLiteral("Area")},
                          Column{QStringLiteral("Costumer_address"), QStringLiteral("Address")},
                          Column{QStringLiteral("Costumer_Phone"), QStringLiteral("Phone #")},
                          Column{QStringLiteral("WhatsAppNo"), QStringLiteral("WhatsApp No")},
                          Column{QStringLiteral("salesmanname"), QStringLiteral("Salesman")}},
                         true, this);
  grid_->setObjectName(QStringLiteral("balances"));
  connect(grid_, &RecordGrid::refused, this,
          [this](const QString& message) { ui::showMessage(this, message); });

  // The total is read-only and is set only by refresh().
  total_ = new QLineEdit(this);
  total_->setObjectName(QStringLiteral("total"));
  total_->setReadOnly(true);
  total_->setAlignment(Qt::AlignRight);
  auto* totalLabel = new QLabel(QStringLiteral("Total"), this);
  totalLabel->setBuddy(total_);

  auto* refreshButton = new QPushButton(QStringLiteral("Refresh"), this);
  connect(refreshButton, &QPushButton::clicked, this, &CustomerBalancesWindow::refresh);
  auto* printA4 = new QPushButton(QStringLiteral("Print A4"), this);
  auto* printA5 = new QPushButton(QStringLiteral("Print- A5"), this);
  connect(printA4, &QPushButton::clicked, this, [this] { preview(false); });
  connect(printA5, &QPushButton::clicked, this, [this] { preview(true); });
  auto* exitButton = new QPushButton(QStringLiteral("Exit"), this);
  connect(exitButton, &QPushButton::clicked, this, &QWidget::close);

  auto* bottom = new QHBoxLayout;
  for (QPushButton* button : {refreshButton, printA4, printA5})
    bottom->addWidget(button);
  bottom->addStretch(1);
  bottom->addWidget(totalLabel);
  bottom->addWidget(total_);
  bottom->addWidget(exitButton);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(makeReportBy());
  layout->addWidget(grid_, 1);
  layout->addLayout(bottom);
  resize(900, 520);
}

// Builds the "Report by" group. The radio buttons share the group box, so Qt keeps only one of
// them checked.
QWidget* CustomerBalancesWindow::makeReportBy() {
  auto* group = new QGroupBox(QStringLiteral("Report by"), this);
  all_ = new QRadioButton(QStringLiteral("All"), group);
  byArea_ = new QRadioButton(QStringLiteral("Area"), group);
  bySalesman_ = new QRadioButton(QStringLiteral("Salesman"), group);
  all_->setChecked(true);
  area_ = new QComboBox(group);
  area_->setObjectName(QStringLiteral("area"));
  salesman_ = new QComboBox(group);
  salesman_->setObjectName(QStringLiteral("salesman"));
  for (QComboBox* box : {area_, salesman_})
    box->setMinimumContentsLength(18);
  // Each drop-down serves its own choice only.
  connect(byArea_, &QRadioButton::toggled, area_, &QWidget::setEnabled);
  connect(bySalesman_, &QRadioButton::toggled, salesman_, &QWidget::setEnabled);
  // Both drop-downs start disabled because "All" is checked and toggled fires only on a change;
  // afterwards each one follows its radio button.
  area_->setEnabled(false);
  salesman_->setEnabled(false);

  auto* layout = new QHBoxLayout(group);
  layout->addWidget(all_);
  layout->addSpacing(12);
  layout->addWidget(byArea_);
  layout->addWidget(area_);
  layout->addSpacing(12);
  layout->addWidget(bySalesman_);
  layout->addWidget(salesman_);
  layout->addStretch(1);
  return group;
}

// With "All" checked, the default choice is returned. An empty drop-down yields id 0, because an
// invalid QVariant converts to 0.
BalanceListChoice CustomerBalancesWindow::choice() const {
  if (byArea_->isChecked())
    return {BalanceListChoice::By::Area, area_->currentData().toInt()};
  if (bySalesman_->isChecked())
    return {BalanceListChoice::By::Salesman, salesman_->currentData().toInt()};
  return {};
}

void CustomerBalancesWindow::preview(bool a5) {
  try {
    const BalanceListChoice chosen = choice();
    // The heading names come from a drop-down only for the narrowing in force; otherwise "All
    // Area" and "All Salesman" are passed.
    const CustomerBalanceReport report = customerBalanceReport(
        session_.sdata(), chosen, a5,
        chosen.by == BalanceListChoice::By::Area ? area_->currentText()
                                                 : QStringLiteral("All Area"),
        chosen.by == BalanceListChoice::By::Salesman ? salesman_->currentText()
                                                     : QStringLiteral("All Salesman"));
    reports::ui::showPreview(report.layout, report.data, this);
  } catch (const store::Error& error) {
    ui::showMessage(this, error.message());
  }
}

void CustomerBalancesWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  fillChoices();
  // The choices are filled first, so refresh() narrows by codes that exist now.
  refresh();
  grid_->setFocus();
}

void CustomerBalancesWindow::closeEvent(QCloseEvent* event) {
  try {
    // A failure here is only shown; the close still goes ahead.
    closeCustomerBalances(session_.sdata());
  } catch (const store::Error& error) {
    ui::showMessage(this, error.message());
  }
  QWidget::closeEvent(event);
}

void CustomerBalancesWindow::fillChoices() {
  try {
    store::Connection& main = session_.sdata().markitingAdo();
    fillChoiceBox(area_, areaChoices(main));
    fillChoiceBox(salesman_, salesmanChoices(main));
  } catch (const store::Error& error) {
    ui::showMessage(this, error.message());
  }
}

// Runs on every show and on Refresh. If either call throws, the previous total stays in the box.
void CustomerBalancesWindow::refresh() {
  try {
    const BalanceListChoice chosen = choice();
    // The list and the total are computed from one choice value, read once.
    showCustomerBalances(session_.sdata(), chosen);
    // The total has two decimals and no separators: 1250.5 shows as "1250.50".
    total_->setText(QString::number(customerBalanceTotal(session_.sdata(), chosen), 'f', 2));
  } catch (const store::Error& error) {
    ui::showMessage(this, error.message());
  }
}

} // namespace veltra::accounts
