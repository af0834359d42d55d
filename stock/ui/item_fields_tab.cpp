/*
 * Builds the item tab from three caption tables. Each named field becomes a BoundLineEdit on the
 * shared item record set, kept in fields_ under its field name, while the two caption rows without
 * a field take the units and color look-up boxes. The constructor must run makeFields, makePrices
 * and makeCommands before any field() lookup or focus chain, because those fill fields_, units_,
 * color_ and save_. The navigator and command buttons act on the same record set, and run turns
 * their database errors into messages. Save goes to saveItem directly, or, when an ItemAdjusting
 * is given, through saveAdjustingStock, which posts the typed stock figures as adjustments.
 */
#include "stock/ui/item_fields_tab.h"

#include "session/rights.h"
#include "stock/item_creation.h"
#include "stock/item_picker.h"
#include "stock/item_quantities.h"
#include "stock/look_up_lists.h"
#include "stock/ui/categories_window.h"
#include "stock/ui/create_item_window.h"
#include "stock/ui/item_search_windows.h"
#include "stock/ui/list_grid_window.h"
#include "stock/ui/look_up_boxes.h"
#include "stock/ui/stock_captions.h"
#include "store/money.h"
#include "widgets/bound_field.h"
#include "widgets/keyboard.h"
#include "widgets/messages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace veltra::stock::ui {

namespace {

using Mode = veltra::ui::WindowRegistry::Mode;

// Pairs a shown caption with the record-set field its editor binds; a null field marks a row that
// takes a look-up box instead of a line edit.
struct FieldCaption {
  const char* caption;
  const char* field;
};

// The item's fields in two columns, in the order the tab shows them.
constexpr FieldCaption kLeftFields[] = {
    {"Code", "Sub_Catagory_id"},
    {"Item Name", "Arabic_Name"},
    {"Units", nullptr},
    {"Qantity", "Qty"},
    {"Category", "Main_Catagory_Name"},
    {"Expiry Date", "expirydate"},
    {"L-P-Date", "Lastpurchasedate"},
    {"L-S-Date", "Lastsalesdate"},
    {"Remarks", "Remarks"},
    {"Location", "location"},
};
// Placed from grid column 3, so its labels, editors and choosers sit in columns 3, 4 and 5; the
// row numbers here are the ones the choosers in makeFields rely on, e.g. Main Item Code is row 2
// and Color row 7.
constexpr FieldCaption kRightFields[] = {
    {"Model", "model"},
    {"O- Balance", "Qty_Enventory"},
    {"Main  Item Code", "Maib_Code"},
    {"Main Item Qty", "mainitemqty"},
    {"Manufacture Name", "menufacturer_name"},
    {"Less Qty", "LesQty"},
    {"Qty Def", "LesqtyDef"},
    {"Color", nullptr},
    {"Barcode", "Barcode"},
};
// Laid out in the separate Price group by makePrices; Unit_Prince is the only one whose caption is
// kept, so that refresh can hide it.
constexpr FieldCaption kPriceFields[] = {
    {"Cost Price", "Unit_Prince"},         {"Sales Price", "Sales_Price"},
    {"Wholesale Price", "wholesaleprice"}, {"Sales Price 1", "SalesPrice1"},
    {"Sales Price 2", "SalesPrice2"},
};

} // namespace

ItemFieldsTab::ItemFieldsTab(shell::Session& session, veltra::ui::WindowRegistry& registry,
                             const ItemAdjusting* adjusting, QWidget* parent)
    : QWidget(parent), session_(session), registry_(registry), adjusting_(adjusting) {
  // The fields take two parts of the width and the prices one.
  auto* columns = new QHBoxLayout;
  columns->addWidget(makeFields(), 2);
  columns->addWidget(makePrices(), 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns);
  layout->addWidget(makeCommands());
  layout->addStretch();

  // Read-only: kept by the save rule, the category and manufacturer choosers.
  for (const char* name : {"LesqtyDef", "Main_Catagory_Name", "menufacturer_name"})
    field(QString::fromLatin1(name))->setReadOnly(true);
  // Three chains go to chainEnter; color_ is in the first two, and the first ends on save_, which
  // is set only because makeCommands ran above.
  chainEnter({field(QStringLiteral("Arabic_Name")), field(QStringLiteral("Barcode")), units_,
              field(QStringLiteral("location")), color_, field(QStringLiteral("LesQty")),
              field(QStringLiteral("Unit_Prince")), field(QStringLiteral("Sales_Price")),
              field(QStringLiteral("wholesaleprice")), field(QStringLiteral("SalesPrice1")),
              field(QStringLiteral("SalesPrice2")), save_});
  chainEnter({field(QStringLiteral("model")), field(QStringLiteral("menufacturer_name")), color_});
  chainEnter({field(QStringLiteral("Lastsalesdate")), field(QStringLiteral("Lastpurchasedate"))});
}

// std::map::at throws std::out_of_range for a name that is in none of the caption tables, so only
// field names listed there may be passed.
BoundLineEdit* ItemFieldsTab::field(const QString& name) { return fields_.at(name); }

QPushButton* ItemFieldsTab::button(const QString& caption, const char* objectName) {
  auto* pushed = new QPushButton(caption, this);
  pushed->setObjectName(QString::fromLatin1(objectName));
  // Without auto-default, no button becomes the default one that Enter presses while the tab sits
  // in a dialog.
  pushed->setAutoDefault(false);
  return pushed;
}

QWidget* ItemFieldsTab::makeFields() {
  store::RecordSet& items = session_.sdata().items();
  // Both look-up boxes are made before placing, because place() puts these same pointers into the
  // grid for the rows without a field.
  units_ = makeUnitBox(session_, this);
  color_ = makeColorBox(session_, this);

  auto* box = new QWidget(this);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);
  const auto place = [&](std::span<const FieldCaption> captions, int column) {
    int row = 0;
    for (const FieldCaption& caption : captions) {
      QWidget* editor = nullptr;
      if (!caption.field) {
        // Only two rows have no field: left row 2 (Units) gets units_, and the other, right row 7
        // (Color), gets color_.
        editor = row == 2 && column == 0 ? static_cast<QWidget*>(units_) : color_;
      } else {
        auto* edit = new BoundLineEdit(items, QString::fromLatin1(caption.field), box);
        // Keyed by the editor's own field name, which field() and refresh use to find it later.
        fields_[edit->field()] = edit;
        editor = edit;
      }
      auto* label = new QLabel(QString::fromLatin1(caption.caption), box);
      label->setBuddy(editor);
      grid->addWidget(label, row, column);
      grid->addWidget(editor, row, column + 1);
      ++row;
    }
  };
  place(kLeftFields, 0);
  place(kRightFields, 3);
  // Column 2 is both the gap between the two halves and the column of the left-hand choosers.
  grid->setColumnMinimumWidth(2, 12);
  // The choosers beside their fields.
  const auto chooser = [&](const char* objectName, int row, int column,
                           std::function<void()> action) {
    QPushButton* pushed = button(QStringLiteral(":::"), objectName);
    pushed->setFixedWidth(pushed->fontMetrics().horizontalAdvance(QStringLiteral(":::")) + 16);
    connect(pushed, &QPushButton::clicked, this, std::move(action));
    grid->addWidget(pushed, row, column);
  };
  // Chooser positions follow the caption tables: in column 2, row 2 is Units and row 4 Category;
  // in column 5, row 4 is Manufacture Name, row 7 Color and row 2 Main Item Code.
  chooser("chooseUnit", 2, 2, [this] { open(captions::units); });
  chooser("chooseCategory", 4, 2, [this] {
    // The pick mode is set only when the window is registered; open is called either way.
    if (auto* categories = registry_.window<CategoriesWindow>(captions::categories))
      categories->setMode(CategoriesWindow::pickMode);
    open(captions::categories);
  });
  chooser("chooseManufacturer", 4, 5, [this] {
    if (auto* makers = registry_.window<ListGridWindow>(captions::manufacturers))
      makers->setMode(ListGridWindow::pickMode);
    open(captions::manufacturers);
  });
  chooser("chooseColor", 7, 5, [this] { open(captions::colors); });
  // The main item is chosen in the item search window.
  chooser("chooseMainItem", 2, 5, [this] { openItemSearch(registry_, itemSearchModes::mainItem); });
  return box;
}

QWidget* ItemFieldsTab::makePrices() {
  auto* group = new QGroupBox(QStringLiteral("Price"), this);
  auto* grid = new QGridLayout(group);
  int row = 0;
  for (const FieldCaption& caption : kPriceFields) {
    auto* edit =
        new BoundLineEdit(session_.sdata().items(), QString::fromLatin1(caption.field), group);
    fields_[edit->field()] = edit;
    auto* label = new QLabel(QString::fromLatin1(caption.caption), group);
    label->setBuddy(edit);
    // Remembered so that refresh can hide the cost caption together with its field.
    if (edit->field() == QStringLiteral("Unit_Prince"))
      costCaption_ = label;
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row++, 1);
  }
  // A stretch row below the five prices keeps them at the top of the group.
  grid->setRowStretch(row, 1);
  return group;
}

QWidget* ItemFieldsTab::makeCommands() {
  store::RecordSet& items = session_.sdata().items();
  auto* box = new QWidget(this);
  auto* layout = new QGridLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  const auto navigator = [&](const char* caption, const char* name, int column,
                             void (store::RecordSet::*step)()) {
    QPushButton* pushed = button(QString::fromLatin1(caption), name);
    // step is a pointer to a RecordSet member such as first or next; it is called on the shared
    // item record set inside run, so a database error becomes a message.
    connect(pushed, &QPushButton::clicked, this,
            [this, &items, step] { run([&items, step] { (items.*step)(); }); });
    layout->addWidget(pushed, 0, column);
  };
  navigator("|<", "first", 0, &store::RecordSet::first);
  navigator("<", "prior", 1, &store::RecordSet::prior);
  navigator(">", "next", 2, &store::RecordSet::next);
  navigator(">|", "last", 3, &store::RecordSet::last);

  save_ = button(QStringLiteral("Save"), "save");
  connect(save_, &QPushButton::clicked, this, [this] { save(); });
  QPushButton* cancel = button(QStringLiteral("Cancel "), "cancel");
  connect(cancel, &QPushButton::clicked, this, [&items] { items.cancel(); });
  QPushButton* update = button(QStringLiteral("Update Qty"), "updateQty");
  // updateAllQuantities asks its questions through confirm, and the done message appears only when
  // it returns true.
  connect(update, &QPushButton::clicked, this, [this] {
    run([this] {
      if (updateAllQuantities(session_.sdata(),
                              [this](const QString& q) { return veltra::ui::confirm(this, q); }))
        veltra::ui::showMessage(window(), messages::quantitiesUpdated);
    });
  });
  QPushButton* transfer = button(QStringLiteral("Transfer Qty "), "transferQty");
  connect(transfer, &QPushButton::clicked, this, [this] {
    run([this] {
      if (adjusting_->convertFromMainItem(
              session_, [this](const QString& q) { return veltra::ui::confirm(this, q); }))
        veltra::ui::showMessage(window(), messages::transferDone);
    });
  });
  // The transfer goes through adjusting_, so the button is enabled only when an ItemAdjusting was
  // given.
  transfer->setEnabled(adjusting_ != nullptr);
  QPushButton* add = button(QStringLiteral("Add Item"), "addItem");
  connect(add, &QPushButton::clicked, this, [this] {
    if (auto* create = registry_.window<CreateItemWindow>(captions::createItem))
      create->setCallerMark(QString());
    open(captions::createItem);
  });
  QPushButton* search = button(QStringLiteral("Search"), "search");
  connect(search, &QPushButton::clicked, this,
          [this] { openItemSearch(registry_, itemSearchModes::items); });
  QPushButton* labels = button(QStringLiteral("Barcode Labels"), "barcodeLabels");
  connect(labels, &QPushButton::clicked, this, [this] { open(captions::barcodeLabels); });
  // Windows of other parts of the system open once they are registered.
  search->setEnabled(registry_.has(captions::itemSearch));
  labels->setEnabled(registry_.has(captions::barcodeLabels));
  // The navigators take columns 0 to 3, so the commands run from column 4: Save in 4, Cancel in 5,
  // and so on up to Barcode Labels in 10.
  int column = 4;
  for (QPushButton* pushed : {save_, cancel, update, transfer, add, search, labels})
    layout->addWidget(pushed, 0, column++);
  return box;
}

void ItemFieldsTab::refresh() {
  units_->reload();
  color_->reload();
  // Stock changes only by a document: without one to post, the figures are only shown.
  field(QStringLiteral("Qty"))
      ->setReadOnly(!adjusting_ || session_.has(shell::rights::protectQtyEdit));
  field(QStringLiteral("Qty_Enventory"))->setReadOnly(!adjusting_);
  // Without the purchasePrice right, both the cost field and its caption from makePrices are
  // hidden.
  const bool showCost = session_.has(shell::rights::purchasePrice);
  field(QStringLiteral("Unit_Prince"))->setVisible(showCost);
  costCaption_->setVisible(showCost);
  // Found by the object name given in makeFields, and enabled only once the item search window is
  // registered.
  if (QPushButton* mainItem = findChild<QPushButton*>(QStringLiteral("chooseMainItem")))
    mainItem->setEnabled(registry_.has(captions::itemSearch));
}

void ItemFieldsTab::focusItemName() { field(QStringLiteral("Arabic_Name"))->setFocus(); }

void ItemFieldsTab::save() {
  // A value still in its box is assigned first, so that it is saved too.
  if (auto* typing = qobject_cast<BoundLineEdit*>(focusWidget()); typing && !typing->commit())
    return;
  // Refusal is caught before Error, and only after a refusal does the item name get the focus back
  // for correction.
  try {
    if (adjusting_)
      saveAdjustingStock();
    else
      saveItem(session_.sdata().items());
  } catch (const store::Refusal& refusal) {
    veltra::ui::showMessage(window(), refusal.message());
    focusItemName();
  } catch (const store::Error& error) {
    veltra::ui::showMessage(window(), error.message());
  }
}

void ItemFieldsTab::saveAdjustingStock() {
  store::RecordSet& items = session_.sdata().items();
  // A row that is not being edited has no typed figures to post, so it is saved as it stands.
  if (!items.isEditing()) {
    saveItem(items);
    return;
  }
  // The code and both typed figures are read here, before setValue below overwrites Qty and
  // Qty_Enventory in the row.
  const int code = items.integer(u"Sub_Catagory_id");
  const double typedQuantity = items.number(u"Qty");
  const double typedOpening = items.number(u"Qty_Enventory");
  // The row keeps its stored figures (none for a new row); what was typed is posted after.
  const store::QueryResult stored = session_.sdata().markitingAdo().query(
      QStringLiteral(R"(SELECT "Qty", "Qty_Enventory" FROM "Stock" WHERE "Lineno" = :row)"),
      {{QStringLiteral("row"), items.value(u"Lineno")}});
  // When no stored row matches, as for a new row, both stored figures count as 0.
  const double storedQuantity = stored.isEmpty() ? 0 : store::asNumber(stored.value(0, 0));
  const double storedOpening = stored.isEmpty() ? 0 : store::asNumber(stored.value(0, 1));
  items.setValue(QStringLiteral("Qty"), storedQuantity);
  items.setValue(QStringLiteral("Qty_Enventory"), storedOpening);
  // The row is saved with its stored figures, and then each figure that differs is posted.
  // Example: stored Qty 10, typed 12: the row is saved with 10 and setQuantity posts 12; a typed
  // 10 posts nothing.
  saveItem(items);
  if (store::cents(typedOpening - storedOpening) != 0)
    adjusting_->setOpeningBalance(session_, code, typedOpening);
  // Typed together, the quantity typed is the one the item ends with.
  if (store::cents(typedQuantity - storedQuantity) != 0)
    adjusting_->setQuantity(session_, code, typedQuantity);
  // Read again so that the fields show what the adjustments wrote.
  items.rereadCurrentRow();
}

// Every window opened from this tab is shown modally.
void ItemFieldsTab::open(const QString& caption) { registry_.show(caption, Mode::Modal); }

// Only store::Error is caught; any other exception passes on to the caller.
void ItemFieldsTab::run(const std::function<void()>& command) {
  try {
    command();
  } catch (const store::Error& error) {
    veltra::ui::showMessage(window(), error.message());
  }
}

} // namespace veltra::stock::ui
