/*
 * Edits inventory counts: a header area to step through or find counts, the item search group that
 * adds lines, a grid of the current count's lines, and buttons that run the count operations on
 * the shared count header and line record sets. Every command runs through guarded(), which shows
 * a store::Error as a message and then calls refreshDisplay(). refreshDisplay() allows editing and
 * the editing buttons only while the current count is open, meaning its save field is 0. While the
 * window is shown it filters the whole application's key presses, so Enter in the number or
 * line-search boxes searches and keys in the grid commit the line and move between cells.
 */
#include "inventory/ui/count_window.h"

#include "inventory/count_report.h"
#include "inventory/inventory_count.h"
#include "inventory/inventory_count_messages.h"
#include "inventory/inventory_count_record_sets.h"
#include "inventory/ui/count_item_search.h"
#include "inventory/ui/count_texts.h"
#include "store/opened_set.h"
#include "widgets/command_buttons.h"
#include "widgets/grids.h"
#include "widgets/keyboard.h"
#include "widgets/messages.h"
#include "widgets/record_set_model.h"
#include "widgets/report_preview.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace veltra::stock::ui {
namespace {

// Index of "Qty" in buildGrid's column list (code 0, name 1, units 2, category 3, qty 4);
// reordering those columns must update it.
constexpr int kQtyColumn = 4;
// Editing starts on any key, the edit key or a double click; refreshDisplay swaps these for
// NoEditTriggers when the count is saved.
constexpr QAbstractItemView::EditTriggers kLineEditTriggers = QAbstractItemView::AnyKeyPressed |
                                                              QAbstractItemView::EditKeyPressed |
                                                              QAbstractItemView::DoubleClicked;

QLineEdit* namedBox(const char* name, QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

} // namespace

CountWindow::CountWindow(shell::Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session),
      headers_(store::opened(countHeaders(session.sdata()))),
      lines_(store::opened(countLines(session.sdata()))) {
  setWindowTitle(countTexts::caption);
  setObjectName(QStringLiteral("countWindow"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(buildHeader());
  search_ = new CountItemSearch(session, this);
  connect(search_, &CountItemSearch::itemChosen, this, &CountWindow::addItemAsLine);
  auto* searches = new QHBoxLayout;
  searches->addWidget(search_, 3);
  searches->addWidget(buildLineSearch(), 1);
  layout->addLayout(searches);
  buildGrid();
  layout->addWidget(grid_, 1);
  auto* quantities = new QHBoxLayout;
  stockQuantity_ = new QLabel(this);
  stockQuantity_->setObjectName(QStringLiteral("stockQuantity"));
  stockQuantity_->hide();
  counted_ = new QLabel(this);
  counted_->setObjectName(QStringLiteral("countedQuantity"));
  quantities->addWidget(stockQuantity_);
  quantities->addStretch();
  quantities->addWidget(counted_);
  layout->addLayout(quantities);
  layout->addWidget(buildButtons());

  // Moving to another count or line, or a reload of either set, reapplies the number, the date and
  // the enabled states.
  for (store::RecordSet* set : {&headers_, &lines_}) {
    connect(set, &store::RecordSet::currentChanged, this, &CountWindow::refreshDisplay);
    connect(set, &store::RecordSet::rowsReset, this, &CountWindow::refreshDisplay);
  }
  // "QTY" follows every line saved or removed, and the count shown.
  connect(&lines_, &store::RecordSet::rowsReset, this, &CountWindow::showCountedQuantity);
  connect(&lines_, &store::RecordSet::rowRemoved, this, &CountWindow::showCountedQuantity);
  // The total is recomputed only once the line is no longer being edited, so a line that is still
  // being typed is not summed before it is saved.
  connect(&lines_, &store::RecordSet::stateChanged, this, [this] {
    if (!lines_.isEditing())
      showCountedQuantity();
  });
  resize(1100, 720);
  // One refresh here covers the state the sets were already in before these connections existed.
  refreshDisplay();
}

// The application-wide filter is installed in showEvent; removing it here also covers a window
// destroyed while it is shown.
CountWindow::~CountWindow() { qApp->removeEventFilter(this); }

QWidget* CountWindow::buildHeader() {
  auto* header = new QWidget(this);
  auto* row = new QHBoxLayout(header);
  row->setContentsMargins(0, 0, 0, 0);
  auto* form = new QFormLayout;
  number_ = namedBox("countNumberBox", header);
  number_->setMaximumWidth(120);
  date_ = new QLabel(header);
  date_->setObjectName(QStringLiteral("countDate"));
  form->addRow(countTexts::countNumber, number_);
  form->addRow(countTexts::countDate, date_);
  row->addLayout(form);
  auto* navigation = new CommandButtons(1, header);
  navigation->setObjectName(QStringLiteral("countNavigator"));
  // The navigator passes a RecordSet member function, which runs on the headers through guarded,
  // so any error is shown and the display refreshed.
  navigation->addNavigator(
      0, [this](void (store::RecordSet::*step)()) { guarded([&] { (headers_.*step)(); }); });
  navigation->add(0, countTexts::newCount, [this] { newCount(); })
      ->setObjectName(QStringLiteral("newCountButton"));
  row->addWidget(navigation);
  row->addStretch();
  return header;
}

QWidget* CountWindow::buildLineSearch() {
  auto* group = new QGroupBox(countTexts::searchInCount, this);
  group->setObjectName(QStringLiteral("lineSearchGroup"));
  auto* form = new QFormLayout(group);
  lineBarcode_ = namedBox("lineBarcodeBox", group);
  lineCode_ = namedBox("lineCodeBox", group);
  form->addRow(countTexts::barcode, lineBarcode_);
  form->addRow(countTexts::itemCode, lineCode_);
  return group;
}

void CountWindow::buildGrid() {
  grid_ = makeGrid(lines_,
                   {{QStringLiteral("Sub_Catatory_id"), QStringLiteral("Item Code"), true},
                    {QStringLiteral("Description"), QStringLiteral("Item Name"), true},
                    {QStringLiteral("units"), QStringLiteral("Units")},
                    {QStringLiteral("Main_Catagory_Name"), QStringLiteral("Category"), true},
                    {QStringLiteral("Qty"), QStringLiteral("Qty"), true},
                    {QStringLiteral("Cost_Price"), QStringLiteral("Cost Price"), true},
                    {QStringLiteral("Sales_Price"), QStringLiteral("Sales Price"), true},
                    {QStringLiteral("wholesalepeice"), QStringLiteral("Wholesale"), true},
                    {QStringLiteral("location"), QStringLiteral("Location"), true}},
                   this, QStringLiteral("lineGrid"));
  // Column 1, the item name, stretches; turning off last-section stretch keeps "Location" at its
  // own width.
  grid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  grid_->horizontalHeader()->setStretchLastSection(false);
  // A click on a line shows how much of that item the stock holds, next to the counted total.
  connect(grid_, &QTableView::clicked, this, &CountWindow::showStockQuantity);
}

QWidget* CountWindow::buildButtons() {
  buttons_ = new CommandButtons(2, this);
  // Turns a member function into the no-argument callable that CommandButtons::add takes.
  const auto command = [this](void (CountWindow::*run)()) {
    return [this, run] { (this->*run)(); };
  };
  buttons_->add(0, countTexts::deleteOne, command(&CountWindow::deleteOneLine));
  buttons_->add(0, countTexts::deleteAll, command(&CountWindow::deleteAllLines));
  buttons_->add(0, countTexts::createNewItem, command(&CountWindow::createNewItem));
  buttons_->add(0, countTexts::createItems, command(&CountWindow::createItems));
  // The spreadsheet import window arrives with a later part of the system.
  buttons_->add(0, countTexts::import);
  buttons_->addStretch(0);
  buttons_->add(0, countTexts::saveToStock, command(&CountWindow::saveToStock));
  buttons_->add(1, countTexts::print, command(&CountWindow::print));
  // The all-counts window is opened by whatever listens to allCountsWanted, not here.
  buttons_->add(1, countTexts::allCountsCaption, [this] { Q_EMIT allCountsWanted(); });
  buttons_->addStretch(1);
  buttons_->add(1, countTexts::exit, [this] { close(); });
  return buttons_;
}

QPushButton* CountWindow::button(const QString& caption) const { return buttons_->button(caption); }

// refreshDisplay runs whether or not the command threw, so the enabled buttons and editing always
// match the count that is now current.
template <typename F> void CountWindow::guarded(F&& command) {
  try {
    command();
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
  }
  refreshDisplay();
}

// Gives the count operations a yes/no question callback that opens its dialogs over this window.
std::function<bool(const QString&)> CountWindow::confirmer() {
  return [this](const QString& question) { return veltra::ui::confirm(this, question); };
}

// With no header there is no count to edit, so this is false as well as for a saved one.
bool CountWindow::openCount() const {
  return !headers_.isEmpty() && headers_.integer(u"save") == 0;
}

void CountWindow::newCount() {
  guarded([this] { startCount(session_.sdata()); });
  search_->nameBox()->setFocus();
}

void CountWindow::deleteOneLine() {
  guarded([this] { deleteCountLine(session_.sdata(), confirmer()); });
}

void CountWindow::deleteAllLines() {
  guarded([this] { deleteAllCountLines(session_.sdata(), confirmer()); });
}

void CountWindow::createNewItem() {
  // Only an open count may take a new item; the window that creates it is opened by a listener of
  // newItemWanted.
  if (openCount())
    Q_EMIT newItemWanted();
}

void CountWindow::createItems() {
  guarded([this] {
    if (createCountItems(session_.sdata(), confirmer()))
      veltra::ui::showMessage(this, messages::countItemsAdded);
  });
}

void CountWindow::saveToStock() {
  // A quantity still in the cell editor is written to its line before closeCount reads the lines.
  commitCellEditor(grid_);
  guarded([this] {
    if (closeCount(session_.sdata(), confirmer()))
      veltra::ui::showMessage(this, messages::stockUpdated);
  });
}

void CountWindow::print() {
  commitCellEditor(grid_);
  guarded([this] {
    // The line being edited is saved first so the report includes it; with no count there is
    // nothing to print.
    saveLine();
    if (headers_.isEmpty())
      return;
    const reports::Printable report =
        countReport(session_.sdata(), headers_.integer(u"Enverntoryid"));
    reports::ui::showPreview(report.layout, report.data, this);
  });
}

// After a line is added, the drop list closes and the cursor lands on the current line's "Qty"
// cell, ready for the counted quantity.
void CountWindow::addItemAsLine() {
  bool added = false;
  guarded([&] { added = addItemAsCountLine(session_.sdata()); });
  if (!added)
    return;
  search_->dropList()->hide();
  grid_->setFocus();
  const int row = modelOf(grid_)->currentRow();
  // A row of -1 means the model has no current line, so the cursor is left where it is.
  if (row >= 0)
    grid_->setCurrentIndex(modelOf(grid_)->index(row, kQtyColumn));
}

void CountWindow::saveLine() {
  if (lines_.isEditing())
    guarded([this] { lines_.save(); });
}

// An error or an empty result leaves the label hidden. The value is formatted in the C locale with
// up to 15 significant digits, so 12.5 shows as "Current Qty in Stock 12.5".
void CountWindow::showStockQuantity() {
  std::optional<double> quantity;
  try {
    quantity = stockQuantityOfLine(session_.sdata());
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
  }
  stockQuantity_->setVisible(quantity.has_value());
  if (quantity)
    stockQuantity_->setText(countTexts::stockQuantity + QStringLiteral(" ") +
                            QLocale::c().toString(*quantity, 'g', 15));
}

// Ctrl+Delete is swallowed so it reaches neither the grid nor its editor. Escape saves the line
// and returns to the name box. Enter saves, refreshes the stock figure and moves one column right,
// or left with Shift. For example, Enter in "Qty" (4) moves to "Cost Price" (5); Enter in
// "Location" (8) gives 9, past the last column, and focus goes back to the name box.
bool CountWindow::lineGridKey(int key, Qt::KeyboardModifiers modifiers) {
  if (key == Qt::Key_Delete && (modifiers & Qt::ControlModifier))
    return true;
  if (key == Qt::Key_Escape) {
    commitCellEditor(grid_);
    saveLine();
    search_->nameBox()->setFocus();
    return true;
  }
  if (!isEnter(key))
    return false;
  // Taken before the commit and save, so the move starts from the cell the user was in.
  const QModelIndex at = grid_->currentIndex();
  commitCellEditor(grid_);
  saveLine();
  showStockQuantity();
  if (!at.isValid())
    return true;
  const int column = at.column() + ((modifiers & Qt::ShiftModifier) ? -1 : 1);
  // Shift+Enter in column 0 gives -1, which matches neither branch, so the cursor stays.
  if (column >= grid_->model()->columnCount())
    search_->nameBox()->setFocus();
  else if (column >= 0)
    grid_->setCurrentIndex(grid_->model()->index(at.row(), column));
  return true;
}

void CountWindow::findCount() {
  bool found = false;
  guarded([&] { found = goToCount(session_.sdata(), number_->text()); });
  if (!found)
    veltra::ui::showMessage(this, messages::wrongCountNumber);
}

void CountWindow::findLine(bool byBarcode) {
  QLineEdit* box = byBarcode ? lineBarcode_ : lineCode_;
  bool found = false;
  guarded([&] {
    found = byBarcode ? findCountLineByBarcode(session_.sdata(), box->text())
                      : findCountLineByCode(session_.sdata(), box->text());
  });
  veltra::ui::showMessage(this, found ? messages::countLineFound : messages::countLineNotFound);
}

// Anything windowKeyPress does not return as a key event goes to the base filter unchanged.
bool CountWindow::eventFilter(QObject* watched, QEvent* event) {
  const QKeyEvent* key = windowKeyPress(this, watched, event);
  if (!key)
    return QWidget::eventFilter(watched, event);
  auto* widget = static_cast<QWidget*>(watched);
  if (isEnter(key->key()) && widget == number_) {
    findCount();
    return true;
  }
  if (isEnter(key->key()) && (widget == lineBarcode_ || widget == lineCode_)) {
    findLine(widget == lineBarcode_);
    return true;
  }
  // isAncestorOf also catches keys typed in an open cell editor, which sits inside the grid.
  if (widget == grid_ || grid_->isAncestorOf(widget))
    return lineGridKey(key->key(), key->modifiers());
  return QWidget::eventFilter(watched, event);
}

void CountWindow::showEvent(QShowEvent* event) {
  // Installed on the application rather than on single widgets, so keys in cell editors created
  // later are seen too; removed again in hideEvent and the destructor.
  qApp->installEventFilter(this);
  QWidget::showEvent(event);
  refreshDisplay();
  showCountedQuantity();
  search_->nameBox()->setFocus();
}

void CountWindow::hideEvent(QHideEvent* event) {
  qApp->removeEventFilter(this);
  // The item list is shared: the filter this window set goes with it.
  search_->reset();
  QWidget::hideEvent(event);
}

void CountWindow::refreshDisplay() {
  const bool open = openCount();
  // The number box is left alone while it has focus, so a number being typed for findCount
  // survives a refresh.
  if (!number_->hasFocus())
    number_->setText(headers_.isEmpty() ? QString() : headers_.text(u"Enverntoryid"));
  date_->setText(headers_.isEmpty()
                     ? QString()
                     : headers_.value(u"Date").toDate().toString(QStringLiteral("dd/MM/yyyy")));
  grid_->setEditTriggers(open ? kLineEditTriggers : QAbstractItemView::NoEditTriggers);
  search_->setEnabled(open);
  for (const QString& caption : {countTexts::saveToStock, countTexts::deleteOne,
                                 countTexts::deleteAll, countTexts::createNewItem})
    buttons_->button(caption)->setEnabled(open);
  // Print needs only a current count, saved or not; the editing buttons and the search group need
  // an open one.
  buttons_->button(countTexts::print)->setEnabled(!headers_.isEmpty());
}

// The total is formatted like the stock figure, in the C locale with up to 15 significant digits;
// on an error the label keeps its previous text.
void CountWindow::showCountedQuantity() {
  try {
    counted_->setText(countTexts::countedQuantity + QStringLiteral(" ") +
                      QLocale::c().toString(stock::countedQuantity(session_.sdata()), 'g', 15));
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
  }
}

} // namespace veltra::stock::ui
