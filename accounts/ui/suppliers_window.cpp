/*
 * Builds the "Suppliers" window on PartyWindowBase over the "Supliers" record set, searched by
 * "Suplier_name". The constructor registers the supplier picker actions on the base's picker, so
 * other windows can use this window to pick a supplier, and then fills the "Details" page. On each
 * showing, prepareToShow enables the opening-balance box only for users holding the matching
 * right. A supplier can be linked to a customer: the ":::" button opens the "Customers" window
 * through the registry in its linkCustomer picker mode, and "X" removes the link. Deleting needs
 * both mayDeleteParty and the user's confirmation.
 */
#include "accounts/ui/suppliers_window.h"

#include "accounts/account_messages.h"
#include "accounts/choice_lists.h"
#include "accounts/party_accounts.h"
#include "session/rights.h"
#include "widgets/messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace veltra::accounts {

namespace {

using Kind = FieldEditors::Kind;
using Column = ui::RecordSetModel::Column;

PartyWindowBase::Setup supplierSetup() {
  return {QStringLiteral("Suppliers"),
          QStringLiteral("Supliers"),
          QStringLiteral("Suplier_name"),
          {Column{QStringLiteral("Suplier_id"), QStringLiteral("Code")},
           Column{QStringLiteral("Suplier_name"), QStringLiteral("Name")},
           Column{QStringLiteral("Suplier_Phone"), QStringLiteral("Mobile #")}},
          false,
          QStringLiteral("Details"),
          QStringLiteral("Delete")};
}

} // namespace

SuppliersWindow::SuppliersWindow(shell::Session& session, ui::WindowRegistry& registry,
                                 QWidget* parent)
    : PartyWindowBase(session, supplierSetup(), parent), registry_(registry) {
  addSupplierPickerActions(picker(), session.sdata());
  buildDetails();
  resize(760, 520);
}

void SuppliersWindow::buildDetails() {
  FieldEditors* fields = editors();
  // The currency choice function keeps a pointer to the marketing connection, not to the session,
  // and builds its list from it whenever it is called.
  store::Connection* main = &session().sdata().markitingAdo();
  auto* grid = new QGridLayout(detailsPage());

  addFieldRow(grid, 0, 0, QStringLiteral("Code"),
              fields->lineEdit(QStringLiteral("Suplier_id"), Kind::ReadOnly));
  QLineEdit* name = fields->lineEdit(QStringLiteral("Suplier_name"), Kind::Text);
  QLineEdit* address = fields->lineEdit(QStringLiteral("Suplier_address"), Kind::Text);
  QLineEdit* phone = fields->lineEdit(QStringLiteral("Suplier_Phone"), Kind::Text);
  setFirstEditor(name);
  addFieldRow(grid, 1, 0, QStringLiteral("Name"), name);
  addFieldRow(grid, 2, 0, QStringLiteral("Address"), address);
  addFieldRow(grid, 3, 0, QStringLiteral("Phone"), phone);
  // Enter runs Name, Address, Phone, then Save.
  fields->setNextAfter(phone, saveButton());
  addFieldRow(grid, 4, 0, QStringLiteral("Balance"),
              fields->lineEdit(QStringLiteral("balance"), Kind::ReadOnly));
  addFieldRow(
      grid, 5, 0, QStringLiteral("Currency"),
      fields->comboBox(QStringLiteral("CurrencyId"), [main] { return currencyChoices(*main); }));
  // The check box goes in the editor column only, with no label beside it.
  grid->addWidget(
      fields->checkBox(QStringLiteral("discouttype"), QStringLiteral("Calculate  Item Discount ")),
      6, 1);

  openingBalance_ = new QGroupBox(QStringLiteral("Opening Balance"), detailsPage());
  auto* opening = new QGridLayout(openingBalance_);
  addFieldRow(opening, 0, 0, QStringLiteral("Debit"),
              fields->lineEdit(QStringLiteral("Start_balance_dr"), Kind::Amount));
  addFieldRow(opening, 1, 0, QStringLiteral("Credit"),
              fields->lineEdit(QStringLiteral("Start_balance_cr"), Kind::Amount));
  auto* transaction = new QGroupBox(QStringLiteral("Transaction"), detailsPage());
  auto* running = new QGridLayout(transaction);
  addFieldRow(running, 0, 0, QStringLiteral("Debit"),
              fields->lineEdit(QStringLiteral("dr"), Kind::ReadOnly));
  addFieldRow(running, 1, 0, QStringLiteral("Credit"),
              fields->lineEdit(QStringLiteral("cr"), Kind::ReadOnly));
  // The balance boxes take columns 2 and 3 beside the fields, the opening box over rows 0 to 2 and
  // the transaction box over rows 3 to 5.
  grid->addWidget(openingBalance_, 0, 2, 3, 2);
  grid->addWidget(transaction, 3, 2, 3, 2);

  auto* customer = new QHBoxLayout;
  auto* pick = new QPushButton(QStringLiteral(":::"), detailsPage());
  pick->setObjectName(QStringLiteral("pickCustomer"));
  auto* unlink = new QPushButton(QStringLiteral("X"), detailsPage());
  unlink->setObjectName(QStringLiteral("unlinkCustomer"));
  for (QPushButton* button : {pick, unlink})
    button->setFixedWidth(36);
  // The linked customer's name is read-only here and changes only through the two buttons.
  customer->addWidget(fields->lineEdit(QStringLiteral("CustomerName"), Kind::ReadOnly), 1);
  customer->addWidget(pick);
  customer->addWidget(unlink);
  grid->addWidget(new QLabel(QStringLiteral("Customer"), detailsPage()), 7, 0);
  grid->addLayout(customer, 7, 1);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  grid->setRowStretch(8, 1);

  connect(pick, &QPushButton::clicked, this, &SuppliersWindow::pickCustomer);
  // A current row and a successful commit are needed before the link is removed through run, which
  // shows any refusal.
  connect(unlink, &QPushButton::clicked, this, [this] {
    if (!rows().isEmpty() && editors()->commit())
      run([this] { unlinkCustomer(rows()); });
  });
}

void SuppliersWindow::prepareToShow() {
  // The right is checked on every showing, so a change of rights applies the next time the window
  // opens.
  openingBalance_->setEnabled(session().has(shell::rights::supplierOpeningBalance));
}

void SuppliersWindow::deleteCurrent() {
  // When mayDeleteParty refuses, the user is not asked to confirm and nothing is removed.
  if (!mayDeleteParty(rows()))
    return;
  if (ui::confirm(this, messages::confirmDelete))
    run([this] { rows().remove(); });
}

// Editing edits are committed before leaving for the customers window, so the link can be written
// to a saved row.
void SuppliersWindow::pickCustomer() {
  if (!session().has(shell::rights::suppliers) || rows().isEmpty() || !editors()->commit())
    return;
  // If no "Customers" window of the base type is available, the click does nothing.
  auto* customers = registry_.window<PartyWindowBase>(QStringLiteral("Customers"));
  if (!customers)
    return;
  // The mode must be set before showing, so the customers window opens as a picker that links the
  // choice to this supplier, and the modal show keeps this window waiting until it closes.
  customers->picker().setMode(pickerModes::linkCustomer);
  registry_.show(QStringLiteral("Customers"), ui::WindowRegistry::Mode::Modal);
}

} // namespace veltra::accounts
