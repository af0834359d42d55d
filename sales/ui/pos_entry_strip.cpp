#include "sales/ui/pos_entry_strip.h"

#include "sales/item_search.h"
#include "sales/ui/pos_texts.h"
#include "widgets/field_box.h"
#include "widgets/keyboard.h"
#include "widgets/messages.h"
#include "widgets/record_set_model.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include <cmath>

namespace veltra::sales::ui {

PosEntryStrip::PosEntryStrip(shell::Session& session, QWidget* parent)
    : QWidget(parent), session_(session) {
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  const auto box = [&](const char* name, const QString& caption, const QString& hint, int column) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setPlaceholderText(hint);
    edit->installEventFilter(this);
    auto* label = new QLabel(caption, this);
    label->setBuddy(edit);
    layout->addWidget(label, 0, column);
    layout->addWidget(edit, 1, column);
    return edit;
  };
  code_ = box("posCodeBox", pos_texts::itemCode, pos_texts::itemCodeHint, 0);
  barcode_ = box("posBarcodeBox", pos_texts::barcode, pos_texts::barcodeHint, 1);
  name_ = box("posNameBox", pos_texts::itemName, QString(), 2);
  quantity_ = box("posQuantityBox", pos_texts::quantity, QString(), 4);
  quantity_->setValidator(new veltra::ui::NumberValidator(true, quantity_));
  quantity_->setMaximumWidth(90);
  for (QLineEdit* scanned : {code_, barcode_})
    scanned->setStyleSheet(QStringLiteral("QLineEdit:focus { background: skyblue; }"));
  partial_ = new QCheckBox(pos_texts::partial, this);
  partial_->setObjectName(QStringLiteral("partialTick"));
  partial_->setFocusPolicy(Qt::NoFocus);
  layout->addWidget(partial_, 1, 3);
  layout->setColumnStretch(2, 3);
  last_ = barcode_;

  list_ = new QTableView(this);
  list_->setObjectName(QStringLiteral("posItemList"));
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->verticalHeader()->hide();
  list_->installEventFilter(this);
  store::RecordSet& items = session.sdata().items();
  if (!items.isOpen())
    items.open();
  auto* model = new veltra::ui::RecordSetModel(
      items,
      {{QStringLiteral("barcode"), QStringLiteral("barcode")},
       {QStringLiteral("Arabic_Name"), pos_texts::itemName},
       {QStringLiteral("Qty"), QStringLiteral("Qty")},
       {QStringLiteral("Sales_Price"), QStringLiteral("Sales Price")}},
      list_);
  list_->setModel(model);
  veltra::ui::bindToRecordSet(list_, model);
  list_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  list_->hide();
  layout->addWidget(list_, 2, 0, 1, 5);

  connect(name_, &QLineEdit::textChanged, this, &PosEntryStrip::filterByName);
  connect(partial_, &QCheckBox::toggled, this, &PosEntryStrip::filterByName);
  connect(list_, &QTableView::doubleClicked, this, &PosEntryStrip::chooseFromList);
}

void PosEntryStrip::focusBarcode() { barcode_->setFocus(); }

void PosEntryStrip::focusLastBox() { last_->setFocus(); }

void PosEntryStrip::clearCodes() {
  code_->clear();
  barcode_->clear();
}

void PosEntryStrip::reset() {
  clearCodes();
  quantity_->clear();
  name_->clear(); // hides the list and clears the item filter
}

void PosEntryStrip::filterByName() {
  const QString typed = name_->text();
  list_->setVisible(!typed.isEmpty());
  try {
    // The list reads the matching items a page at a time, as it scrolls.
    session_.sdata().items().setFilter(
        typed.isEmpty() ? QString() : nameStartFilter(typed, partial_->isChecked()));
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
  }
}

void PosEntryStrip::chooseFromList() {
  store::RecordSet& items = session_.sdata().items();
  if (items.isEmpty())
    return;
  const int code = items.integer(u"Sub_Catagory_id");
  name_->clear();
  Q_EMIT listItemChosen(code);
}

void PosEntryStrip::enterQuantity() {
  const QString typed = quantity_->text().trimmed();
  if (typed.isEmpty())
    return;
  const std::optional<double> number = veltra::ui::typedNumber(typed);
  if (!number || *number != std::trunc(*number)) {
    veltra::ui::showMessage(this, veltra::ui::notANumberFor(typed, pos_texts::quantity, true));
    return;
  }
  quantity_->clear();
  Q_EMIT quantityEntered(int(*number));
}

bool PosEntryStrip::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn && (watched == code_ || watched == barcode_))
    last_ = static_cast<QLineEdit*>(watched);
  if (watched == list_ && event->type() == QEvent::FocusOut && list_->isVisible() &&
      !list_->isAncestorOf(QApplication::focusWidget()))
    list_->hide();
  if (event->type() != QEvent::KeyPress)
    return QWidget::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (watched == code_ && stock::ui::isEnter(key)) {
    Q_EMIT codeEntered(code_->text().trimmed());
    return true;
  }
  if (watched == barcode_ && stock::ui::isEnter(key)) {
    Q_EMIT barcodeEntered(barcode_->text());
    return true;
  }
  if ((watched == barcode_ || watched == code_) && key == Qt::Key_Down) {
    Q_EMIT toLineGrid();
    return true;
  }
  if (watched == name_ && key == Qt::Key_Down && list_->isVisible()) {
    list_->setFocus();
    return true;
  }
  if (watched == list_ && stock::ui::isEnter(key)) {
    chooseFromList();
    return true;
  }
  if (watched == quantity_ && stock::ui::isEnter(key)) {
    enterQuantity();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

} // namespace veltra::sales::ui
