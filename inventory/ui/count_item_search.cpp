/*
 * Looks up items for an inventory count by name or by barcode, and signals when one has been made
 * current in the session's shared item list. Typing in the name box filters that shared list
 * through countItemFilter, with "Partial" passed along, and shows the drop list only while the box
 * has text. Enter or a double click in the list, or a barcode that findItemByBarcode finds while
 * the count is open, emits itemChosen and empties the box the item came from. An event filter on
 * the boxes and the list moves focus with the arrow and Escape keys.
 */
#include "inventory/ui/count_item_search.h"

#include "inventory/inventory_count.h"
#include "inventory/inventory_count_messages.h"
#include "inventory/ui/count_texts.h"
#include "purchasing/purchase_entry.h"
#include "store/opened_set.h"
#include "widgets/grids.h"
#include "widgets/keyboard.h"
#include "widgets/messages.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace veltra::stock::ui {

CountItemSearch::CountItemSearch(shell::Session& session, QWidget* parent)
    : QGroupBox(countTexts::itemSearch, parent), session_(session) {
  setObjectName(QStringLiteral("itemSearchGroup"));
  auto* layout = new QGridLayout(this);
  name_ = new QLineEdit(this);
  name_->setObjectName(QStringLiteral("nameBox"));
  partial_ = new QCheckBox(countTexts::partial, this);
  partial_->setObjectName(QStringLiteral("partialBox"));
  barcode_ = new QLineEdit(this);
  barcode_->setObjectName(QStringLiteral("barcodeBox"));
  auto* barcodeLabel = new QLabel(countTexts::barcode, this);
  barcodeLabel->setBuddy(barcode_);
  layout->addWidget(name_, 0, 0);
  layout->addWidget(partial_, 0, 1);
  layout->addWidget(barcodeLabel, 0, 2);
  layout->addWidget(barcode_, 0, 3);
  layout->setColumnStretch(0, 3);
  layout->setColumnStretch(3, 1);

  // The drop list shows the session's shared item list, so the filters set below change that
  // shared set; this is why reset() clears them.
  list_ = makeItemDropList(store::opened(session.sdata().items()), this);
  layout->addWidget(list_, 1, 0, 1, 4);
  // Keys are caught in eventFilter, before the boxes and the list handle them, so Enter, Escape
  // and the arrows can choose items and move focus.
  for (QWidget* watched : {static_cast<QWidget*>(name_), static_cast<QWidget*>(barcode_),
                           static_cast<QWidget*>(list_)})
    watched->installEventFilter(this);

  connect(name_, &QLineEdit::textChanged, this, &CountItemSearch::nameChanged);
  // Toggling "Partial" reapplies the name filter to the box's current text, so the list follows
  // without retyping.
  connect(partial_, &QCheckBox::toggled, this, [this] { nameChanged(name_->text()); });
  connect(list_, &QTableView::doubleClicked, this, &CountItemSearch::chooseListedItem);
}

// The name box empties for the next item, as the barcode box does after a scan.
void CountItemSearch::chooseListedItem() {
  Q_EMIT itemChosen();
  name_->clear();
}

// An error from the record set is shown here instead of leaving the Qt slot as an exception.
void CountItemSearch::filterItems(const QString& filter) {
  try {
    session_.sdata().items().setFilter(filter);
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
  }
}

void CountItemSearch::nameChanged(const QString& text) {
  // An empty name box hides the list, but the filter is still rebuilt from the empty text.
  list_->setVisible(!text.isEmpty());
  filterItems(countItemFilter(text, partial_->isChecked()));
}

void CountItemSearch::reset() {
  name_->clear();
  barcode_->clear();
  list_->hide();
  // An empty filter string is what removes this group's filter from the shared item list.
  filterItems({});
}

// An empty box does nothing. A lookup error or a miss returns before the box is cleared, so the
// user can correct the barcode.
void CountItemSearch::findBarcode() {
  if (barcode_->text().isEmpty())
    return;
  bool found = false;
  try {
    found = findItemByBarcode(session_, barcode_->text());
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
    return;
  }
  if (!found) {
    veltra::ui::showMessage(this, messages::itemNotFound);
    return;
  }
  // A closed count takes no line; the item list stays on the scanned item.
  if (countIsClosed(session_.sdata()))
    return;
  Q_EMIT itemChosen();
  barcode_->clear();
}

// Only key presses are handled. Enter acts in the list and the barcode box; a key that sets `to`
// moves focus and is swallowed; every other key goes on to the base filter. For example, Down in a
// non-empty name box moves to the list, and Escape there hides the list and returns to the name
// box.
bool CountItemSearch::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress)
    return QGroupBox::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  QWidget* to = nullptr;
  if (watched == list_) {
    if (isEnter(key)) {
      chooseListedItem();
      return true;
    }
    if (key == Qt::Key_Escape)
      to = name_;
  } else if (watched == barcode_) {
    if (isEnter(key)) {
      findBarcode();
      return true;
    }
    if (key == Qt::Key_Left)
      to = name_;
  } else if (watched == name_) {
    if (key == Qt::Key_Right)
      to = barcode_;
    else if (key == Qt::Key_Down && !name_->text().isEmpty())
      to = list_;
  }
  if (!to)
    return QGroupBox::eventFilter(watched, event);
  // In the list only Escape sets `to`, so leaving the list this way also closes it.
  if (watched == list_)
    list_->hide();
  to->setFocus();
  return true;
}

} // namespace veltra::stock::ui
