/*
 * Builds the two journal views under the payments form, one per journal record set, stacked in one
 * column with only one of them visible at a time through showJournal. Each view is a search row
 * over a RecordGrid bound to a record set held by the data module. Typing, or Enter in a date box,
 * rebuilds that set's whole filter from every box at once and opens the set if it is still closed.
 * The cash view also limits itself to this workstation unless allStations_ is set, and offers a
 * pop-up Delete. Clicking a row in either grid emits that row's balance.
 */
#include "cash/ui/cash_journals_panel.h"

#include "accounts/cash_messages.h"
#include "accounts/choice_lists.h"
#include "accounts/party_accounts.h"
#include "cash/cash_entries.h"
#include "widgets/field_box.h"
#include "widgets/guarded_command.h"
#include "widgets/messages.h"
#include "widgets/record_grid.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace veltra::accounts {

namespace {

// Every search box is parented to its panel and given an object name. The clear button empties the
// text, and for boxes wired to textChanged that reruns the search at once.
QLineEdit* searchBox(const QString& name, const QString& hint, QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setPlaceholderText(hint);
  box->setClearButtonEnabled(true);
  return box;
}

// Lays out one journal panel with no margins. The grid takes all the stretch (factor 1), so the
// search row keeps its natural height.
QVBoxLayout* stacked(QWidget* panel, QLayout* searchRow, QWidget* grid) {
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(searchRow);
  layout->addWidget(grid, 1);
  return layout;
}

} // namespace

// cashRows_ and bankRows_ refer to record sets owned by the data module. The grids, the filters
// and any other user of those tables therefore share one cursor and one filter per table.
CashJournalsPanel::CashJournalsPanel(shell::Session& session, QWidget* parent)
    : QWidget(parent), session_(session),
      cashRows_(session.sdata().recordSet(journalTable(CashJournal::CounterCash))),
      bankRows_(session.sdata().recordSet(journalTable(CashJournal::Bank))) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // Both panels get equal stretch; because showJournal hides one of them, the visible one fills
  // the height.
  layout->addWidget(buildCashPanel(), 1);
  layout->addWidget(buildBankPanel(), 1);
  // Both panels exist by now, so showJournal can touch both pointers; the panel starts on the
  // counter cash journal.
  showJournal(CashJournal::CounterCash);
}

// Each pair maps a record-set field to its column heading. The balance field comes from
// newBalanceField and differs by journal; the click handler below reads the same field, so the
// emitted balance is the one the Balance column shows.
RecordGrid* CashJournalsPanel::journalGrid(CashJournal journal, const char* name, QWidget* parent) {
  auto* grid = new RecordGrid(journal == CashJournal::CounterCash ? cashRows_ : bankRows_,
                              {{QStringLiteral("Lineno"), QStringLiteral("Ref #")},
                               {QStringLiteral("Date"), QStringLiteral("Date")},
                               {QStringLiteral("Description"), QStringLiteral("Description")},
                               {QStringLiteral("Refno"), QStringLiteral("Doc #")},
                               {QStringLiteral("DR"), QStringLiteral("DR")},
                               {QStringLiteral("CR"), QStringLiteral("CR")},
                               {QStringLiteral("pbalance"), QStringLiteral("Old Balance")},
                               {newBalanceField(journal), QStringLiteral("Balance")},
                               {QStringLiteral("TranType"), QStringLiteral("Type")}},
                              false, parent);
  grid->setObjectName(QString::fromLatin1(name));
  // A refusal raised by the grid is shown as a message owned by this panel.
  connect(grid, &RecordGrid::refused, this,
          [this](const QString& message) { ui::showMessage(this, message); });
  // The set is reached through the grid's own model and captured by pointer, so the click handler
  // reads the current row of the very set the grid displays.
  store::RecordSet* rows = &grid->recordModel()->recordSet();
  connect(grid, &QAbstractItemView::clicked, this, [this, journal, rows] {
    // An empty set has no current row to read, so no balance is emitted.
    if (!rows->isEmpty())
      Q_EMIT rowBalanceClicked(journal, rows->number(newBalanceField(journal)));
  });
  return grid;
}

QWidget* CashJournalsPanel::buildCashPanel() {
  cashPanel_ = new QWidget(this);
  cashLineSearch_ =
      searchBox(QStringLiteral("cashLineSearch"), QStringLiteral("Ref #"), cashPanel_);
  // Ref # accepts only numbers, and because it is wired to textChanged, each keystroke refilters
  // by line number.
  cashLineSearch_->setValidator(new ui::NumberValidator(true, cashLineSearch_));
  cashDateSearch_ = searchBox(QStringLiteral("cashDateSearch"), QStringLiteral("Date"), cashPanel_);
  cashTextSearch_ =
      searchBox(QStringLiteral("cashTextSearch"), QStringLiteral("Description"), cashPanel_);
  connect(cashLineSearch_, &QLineEdit::textChanged, this, &CashJournalsPanel::searchCash);
  // The date box searches only on Enter, so a half-typed date never becomes a filter; the other
  // two boxes search on every change.
  connect(cashDateSearch_, &QLineEdit::returnPressed, this, &CashJournalsPanel::searchCash);
  connect(cashTextSearch_, &QLineEdit::textChanged, this, &CashJournalsPanel::searchCash);
  auto* showAll = new QPushButton(QStringLiteral("Show All"), cashPanel_);
  auto* thisComputer = new QPushButton(QStringLiteral("This Computer"), cashPanel_);
  // Both buttons only set allStations_ and rerun searchCash, so the typed search terms are kept.
  connect(showAll, &QPushButton::clicked, this, [this] { showAllStations(true); });
  connect(thisComputer, &QPushButton::clicked, this, [this] { showAllStations(false); });

  RecordGrid* grid = journalGrid(CashJournal::CounterCash, "cashGrid", cashPanel_);
  grid->setContextMenuPolicy(Qt::CustomContextMenu);
  // The menu is built on each request and run by exec. exec maps the click point from viewport to
  // screen coordinates, and Delete acts on the cash set's current row.
  connect(grid, &QWidget::customContextMenuRequested, this, [this, grid](const QPoint& at) {
    QMenu menu;
    menu.addAction(QStringLiteral("Delete"), this, &CashJournalsPanel::deleteCurrentCashRow);
    menu.exec(grid->viewport()->mapToGlobal(at));
  });
  auto* searchRow = new QHBoxLayout;
  for (QWidget* widget : std::initializer_list<QWidget*>{cashLineSearch_, cashDateSearch_,
                                                         cashTextSearch_, showAll, thisComputer})
    searchRow->addWidget(widget);
  stacked(cashPanel_, searchRow, grid);
  return cashPanel_;
}

QWidget* CashJournalsPanel::buildBankPanel() {
  bankPanel_ = new QWidget(this);
  // The drop-down stays empty until reopen fills it, and chosenBankAccount reads the chosen item's
  // data as the account id.
  bankAccounts_ = new QComboBox(bankPanel_);
  bankAccounts_->setObjectName(QStringLiteral("bankAccount"));
  bankDateSearch_ = searchBox(QStringLiteral("bankDateSearch"), QStringLiteral("Date"), bankPanel_);
  bankTextSearch_ =
      searchBox(QStringLiteral("bankTextSearch"), QStringLiteral("Description"), bankPanel_);
  connect(bankDateSearch_, &QLineEdit::returnPressed, this, &CashJournalsPanel::searchBank);
  connect(bankTextSearch_, &QLineEdit::textChanged, this, &CashJournalsPanel::searchBank);
  auto* searchRow = new QHBoxLayout;
  auto* accountLabel = new QLabel(QStringLiteral("Account"), bankPanel_);
  accountLabel->setBuddy(bankAccounts_);
  searchRow->addWidget(accountLabel);
  for (QWidget* widget :
       std::initializer_list<QWidget*>{bankAccounts_, bankDateSearch_, bankTextSearch_})
    searchRow->addWidget(widget, 1);
  // The bank grid gets no pop-up menu and no station filter, so its rows are not limited to this
  // workstation.
  stacked(bankPanel_, searchRow, journalGrid(CashJournal::Bank, "bankGrid", bankPanel_));
  return bankPanel_;
}

// Loading the accounts and reopening the bank set run under one guard. showThisStation then resets
// the cash journal under guards of its own.
void CashJournalsPanel::reopen() {
  runGuarded(this, [this] {
    bankAccounts_->clear();
    // Each item carries the account id as its data, and chosenBankAccount reads it back.
    for (const Choice& account : cashAccountChoices(session_.sdata().markitingAdo()))
      bankAccounts_->addItem(account.name, account.id);
    // No account starts chosen, so chosenBankAccount returns 0 until the user picks one.
    bankAccounts_->setCurrentIndex(-1);
    bankRows_.reopen();
  });
  showThisStation();
}

void CashJournalsPanel::showJournal(CashJournal journal) {
  bankPanel_->setVisible(journal == CashJournal::Bank);
  cashPanel_->setVisible(journal == CashJournal::CounterCash);
}

void CashJournalsPanel::showThisStation() {
  for (QLineEdit* search : {cashLineSearch_, cashDateSearch_, cashTextSearch_}) {
    // The blocker stops clear() from firing textChanged and running one search per box.
    // showAllStations then runs a single search with every box empty.
    const QSignalBlocker quiet(search);
    search->clear();
  }
  showAllStations(false);
  // Under the filter just applied, this moves the cursor to the set's last row.
  runGuarded(this, [this] { cashRows_.last(); });
}

void CashJournalsPanel::showAllStations(bool all) {
  allStations_ = all;
  searchCash();
}

void CashJournalsPanel::showLastBankRow() {
  runGuarded(this, [this] {
    bankRows_.reopen();
    bankRows_.last();
  });
}

int CashJournalsPanel::chosenBankAccount() const {
  // currentIndex is -1 after reopen clears the choice, and this returns 0 in that case.
  return bankAccounts_->currentIndex() >= 0 ? bankAccounts_->currentData().toInt() : 0;
}

void CashJournalsPanel::searchCash() {
  runGuarded(this, [this] {
    // Every search rebuilds the whole filter from all three boxes plus the station choice, so the
    // box that changed always combines with the others. With allStations_ set, the station part is
    // left out.
    cashRows_.setFilter(
        allOf({allStations_ ? QString() : stationFilter(cashStation(session_.sdata())),
               lineNumberFilter(cashLineSearch_->text()), dayFilter(cashDateSearch_->text()),
               nameSearchFilter(QStringLiteral("Description"), cashTextSearch_->text())}));
    // A set that is still closed is opened only after its filter is set, so it loads already
    // filtered.
    if (!cashRows_.isOpen())
      cashRows_.open();
  });
}

void CashJournalsPanel::searchBank() {
  runGuarded(this, [this] {
    // The bank filter has only the date and description parts; the account drop-down plays no part
    // in it.
    bankRows_.setFilter(
        allOf({dayFilter(bankDateSearch_->text()),
               nameSearchFilter(QStringLiteral("Description"), bankTextSearch_->text())}));
    if (!bankRows_.isOpen())
      bankRows_.open();
  });
}

void CashJournalsPanel::deleteCurrentCashRow() {
  // A closed or empty set has no current Lineno, so there is nothing to delete.
  if (!cashRows_.isOpen() || cashRows_.isEmpty())
    return;
  // The line number is read before any confirmation is asked, so the row deleted is the one that
  // was current when Delete was chosen.
  const int row = cashRows_.integer(u"Lineno");
  runGuarded(this, [this, row] {
    // deleteCashRow asks its questions through the callback, which shows a confirmation owned by
    // this panel. On a false result the journal is left as it is.
    if (!deleteCashRow(session_, row,
                       [this](const QString& question) { return ui::confirm(this, question); }))
      return;
    ui::showMessage(this, cashTexts::deleted);
    // reopen rereads the table without the deleted row, and last then moves to the newest
    // remaining row.
    cashRows_.reopen();
    cashRows_.last();
  });
}

} // namespace veltra::accounts
