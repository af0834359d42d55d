/*
 * Builds the "Supplier Transaction Menu" window from a report-type combo, a foreign-currency check
 * box, a PeriodFields and a supplier PartyChooser. Print reads these fields, builds a
 * StatementReport and shows it in a preview. The first report type is one supplier's statement
 * over the period, in local or foreign currency. The second is the all-supplier totals, which use
 * none of the other fields.
 */
#include "accounts/ui/supplier_statement_window.h"

#include "accounts/statement_lists.h"
#include "accounts/statement_messages.h"
#include "widgets/guarded_command.h"
#include "widgets/messages.h"
#include "widgets/report_preview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace veltra::accounts {

SupplierStatementWindow::SupplierStatementWindow(shell::Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session) {
  setWindowTitle(caption);
  type_ = new QComboBox(this);
  type_->setObjectName(QStringLiteral("reportType"));
  type_->addItems({QStringLiteral("Transaction By Supplier"),
                   QStringLiteral("Transaction for All Supplier -Total")});
  foreign_ = new QCheckBox(QStringLiteral("Statment in Forgen Currency"), this);
  foreign_->setObjectName(QStringLiteral("foreign"));
  period_ = new PeriodFields(this);
  supplier_ = new PartyChooser(session_, PartyChooser::Kind::Supplier, this);

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Report"), type_);
  form->addRow(foreign_);
  form->addRow(period_);
  form->addRow(supplier_);

  auto* printButton = new QPushButton(QStringLiteral("Print"), this);
  auto* exitButton = new QPushButton(QStringLiteral("Exit"), this);
  connect(printButton, &QPushButton::clicked, this, &SupplierStatementWindow::print);
  connect(exitButton, &QPushButton::clicked, this, &QWidget::close);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addStretch(1);
  layout->addLayout(commandRow({printButton}, exitButton));
  resize(560, 260);
}

void SupplierStatementWindow::print() {
  // Index 0 is "Transaction By Supplier" and index 1 is the totals report.
  const bool statement = type_->currentIndex() == 0;
  // For example, with index 0 and no supplier picked, partyId is still 0, so only the message is
  // shown and no report is built.
  if (statement && supplier_->partyId() <= 0) {
    ui::showMessage(this, statementTexts::chooseSupplier);
    return;
  }
  // Errors while building or previewing the report are shown by runGuarded rather than escaping
  // the click handler.
  runGuarded(this, [&] {
    const StatementReport report =
        statement
            ? supplierStatementReport(session_.sdata(), supplier_->partyId(), period_->period(),
                                      foreign_->isChecked() ? StatementCurrency::Foreign
                                                            : StatementCurrency::Local)
            : supplierTotalsReport(session_.sdata());
    reports::ui::showPreview(report.layout, report.data, this);
  });
}

} // namespace veltra::accounts
