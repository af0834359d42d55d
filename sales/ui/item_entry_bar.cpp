#include "sales/ui/item_entry_bar.h"

#include "sales/item_search.h"
#include "sales/ui/sales_screen_messages.h"
#include "session/rights.h"
#include "stock/item_filters.h"
#include "widgets/messages.h"
#include "widgets/record_set_model.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>

namespace veltra::sales::ui {
namespace {

constexpr int kQtyColumn = 2;
constexpr int kCostColumn = 3; // "CPrice"

QTableView* listGrid(QWidget* parent, const QString& name) {
  auto* grid = new QTableView(parent);
  grid->setObjectName(name);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->verticalHeader()->hide();
  grid->hide();
  return grid;
}

} // namespace

ItemEntryBar::ItemEntryBar(shell::Session& session, QWidget* parent)
    : QWidget(parent), session_(session) {
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  const auto box = [&](const char* name, const QString& hint) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setPlaceholderText(hint);
    edit->installEventFilter(this);
    // The entry boxes turn lime while focused.
    edit->setStyleSheet(QStringLiteral("QLineEdit:focus { background: lime; }"));
    return edit;
  };
  categoryBox_ = box("categoryBox", texts::selectCategory);
  categoryTick_ = new QCheckBox(texts::category, this);
  categoryTick_->setObjectName(QStringLiteral("categoryTick"));
  name_ = box("nameBox", texts::searchByName);
  code_ = box("codeBox", texts::itemCode);
  barcode_ = box("barcodeBox", texts::barcode);
  layout->addWidget(categoryBox_, 0, 0);
  layout->addWidget(categoryTick_, 0, 1);
  layout->addWidget(name_, 0, 2);
  layout->addWidget(code_, 0, 3);
  layout->addWidget(barcode_, 0, 4);
  layout->setColumnStretch(2, 3);
  layout->setColumnStretch(0, 1);

  categories_ = listGrid(this, QStringLiteral("categoryGrid"));
  categories_->installEventFilter(this);
  store::RecordSet& categorySet = session.sdata().recordSet(QStringLiteral("Main_Catagory"));
  if (!categorySet.isOpen())
    categorySet.open();
  auto* categoryModel = new veltra::ui::RecordSetModel(
      categorySet, {{QStringLiteral("Name_Arabic"), QStringLiteral("Catagory")}}, categories_);
  categories_->setModel(categoryModel);
  veltra::ui::bindToRecordSet(categories_, categoryModel);
  categories_->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(categories_, 1, 0, 1, 2);

  list_ = listGrid(this, QStringLiteral("itemList"));
  list_->installEventFilter(this);
  if (!items().isOpen())
    items().open();
  auto* itemModel = new veltra::ui::RecordSetModel(
      items(),
      {{QStringLiteral("Sub_Catagory_id"), QStringLiteral("Item Code")},
       {QStringLiteral("Arabic_Name"), QStringLiteral("Item Name")},
       {QStringLiteral("Qty"), QStringLiteral("Qty")},
       {QStringLiteral("Unit_Prince"), QStringLiteral("CPrice")},
       {QStringLiteral("Sales_Price"), QStringLiteral("Sales Price")},
       {QStringLiteral("wholesaleprice"), QStringLiteral("WS Price")},
       {QStringLiteral("location"), QStringLiteral("Location")},
       {QStringLiteral("color"), QStringLiteral("Color")}},
      list_);
  list_->setModel(itemModel);
  veltra::ui::bindToRecordSet(list_, itemModel);
  list_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  list_->setColumnHidden(kCostColumn, true);
  layout->addWidget(list_, 1, 2, 1, 3);

  connect(name_, &QLineEdit::textChanged, this, &ItemEntryBar::nameChanged);
  connect(categoryBox_, &QLineEdit::textEdited, this, &ItemEntryBar::categoryTyped);
  connect(list_, &QTableView::doubleClicked, this, &ItemEntryBar::itemChosen);
  connect(categories_, &QTableView::doubleClicked, this, &ItemEntryBar::chooseCategory);
}

store::RecordSet& ItemEntryBar::items() { return session_.sdata().items(); }

void ItemEntryBar::filterItems(const QString& filter) {
  try {
    items().setFilter(filter);
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
  }
}

void ItemEntryBar::nameChanged(const QString& text) {
  const bool byCategory = categoryTick_->isChecked();
  list_->setVisible(!text.isEmpty());
  filterItems(text.isEmpty()
                  ? emptySearchFilter(byCategory, !categoryBox_->text().isEmpty(), categoryCode_)
                  : itemSearchFilter(text, byCategory, categoryCode_));
}

void ItemEntryBar::categoryTyped(const QString& text) {
  store::RecordSet& categorySet = session_.sdata().recordSet(QStringLiteral("Main_Catagory"));
  if (text.isEmpty()) {
    categories_->hide();
    clearCategory();
    return;
  }
  categorySet.setFilter(categorySearchFilter(text));
  categories_->show();
}

void ItemEntryBar::chooseCategory() {
  store::RecordSet& categorySet = session_.sdata().recordSet(QStringLiteral("Main_Catagory"));
  if (categorySet.isEmpty())
    return;
  categoryCode_ = categorySet.integer(u"Main_Catagory_Id");
  filterItems(QStringLiteral("Main_Catagory_id = %1").arg(categoryCode_));
  categoryTick_->setChecked(true);
  categoryBox_->setText(categorySet.text(u"Name_Arabic"));
  categories_->hide();
  name_->setFocus();
}

void ItemEntryBar::clearCategory() {
  categoryTick_->setChecked(false);
  categoryCode_ = 0;
  if (name_->text().isEmpty())
    filterItems({});
}

void ItemEntryBar::focusLastBox() {
  QLineEdit* box = last_ == Box::Barcode ? barcode_ : last_ == Box::Code ? code_ : name_;
  box->setFocus();
}

void ItemEntryBar::clearBoxes() {
  name_->clear();
  code_->clear();
  barcode_->clear();
}

void ItemEntryBar::reset() {
  clearBoxes();
  categoryBox_->clear();
  categories_->hide();
  list_->hide();
  clearCategory();
  filterItems({});
  try {
    session_.sdata().recordSet(QStringLiteral("Main_Catagory")).setFilter({});
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
  }
}

void ItemEntryBar::hideList() { list_->hide(); }

void ItemEntryBar::setCostColumnVisible(bool visible) {
  list_->setColumnHidden(kCostColumn, !visible);
}

void ItemEntryBar::findBy(const QString& filter, Box box, QLineEdit* from) {
  last_ = box;
  filterItems(filter);
  if (items().isEmpty()) {
    veltra::ui::showMessage(this, texts::itemNotFound);
    from->clear();
    return;
  }
  Q_EMIT itemChosen();
  from->clear();
}

bool ItemEntryBar::keyInName(int key) {
  switch (key) {
  case Qt::Key_Return:
  case Qt::Key_Enter:
    if (!name_->text().isEmpty() && !items().isEmpty()) {
      last_ = Box::Name;
      Q_EMIT itemChosen();
    }
    return true;
  case Qt::Key_Down:
    if (name_->text().isEmpty())
      Q_EMIT toLineGrid();
    else
      list_->setFocus();
    return true;
  case Qt::Key_Up:
  case Qt::Key_Right:
    code_->setFocus();
    return true;
  case Qt::Key_Left:
    categoryBox_->setFocus();
    return true;
  default:
    return false;
  }
}

bool ItemEntryBar::keyInCategory(int key) {
  switch (key) {
  case Qt::Key_Down:
    categories_->setFocus();
    return true;
  case Qt::Key_Right:
    name_->setFocus();
    return true;
  case Qt::Key_Return:
  case Qt::Key_Enter:
    if (categoryBox_->text().isEmpty())
      clearCategory();
    name_->setFocus();
    return true;
  case Qt::Key_Escape:
    categories_->hide();
    clearCategory();
    name_->setFocus();
    return true;
  default:
    return false;
  }
}

bool ItemEntryBar::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    if (watched == name_) {
      last_ = Box::Name;
      categories_->hide();
      if (!items().filter().isEmpty() && name_->text().isEmpty())
        filterItems({});
      list_->setColumnHidden(kQtyColumn, !session_.has(shell::rights::purchasePrice));
    } else if (watched == categoryBox_) {
      categoryBox_->clear();
      clearCategory();
    }
  }
  if (watched == list_ && event->type() == QEvent::FocusOut) {
    list_->hide();
    if (!items().filter().isEmpty())
      filterItems({});
  }
  if (event->type() != QEvent::KeyPress)
    return QWidget::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  if (watched == name_)
    return keyInName(key);
  if (watched == categoryBox_)
    return keyInCategory(key);
  if (watched == code_) {
    if (enter && !code_->text().trimmed().isEmpty()) {
      QString filter;
      try {
        filter = stock::itemCodeFilter(code_->text());
      } catch (const store::FieldError&) {
        filter = QStringLiteral("Sub_Catagory_id = -1"); // not a code: no item
      }
      findBy(filter, Box::Code, code_);
      return true;
    }
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
      (key == Qt::Key_Left ? name_ : barcode_)->setFocus();
      return true;
    }
  }
  if (watched == barcode_) {
    if (enter && !barcode_->text().isEmpty()) {
      findBy(barcodeFilter(barcode_->text()), Box::Barcode, barcode_);
      return true;
    }
    if (key == Qt::Key_Left) {
      code_->setFocus();
      return true;
    }
  }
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
    if (key == Qt::Key_Up && list_->currentIndex().row() <= 0) {
      name_->setFocus();
      return true;
    }
    if (key == Qt::Key_F3 && session_.has(shell::rights::purchasePrice)) {
      list_->setColumnHidden(kQtyColumn, !list_->isColumnHidden(kQtyColumn));
      return true;
    }
  }
  if (watched == categories_ && enter) {
    chooseCategory();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

} // namespace veltra::sales::ui
