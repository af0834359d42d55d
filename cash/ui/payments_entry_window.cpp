/*
 * Runs the payments form. Three radio groups choose the party kind, the direction and the journal,
 * a field form holds the entry, and a CashJournalsPanel below lists the journals. Choosing a party
 * kind opens that kind's window from the registry as a modal picker, and the chosen row comes back
 * through partyChosen. Save gathers every widget into a CashEntry and hands it to saveCashEntry.
 * It then offers the receipt and a WhatsApp message, resets the form and moves the journals to the
 * new row. Showing the window recomputes party totals and reopens the journals; closing it resets
 * the form.
 */
#include "cash/ui/payments_entry_window.h"

#include "accounts/cash_messages.h"
#include "accounts/party_totals.h"
#include "accounts/ui/party_window_base.h"
#include "cash/cash_receipt.h"
#include "cash/cash_receipt_report.h"
#include "cash/ui/cash_journals_panel.h"
#include "store/money_columns.h"
#include "widgets/field_box.h"
#include "widgets/guarded_command.h"
#include "widgets/messages.h"
#include "widgets/report_preview.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace veltra::accounts {

namespace {

// "Transaction to ", "Payment Type" and "Cash Account", in the order of their buttons.
const QStringList kTransactionTo{QStringLiteral("Customer"), QStringLiteral("Supplier"),
                                 QStringLiteral("Salesman"), QStringLiteral("Other")};
// Button ids are the list indices, and the code casts checkedId straight to CashParty,
// CashDirection and CashJournal. Each list's order must therefore match its enum's values.
const QStringList kPaymentType{QStringLiteral("Receive"), QStringLiteral("Paid")};
const QStringList kCashAccount{QStringLiteral("Counter Cash "), QStringLiteral("Bank Account")};

// The picker of each party: its window and its mode word.
struct Picker {
  // The registry caption of the party's window; it is empty for Other, which has no picker.
  QString window;
  QString mode;
};
// Other drops out of the switch to an empty Picker, which transactionToClicked treats as no window
// to open.
Picker pickerOf(CashParty party) {
  switch (party) {
  case CashParty::Customer:
    return {QStringLiteral("Customers"), pickerModes::cashCustomer};
  case CashParty::Supplier:
    return {QStringLiteral("Suppliers"), pickerModes::cashSupplier};
  case CashParty::Salesman:
    return {QStringLiteral("Salesman File"), pickerModes::cashSalesman};
  case CashParty::Other:
    break;
  }
  return {};
}

// A radio group that may also have no button checked.
void clearChoice(QButtonGroup* group) {
  // An exclusive group will not let its checked button be unchecked, so exclusivity is turned off
  // while every button is cleared and then turned back on.
  group->setExclusive(false);
  for (QAbstractButton* button : group->buttons())
    button->setChecked(false);
  group->setExclusive(true);
}

// The number typed into an amount box; nothing for an empty box.
std::optional<double> typedAmountIn(const QLineEdit* box, const QString& caption) {
  // An empty or all-blank box is not an error; the caller decides what a missing amount means.
  if (box->text().trimmed().isEmpty())
    return std::nullopt;
  const std::optional<double> amount = ui::typedNumber(box->text());
  // Text that is not a number throws a Refusal naming the box's caption. Inside save, that leaves
  // the lambda before saveCashEntry is ever called.
  if (!amount)
    throw store::Refusal(ui::notANumberFor(box->text(), caption, false));
  return amount;
}

} // namespace

// Qt::Window makes this a top-level window even though it has a parent.
PaymentsEntryWindow::PaymentsEntryWindow(shell::Session& session, ui::WindowRegistry& registry,
                                         QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session), registry_(registry) {
  setWindowTitle(caption);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(buildChoices());
  layout->addWidget(buildFields());
  journals_ = new CashJournalsPanel(session, this);
  connect(journals_, &CashJournalsPanel::rowBalanceClicked, this,
          &PaymentsEntryWindow::showRowBalance);
  layout->addWidget(journals_, 1);
  // reset reads the groups, the fields and journals_, so it has to come after all of them are
  // built. It checks Counter Cash and shows the cash journal.
  reset();
  resize(1000, 700);
}

// Ids run 0, 1, ... in caption order, and the row layout is installed on the group box itself.
QButtonGroup* PaymentsEntryWindow::radioGroup(QWidget* box, const QStringList& captions) {
  auto* group = new QButtonGroup(box);
  auto* row = new QHBoxLayout(box);
  for (int id = 0; id < captions.size(); ++id) {
    auto* button = new QRadioButton(captions[id], box);
    group->addButton(button, id);
    row->addWidget(button);
  }
  return group;
}

QWidget* PaymentsEntryWindow::buildChoices() {
  auto* choices = new QWidget(this);
  auto* row = new QHBoxLayout(choices);
  row->setContentsMargins(0, 0, 0, 0);
  auto* transactionTo = new QGroupBox(QStringLiteral("Transaction to "), choices);
  transactionTo_ = radioGroup(transactionTo, kTransactionTo);
  // idClicked fires on user clicks but not on setChecked. The picker therefore opens when the user
  // picks a kind, and not when partyChosen checks the button in code.
  connect(transactionTo_, &QButtonGroup::idClicked, this,
          &PaymentsEntryWindow::transactionToClicked);
  auto* paymentType = new QGroupBox(QStringLiteral("Payment Type"), choices);
  paymentType_ = radioGroup(paymentType, kPaymentType);
  // idToggled fires for the button turned off as well as the one turned on, including setChecked
  // from code. directionChosen reads checkedId, so it always shows the final state.
  connect(paymentType_, &QButtonGroup::idToggled, this, &PaymentsEntryWindow::directionChosen);
  auto* cashAccount = new QGroupBox(QStringLiteral("Cash Account"), choices);
  cashAccount_ = radioGroup(cashAccount, kCashAccount);
  // Because this listens to toggles, the setChecked calls in reset and showRowBalance also switch
  // the visible journal.
  connect(cashAccount_, &QButtonGroup::idToggled, this, &PaymentsEntryWindow::cashAccountChosen);
  row->addWidget(transactionTo, 2);
  row->addWidget(paymentType, 1);
  row->addWidget(cashAccount, 1);
  return choices;
}

QWidget* PaymentsEntryWindow::buildFields() {
  auto* fields = new QWidget(this);
  auto* form = new QFormLayout;
  // Every line edit is parented to the fields widget and given an object name.
  const auto box = [fields](const QString& name) {
    auto* edit = new QLineEdit(fields);
    edit->setObjectName(name);
    return edit;
  };
  partyName_ = box(QStringLiteral("partyName"));
  // Name is filled only by a picker and never typed, so partyId_ and the name shown always change
  // together.
  partyName_->setReadOnly(true);
  date_ = new QDateEdit(fields);
  date_->setObjectName(QStringLiteral("date"));
  date_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  date_->setCalendarPopup(true);
  description_ = box(QStringLiteral("description"));
  description_->setMaxLength(50);
  amount_ = box(QStringLiteral("amount"));
  amount_->setValidator(new ui::NumberValidator(false, amount_));
  amount_->setAlignment(Qt::AlignRight);
  amountKind_ = new QLabel(fields);
  amountKind_->setObjectName(QStringLiteral("amountKind"));
  balance_ = box(QStringLiteral("balance"));
  // Current Balance is read-only; it is filled by a picked party, a clicked journal row or a save.
  balance_->setReadOnly(true);
  balance_->setAlignment(Qt::AlignRight);
  refNo_ = box(QStringLiteral("refNo"));
  refNo_->setMaxLength(50);
  foreignAmount_ = box(QStringLiteral("foreignAmount"));
  foreignAmount_->setValidator(new ui::NumberValidator(false, foreignAmount_));
  foreignAmount_->setAlignment(Qt::AlignRight);
  adjustment_ = new QCheckBox(QStringLiteral("Adjustment"), fields);

  auto* amountRow = new QHBoxLayout;
  amountRow->addWidget(amount_, 1);
  amountRow->addWidget(amountKind_);
  form->addRow(QStringLiteral("Name"), partyName_);
  form->addRow(QStringLiteral("Date"), date_);
  form->addRow(QStringLiteral("Description"), description_);
  form->addRow(QStringLiteral("Amount"), amountRow);
  form->addRow(QStringLiteral("Current Balance"), balance_);
  form->addRow(QStringLiteral("Ref No."), refNo_);
  form->addRow(QStringLiteral("Forgen Amount"), foreignAmount_);
  form->addRow(QString(), adjustment_);
  // With this filter in place, Enter in Description moves to Amount, and Enter in Amount moves to
  // Save.
  for (QWidget* watched : {static_cast<QWidget*>(description_), static_cast<QWidget*>(amount_)})
    watched->installEventFilter(this);

  save_ = new QPushButton(QStringLiteral("Save"), fields);
  save_->installEventFilter(this); // Enter on the focused button saves
  connect(save_, &QPushButton::clicked, this, &PaymentsEntryWindow::save);
  auto* print = new QPushButton(QStringLiteral("Print"), fields);
  connect(print, &QPushButton::clicked, this, &PaymentsEntryWindow::printCurrentRow);
  // Both exit buttons only close the window, and closeEvent resets the form.
  auto* exitF12 = new QPushButton(QStringLiteral("F12: Exit"), fields);
  auto* exit = new QPushButton(QStringLiteral("Exit"), fields);
  for (QPushButton* closing : {exitF12, exit})
    connect(closing, &QPushButton::clicked, this, &QWidget::close);
  auto* buttons = new QVBoxLayout;
  for (QPushButton* button : {save_, print, exitF12, exit})
    buttons->addWidget(button);
  buttons->addStretch(1);

  auto* row = new QHBoxLayout(fields);
  row->setContentsMargins(0, 0, 0, 0);
  row->addLayout(form, 1);
  row->addLayout(buttons);
  return fields;
}

// Each showing puts today in Date and rebuilds the customer and supplier totals before the
// journals reopen, so balances picked afterwards are current.
void PaymentsEntryWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  date_->setDate(QDate::currentDate());
  runGuarded(this, [this] {
    // Balances shown here are rebuilt from the ledgers first.
    store::recomputeCustomerTotals(session_.sdata());
    store::recomputeSupplierTotals(session_.sdata());
  });
  journals_->reopen();
  // Focus goes to the first party-kind button, Customer.
  transactionTo_->button(0)->setFocus();
}

void PaymentsEntryWindow::closeEvent(QCloseEvent* event) {
  // Clearing on close means the next showing starts blank, with no party still chosen.
  reset();
  QWidget::closeEvent(event);
}

void PaymentsEntryWindow::keyPressEvent(QKeyEvent* event) {
  // F12 does the same as the F12: Exit button wherever the key reaches this window.
  if (event->key() == Qt::Key_F12) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

bool PaymentsEntryWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Both the main Enter key and the keypad Enter step through Description, Amount and Save, and
    // on Save they press it.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (watched == description_)
        amount_->setFocus();
      else if (watched == amount_)
        save_->setFocus();
      else if (watched == save_)
        save_->click();
      else
        return QWidget::eventFilter(watched, event);
      // Returning true consumes the key, so the line edit or button does not also act on it.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void PaymentsEntryWindow::transactionToClicked(int choice) {
  // The id is cast straight to CashParty, which relies on the order of kTransactionTo.
  const auto party = CashParty(choice);
  // The party chosen before belongs to another choice, or is chosen again now.
  partyId_ = 0;
  partyName_->clear();
  // The balance reads zero until a party is picked.
  balance_->setText(store::moneyText(0));
  // If a direction is already chosen, the description goes back to its prefix with no name yet.
  proposeDescription();
  const Picker picker = pickerOf(party);
  // Other has no window. A null result from the registry also ends here, with nothing opened.
  auto* window =
      picker.window.isEmpty() ? nullptr : registry_.window<PartyWindowBase>(picker.window);
  if (!window)
    return;
  // The action is registered under the mode word, the mode is set, and only then is the window
  // shown modally. The chosen row reaches partyChosen together with the captured party.
  window->picker().setAction(
      picker.mode, [this, party](store::RecordSet& chosen) { partyChosen(party, chosen); });
  window->picker().setMode(picker.mode);
  registry_.show(picker.window, ui::WindowRegistry::Mode::Modal);
}

// Customers and suppliers carry a balance and also set the direction: a customer means Receive and
// a supplier means Paid. A salesman sets only the id and name, so the direction and the balance
// shown stay as they were.
void PaymentsEntryWindow::partyChosen(CashParty party, const store::RecordSet& chosen) {
  switch (party) {
  case CashParty::Customer:
    partyId_ = chosen.integer(u"Costumer_id");
    partyName_->setText(chosen.text(u"Costumer_name"));
    balance_->setText(store::moneyText(chosen.number(u"balance")));
    paymentType_->button(int(CashDirection::Receive))->setChecked(true);
    break;
  case CashParty::Supplier:
    partyId_ = chosen.integer(u"Suplier_id");
    partyName_->setText(chosen.text(u"Suplier_name"));
    balance_->setText(store::moneyText(chosen.number(u"balance")));
    paymentType_->button(int(CashDirection::Paid))->setChecked(true);
    break;
  case CashParty::Salesman:
    partyId_ = chosen.integer(u"Salesmane_id");
    partyName_->setText(chosen.text(u"name"));
    break;
  case CashParty::Other:
    return;
  }
  // Checking the kind in code does not emit idClicked, so the picker is not opened again.
  transactionTo_->button(int(party))->setChecked(true);
  // For customers and suppliers the direction was set just above, so the proposed description now
  // names the party.
  proposeDescription();
  description_->setFocus();
}

void PaymentsEntryWindow::directionChosen() {
  const int direction = paymentType_->checkedId();
  // With no direction, as after reset, the label is left blank.
  if (direction < 0) {
    amountKind_->clear();
    return;
  }
  const bool received = CashDirection(direction) == CashDirection::Receive;
  amountKind_->setText(received ? QStringLiteral("Receving Amount")
                                : QStringLiteral("Paid Amount"));
  amountKind_->setStyleSheet(received ? QStringLiteral("color: green;")
                                      : QStringLiteral("color: red;"));
}

void PaymentsEntryWindow::proposeDescription() {
  // Without a direction there is no prefix, so the description is left as typed.
  const int direction = paymentType_->checkedId();
  if (direction < 0)
    return;
  description_->setText((CashDirection(direction) == CashDirection::Receive
                             ? QStringLiteral("Recive from ")
                             : QStringLiteral("payment to ")) +
                        partyName_->text());
}

void PaymentsEntryWindow::cashAccountChosen() {
  // Any id other than Bank, including -1 while nothing is checked, shows the counter cash journal.
  journals_->showJournal(cashAccount_->checkedId() == int(CashJournal::Bank)
                             ? CashJournal::Bank
                             : CashJournal::CounterCash);
}

void PaymentsEntryWindow::showRowBalance(CashJournal journal, double balance) {
  balance_->setText(store::moneyText(balance));
  // A click in the cash grid also checks Counter Cash; a click in the bank grid leaves the choice
  // as it is.
  if (journal == CashJournal::CounterCash)
    cashAccount_->button(int(CashJournal::CounterCash))->setChecked(true);
}

CashEntry PaymentsEntryWindow::entry() const {
  CashEntry entry;
  // A group with nothing checked leaves its CashEntry field untouched, so saveCashEntry can tell
  // no choice apart from a choice.
  if (transactionTo_->checkedId() >= 0)
    entry.party = CashParty(transactionTo_->checkedId());
  if (paymentType_->checkedId() >= 0)
    entry.direction = CashDirection(paymentType_->checkedId());
  // The journal is cleared explicitly, so it stays empty when no cash account is checked.
  entry.journal.reset();
  if (cashAccount_->checkedId() >= 0)
    entry.journal = CashJournal(cashAccount_->checkedId());
  // This is 0 when no bank account is chosen in the drop-down.
  entry.bankAccount = journals_->chosenBankAccount();
  entry.adjustment = adjustment_->isChecked();
  entry.partyId = partyId_;
  entry.partyName = partyName_->text();
  entry.date = date_->date();
  entry.description = description_->text();
  // An empty Amount stays empty, while an empty foreign amount counts as 0. Either one throws if
  // its text is not a number.
  entry.amount = typedAmountIn(amount_, QStringLiteral("Amount"));
  entry.foreignAmount = typedAmountIn(foreignAmount_, QStringLiteral("Forgen Amount")).value_or(0);
  entry.refNo = refNo_->text();
  // The balance is read back from its own text, and text that cannot be read counts as 0.
  entry.shownBalance = ui::typedNumber(balance_->text()).value_or(0);
  // The entry also carries whether the cash journal currently shows all stations.
  entry.journalShowsAllStations = journals_->showsAllStations();
  return entry;
}

void PaymentsEntryWindow::save() {
  // Save is disabled while it runs, so a second click or Enter cannot post the same entry again.
  save_->setEnabled(false);
  runGuarded(this, [this] {
    const CashEntry typed = entry();
    // saveCashEntry asks its questions through the callback. An empty result means nothing was
    // saved, and the form keeps what was typed.
    const std::optional<SavedCashEntry> saved =
        saveCashEntry(session_, typed, [this](const QString& question) {
          return veltra::ui::confirm(this, question);
        });
    if (!saved)
      return;
    // The new reference number, and the party's balance when one comes back, are shown while the
    // print and WhatsApp questions are asked; reset clears them afterwards.
    refNo_->setText(saved->refNo);
    if (saved->partyBalance)
      balance_->setText(store::moneyText(*saved->partyBalance));
    // An adjustment writes no journal row: there is no receipt to print.
    if (saved->journalRow && veltra::ui::confirm(this, cashTexts::askPrint))
      printReceipt(*typed.journal, *saved->journalRow);
    // The WhatsApp offer follows printing for every saved entry, adjustments included.
    offerWhatsApp(typed, *saved);
    reset();
    // The row just written is the current one: the receipt prints it.
    journals_->showThisStation();
    // For a bank entry, the bank journal also moves to its last row, where the new row is.
    if (typed.journal == CashJournal::Bank)
      journals_->showLastBankRow();
  });
  // Once the guard returns, Save is enabled again and focus goes back to the first party-kind
  // button.
  save_->setEnabled(true);
  transactionTo_->button(0)->setFocus();
}

void PaymentsEntryWindow::offerWhatsApp(const CashEntry& entry, const SavedCashEntry& saved) {
  // The question is asked only when offersWhatsApp accepts the entry.
  if (!offersWhatsApp(session_.sdata(), entry) ||
      !veltra::ui::confirm(this, cashTexts::askWhatsApp))
    return;
  // Queueing runs under a guard of its own, separate from the save's.
  runGuarded(this, [&] { queueReceiptForWhatsApp(session_.sdata(), entry, saved); });
}

void PaymentsEntryWindow::printReceipt(CashJournal journal, int row) {
  runGuarded(this, [&] {
    // The receipt is read from the journal row, laid out by the company's receipt setting, and
    // shown as a preview rather than sent straight to a printer.
    const CashReceiptReport report = cashReceiptReport(
        session_.sdata(), cashReceipt(session_.sdata().markitingAdo(), journal, row));
    reports::ui::showPreview(report.layout, report.data, this);
  });
}

void PaymentsEntryWindow::printCurrentRow() {
  // The journal follows the Cash Account choice, and the row printed is that set's current row, as
  // grid clicks or a save left it.
  const auto journal = CashJournal(cashAccount_->checkedId());
  store::RecordSet& rows = session_.sdata().recordSet(journalTable(journal));
  // A closed or empty set has no row to print.
  if (rows.isOpen() && !rows.isEmpty())
    printReceipt(journal, rows.integer(u"Lineno"));
}

void PaymentsEntryWindow::reset() {
  // After this, party kind and direction are unchecked, Counter Cash is checked, and every field
  // is back at its starting value.
  clearChoice(transactionTo_);
  clearChoice(paymentType_);
  amountKind_->clear();
  cashAccount_->button(int(CashJournal::CounterCash))->setChecked(true);
  // This is called directly because setChecked emits no toggle when Counter Cash was already
  // checked, so the cash journal is shown either way.
  cashAccountChosen();
  partyId_ = 0;
  partyName_->clear();
  description_->clear();
  amount_->clear();
  // Ref No. and the foreign amount start at 0.
  refNo_->setText(QStringLiteral("0"));
  balance_->setText(store::moneyText(0));
  foreignAmount_->setText(QStringLiteral("0"));
  adjustment_->setChecked(false);
}

} // namespace veltra::accounts
