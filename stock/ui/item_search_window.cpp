/*
 * Runs an item picker over its own record set (`list_`, from makeItemSearchList) shown in a grid,
 * with an item panel beside it and a filter row above it. Each filter box hands only its own
 * criterion to `filterBy`. Any change of the list's current row, or a reset of its rows, refreshes
 * the panel through showCurrentItem, which reads the picture for the current `Lineno` from the
 * database. "Select" makes that `Lineno` current in the shared item list, runs the picker's action
 * for the current mode and closes. `selecting_` must be set before `close()`, because closeEvent
 * drops the mode otherwise. Every database call runs inside `guarded`, so a store::Error becomes a
 * message box.
 */
#include "stock/ui/item_search_window.h"

#include "reports/report_filler.h"
#include "reports/spreadsheet_templates.h"
#include "session/rights.h"
#include "stock/item_filters.h"
#include "stock/item_list_reports.h"
#include "stock/item_search_list.h"
#include "stock/item_search_messages.h"
#include "stock/ui/item_name_list.h"
#include "widgets/field_box.h"
#include "widgets/file_choosers.h"
#include "widgets/grids.h"
#include "widgets/messages.h"
#include "widgets/report_printing.h"
#include "widgets/spreadsheet_opening.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

namespace veltra::stock::ui {

namespace {

const QString kSelect = QStringLiteral("Select");
const QString kUpload = QStringLiteral("Upload JPG");
const QString kRemovePicture = QStringLiteral("Remove Picture");
const QString kPrint = QStringLiteral("Print");
const QString kExport = QStringLiteral("Export");
const QString kHistory = QStringLiteral("Purchase/Sales History");
const QString kStoresQuantity = QStringLiteral("Stores Qty");
const QString kExit = QStringLiteral("Exit");

// A null value gives an empty label rather than "0.00". Any other value is shown with two
// decimals, so 12.5 becomes "12.50".
QString amount(const QVariant& value) {
  return value.isNull() ? QString() : QString::number(store::asNumber(value), 'f', 2);
}

} // namespace

ItemSearchWindow::ItemSearchWindow(shell::Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session), list_(makeItemSearchList(session.sdata())) {
  setWindowTitle(QStringLiteral("Item Search "));
  // `list_` is built in the initializer list before this call, because the grid binds to `*list_`.
  // Each pair maps a record field to its column caption.
  grid_ = makeGrid(*list_,
                   {{QStringLiteral("Sub_Catagory_id"), QStringLiteral("Code")},
                    {QStringLiteral("Arabic_Name"), QStringLiteral("Item Name")},
                    {QStringLiteral("itemtype"), QStringLiteral("Category")},
                    {QStringLiteral("unitsname"), QStringLiteral("Units")},
                    {QStringLiteral("Qty"), QStringLiteral("Qty")},
                    {QStringLiteral("Unit_Prince"), QStringLiteral("P-Price")},
                    {QStringLiteral("wholesaleprice"), QStringLiteral("WS  Price")},
                    {QStringLiteral("Sales_Price"), QStringLiteral("S-Price")},
                    {QStringLiteral("SalesPrice1"), QStringLiteral("Sales Price 1")},
                    {QStringLiteral("SalesPrice2"), QStringLiteral("Sales Price 2")},
                    {QStringLiteral("Barcode"), QStringLiteral("Barcode")}},
                   this, QStringLiteral("itemGrid"));
  // Column 1 is "Item Name", the widest text.
  grid_->setColumnWidth(1, 260);
  // Lets eventFilter turn Enter in the grid into select() and send Up on the first row back to the
  // name box.
  grid_->installEventFilter(this);
  connect(grid_, &QTableView::doubleClicked, this, &ItemSearchWindow::select);
  // Every other item window follows the row clicked here.
  connect(grid_, &QTableView::clicked, this, [this] {
    guarded([this] {
      // Skipped when the shared list is closed or the search list is empty, so no value is read
      // from an empty list.
      if (store::RecordSet& items = session_.sdata().items(); items.isOpen() && !list_->isEmpty())
        items.locate(QStringLiteral("Lineno"), list_->value(u"Lineno"));
    });
  });
  // A filter that resets the rows also refreshes the panel, which clears it when no row is left.
  connect(list_.get(), &store::RecordSet::currentChanged, this, &ItemSearchWindow::showCurrentItem);
  connect(list_.get(), &store::RecordSet::rowsReset, this, &ItemSearchWindow::showCurrentItem);

  auto* middle = new QHBoxLayout;
  middle->addWidget(grid_, 1);
  middle->addWidget(makeItemPanel());
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(makeFilters());
  layout->addLayout(middle, 1);
  layout->addWidget(makeCommands());
  resize(1100, 640);
  // Escape closes through closeEvent, so the picker's mode is dropped just as with "Exit".
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
}

ItemSearchWindow::~ItemSearchWindow() = default;

QWidget* ItemSearchWindow::makeFilters() {
  auto* box = new QWidget(this);
  auto* layout = new QGridLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  const auto edit = [box](const char* name) {
    auto* line = new QLineEdit(box);
    line->setObjectName(QString::fromLatin1(name));
    return line;
  };
  // Each small ":::" button is sized to its text plus 16 pixels.
  const auto chooser = [box](const char* name) {
    auto* pushed = new QPushButton(QStringLiteral(":::"), box);
    pushed->setObjectName(QString::fromLatin1(name));
    pushed->setAutoDefault(false);
    pushed->setFixedWidth(pushed->fontMetrics().horizontalAdvance(QStringLiteral(":::")) + 16);
    return pushed;
  };
  code_ = edit("codeBox");
  // At most nine digits, so the `toInt()` in locateCode always fits an int: 999,999,999 is below
  // 2,147,483,647.
  code_->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), code_));
  barcode_ = edit("barcodeBox");
  name_ = edit("nameBox");
  // Lets eventFilter move focus to the grid on Down.
  name_->installEventFilter(this);
  quantity_ = edit("quantityBox");
  quantity_->setValidator(new veltra::ui::NumberValidator(true, quantity_));
  categoryTick_ = new QCheckBox(QStringLiteral("Category"), box);
  categoryTick_->setObjectName(QStringLiteral("categoryTick"));
  categories_ = new QComboBox(box);
  categories_->setObjectName(QStringLiteral("categoryChoice"));
  names_ = new QComboBox(box);
  names_->setObjectName(QStringLiteral("nameChoice"));
  // The name list gets a function that returns the connection, not the connection itself.
  nameList_ = new ItemNameList(
      [this]() -> store::Connection& { return session_.sdata().markitingAdo(); }, names_);
  names_->setModel(nameList_);
  QPushButton* codeChooser = chooser("codeChooser");
  QPushButton* quantityChooser = chooser("quantityChooser");

  layout->addWidget(new QLabel(QStringLiteral("Item Code"), box), 0, 0);
  layout->addWidget(code_, 0, 1);
  layout->addWidget(codeChooser, 0, 2);
  layout->addWidget(new QLabel(QStringLiteral("Barcode"), box), 0, 3);
  layout->addWidget(barcode_, 0, 4);
  layout->addWidget(new QLabel(QStringLiteral("Item name (word)"), box), 0, 5);
  layout->addWidget(name_, 0, 6);
  layout->addWidget(new QLabel(QStringLiteral("Qty"), box), 0, 7);
  layout->addWidget(quantity_, 0, 8);
  layout->addWidget(quantityChooser, 0, 9);
  layout->addWidget(categoryTick_, 1, 0);
  layout->addWidget(categories_, 1, 1, 1, 4);
  layout->addWidget(new QLabel(QStringLiteral("Item Name"), box), 1, 5);
  layout->addWidget(names_, 1, 6, 1, 4);
  layout->setColumnStretch(6, 3);
  layout->setColumnStretch(4, 1);

  // Typing in the code box filters the list, while Return or the chooser button only locates the
  // typed code.
  connect(code_, &QLineEdit::textEdited, this,
          [this](const QString& text) { guarded([&] { filterBy(itemCodeFilter(text)); }); });
  connect(code_, &QLineEdit::returnPressed, this, &ItemSearchWindow::locateCode);
  connect(codeChooser, &QPushButton::clicked, this, &ItemSearchWindow::locateCode);
  connect(barcode_, &QLineEdit::textEdited, this,
          [this](const QString& text) { guarded([&] { filterBy(searchBarcodeFilter(text)); }); });
  connect(name_, &QLineEdit::textEdited, this, &ItemSearchWindow::nameTyped);
  // The quantity filter runs both while typing and from its chooser button.
  const auto byQuantity = [this] {
    guarded([this] { filterBy(searchQuantityFilter(quantity_->text())); });
  };
  connect(quantity_, &QLineEdit::textEdited, this, byQuantity);
  connect(quantityChooser, &QPushButton::clicked, this, byQuantity);
  // The item data is the category id that fillChoices stored from column 0 of the category query.
  connect(categories_, &QComboBox::activated, this, [this](int index) {
    guarded([&] { filterBy(searchCategoryFilter(categories_->itemData(index).toInt())); });
  });
  connect(names_, &QComboBox::activated, this, &ItemSearchWindow::chooseName);
  return box;
}

QWidget* ItemSearchWindow::makeItemPanel() {
  auto* panel = new QWidget(this);
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  picture_ = new QLabel(panel);
  picture_->setObjectName(QStringLiteral("picture"));
  // The picture is scaled to this fixed size in showCurrentItem.
  picture_->setFixedSize(220, 220);
  picture_->setFrameShape(QFrame::Box);
  picture_->setAlignment(Qt::AlignCenter);
  layout->addWidget(picture_);
  for (const QString& caption : {kUpload, kRemovePicture}) {
    auto* pushed = new QPushButton(caption, panel);
    pushed->setAutoDefault(false);
    // Buttons are kept by caption, so button() and the connections below can find them.
    buttons_[caption] = pushed;
    layout->addWidget(pushed);
  }
  connect(buttons_[kUpload], &QPushButton::clicked, this, [this] {
    const QString path = veltra::ui::chooseFileToOpen(this, kUpload, QStringLiteral("*.JPG"));
    // An empty path means no file was chosen, and then nothing is uploaded.
    if (!path.isEmpty())
      uploadPicture(path);
  });
  connect(buttons_[kRemovePicture], &QPushButton::clicked, this, [this] {
    // The question is asked only when there is a current item.
    if (!list_->isEmpty() && veltra::ui::confirm(this, searchMessages::confirmRemovePicture))
      removePicture();
  });

  auto* details = new QGroupBox(QStringLiteral("Item Detail"), panel);
  auto* form = new QGridLayout(details);
  // Captures `form` and `details` by reference; it is used only while this function runs.
  const auto detail = [&](const char* caption, const char* name, int row) {
    auto* value = new QLabel(details);
    value->setObjectName(QString::fromLatin1(name));
    form->addWidget(new QLabel(QString::fromLatin1(caption), details), row, 0);
    form->addWidget(value, row, 1);
    return value;
  };
  itemQuantity_ = detail("Quantity", "detailQuantity", 0);
  wholesalePrice_ = detail("Wholesale Price", "detailWholesalePrice", 1);
  salePrice_ = detail("Sale Price", "detailSalePrice", 2);
  layout->addWidget(details);
  layout->addStretch();
  return panel;
}

QWidget* ItemSearchWindow::makeCommands() {
  auto* box = new QWidget(this);
  auto* layout = new QHBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  for (const QString& caption : {kSelect, kPrint, kExport, kHistory, kStoresQuantity, kExit}) {
    auto* pushed = new QPushButton(caption, box);
    pushed->setAutoDefault(false);
    buttons_[caption] = pushed;
    layout->addWidget(pushed);
    // The stretch after "Stores Qty" pushes "Exit" to the far end.
    if (caption == kStoresQuantity)
      layout->addStretch();
  }
  connect(buttons_[kPrint], &QPushButton::clicked, this, &ItemSearchWindow::printStockList);
  connect(buttons_[kSelect], &QPushButton::clicked, this, &ItemSearchWindow::select);
  connect(buttons_[kExport], &QPushButton::clicked, this, &ItemSearchWindow::exportList);
  connect(buttons_[kHistory], &QPushButton::clicked, this, [this] {
    // Sends the search list's own current item, not the shared item list's.
    if (!list_->isEmpty())
      Q_EMIT historyWanted(list_->integer(u"Sub_Catagory_id"), list_->text(u"Arabic_Name"));
  });
  connect(buttons_[kStoresQuantity], &QPushButton::clicked, this, [this] {
    if (!list_->isEmpty())
      Q_EMIT storesQuantityWanted(list_->integer(u"Sub_Catagory_id"));
  });
  connect(buttons_[kExit], &QPushButton::clicked, this, &QWidget::close);
  return box;
}

QPushButton* ItemSearchWindow::button(const QString& caption) const {
  const auto found = buttons_.find(caption);
  // Returns nullptr for an unknown caption instead of inserting an entry the way
  // `buttons_[caption]` would.
  return found == buttons_.end() ? nullptr : found->second;
}

template <typename F> void ItemSearchWindow::guarded(F&& command) {
  // Only store::Error is caught; any other exception leaves the command.
  try {
    command();
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
  }
}

void ItemSearchWindow::filterBy(const QString& filter) { list_->setFilter(filter); }

void ItemSearchWindow::nameTyped() {
  guarded([this] {
    // The category box's current id is always passed, together with the tick's state.
    filterBy(searchNameFilter(name_->text(), categoryTick_->isChecked(),
                              categories_->currentData().toInt()));
    // An emptied box also clears the item list's filter, which the printed stock list reads.
    if (name_->text().isEmpty())
      session_.sdata().items().setFilter({});
  });
}

void ItemSearchWindow::locateCode() {
  guarded([this] {
    // Surrounding spaces are dropped, and an empty code does nothing. Locating moves the current
    // row without filtering.
    const QString code = code_->text().trimmed();
    if (!code.isEmpty())
      list_->locate(QStringLiteral("Sub_Catagory_id"), code.toInt());
  });
}

void ItemSearchWindow::chooseName(int index) {
  guarded([this, index] {
    // The filter is cleared first, so the chosen name can be located even when the current filter
    // hides it.
    list_->setFilter({});
    list_->locate(QStringLiteral("Arabic_Name"), names_->itemText(index));
  });
}

void ItemSearchWindow::fillChoices() {
  categories_->clear();
  const store::QueryResult categories = searchCategories(session_.sdata().markitingAdo());
  for (qsizetype row = 0; row < categories.rowCount(); ++row)
    categories_->addItem(categories.value(row, 1).toString(), categories.value(row, 0));
  nameList_->reload();
  // With no current entry, no name looks chosen until the user picks one.
  names_->setCurrentIndex(-1);
}

void ItemSearchWindow::showCurrentItem() {
  if (list_->isEmpty()) {
    picture_->clear();
    for (QLabel* value : {itemQuantity_, wholesalePrice_, salePrice_})
      value->clear();
    return;
  }
  itemQuantity_->setText(amount(list_->value(u"Qty")));
  wholesalePrice_->setText(amount(list_->value(u"wholesaleprice")));
  salePrice_->setText(amount(list_->value(u"Sales_Price")));
  // Only the current item's picture is read: the list itself holds none.
  guarded([this] {
    QPixmap pixmap;
    pixmap.loadFromData(itemPicture(session_.sdata().markitingAdo(), list_->value(u"Lineno")));
    // A missing picture, or data QPixmap cannot read, gives a null pixmap, and the view is then
    // cleared.
    if (pixmap.isNull())
      picture_->clear();
    else
      picture_->setPixmap(
          pixmap.scaled(picture_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  });
}

void ItemSearchWindow::uploadPicture(const QString& path) {
  // Capturing by reference is enough, because guarded runs the command at once.
  guarded([&] {
    if (list_->isEmpty())
      return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
      throw store::Refusal(file.errorString());
    // The whole file goes to the database. showCurrentItem then reads it back from there to
    // display it.
    storeItemPicture(session_.sdata().markitingAdo(), list_->value(u"Lineno"), file.readAll());
    showCurrentItem();
  });
}

void ItemSearchWindow::removePicture() {
  guarded([this] {
    if (list_->isEmpty())
      return;
    removeItemPicture(session_.sdata().markitingAdo(), list_->value(u"Lineno"));
    showCurrentItem();
  });
}

void ItemSearchWindow::exportList() {
  guarded([this] {
    reports::ui::exportToSpreadsheet(reports::SpreadsheetTemplate::Stock,
                                     searchListRows(session_.sdata().markitingAdo(), *list_));
  });
}

void ItemSearchWindow::printStockList() {
  guarded([this] {
    const reports::Printable report = stockListReport(session_.sdata(), everyItem());
    reports::ui::printOnDefaultPrinter(reports::fillReport(report.layout, report.data));
    session_.sdata().items().setFilter({});
  });
}

void ItemSearchWindow::applyRights() {
  // Runs on every show, so the column and "Print" follow the session's current rights.
  const bool costs = session_.has(shell::rights::purchasePrice);
  showColumns(grid_, {QStringLiteral("Unit_Prince")}, costs);
  buttons_[kPrint]->setEnabled(costs); // the stock list shows costs
}

void ItemSearchWindow::select() {
  guarded([this] {
    if (list_->isEmpty())
      return;
    store::RecordSet& items = session_.sdata().items();
    // The shared list's `Lineno` from before the choice is kept for the main-item hand-off. It is
    // null when that list is closed or empty.
    remembered_ = items.isOpen() && !items.isEmpty() ? items.value(u"Lineno") : QVariant();
    // When the chosen item cannot be made current, the window stays open and no action runs.
    if (!makeChosenItemCurrent(session_.sdata(), list_->value(u"Lineno")))
      return;
    // Set before close() so that closeEvent keeps the picker's mode for the action.
    selecting_ = true;
    picker_.choose();
    close();
  });
  // Also after a hand-off that failed, which leaves the window open.
  selecting_ = false;
}

void ItemSearchWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  guarded([this] {
    // The boxes are cleared before the filter is reset, so none of them shows a criterion the list
    // no longer applies.
    for (QLineEdit* box : {code_, barcode_, name_, quantity_})
      box->clear();
    // The first show opens the list; later shows drop the filter and read the list again.
    if (list_->isOpen()) {
      list_->setFilter({});
      list_->reopen();
    } else {
      list_->open();
    }
    fillChoices();
    applyRights();
    if (!searchText_.isEmpty()) {
      // std::exchange empties `searchText_`, so the text applies to this show only.
      name_->setText(std::exchange(searchText_, QString()));
      nameTyped();
    }
    // The first row becomes current after any name filter has been applied.
    list_->first();
  });
  name_->setFocus();
}

void ItemSearchWindow::closeEvent(QCloseEvent* event) {
  // Closed without a choice: no screen waits for an item any more.
  if (!selecting_)
    picker_.setMode({});
  // The next show starts from an unfiltered list in any case.
  guarded([this] { list_->setFilter({}); });
  QWidget::closeEvent(event);
}

bool ItemSearchWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress)
    return QWidget::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  // Down in the name box moves into the grid.
  if (watched == name_ && key == Qt::Key_Down) {
    grid_->setFocus();
    return true;
  }
  if (watched == grid_) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      select();
      return true;
    }
    // Row -1, meaning no current row, also counts as the top. Up there returns to the name box.
    if (key == Qt::Key_Up && grid_->currentIndex().row() <= 0) {
      name_->setFocus();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

} // namespace veltra::stock::ui
