/*
 * Builds a form of boxes bound to the header record set's columns and keeps the typed ones, in row
 * order, for Enter handling in eventFilter. Enter in a typed box commits it, saves the savedFirst
 * record sets and then the header, and moves focus onward. Enter or a click on the posting button
 * emits postRequested, with the button disabled while that runs. Cancel hides the panel and emits
 * cancelled. The panel starts hidden, and open() records the document number and shows it.
 */
#include "widgets/settlement_panel.h"

#include "widgets/bound_field.h"
#include "widgets/floating_panel.h"
#include "widgets/messages.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

#include <algorithm>

namespace veltra::ui {

SettlementPanel::SettlementPanel(store::RecordSet& header, Setup setup, QWidget* parent)
    : QGroupBox(setup.title, parent), header_(header), savedFirst_(std::move(setup.savedFirst)) {
  setObjectName(setup.objectName);
  setAutoFillBackground(true);
  auto* form = new QFormLayout(this);
  for (const Row& row : setup.rows) {
    stock::ui::BoundLineEdit* box =
        stock::ui::addBoundRow(form, header_, row.caption, row.column, !row.typed, this);
    if (!row.objectName.isEmpty())
      box->setObjectName(row.objectName);
    // Only typed boxes join typed_, so Enter in any other box is swallowed without saving.
    if (row.typed)
      typed_.push_back(box);
  }
  auto* buttons = new QHBoxLayout;
  post_ = new QPushButton(setup.postCaption, this);
  post_->setObjectName(setup.postObjectName);
  post_->installEventFilter(this);
  auto* cancel = new QPushButton(setup.cancelCaption, this);
  cancel->setObjectName(setup.cancelObjectName);
  buttons->addWidget(post_);
  buttons->addWidget(cancel);
  form->addRow(buttons);
  connect(post_, &QPushButton::clicked, this, [this] {
    post_->setEnabled(false); // against a second press while the posting runs
    Q_EMIT postRequested();
    post_->setEnabled(true);
  });
  connect(cancel, &QPushButton::clicked, this, [this] {
    hide();
    Q_EMIT cancelled();
  });
  hide();
}

void SettlementPanel::open(int number) {
  number_ = number;
  // Re-enabled on each opening, so a fresh panel always offers posting.
  post_->setEnabled(true);
  showInMiddle(this, 380);
  if (!typed_.empty()) {
    typed_.front()->setFocus();
    typed_.front()->selectAll();
  }
}

bool SettlementPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress)
    return QGroupBox::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key != Qt::Key_Return && key != Qt::Key_Enter)
    return QGroupBox::eventFilter(watched, event);
  // Enter on the posting button goes through click(), so it takes the same guarded path as a mouse
  // press.
  if (watched == post_) {
    post_->click();
    return true;
  }
  const auto typed = std::find(typed_.begin(), typed_.end(), watched);
  if (typed == typed_.end())
    return true; // Enter in a shown figure does nothing
  // A box that refuses its text leaves saved false, so nothing is saved and focus stays put.
  bool saved = (*typed)->commit();
  try {
    // Only sets in the middle of an edit are saved. A store::Error from any of these saves is
    // shown and keeps the cursor in the box.
    for (store::RecordSet* rows : savedFirst_)
      if (saved && rows->isEditing())
        rows->save();
    if (saved && header_.isEditing())
      header_.save();
  } catch (const store::Error& error) {
    showMessage(window(), error.message());
    saved = false;
  }
  if (!saved)
    return true; // refused with a message: the user mends it here
  // With three typed boxes, Enter in the second focuses the third, and Enter in the third focuses
  // the posting button.
  if (std::next(typed) != typed_.end())
    (*std::next(typed))->setFocus();
  else
    post_->setFocus();
  return true;
}

} // namespace veltra::ui
