/*
 * Builds the purchasing screen's item-entry row: three search boxes and a Partial check in one
 * grid row, with the item drop list beneath them. The bar filters its own boxes' events. Focus-in
 * records the last box used. Enter in the barcode or code box looks the item up and emits
 * itemChosen when it is found. Typing in the name box filters the shared item set and shows the
 * drop list, where Enter or a double-click also emits itemChosen. The locked_ predicate stops
 * lookups.
 */
#include "purchasing/ui/purchase_entry_bar.h"

#include "purchasing/purchase_entry.h"
#include "purchasing/ui/purchase_screen_texts.h"
#include "widgets/grids.h"
#include "widgets/messages.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace veltra::stock::ui {

// By default the lock reads the session's purchase on each call, so it follows whichever invoice
// is current.
PurchaseEntryBar::PurchaseEntryBar(shell::Session& session, QWidget* parent)
    : QWidget(parent), session_(session),
      locked_([&session] { return purchaseIsPosted(session); }) {
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  int column = 0;
  // Each label and box take two columns: Barcode uses 0–1, Code 2–3 and Name 4–5, and Partial then
  // takes 6.
  const auto box = [&](const char* name, const QString& caption) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->installEventFilter(this);
    // The box with focus is painted lime.
    edit->setStyleSheet(QStringLiteral("QLineEdit:focus { background: lime; }"));
    auto* label = new QLabel(caption, this);
    label->setBuddy(edit);
    layout->addWidget(label, 0, column++);
    layout->addWidget(edit, 0, column++);
    return edit;
  };
  barcode_ = box("barcodeBox", QStringLiteral("Barcode"));
  code_ = box("codeBox", QStringLiteral("Item Code"));
  name_ = box("nameBox", QStringLiteral("Item Name"));
  // column − 1 is 5, the name box, which takes the spare width.
  layout->setColumnStretch(column - 1, 3);
  partial_ = new QCheckBox(purchaseTexts::partial, this);
  partial_->setObjectName(QStringLiteral("partialBox"));
  layout->addWidget(partial_, 0, column++);

  store::RecordSet& items = session.sdata().items();
  // The item set is opened before the drop list is built on it, so filtering works from the first
  // keystroke.
  if (!items.isOpen())
    items.open();
  list_ = makeItemDropList(items, this);
  list_->installEventFilter(this);
  // The list sits on row 1 from column 4 and spans column − 4 = 3 columns, under the name label,
  // box and Partial.
  layout->addWidget(list_, 1, 4, 1, column - 4);

  connect(name_, &QLineEdit::textChanged, this, &PurchaseEntryBar::nameChanged);
  // Toggling Partial filters again with the current name text.
  connect(partial_, &QCheckBox::toggled, this, [this] { nameChanged(name_->text()); });
  connect(list_, &QTableView::doubleClicked, this, &PurchaseEntryBar::itemChosen);
}

void PurchaseEntryBar::filterItems(const QString& filter) {
  try {
    session_.sdata().items().setFilter(filter);
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
  }
}

void PurchaseEntryBar::nameChanged(const QString& text) {
  // Empty text hides the list and clears the filter.
  list_->setVisible(!text.isEmpty());
  filterItems(text.isEmpty() ? QString() : purchaseItemFilter(text, partial_->isChecked()));
}

void PurchaseEntryBar::focusLastBox() {
  (last_ == Box::Barcode ? barcode_ : last_ == Box::Code ? code_ : name_)->setFocus();
}

void PurchaseEntryBar::reset() {
  barcode_->clear();
  code_->clear();
  name_->clear();
  list_->hide();
  filterItems({});
}

void PurchaseEntryBar::findBy(QLineEdit* box, Box kind) {
  last_ = kind;
  // last_ is set even when nothing is looked up, so focusLastBox still returns here; blank text or
  // a locked invoice shows no message.
  if (box->text().trimmed().isEmpty() || locked_())
    return;
  bool found = false;
  try {
    found = kind == Box::Barcode ? findItemByBarcode(session_, box->text())
                                 : findItemByCode(session_, box->text());
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
    return;
  }
  if (!found) {
    veltra::ui::showMessage(this, purchaseTexts::itemNotFound);
    return;
  }
  // The box is cleared only after a successful find, so text that finds nothing stays for
  // correction.
  Q_EMIT itemChosen();
  box->clear();
}

// Only a key that moves the focus returns true; all other keys go on to the default handling. Down
// from the name box goes to the list only while the list is shown.
bool PurchaseEntryBar::arrowKey(QObject* watched, int key) {
  QWidget* to = nullptr;
  if (watched == name_ && key == Qt::Key_Right)
    to = code_;
  else if (watched == name_ && key == Qt::Key_Down && list_->isVisible())
    to = list_;
  else if (watched == code_ && (key == Qt::Key_Down || key == Qt::Key_Left))
    to = name_;
  else if (watched == code_ && key == Qt::Key_Up)
    to = barcode_;
  else if (watched == barcode_ && key == Qt::Key_Down)
    to = code_;
  if (to)
    to->setFocus();
  return to != nullptr;
}

bool PurchaseEntryBar::eventFilter(QObject* watched, QEvent* event) {
  // Focus is recorded without consuming the event, so the box still takes the focus.
  if (event->type() == QEvent::FocusIn) {
    if (watched == barcode_)
      last_ = Box::Barcode;
    else if (watched == code_)
      last_ = Box::Code;
    else if (watched == name_)
      last_ = Box::Name;
  }
  if (event->type() != QEvent::KeyPress)
    return QWidget::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  // Keys other than Enter and Escape reach the list, so its own row navigation keeps working.
  if (watched == list_) {
    if (enter) {
      Q_EMIT itemChosen();
      return true;
    }
    if (key == Qt::Key_Escape) {
      list_->hide();
      name_->setFocus();
      return true;
    }
    return QWidget::eventFilter(watched, event);
  }
  if (enter && (watched == barcode_ || watched == code_)) {
    findBy(static_cast<QLineEdit*>(watched), watched == barcode_ ? Box::Barcode : Box::Code);
    return true;
  }
  return arrowKey(watched, key) || QWidget::eventFilter(watched, event);
}

} // namespace veltra::stock::ui
