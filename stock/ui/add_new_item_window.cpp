/*
 * Builds the "Add New Item" form on the shared item record set. Each field edit is a BoundLineEdit
 * kept in fields_ under its column, alongside unit and colour boxes, a category chooser pop-up and
 * a manufacturer picker. Save commits the focused edit, saves the categories and then the item,
 * runs the hand-off registered for the current caller mark, and closes. Every close cancels any
 * pending item edit and drops the category and item filters. "Add" opens "Creat New Item" modally
 * and passes on the same caller mark.
 */
#include "stock/ui/add_new_item_window.h"

#include "stock/item_creation.h"
#include "stock/look_up_lists.h"
#include "stock/ui/category_chooser.h"
#include "stock/ui/create_item_window.h"
#include "stock/ui/list_grid_window.h"
#include "stock/ui/look_up_boxes.h"
#include "stock/ui/stock_captions.h"
#include "widgets/bound_field.h"
#include "widgets/keyboard.h"
#include "widgets/messages.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace veltra::stock::ui {

namespace {
using Mode = veltra::ui::WindowRegistry::Mode;
}

AddNewItemWindow::AddNewItemWindow(shell::Session& session, veltra::ui::WindowRegistry& registry,
                                   QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session), registry_(registry) {
  setWindowTitle(captions::addNewItem);
  unit_ = makeUnitBox(session_, this);
  color_ = makeColorBox(session_, this);
  category_ = new QPushButton(QStringLiteral("&Catagory"), this);
  category_->setObjectName(QStringLiteral("category"));
  chooser_ = new CategoryChooser(session_.sdata(), this);
  auto* maker = new QPushButton(QStringLiteral(":::"), this);
  maker->setObjectName(QStringLiteral("chooseManufacturer"));
  // The button is exactly as wide as its text plus 16 pixels.
  maker->setFixedWidth(maker->fontMetrics().horizontalAdvance(QStringLiteral(":::")) + 16);
  save_ = new QPushButton(QStringLiteral("Save"), this);
  save_->setObjectName(QStringLiteral("save"));
  auto* add = new QPushButton(QStringLiteral("Add"), this);
  auto* exit = new QPushButton(QStringLiteral(" Exit"), this);
  // No button is auto-default, so Enter in an edit does not press one; Enter moves along the
  // chainEnter() order instead.
  for (QPushButton* pushed : {category_, maker, save_, add, exit})
    pushed->setAutoDefault(false);

  auto* layout = new QGridLayout(this);
  int row = 0;
  const auto line = [&](const QString& caption, QWidget* editor, QWidget* beside = nullptr) {
    layout->addWidget(new QLabel(caption, this), row, 0);
    layout->addWidget(editor, row, 1);
    if (beside)
      layout->addWidget(beside, row, 2);
    ++row;
  };
  // bound() files each edit in fields_ under its column name. Every later fields_.at() lookup
  // relies on these names and throws std::out_of_range for a column not bound here.
  line(QStringLiteral("Item Code"), bound("Sub_Catagory_id"));
  line(QStringLiteral("Item Name"), bound("Arabic_Name"));
  line(QStringLiteral("Unit"), unit_);
  line(QStringLiteral("Color"), color_);
  line(QStringLiteral("Location"), bound("location"));
  layout->addWidget(category_, row, 0);
  // The category row puts the button in the caption column instead of a label.
  layout->addWidget(bound("Main_Catagory_Name"), row++, 1);
  line(QStringLiteral("Barcode"), bound("Barcode"));
  line(QStringLiteral("Manufacture Name"), bound("menufacturer_name"), maker);

  auto* prices = new QGroupBox(QStringLiteral("Sales Prices"), this);
  auto* priceLayout = new QGridLayout(prices);
  int priceRow = 0;
  for (const auto& [caption, field] :
       {std::pair{"Retail", "Sales_Price"}, std::pair{"WholeSale ", "wholesaleprice"},
        std::pair{"Spacial 1", "SalesPrice1"}, std::pair{"Spacial 2", "SalesPrice2"}}) {
    priceLayout->addWidget(new QLabel(QString::fromLatin1(caption), prices), priceRow, 0);
    // The price edits are made with the window as parent and then moved into the group box.
    BoundLineEdit* edit = bound(field);
    edit->setParent(prices);
    priceLayout->addWidget(edit, priceRow++, 1);
  }
  layout->addWidget(prices, row++, 0, 1, 3);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(save_);
  buttons->addWidget(add);
  buttons->addStretch();
  buttons->addWidget(exit);
  layout->addLayout(buttons, row, 0, 1, 3);
  layout->setColumnStretch(1, 1);
  resize(430, sizeHint().height());

  // The code, category name and manufacturer name cannot be typed into; the category and
  // manufacturer buttons are the way to change the last two.
  for (const char* name : {"Sub_Catagory_id", "Main_Catagory_Name", "menufacturer_name"})
    fields_.at(QString::fromLatin1(name))->setReadOnly(true);
  // Enter runs from the barcode to Save; the read-only fields are left out.
  chainEnter(
      {fields_.at(QStringLiteral("Barcode")), fields_.at(QStringLiteral("Arabic_Name")), unit_,
       color_, fields_.at(QStringLiteral("location")), fields_.at(QStringLiteral("Sales_Price")),
       fields_.at(QStringLiteral("wholesaleprice")), fields_.at(QStringLiteral("SalesPrice1")),
       fields_.at(QStringLiteral("SalesPrice2")), save_});

  connect(category_, &QPushButton::clicked, this,
          [this] { chooser_->popUp(category_->mapToGlobal(QPoint(0, category_->height()))); });
  connect(chooser_, &CategoryChooser::chosen, this,
          [this] { fields_.at(QStringLiteral("Barcode"))->setFocus(); });
  connect(maker, &QPushButton::clicked, this, [this] {
    // The manufacturers window, if it exists, is switched to pick mode before it is shown. show()
    // runs even when the lookup finds no window.
    if (auto* makers = registry_.window<ListGridWindow>(captions::manufacturers))
      makers->setMode(ListGridWindow::pickMode);
    registry_.show(captions::manufacturers, Mode::Modal);
  });
  connect(save_, &QPushButton::clicked, this, [this] { save(); });
  connect(add, &QPushButton::clicked, this, [this] {
    // The new item's window gets the same caller mark, so its result goes to the same screen.
    if (auto* create = registry_.window<CreateItemWindow>(captions::createItem))
      create->setCallerMark(callerMark_);
    registry_.show(captions::createItem, Mode::Modal);
  });
  connect(exit, &QPushButton::clicked, this, &QWidget::close);
}

BoundLineEdit* AddNewItemWindow::bound(const char* field) {
  auto* edit = new BoundLineEdit(session_.sdata().items(), QString::fromLatin1(field), this);
  fields_[edit->field()] = edit;
  return edit;
}

void AddNewItemWindow::showEvent(QShowEvent* event) {
  // The unit and colour lists reload on every show, so entries added since the last show appear.
  unit_->reload();
  color_->reload();
  fields_.at(QStringLiteral("Barcode"))->setFocus();
  QWidget::showEvent(event);
}

bool AddNewItemWindow::save() {
  // The focused edit is committed first so its typed text is part of the save. A rejected commit
  // stops here with nothing saved.
  if (auto* typing = qobject_cast<BoundLineEdit*>(focusWidget()); typing && !typing->commit())
    return false;
  try {
    // The categories are saved before the item.
    session_.sdata().recordSet(QStringLiteral("Main_Catagory")).save();
    saveAddedItem(session_.sdata().items());
  } catch (const store::Refusal& refusal) {
    veltra::ui::showMessage(this, refusal.message());
    // Focus goes to what the refusal concerns: the category button when the type is missing,
    // otherwise the item name.
    if (refusal.message() == messages::enterItemType)
      category_->setFocus();
    else
      fields_.at(QStringLiteral("Arabic_Name"))->setFocus();
    return false;
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
    return false;
  }
  // The hand-off runs only for a non-empty mark that has one registered. The Items window, whose
  // mark is empty, gets none.
  if (const auto handOff = handOffs_.find(callerMark_);
      !callerMark_.isEmpty() && handOff != handOffs_.end())
    handOff->second();
  close();
  return true;
}

void AddNewItemWindow::closeEvent(QCloseEvent* event) {
  chooser_->hide();
  // Any unsaved item edit is discarded on every close, including the close that follows a save.
  session_.sdata().items().cancel();
  try {
    if (store::RecordSet& categories = session_.sdata().recordSet(QStringLiteral("Main_Catagory"));
        !categories.filter().isEmpty())
      categories.setFilter(QString());
    // The item stays current once every item is shown again.
    if (store::RecordSet& items = session_.sdata().items(); !items.filter().isEmpty()) {
      // Clearing the filter may move the current row, so the row is found again by its `Lineno`. A
      // null key skips the search.
      const QVariant current = items.value(u"Lineno");
      items.setFilter(QString());
      if (!current.isNull())
        items.locate(QStringLiteral("Lineno"), current);
    }
  } catch (const store::Error& error) {
    // An error while clearing the filters is shown, but the window still closes.
    veltra::ui::showMessage(this, error.message());
  }
  QWidget::closeEvent(event);
}

} // namespace veltra::stock::ui
