/*
 * Builds the purchase return window over the session's return header and line record sets, which
 * the closing panel also binds to. Every command runs a purchase return operation through
 * guarded(), which turns a database error into a message. refreshDisplay() then sets buttons and
 * grid editing from whether the return is saved. Lines arrive from an item picked in the drop
 * list, a line chosen in the invoice sources, or edits in the line grid. While shown, the window
 * filters every key in the application, so its own key rules run before the focused control.
 * "Save" opens the closing panel, and that panel's post signal closes the return.
 */
#include "purchasing/ui/purchase_return_window.h"

#include "purchasing/purchase_entry.h"
#include "purchasing/purchase_return_entry.h"
#include "purchasing/purchase_return_posting.h"
#include "purchasing/purchase_return_print.h"
#include "purchasing/purchase_return_record_sets.h"
#include "purchasing/purchase_return_rules.h"
#include "purchasing/ui/purchase_return_closing_panel.h"
#include "purchasing/ui/purchase_return_sources.h"
#include "purchasing/ui/purchase_return_texts.h"
#include "store/opened_set.h"
#include "widgets/bound_field.h"
#include "widgets/command_buttons.h"
#include "widgets/grids.h"
#include "widgets/keyboard.h"
#include "widgets/messages.h"
#include "widgets/report_preview.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace veltra::stock::ui {
namespace {

// These are positions in buildGrid's column list (0 Code, 1 Item Name, 2 Qty, 3 Price, 4 total, 5
// Remarks). They must change with that list.
constexpr int kQtyColumn = 2;
constexpr int kTotalColumn = 4;
// These triggers apply only while a return is open; refreshDisplay switches to NoEditTriggers
// otherwise.
constexpr QAbstractItemView::EditTriggers kLineEditTriggers = QAbstractItemView::AnyKeyPressed |
                                                              QAbstractItemView::EditKeyPressed |
                                                              QAbstractItemView::DoubleClicked;

} // namespace

PurchaseReturnWindow::PurchaseReturnWindow(shell::Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session),
      headers_(store::opened(purchaseReturnHeaders(session.sdata()))),
      lines_(store::opened(purchaseReturnLines(session.sdata()))) {
  setWindowTitle(returnTexts::caption);
  setObjectName(QStringLiteral("purchaseReturnWindow"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(buildHeader());
  auto* middle = new QHBoxLayout;
  // A line chosen in the sources is copied into this return by addInvoiceLine.
  sources_ = new PurchaseReturnSources(session, this);
  connect(sources_, &PurchaseReturnSources::lineChosen, this,
          &PurchaseReturnWindow::addInvoiceLine);
  middle->addWidget(sources_, 2);
  auto* entry = new QVBoxLayout;
  // buildItemBox and buildGrid create itemBox_, dropList_ and grid_, so they must run before these
  // widgets are added to the layout.
  buildItemBox();
  entry->addWidget(itemBox_);
  entry->addWidget(dropList_);
  buildGrid();
  entry->addWidget(grid_, 1);
  auto* total = new QFormLayout;
  addBoundRow(total, headers_, returnTexts::totalAmount, "Total_Amount", true);
  entry->addLayout(total);
  middle->addLayout(entry, 3);
  layout->addLayout(middle, 1);
  layout->addWidget(buildButtons());

  // The panel is created after the buttons and grid, because the refresh and hide handlers wired
  // below use them.
  closing_ = makePurchaseReturnClosingPanel(session, this);
  connect(closing_, &veltra::ui::SettlementPanel::postRequested, this,
          &PurchaseReturnWindow::closeReturn);
  connect(closing_, &veltra::ui::SettlementPanel::cancelled, this,
          [this] { itemBox_->setFocus(); });
  // Any move or re-read of either set re-derives which commands are enabled.
  for (store::RecordSet* set : {&headers_, &lines_}) {
    connect(set, &store::RecordSet::currentChanged, this, &PurchaseReturnWindow::refreshDisplay);
    connect(set, &store::RecordSet::rowsReset, this, &PurchaseReturnWindow::refreshDisplay);
  }
  // The closing panel belongs to the return it was opened for: moving away closes it. Queued,
  // so that an operation re-reading the headers and staying on the return does not.
  for (auto signal : {&store::RecordSet::currentChanged, &store::RecordSet::rowsReset})
    connect(
        &headers_, signal, this,
        [this] {
          // Example: the panel opened for return 17 stays if the headers are re-read and land on
          // 17 again. It is hidden once the current row is 18 or the set is empty.
          if (closing_->isVisible() && (headers_.isEmpty() || !closing_->isOpenFor(headers_.integer(
                                                                  u"Purchase_Main_Return_Id"))))
            closing_->hide();
        },
        Qt::QueuedConnection);
  resize(1200, 720);
  // This runs last because refreshDisplay touches the grid, buttons and supplier button built
  // above.
  refreshDisplay();
}

// The filter is installed on the application object, so it is also removed here in case the window
// goes away while it is still installed.
PurchaseReturnWindow::~PurchaseReturnWindow() { qApp->removeEventFilter(this); }

QWidget* PurchaseReturnWindow::buildHeader() {
  auto* header = new QWidget(this);
  header->setObjectName(QStringLiteral("returnHeader"));
  auto* row = new QHBoxLayout(header);
  row->setContentsMargins(0, 0, 0, 0);
  // The label is the box's buddy, so a mnemonic in its caption moves focus to the box.
  const auto field = [&](const QString& caption, const char* column, bool readOnly) {
    auto* box = new BoundLineEdit(headers_, QString::fromLatin1(column), header);
    box->setReadOnly(readOnly);
    auto* label = new QLabel(caption, header);
    label->setBuddy(box);
    row->addWidget(label);
    row->addWidget(box);
    return box;
  };
  // The id and date are only shown; the return operations set them.
  field(QStringLiteral("RetrunId"), "Purchase_Main_Return_Id", true);
  field(QStringLiteral("Date"), "Date", true);
  // The caption is the way to the supplier picker, as the label is clicked.
  supplier_ = new QPushButton(returnTexts::supplierName, header);
  supplier_->setObjectName(QStringLiteral("supplierNameButton"));
  supplier_->setFlat(true);
  row->addWidget(supplier_);
  auto* name = new BoundLineEdit(headers_, QStringLiteral("Suplier_Name"), header);
  name->setReadOnly(true);
  row->addWidget(name, 1);
  cash_ = new QPushButton(returnTexts::cashSupplier, header);
  cash_->setObjectName(QStringLiteral("cashSupplierButton"));
  row->addWidget(cash_);
  // The supplier window is only asked for while an unsaved return exists; its pick comes back
  // through supplierChosen.
  connect(supplier_, &QPushButton::clicked, this, [this] {
    if (!purchaseReturnIsSaved(session_) && !headers_.isEmpty())
      Q_EMIT supplierWanted();
  });
  connect(cash_, &QPushButton::clicked, this, &PurchaseReturnWindow::returnToCashSupplier);
  return header;
}

void PurchaseReturnWindow::buildItemBox() {
  itemBox_ = new QLineEdit(this);
  itemBox_->setObjectName(QStringLiteral("itemBox"));
  itemBox_->setPlaceholderText(QStringLiteral("Item Name"));
  itemBox_->setStyleSheet(QStringLiteral("QLineEdit:focus { background: lime; }"));
  // The drop list shows the session's shared item set, which itemTyped filters.
  dropList_ = makeGrid(store::opened(session_.sdata().items()),
                       {{QStringLiteral("Arabic_Name"), QStringLiteral("Item Name")},
                        {QStringLiteral("Main_Catagory_Name"), QStringLiteral("Catagory")},
                        {QStringLiteral("color"), QStringLiteral("Color")}},
                       this, QStringLiteral("dropList"));
  dropList_->setSelectionBehavior(QAbstractItemView::SelectRows);
  dropList_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  dropList_->hide();
  connect(itemBox_, &QLineEdit::textChanged, this, &PurchaseReturnWindow::itemTyped);
  connect(dropList_, &QTableView::doubleClicked, this, &PurchaseReturnWindow::addChosenItem);
}

void PurchaseReturnWindow::buildGrid() {
  grid_ = makeGrid(lines_,
                   {{QStringLiteral("Sub_Catagory_id"), QStringLiteral("Code")},
                    {QStringLiteral("Sub_Catagory_Name"), QStringLiteral("Item Name")},
                    {QStringLiteral("Qty"), QStringLiteral("Qty"), true},
                    {QStringLiteral("Unit_Prince"), QStringLiteral("Price"), true},
                    {QStringLiteral("T_Prince"), returnTexts::totalAmount},
                    {QStringLiteral("Remarks"), QStringLiteral("Remarks"), true}},
                   this, QStringLiteral("returnLineGrid"));
  // The model is kept so addChosenItem can turn the line set's current row into a grid index.
  lineModel_ = modelOf(grid_);
  grid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  grid_->horizontalHeader()->setStretchLastSection(false);
}

QWidget* PurchaseReturnWindow::buildButtons() {
  buttons_ = new CommandButtons(1, this);
  // This turns a member command into a plain callable for the button bar.
  const auto command = [this](void (PurchaseReturnWindow::*run)()) {
    return [this, run] { (this->*run)(); };
  };
  buttons_->add(0, returnTexts::createNew, command(&PurchaseReturnWindow::createReturn));
  buttons_->add(0, returnTexts::save, command(&PurchaseReturnWindow::saveReturn));
  buttons_->add(0, returnTexts::edit, command(&PurchaseReturnWindow::editReturn));
  buttons_->add(0, returnTexts::deleteLine, command(&PurchaseReturnWindow::deleteLine));
  buttons_->add(0, returnTexts::print, command(&PurchaseReturnWindow::printReturn));
  // Each navigator step (a RecordSet member such as next or previous) runs guarded, so a refused
  // move shows its error and the display is refreshed.
  buttons_->addNavigator(
      0, [this](void (store::RecordSet::*step)()) { guarded([&] { (headers_.*step)(); }); });
  buttons_->addStretch(0);
  return buttons_;
}

QPushButton* PurchaseReturnWindow::button(const QString& caption) const {
  return buttons_->button(caption);
}

// refreshDisplay runs whether or not the command threw, so the buttons always match the sets
// afterwards.
template <typename F> void PurchaseReturnWindow::guarded(F&& command) {
  try {
    command();
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
  }
  refreshDisplay();
}

void PurchaseReturnWindow::createReturn() {
  guarded([this] { startPurchaseReturn(session_); });
  // Focus goes to the item box even if creating the return failed.
  itemBox_->setFocus();
}

void PurchaseReturnWindow::saveReturn() {
  // A value still in the cell editor is written into the line set before the closing is prepared.
  commitCellEditor(grid_);
  guarded([this] {
    // The panel remembers this id, which closeReturn and the hide handler compare against later.
    if (prepareReturnClosing(session_))
      closing_->open(headers_.integer(u"Purchase_Main_Return_Id"));
  });
}

void PurchaseReturnWindow::closeReturn() {
  guarded([this] {
    // Only the return the panel was opened for is closed from it.
    if (closing_->isOpenFor(headers_.integer(u"Purchase_Main_Return_Id")))
      closePurchaseReturn(session_);
    // If closePurchaseReturn throws, this hide is skipped and the panel stays open with its typed
    // values.
    closing_->hide();
  });
  // The item box gets focus only when the panel was actually hidden.
  if (!closing_->isVisible())
    itemBox_->setFocus();
}

void PurchaseReturnWindow::editReturn() {
  guarded([this] {
    // The operation decides what to ask, and the user's answer comes back through this callback.
    reopenPurchaseReturn(
        session_, [this](const QString& question) { return veltra::ui::confirm(this, question); });
  });
}

void PurchaseReturnWindow::deleteLine() {
  commitCellEditor(grid_);
  guarded([this] {
    deletePurchaseReturnLine(
        session_, [this](const QString& question) { return veltra::ui::confirm(this, question); });
  });
}

void PurchaseReturnWindow::returnToCashSupplier() {
  guarded([this] { returnPurchaseToCashSupplier(session_); });
}

void PurchaseReturnWindow::supplierChosen(const store::RecordSet& suppliers) {
  guarded([&] { choosePurchaseReturnSupplier(session_, suppliers); });
  itemBox_->setFocus();
}

void PurchaseReturnWindow::itemTyped(const QString& text) {
  // The list shows only while there is text; an empty box sets a null filter, which clears the
  // filtering of the shared item set.
  dropList_->setVisible(!text.isEmpty());
  try {
    session_.sdata().items().setFilter(text.isEmpty() ? QString() : purchaseItemFilter(text, true));
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
  }
}

void PurchaseReturnWindow::addChosenItem() {
  bool added = false;
  guarded([&] { added = addItemToReturn(session_); });
  // If the item was not added, focus stays in the drop list.
  if (!added)
    return;
  dropList_->hide();
  grid_->setFocus();
  // Example: a new line made current at row 3 puts the cursor on cell (3, 2), the Qty column,
  // ready for typing.
  if (const int row = lineModel_->currentRow(); row >= 0)
    grid_->setCurrentIndex(lineModel_->index(row, kQtyColumn));
}

void PurchaseReturnWindow::addInvoiceLine() {
  guarded([this] { addPurchaseLineToReturn(session_, sources_->line()); });
}

void PurchaseReturnWindow::saveLine() {
  // Saving only when the set is editing means Enter on an unchanged row writes nothing.
  if (lines_.isEditing())
    guarded([this] { lines_.save(); });
}

bool PurchaseReturnWindow::itemKey(QObject* watched, int key) {
  // Down arrow from the item box enters the visible drop list and selects row 0 if nothing is
  // current.
  if (watched == itemBox_ && key == Qt::Key_Down && dropList_->isVisible()) {
    dropList_->setFocus();
    if (!dropList_->currentIndex().isValid())
      dropList_->setCurrentIndex(dropList_->model()->index(0, 0));
    return true;
  }
  // The remaining keys concern only the drop list.
  if (watched != dropList_)
    return false;
  if (stock::ui::isEnter(key)) {
    addChosenItem();
    return true;
  }
  if (key == Qt::Key_Escape) {
    dropList_->hide();
    itemBox_->setFocus();
    return true;
  }
  return false;
}

bool PurchaseReturnWindow::lineGridKey(int key, Qt::KeyboardModifiers modifiers) {
  // Escape keeps what was typed: it commits the cell and saves the line before returning to the
  // item box.
  if (key == Qt::Key_Escape) {
    commitCellEditor(grid_);
    saveLine();
    itemBox_->setFocus();
    return true;
  }
  if (!stock::ui::isEnter(key))
    return false;
  const QModelIndex at = grid_->currentIndex();
  // This is read before saveLine, because saving ends the editing state that cellAfterEnter needs.
  const bool wasEditing = commitCellEditor(grid_) || lines_.isEditing();
  saveLine();
  if (!at.isValid())
    return true;
  const bool back = modifiers & Qt::ShiftModifier;
  // Plain Enter on the total column ends the line and skips Remarks; Shift+Enter there moves back
  // through cellAfterEnter.
  if (!back && at.column() == kTotalColumn) {
    itemBox_->setFocus();
    return true;
  }
  // New lines come from the item box, where the item's rules fill them.
  if (const std::optional<QModelIndex> next = cellAfterEnter(grid_, at, back, wasEditing))
    grid_->setCurrentIndex(*next);
  else
    itemBox_->setFocus();
  return true;
}

bool PurchaseReturnWindow::eventFilter(QObject* watched, QEvent* event) {
  const QKeyEvent* key = windowKeyPress(this, watched, event);
  if (!key)
    return QWidget::eventFilter(watched, event);
  auto* widget = static_cast<QWidget*>(watched);
  // While the closing panel is visible, Escape closes it before any other key rule can act.
  if (key->key() == Qt::Key_Escape && closing_->isVisible()) {
    closing_->hide();
    itemBox_->setFocus();
    return true;
  }
  if (itemKey(watched, key->key()))
    return true;
  // The check also covers the grid's cell editor, a child of the grid, so Enter and Escape work
  // while a cell is being edited.
  if (widget == grid_ || grid_->isAncestorOf(widget))
    return lineGridKey(key->key(), key->modifiers());
  return QWidget::eventFilter(watched, event);
}

void PurchaseReturnWindow::showEvent(QShowEvent* event) {
  // The invoices are re-read on each show, so invoices added in the purchasing screen meanwhile
  // appear.
  qApp->installEventFilter(this);
  sources_->reload();
  QWidget::showEvent(event);
  refreshDisplay();
  itemBox_->setFocus();
}

void PurchaseReturnWindow::hideEvent(QHideEvent* event) {
  qApp->removeEventFilter(this);
  // The item list is shared: the filter this window set goes with it.
  closing_->hide();
  // Clearing the box emits textChanged, so itemTyped hides the drop list and clears the shared
  // item filter.
  itemBox_->clear();
  QWidget::hideEvent(event);
}

void PurchaseReturnWindow::printReturn() {
  guarded([this] {
    // Only a saved return is printed; the report is built from the current header's id.
    if (!purchaseReturnIsSaved(session_)) {
      veltra::ui::showMessage(this, returnTexts::notSaved);
      return;
    }
    const reports::Printable report =
        purchaseReturnReport(session_.sdata(), headers_.integer(u"Purchase_Main_Return_Id"));
    reports::ui::showPreview(report.layout, report.data, this);
  });
}

void PurchaseReturnWindow::refreshDisplay() {
  // Example: for a saved return Save and Del are off while Edit and Print are on. With no header,
  // Del, Print and the supplier button are off.
  const bool saved = purchaseReturnIsSaved(session_);
  const bool open = !headers_.isEmpty() && !saved;
  grid_->setEnabled(!saved);
  grid_->setEditTriggers(open ? kLineEditTriggers : QAbstractItemView::NoEditTriggers);
  buttons_->button(returnTexts::save)->setEnabled(!saved);
  buttons_->button(returnTexts::deleteLine)->setEnabled(open);
  buttons_->button(returnTexts::edit)->setEnabled(saved);
  buttons_->button(returnTexts::print)->setEnabled(!headers_.isEmpty());
  supplier_->setEnabled(open);
}

} // namespace veltra::stock::ui
