/*
 * Builds the "Salesman File" window on top of PartyWindowBase. Its list and "Details" page work on
 * the "Salesmane" record set, searched by "name". The constructor first fills the base's details
 * page through the shared FieldEditors, then adds a "Commission" tab. On that tab, commission
 * fields of the same salesman row sit above a grid over the separate "Main_Catagory_Salesman"
 * record set. The base's hooks tie the two sets together: prepareToShow opens the category set,
 * saveMore saves its pending edits on leaving, and deleteCurrent removes only the salesman row
 * after a confirmation.
 */
#include "accounts/ui/salesman_window.h"

#include "accounts/account_messages.h"
#include "accounts/party_accounts.h"
#include "accounts/salesman_commissions.h"
#include "widgets/messages.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace veltra::accounts {

namespace {

using Kind = FieldEditors::Kind;
using Column = ui::RecordSetModel::Column;

// Fields follow the Setup order: caption, record set, search field, list columns (code and name),
// no title sorting, details tab caption, then the delete caption, whose "&" gives the button its
// Alt+D mnemonic.
PartyWindowBase::Setup salesmanSetup() {
  return {QStringLiteral("Salesman File"),
          QStringLiteral("Salesmane"),
          QStringLiteral("name"),
          {Column{QStringLiteral("Salesmane_id"), QStringLiteral("Code")},
           Column{QStringLiteral("name"), QStringLiteral("Name")}},
          false,
          QStringLiteral("Details"),
          QStringLiteral("&Delete")};
}

} // namespace

SalesmanWindow::SalesmanWindow(shell::Session& session, QWidget* parent)
    : PartyWindowBase(session, salesmanSetup(), parent) {
  buildDetails();
  pages()->addTab(makeCommissionPage(), QStringLiteral("Commission"));
  resize(720, 500);
}

// The category set is looked up by name in the session's data module on every call, so all users
// of it share one set.
store::RecordSet& SalesmanWindow::categories() {
  return session().sdata().recordSet(QStringLiteral("Main_Catagory_Salesman"));
}

void SalesmanWindow::buildDetails() {
  FieldEditors* fields = editors();
  auto* grid = new QGridLayout(detailsPage());
  addFieldRow(grid, 0, 0, QStringLiteral("Code"),
              fields->lineEdit(QStringLiteral("Salesmane_id"), Kind::ReadOnly));
  QLineEdit* name = fields->lineEdit(QStringLiteral("name"), Kind::Text);
  // The name box gets the focus after "&New", because the code is read-only and filled in by the
  // record itself.
  setFirstEditor(name);
  addFieldRow(grid, 1, 0, QStringLiteral("Name"), name);
  addFieldRow(grid, 2, 0, QStringLiteral("Address"),
              fields->lineEdit(QStringLiteral("address"), Kind::Text));
  addFieldRow(grid, 3, 0, QStringLiteral("Phone"),
              fields->lineEdit(QStringLiteral("phone"), Kind::Text));

  auto* opening = new QGroupBox(QStringLiteral("Opening Balance"), detailsPage());
  auto* openingGrid = new QGridLayout(opening);
  addFieldRow(openingGrid, 0, 0, QStringLiteral("Debit"),
              fields->lineEdit(QStringLiteral("Start_balance_dr"), Kind::Amount));
  QLineEdit* credit = fields->lineEdit(QStringLiteral("Start_balance_cr"), Kind::Amount);
  addFieldRow(openingGrid, 1, 0, QStringLiteral("Credit"), credit);
  // Credit is the last editable box of the page, so it hands on to the Save button, as the phone
  // box does in the suppliers window.
  fields->setNextAfter(credit, saveButton());
  auto* transaction = new QGroupBox(QStringLiteral("Transaction"), detailsPage());
  auto* running = new QGridLayout(transaction);
  addFieldRow(running, 0, 0, QStringLiteral("Debit"),
              fields->lineEdit(QStringLiteral("dr"), Kind::ReadOnly));
  addFieldRow(running, 1, 0, QStringLiteral("Credit"),
              fields->lineEdit(QStringLiteral("cr"), Kind::ReadOnly));
  // Both group boxes span the label and editor columns, so they line up under the single fields
  // above them.
  grid->addWidget(opening, 4, 0, 1, 2);
  grid->addWidget(transaction, 5, 0, 1, 2);
  addFieldRow(grid, 6, 0, QStringLiteral("Balance"),
              fields->lineEdit(QStringLiteral("balance"), Kind::ReadOnly));
  grid->setColumnStretch(1, 1);
  // Row 7 is left empty and takes the spare height, which keeps the fields packed at the top.
  grid->setRowStretch(7, 1);
}

QWidget* SalesmanWindow::makeCommissionPage() {
  auto* page = new QWidget(this);
  // The commission settings are fields of the salesman row, kept by the same editors.
  FieldEditors* fields = editors();
  auto* settings = new QGridLayout;
  QLineEdit* invoice = fields->lineEdit(QStringLiteral("com_invoice_profit"), Kind::Amount);
  QLineEdit* recovery = fields->lineEdit(QStringLiteral("com_recowry"), Kind::Amount);
  // The commission editors are bound to the salesman row like the details editors, but are placed
  // on this page.
  for (QLineEdit* edit : {invoice, recovery})
    edit->setParent(page);
  QCheckBox* quantity = fields->checkBox(QStringLiteral("comesionaqty"),
                                         QStringLiteral("Commission on Catagory Quantity"));
  quantity->setParent(page);
  addFieldRow(settings, 0, 0, QStringLiteral("Commission on Sales Invoice "), invoice);
  addFieldRow(settings, 1, 0, QStringLiteral("Commission on Recovery"), recovery);
  settings->addWidget(quantity, 2, 1);
  settings->setColumnStretch(1, 1);

  auto* grid =
      new RecordGrid(categories(),
                     {Column{QStringLiteral("Name_Arabic"), QStringLiteral("Catagory Name")},
                      Column{QStringLiteral("Commision"), QStringLiteral("Commission"), true},
                      Column{QStringLiteral("Main_Catagory_Id"), QStringLiteral("Catagory Code")}},
                     false, page);
  grid->setObjectName(QStringLiteral("categories"));
  // Any key starts editing, so typing a figure into a commission cell replaces it without first
  // pressing F2 or double-clicking.
  grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                        QAbstractItemView::AnyKeyPressed);
  connect(grid, &RecordGrid::refused, this,
          [this](const QString& message) { ui::showMessage(this, message); });

  auto* retrieve = new QPushButton(QStringLiteral("Retrieve/Refresh"), page);
  auto* add = new QPushButton(QStringLiteral("Add Category"), page);
  // Pending field edits are committed first; if the commit fails, the category list is not fetched
  // again.
  connect(retrieve, &QPushButton::clicked, this, [this] {
    if (editors()->commit())
      run([this] { retrieveSalesmanCategories(session().sdata()); });
  });
  connect(add, &QPushButton::clicked, this, [this] {
    // The && short-circuits: no confirmation is asked when the commit fails, and nothing is added
    // when the user declines.
    if (editors()->commit() && ui::confirm(this, messages::confirmAddCategories))
      run([this] { addMissingSalesmanCategories(session().sdata()); });
  });
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(retrieve);
  buttons->addWidget(add);
  buttons->addStretch(1);

  auto* layout = new QVBoxLayout(page);
  layout->addLayout(settings);
  layout->addWidget(grid, 1);
  layout->addLayout(buttons);
  return page;
}

// Called by the base on showing; the open check means a second showing keeps the already loaded
// category rows.
void SalesmanWindow::prepareToShow() {
  run([this] {
    if (!categories().isOpen())
      categories().open();
  });
}

// Returns true when the category set is not being edited, and false only when its save fails
// inside run.
bool SalesmanWindow::saveMore() {
  return run([this] {
    if (categories().isEditing())
      categories().save();
  });
}

// Unlike suppliers, salesmen have no extra rule that can refuse a delete; only the confirmation
// guards it.
void SalesmanWindow::deleteCurrent() {
  if (ui::confirm(this, messages::confirmDelete))
    run([this] { rows().remove(); });
}

} // namespace veltra::accounts
