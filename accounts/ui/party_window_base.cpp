/*
 * Base of the party windows. A List tab holds a search box and a RecordGrid over the shared record
 * set named by Setup, and a details tab holds editors that FieldEditors binds to the same set.
 * New, Save, Delete and Exit act on its current row. Subclasses supply deleteCurrent,
 * prepareToShow and saveMore. picker_ decides whether choosing a row opens the details or hands
 * the row back and closes. Every store call goes through run, which turns a store error into a
 * message and a false result. Closing first settles unsaved edits.
 */
#include "accounts/ui/party_window_base.h"

#include "accounts/party_accounts.h"
#include "widgets/messages.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace veltra::accounts {

PartyWindowBase::PartyWindowBase(shell::Session& session, const Setup& setup, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session), rows_(session.sdata().recordSet(setup.table)),
      searchField_(setup.searchField) {
  setWindowTitle(setup.caption);
  pages_ = new QTabWidget(this);
  pages_->addTab(makeListPage(setup), QStringLiteral("List"));
  details_ = new QWidget(pages_);
  pages_->addTab(details_, setup.detailsCaption);
  // The details page is empty here. Subclass constructors add their editors to it after this
  // constructor has finished.
  editors_ = new FieldEditors(rows_, details_);
  connect(editors_, &FieldEditors::refused, this,
          [this](const QString& message) { ui::showMessage(this, message); });

  auto* newButton = new QPushButton(QStringLiteral("&New"), this);
  save_ = new QPushButton(QStringLiteral("Save"), this);
  auto* deleteButton = new QPushButton(setup.deleteCaption, this);
  auto* exitButton = new QPushButton(QStringLiteral("&Exit"), this);
  connect(newButton, &QPushButton::clicked, this, &PartyWindowBase::newRow);
  connect(save_, &QPushButton::clicked, this, &PartyWindowBase::save);
  save_->installEventFilter(this); // Enter on the focused button saves
  connect(deleteButton, &QPushButton::clicked, this, [this] {
    // A closed or empty set never reaches deleteCurrent, so subclasses can assume there is a
    // current row.
    if (rows_.isOpen() && !rows_.isEmpty())
      deleteCurrent();
  });
  connect(exitButton, &QPushButton::clicked, this, &QWidget::close);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {newButton, save_, deleteButton})
    buttons->addWidget(button);
  buttons->addStretch(1);
  buttons->addWidget(exitButton);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages_, 1);
  layout->addLayout(buttons);

  // The Save button follows the row's state: usable only while it is edited or inserted.
  connect(&rows_, &store::RecordSet::stateChanged, this, &PartyWindowBase::updateButtons);
  // This sets the Save button for the state the set has before any change.
  updateButtons();
}

QWidget* PartyWindowBase::makeListPage(const Setup& setup) {
  auto* page = new QWidget(this);
  search_ = new QLineEdit(page);
  search_->setObjectName(QStringLiteral("search"));
  search_->setClearButtonEnabled(true);
  connect(search_, &QLineEdit::textChanged, this, &PartyWindowBase::search);
  grid_ = new RecordGrid(rows_, setup.listColumns, setup.titleSorting, page);
  grid_->setObjectName(QStringLiteral("list"));
  connect(grid_, &RecordGrid::chosen, this, &PartyWindowBase::choose);
  connect(grid_, &RecordGrid::refused, this,
          [this](const QString& message) { ui::showMessage(this, message); });

  auto* searchRow = new QHBoxLayout;
  auto* searchLabel = new QLabel(QStringLiteral("Search"), page);
  searchLabel->setBuddy(search_);
  searchRow->addWidget(searchLabel);
  searchRow->addWidget(search_, 1);
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(searchRow);
  layout->addWidget(grid_, 1);
  return page;
}

void PartyWindowBase::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The set is reopened on every show, so the list reflects changes made elsewhere. A failure
  // shows a message and the window still opens.
  run([this] { rows_.reopen(); });
  editors_->refreshChoices();
  prepareToShow();
  // The window always opens on the List tab with the grid focused.
  pages_->setCurrentIndex(0);
  grid_->setFocus();
  updateButtons();
}

void PartyWindowBase::closeEvent(QCloseEvent* event) {
  // The close goes ahead only when the edit is settled and saveMore agrees. Otherwise the event is
  // ignored and the window stays open.
  if (!settleUnsavedChanges() || !saveMore()) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

bool PartyWindowBase::settleUnsavedChanges() {
  // What was typed is the user's to keep or drop: a slip of the keyboard is never saved unasked.
  if (!rows_.isOpen() || !rows_.isEditing())
    return true;
  switch (ui::askAboutUnsavedChanges(this)) {
  case ui::UnsavedChoice::Save:
    // Save commits the editors and stores the row. A refused commit or a store error keeps the
    // window open.
    return editors_->commit() && savePending();
  case ui::UnsavedChoice::Discard:
    // Discard cancels the edit and redisplays the stored values. The window closes only if that
    // cancel did not fail.
    return run([this] {
      rows_.cancel();
      editors_->showCurrentRow();
    });
  case ui::UnsavedChoice::Stay:
    break;
  }
  return false;
}

void PartyWindowBase::hideEvent(QHideEvent* event) {
  picker_.setMode(QString()); // a picker closed without a choice leaves no mode behind
  search_->clear();           // and the shared list goes without the search's filter
  QWidget::hideEvent(event);
}

// Only store::Error is caught here. Any other exception passes to the caller.
bool PartyWindowBase::run(const std::function<void()>& command) {
  try {
    command();
    return true;
  } catch (const store::Error& error) {
    ui::showMessage(this, error.message());
  }
  return false;
}

bool PartyWindowBase::savePending() {
  return run([this] {
    // A set that is not being edited counts as saved, so the method returns true with nothing to
    // do.
    if (rows_.isEditing())
      rows_.save();
  });
}

void PartyWindowBase::save() {
  if (!editors_->commit() || !savePending())
    return;
  // The saved row disables the button; the focus goes back to the first field rather than
  // on to whatever follows the button (Delete).
  if (firstEditor_ && firstEditor_->isVisible())
    firstEditor_->setFocus();
}

bool PartyWindowBase::eventFilter(QObject* watched, QEvent* event) {
  // Only Return or Enter on the Save button itself is taken. Every other key and widget goes to
  // the default handling.
  if (watched == save_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      save_->click();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void PartyWindowBase::search(const QString& typed) {
  run([&] { rows_.setFilter(nameSearchFilter(searchField_, typed)); });
}

void PartyWindowBase::choose() {
  // Outside picking, choosing a row just opens its details.
  if (!picker_.isPicking()) {
    pages_->setCurrentWidget(details_);
    if (firstEditor_)
      firstEditor_->setFocus();
    return;
  }
  // The row is committed and saved before it is handed to the picker, so the picked party is the
  // stored one. After this, closeEvent finds nothing unsaved.
  if (!editors_->commit() || !savePending())
    return;
  run([this] { picker_.choose(rows_); });
  close();
}

void PartyWindowBase::newRow() {
  if (!editors_->commit())
    return;
  {
    // The blocker stops the clear from calling search. The filter is cleared inside run together
    // with the insert instead, so a failure gives one message.
    const QSignalBlocker blocker(search_);
    search_->clear();
  }
  if (!run([this] {
        // The filter is dropped so the new row cannot be hidden by an earlier search.
        rows_.setFilter(QString());
        rows_.insert();
      }))
    return;
  pages_->setCurrentWidget(details_);
  if (firstEditor_)
    firstEditor_->setFocus();
}

// Connected to stateChanged, so the button is enabled exactly while the row is being edited or
// inserted.
void PartyWindowBase::updateButtons() { save_->setEnabled(rows_.isEditing()); }

} // namespace veltra::accounts
