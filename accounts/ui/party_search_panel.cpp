/*
 * A floating group box over a document screen that finds and adds parties in a shared record set
 * named by Setup. open clears the search and shows the panel with focus in the search box.
 * showOnly opens the record set, creates the grid model on first use and places the panel over its
 * parent. Typing sets a like filter on the shared record set. One event filter, installed on the
 * search box, the grid and the new-name box, turns keys into moves, choices and additions. The
 * owner learns of a choice or a dismissal only through the signals and reads the current row
 * itself.
 */
#include "accounts/ui/party_search_panel.h"

#include "store/filter_expression.h"
#include "widgets/messages.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace veltra::accounts {

PartySearchPanel::PartySearchPanel(shell::Session& session, Setup setup, QWidget* parent)
    : QGroupBox(parent), session_(session), setup_(std::move(setup)) {
  setObjectName(setup_.objectPrefix + QStringLiteral("Panel"));
  setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(this);
  search_ = new QLineEdit(this);
  search_->setObjectName(setup_.objectPrefix + QStringLiteral("Search"));
  search_->setPlaceholderText(setup_.searchHint);
  search_->installEventFilter(this);
  layout->addWidget(search_);
  grid_ = new QTableView(this);
  grid_->setObjectName(setup_.objectPrefix + QStringLiteral("Grid"));
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->installEventFilter(this);
  layout->addWidget(grid_);
  auto* adding = new QHBoxLayout;
  newName_ = new QLineEdit(this);
  newName_->setObjectName(setup_.objectPrefix + QStringLiteral("NewName"));
  newName_->setPlaceholderText(setup_.addHint);
  newName_->installEventFilter(this);
  auto* add = new QPushButton(QStringLiteral("+"), this);
  adding->addWidget(newName_);
  adding->addWidget(add);
  layout->addLayout(adding);
  // A panel that only chooses (the statements) has no box for adding a party.
  newName_->setVisible(!setup_.addHint.isEmpty());
  add->setVisible(!setup_.addHint.isEmpty());
  connect(search_, &QLineEdit::textChanged, this, &PartySearchPanel::search);
  connect(add, &QPushButton::clicked, this, &PartySearchPanel::addParty);
  connect(grid_, &QTableView::doubleClicked, this, &PartySearchPanel::chosen);
  hide();
}

store::RecordSet& PartySearchPanel::parties() { return session_.sdata().recordSet(setup_.table); }

void PartySearchPanel::open() {
  // Clearing the box emits textChanged, which sets an empty filter, so the list starts with all
  // parties.
  search_->clear(); // every search starts afresh, over all parties
  showOnly();
  search_->setFocus();
}

void PartySearchPanel::reset() {
  hide();
  // Clearing the search box here also clears the party filter through the textChanged connection.
  search_->clear();
  newName_->clear();
}

void PartySearchPanel::showOnly() {
  if (!parties().isOpen())
    parties().open();
  // The model is created once. Later calls reuse it, bound to the same record set.
  if (!grid_->model()) {
    auto* model = new veltra::ui::RecordSetModel(parties(), setup_.columns, grid_);
    grid_->setModel(model);
    veltra::ui::bindToRecordSet(grid_, model);
    grid_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  }
  // A panel floating under the header, opaque over the grid.
  if (QWidget* host = parentWidget()) {
    resize(480, 340);
    // The panel is centred horizontally, a fifth of the way down. For example, in a 1000 by 600
    // host it sits at x 260 and y 120.
    move((host->width() - width()) / 2, host->height() / 5);
  }
  show();
  raise();
}

void PartySearchPanel::search(const QString& text) {
  try {
    // Empty text clears the filter. Otherwise "ali" gives the name field like the quoted pattern
    // *ali*, which matches the text anywhere in the name.
    parties().setFilter(text.isEmpty() ? QString()
                                       : setup_.nameField + QStringLiteral("  like ") +
                                             store::quoted(u'*' + text + u'*'));
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
  }
}

void PartySearchPanel::addParty() {
  // A blank or all-space name adds nothing. A non-blank name is stored as typed, without trimming.
  if (newName_->text().trimmed().isEmpty())
    return;
  try {
    parties().insert();
    parties().setValue(setup_.nameField, newName_->text());
    parties().save();
    newName_->clear();
  } catch (const store::Error& error) {
    // Cancelling drops the half-inserted row so the shared set is not left in insert state after
    // the error.
    parties().cancel();
    veltra::ui::showMessage(this, error.message());
  }
}

bool PartySearchPanel::eventFilter(QObject* watched, QEvent* event) {
  // Events other than key presses pass through untouched.
  if (event->type() != QEvent::KeyPress)
    return QGroupBox::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  // Escape hides the panel from any of the three watched widgets and tells the owner.
  if (key == Qt::Key_Escape) {
    hide();
    Q_EMIT dismissed();
    return true;
  }
  // The Down arrow moves from the search box into the grid, so a party can be chosen without the
  // mouse.
  if (watched == search_ && key == Qt::Key_Down) {
    grid_->setFocus();
    return true;
  }
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  if (watched == grid_ && enter) {
    Q_EMIT chosen();
    return true;
  }
  if (watched == newName_ && enter) {
    addParty();
    return true;
  }
  return QGroupBox::eventFilter(watched, event);
}

} // namespace veltra::accounts
