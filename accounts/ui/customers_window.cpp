/*
 * Builds the customer window on top of the shared party window. A fixed setup names the record
 * set, the searched field, the list columns and the captions. The constructor then adds the
 * customer picker actions and lays out the details page. buildDetails binds every editor to a
 * field of the shared customer record set through FieldEditors, so typed values land in the
 * current row and are committed before any button acts. The "X" buttons, the supplier pick and the
 * unlink run their store changes through run or confirmAndRun, and each of them commits the
 * editors first. Opening-balance editing depends on a session right that is checked on every show.
 */
#include "accounts/ui/customers_window.h"

#include "accounts/account_messages.h"
#include "accounts/choice_lists.h"
#include "accounts/party_accounts.h"
#include "session/rights.h"
#include "widgets/messages.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace veltra::accounts {

namespace {

using Kind = FieldEditors::Kind;
using Column = ui::RecordSetModel::Column;

// Each Column pairs a store field name with the grid title shown for it. The names are matched
// against the store as written, so they keep their spelling.
PartyWindowBase::Setup customerSetup() {
  return {QStringLiteral("Customers"),
          QStringLiteral("Costumers"),
          QStringLiteral("Costumer_name"),
          {Column{QStringLiteral("Costumer_id"), QStringLiteral("Code")},
           Column{QStringLiteral("Costumer_name"), QStringLiteral("Name")},
           Column{QStringLiteral("Costumer_Phone"), QStringLiteral("Mobile #")},
           Column{QStringLiteral("AreaName2"), QStringLiteral("Area")},
           Column{QStringLiteral("netbalance"), QStringLiteral("Balance")}},
          true,
          QStringLiteral("Detials"),
          QStringLiteral("&Delete")};
}

// The numbers are what the pricetype field stores and the texts are only what the combo shows.
// Changing a number changes the meaning of customers already saved with it.
std::vector<Choice> priceTypes() {
  return {{0, QStringLiteral("Retail Price")},
          {1, QStringLiteral("Wholesale Price")},
          {2, QStringLiteral("Purchase Price")},
          {3, QStringLiteral("Sales Price 1")},
          {4, QStringLiteral("Sales Price 2")}};
}

} // namespace

CustomersWindow::CustomersWindow(shell::Session& session, ui::WindowRegistry& registry,
                                 QWidget* parent)
    : PartyWindowBase(session, customerSetup(), parent), registry_(registry) {
  // The picker actions are registered before buildDetails, so they are in place before any editor
  // exists.
  addCustomerPickerActions(picker(), session.sdata());
  buildDetails();
  resize(860, 560);
}

// The button belongs to the details page, so it is laid out and destroyed with it. The object name
// lets code and tests find it. The fixed width of 36 keeps it beside an editor rather than
// stretching.
QPushButton* CustomersWindow::smallButton(const QString& caption, const QString& name) {
  auto* button = new QPushButton(caption, detailsPage());
  button->setObjectName(name);
  button->setFixedWidth(36);
  return button;
}

void CustomersWindow::buildDetails() {
  FieldEditors* fields = editors();
  // The combos capture main and call their choice functions lazily. This lets refreshChoices
  // reload areas, salesmen and groups from the store when the window is shown, instead of fixing
  // them at build time.
  store::Connection* main = &session().sdata().markitingAdo();
  // Two columns of captions and editors: the account on the left, its settings on the right.
  auto* grid = new QGridLayout;
  auto* right = new QGridLayout;
  auto* columns = new QHBoxLayout(detailsPage());
  columns->addLayout(grid, 1);
  columns->addSpacing(16);
  columns->addLayout(right, 1);

  // The code is read-only and the name is the first editor. The base class sends focus to the
  // first editor after a save, a new row or a choice from the list.
  QLineEdit* code = fields->lineEdit(QStringLiteral("Costumer_id"), Kind::ReadOnly);
  QLineEdit* name = fields->lineEdit(QStringLiteral("Costumer_name"), Kind::Text);
  setFirstEditor(name);
  addFieldRow(grid, 0, 0, QStringLiteral("Code"), code);
  addFieldRow(grid, 1, 0, QStringLiteral("Name"), name);
  addFieldRow(grid, 2, 0, QStringLiteral("Address"),
              fields->lineEdit(QStringLiteral("Costumer_address"), Kind::Text));
  addFieldRow(grid, 3, 0, QStringLiteral("Phone"),
              fields->lineEdit(QStringLiteral("Costumer_Phone"), Kind::Text));

  // The group box is kept as a member so that prepareToShow can enable or disable both opening
  // fields together.
  openingBalance_ = new QGroupBox(QStringLiteral("Opening Balance"), detailsPage());
  auto* opening = new QGridLayout(openingBalance_);
  addFieldRow(opening, 0, 0, QStringLiteral("Debit"),
              fields->lineEdit(QStringLiteral("Start_balance_dr"), Kind::Amount));
  addFieldRow(opening, 1, 0, QStringLiteral("Credit"),
              fields->lineEdit(QStringLiteral("Start_balance_cr"), Kind::Amount));
  grid->addWidget(openingBalance_, 4, 0, 1, 2);

  auto* transaction = new QGroupBox(QStringLiteral("Transaction"), detailsPage());
  auto* running = new QGridLayout(transaction);
  // The running debit, credit and balance are shown but not editable here.
  addFieldRow(running, 0, 0, QStringLiteral("Debit"),
              fields->lineEdit(QStringLiteral("dr"), Kind::ReadOnly));
  addFieldRow(running, 1, 0, QStringLiteral("Credit"),
              fields->lineEdit(QStringLiteral("cr"), Kind::ReadOnly));
  grid->addWidget(transaction, 5, 0, 1, 2);
  addFieldRow(grid, 6, 0, QStringLiteral("Balance"),
              fields->lineEdit(QStringLiteral("balance"), Kind::ReadOnly));

  addFieldRow(right, 0, 0, QStringLiteral("Balance Limit"),
              fields->lineEdit(QStringLiteral("balancelimet"), Kind::Amount));
  addFieldRow(right, 1, 0, QStringLiteral("Area"),
              fields->comboBox(QStringLiteral("areyaid"), [main] { return areaChoices(*main); }));
  QPushButton* removeSalesman = smallButton(QStringLiteral("X"), QStringLiteral("removeSalesman"));
  addFieldRow(
      right, 2, 0, QStringLiteral("Salesman"),
      fields->comboBox(QStringLiteral("salesmanid"), [main] { return salesmanChoices(*main); }),
      removeSalesman);
  addFieldRow(right, 3, 0, QStringLiteral("Invoice Payment Days"),
              fields->lineEdit(QStringLiteral("InvoicePaymentDays"), Kind::Amount));
  addFieldRow(right, 4, 0, QStringLiteral("Sale Price Type"),
              fields->comboBox(QStringLiteral("pricetype"), priceTypes));
  addFieldRow(right, 5, 0, QStringLiteral("Sales Price = Purchase Price +Profit %"),
              fields->lineEdit(QStringLiteral("profitper"), Kind::Amount));
  QLineEdit* whatsApp = fields->lineEdit(QStringLiteral("WhatsAppNo"), Kind::Text);
  // Digits only: the send queue adds the rest of the address.
  whatsApp->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral(R"(\d*)")), whatsApp));
  addFieldRow(right, 6, 0, QStringLiteral("WhatsApp"), whatsApp);
  QPushButton* removeGroup =
      smallButton(QStringLiteral("X"), QStringLiteral("removeWhatsAppGroup"));
  QComboBox* group = fields->comboBox(QStringLiteral("WhatsAppGroupId"),
                                      [main] { return whatsAppGroupChoices(*main); });
  addFieldRow(right, 7, 0, QStringLiteral("WhatsApp Group"), group, removeGroup);
  // Moving on from the last field lands on Save, where the base class turns Enter into a click, so
  // keyboard entry ends in a save.
  fields->setNextAfter(group, saveButton());

  QLineEdit* supplier = fields->lineEdit(QStringLiteral("SupplierName"), Kind::ReadOnly);
  QPushButton* pick = smallButton(QStringLiteral(":::"), QStringLiteral("pickSupplier"));
  unlinkSupplier_ = smallButton(QStringLiteral("X"), QStringLiteral("unlinkSupplier"));
  // Drops are accepted only because eventFilter handles DragEnter and Drop for this button.
  unlinkSupplier_->setAcceptDrops(true);
  unlinkSupplier_->installEventFilter(this);
  auto* supplierButtons = new QWidget(detailsPage());
  auto* buttons = new QHBoxLayout(supplierButtons);
  buttons->setContentsMargins(0, 0, 0, 0);
  buttons->addWidget(pick);
  buttons->addWidget(unlinkSupplier_);
  addFieldRow(right, 8, 0, QStringLiteral("Supplier"), supplier, supplierButtons);
  right->addWidget(new QLabel(QStringLiteral("for combine statment"), detailsPage()), 9, 1);
  // Column 1 takes the spare width. The stretch rows below the last field in each column push the
  // rows to the top.
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(7, 1);
  right->setColumnStretch(1, 1);
  right->setRowStretch(10, 1);

  // confirmAndRun takes a plain function pointer, so only free functions with no captures can be
  // passed as the change.
  connect(removeSalesman, &QPushButton::clicked, this,
          [this] { confirmAndRun(messages::confirmRemoveSalesman, &removeCustomerSalesman); });
  connect(removeGroup, &QPushButton::clicked, this, [this] {
    confirmAndRun(messages::confirmRemoveWhatsAppGroup, &removeCustomerWhatsAppGroup);
  });
  connect(pick, &QPushButton::clicked, this, &CustomersWindow::pickSupplier);
  // A click unlinks without asking, after a successful commit. A drop asks first.
  connect(unlinkSupplier_, &QPushButton::clicked, this, [this] {
    if (!rows().isEmpty() && editors()->commit())
      run([this] { unlinkSupplier(rows()); });
  });
}

void CustomersWindow::prepareToShow() {
  // This is evaluated on every show, so a right granted or withdrawn during the session takes
  // effect the next time the window opens.
  openingBalance_->setEnabled(session().has(shell::rights::customerOpeningBalance));
}

void CustomersWindow::deleteCurrent() {
  if (!mayDeleteParty(rows()))
    return; // a customer who owes or is owed stays, without a word
  if (ui::confirm(this, messages::confirmCustomerDelete))
    run([this] { rows().remove(); });
}

// The method returns without a change on an empty set, a refused commit or a declined question.
// Committing first writes any typed values before the store change runs.
void CustomersWindow::confirmAndRun(const QString& question, void (*change)(store::RecordSet&)) {
  if (rows().isEmpty() || !editors()->commit() || !ui::confirm(this, question))
    return;
  // run calls the lambda at once, so capturing change and this by reference cannot outlive them.
  run([&] { change(rows()); });
}

// Without the suppliers right, an empty list or a refused commit, nothing happens. If no Suppliers
// window is registered, nothing happens either.
void CustomersWindow::pickSupplier() {
  if (!session().has(shell::rights::suppliers) || rows().isEmpty() || !editors()->commit())
    return;
  auto* suppliers = registry_.window<PartyWindowBase>(QStringLiteral("Suppliers"));
  if (!suppliers)
    return;
  // The Suppliers window picks in linkSupplier mode. Its choose hands the chosen supplier to the
  // picker, and its hideEvent clears the mode again, even when it is closed without a choice.
  suppliers->picker().setMode(pickerModes::linkSupplier);
  registry_.show(QStringLiteral("Suppliers"), ui::WindowRegistry::Mode::Modal);
}

bool CustomersWindow::eventFilter(QObject* watched, QEvent* event) {
  // Dropping a dragged item on the unlink button asks before it unlinks.
  if (watched == unlinkSupplier_ && event->type() == QEvent::DragEnter) {
    // Qt only delivers a Drop to a widget that accepted the DragEnter, so this acceptance is what
    // makes the drop reach the next branch.
    static_cast<QDragEnterEvent*>(event)->acceptProposedAction();
    return true;
  }
  if (watched == unlinkSupplier_ && event->type() == QEvent::Drop) {
    static_cast<QDropEvent*>(event)->acceptProposedAction();
    if (!rows().isEmpty() && ui::confirm(this, messages::confirmUnlink))
      run([this] { unlinkSupplier(rows()); });
    return true;
  }
  return PartyWindowBase::eventFilter(watched, event);
}

} // namespace veltra::accounts
