/*
 * Builds the purchasing screen on two record sets taken from the session's data, the invoice
 * headers and their lines, and keeps its panels, grid and buttons in step with them through the
 * sets' current-row, reset, removal and state signals. Commands reach the purchase operations
 * through guarded(), which shows a store::Error as a message and then re-runs refreshDisplay().
 * refreshDisplay() bases its enabling on openInvoice(), meaning a current header whose Save1 is 0.
 * While shown, the window filters every application event and sends keys to the reference box, the
 * payment panel and the line grid's handler. Hiding it removes the filter and resets the panels it
 * set up.
 */
#include "purchasing/ui/purchase_window.h"

#include "accounts/party_totals.h"
#include "accounts/ui/party_search_panel.h"
#include "purchasing/purchase_entry.h"
#include "purchasing/purchase_posting.h"
#include "purchasing/purchase_record_sets.h"
#include "purchasing/ui/purchase_entry_bar.h"
#include "purchasing/ui/purchase_header_panel.h"
#include "purchasing/ui/purchase_payment_panel.h"
#include "purchasing/ui/purchase_screen_texts.h"
#include "purchasing/ui/purchase_totals_panel.h"
#include "session/rights.h"
#include "store/opened_set.h"
#include "widgets/bound_field.h"
#include "widgets/command_buttons.h"
#include "widgets/grids.h"
#include "widgets/keyboard.h"
#include "widgets/messages.h"
#include "widgets/record_set_model.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace veltra::stock::ui {
namespace {

// Index of "Qty" in the grid's column list below (No., Code, Item Name, Qty). addCurrentItem()
// puts the cursor there on a new line, so this must move with that list.
constexpr int kQtyColumn = 3;
// Line cells open for editing on typing, the edit key or a double click, but only while the
// invoice is open; refreshDisplay() swaps these for NoEditTriggers otherwise.
constexpr QAbstractItemView::EditTriggers kLineEditTriggers = QAbstractItemView::AnyKeyPressed |
                                                              QAbstractItemView::EditKeyPressed |
                                                              QAbstractItemView::DoubleClicked;

// "No.": the row's number, drawn rather than stored.
class RowNumberDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

protected:
  // The base class fills the option first and only its text is replaced, so row 0 shows "1" and
  // the numbers stay in sequence after a line is removed, whatever the stored Lineno holds.
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = QString::number(index.row() + 1);
  }
};

// Values for the supplier search panel's Setup in the order of its fields; the pairs name the
// columns shown and their captions.
accounts::PartySearchPanel::Setup supplierPanelSetup() {
  return {QStringLiteral("Supliers"),
          QStringLiteral("Suplier_name"),
          {{QStringLiteral("Suplier_name"), QStringLiteral("Supplier Name")},
           {QStringLiteral("balance"), QStringLiteral("Balance")}},
          purchaseTexts::searchSupplier,
          purchaseTexts::addNewSupplier,
          QStringLiteral("supplier")};
}

} // namespace

// The header and line sets are held by reference from store::opened(), so they live in the
// session's data, may be shared with other screens, and must outlive this window.
PurchaseWindow::PurchaseWindow(shell::Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session),
      headers_(store::opened(purchaseHeaders(session.sdata()))),
      lines_(store::opened(purchaseLines(session.sdata()))) {
  setWindowTitle(purchaseTexts::caption);
  setObjectName(QStringLiteral("purchaseWindow"));
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  header_ = new PurchaseHeaderPanel(session, this);
  // Stretch factors 2, 1 and 1 give the header panel about half of the top row's spare width and
  // the other two panels a quarter each.
  top->addWidget(header_, 2);
  top->addWidget(buildItemInformation(), 1);
  totals_ = new PurchaseTotalsPanel(session, this);
  top->addWidget(totals_, 1);
  layout->addLayout(top);
  connect(header_, &PurchaseHeaderPanel::supplierWanted, this, &PurchaseWindow::openSupplierPanel);
  connect(header_->cashButton(), &QPushButton::clicked, this,
          &PurchaseWindow::returnToCashSupplier);
  // A currency picked in the header goes through guarded(), so a refusal shows as a message and
  // the display is refreshed either way.
  connect(header_, &PurchaseHeaderPanel::currencyChosen, this,
          [this](int currency) { guarded([&] { choosePurchaseCurrency(session_, currency); }); });
  connect(totals_, &PurchaseTotalsPanel::dateWanted, this,
          [this] { header_->dateBox()->setFocus(); });

  entry_ = new PurchaseEntryBar(session, this);
  layout->addWidget(entry_);
  connect(entry_, &PurchaseEntryBar::itemChosen, this, &PurchaseWindow::addItemAsLine);
  // The grid and the buttons are built before refreshDisplay() runs at the end, since it
  // dereferences both.
  buildGrid();
  layout->addWidget(grid_, 1);
  layout->addWidget(buildButtons());

  suppliers_ = new accounts::PartySearchPanel(session, supplierPanelSetup(), this);
  connect(suppliers_, &accounts::PartySearchPanel::chosen, this, &PurchaseWindow::supplierChosen);
  connect(suppliers_, &accounts::PartySearchPanel::dismissed, this,
          [this] { entry_->nameBox()->setFocus(); });
  payment_ = makePurchasePaymentPanel(session, this);
  connect(payment_, &veltra::ui::SettlementPanel::postRequested, this, &PurchaseWindow::post);
  // The payment panel belongs to the invoice it was opened for: moving away closes it. Queued,
  // so that an operation re-reading the headers and staying on the invoice does not.
  for (auto signal : {&store::RecordSet::currentChanged, &store::RecordSet::rowsReset})
    connect(
        &headers_, signal, this,
        [this] {
          if (payment_->isVisible() &&
              (headers_.isEmpty() || !payment_->isOpenFor(headers_.integer(u"Purchase_Main_Id"))))
            payment_->hide();
        },
        Qt::QueuedConnection);

  // Enabling depends on the current header (open or posted) and on whether there are lines, so any
  // move or reload of either set redoes it.
  for (store::RecordSet* set : {&headers_, &lines_}) {
    connect(set, &store::RecordSet::currentChanged, this, &PurchaseWindow::refreshDisplay);
    connect(set, &store::RecordSet::rowsReset, this, &PurchaseWindow::refreshDisplay);
  }
  // "Total QTY" follows every line saved or removed, and the invoice shown.
  connect(&lines_, &store::RecordSet::rowsReset, this, &PurchaseWindow::showQuantity);
  connect(&lines_, &store::RecordSet::rowRemoved, this, &PurchaseWindow::showQuantity);
  // While a line is being edited its quantity is not yet saved; the total is recomputed once the
  // editing state ends.
  connect(&lines_, &store::RecordSet::stateChanged, this, [this] {
    if (!lines_.isEditing())
      showQuantity();
  });
  resize(1200, 760);
  // No set signal has fired yet, so the first enabling and total are set here.
  refreshDisplay();
  showQuantity();
}

// The filter is removed here as well as in hideEvent(), so the application never calls into a
// destroyed window; removing a filter that is not installed does nothing.
PurchaseWindow::~PurchaseWindow() { qApp->removeEventFilter(this); }

void PurchaseWindow::buildGrid() {
  // The order of these columns fixes the indexes used below: 0 for the row-number delegate, 2 for
  // the stretching name, 3 for kQtyColumn.
  grid_ = makeGrid(lines_,
                   {{QStringLiteral("Lineno"), QStringLiteral("No.")},
                    {QStringLiteral("Sub_Catagory_id"), QStringLiteral("Code")},
                    {QStringLiteral("Sub_Catagory_Name"), QStringLiteral("Item Name")},
                    {QStringLiteral("Qty"), QStringLiteral("Qty"), true},
                    {QStringLiteral("Unit_Prince"), QStringLiteral("Price"), true},
                    {QStringLiteral("FPrice"), QStringLiteral("FPrice"), true},
                    {QStringLiteral("T_Prince"), QStringLiteral("Amount")},
                    {QStringLiteral("Net_Amount"), QStringLiteral("Net_Amount")},
                    {QStringLiteral("costprice"), QStringLiteral("Cost Price"), true},
                    {QStringLiteral("sale_price"), QStringLiteral("Sale Price"), true},
                    {QStringLiteral("wholesaleprice"), QStringLiteral("WS Price"), true},
                    {QStringLiteral("location"), QStringLiteral("Loc"), true},
                    {QStringLiteral("dateexpiry"), QStringLiteral("Expiry"), true}},
                   this, QStringLiteral("lineGrid"));
  // Kept to read the current row after a line is added.
  lineModel_ = modelOf(grid_);
  grid_->setItemDelegateForColumn(0, new RowNumberDelegate(grid_));
  // With the last section not stretching, all spare width goes to "Item Name".
  grid_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
  grid_->horizontalHeader()->setStretchLastSection(false);
  connect(&lines_, &store::RecordSet::currentChanged, this, &PurchaseWindow::showLineItem);
  connect(&lines_, &store::RecordSet::rowsReset, this, &PurchaseWindow::showLineItem);
}

// The current line's item, however the line became current (keys, a click, a new line, another
// invoice), is the current item of the item list, shown in the item information.
void PurchaseWindow::showLineItem() {
  if (!lines_.isOpen() || lines_.isEmpty())
    return;
  const int item = lines_.integer(u"Sub_Catagory_id");
  const store::RecordSet& items = session_.sdata().items();
  // Nothing is looked up when the line has no item (0), while the item list has an edit under way,
  // or when the item list already stands on that item; moving between two lines of item 42
  // searches only once.
  if (item == 0 || items.isEditing() ||
      (items.isOpen() && !items.isEmpty() && items.integer(u"Sub_Catagory_id") == item))
    return;
  // The code is passed as text, so item 42 is looked up as "42"; a failure shows as a message.
  guarded([&] { findItemByCode(session_, QString::number(item)); });
}

QWidget* PurchaseWindow::buildItemInformation() {
  auto* group = new QGroupBox(this);
  group->setObjectName(QStringLiteral("itemInformation"));
  auto* form = new QFormLayout(group);
  // The first three rows follow the shared item list's current item, which showLineItem() moves;
  // "Other Cost" follows the current invoice header.
  store::RecordSet& items = store::opened(session_.sdata().items());
  const auto shown = [&](const QString& caption, store::RecordSet& set, const char* field) {
    return addBoundRow(form, set, caption, field, true);
  };
  shown(QStringLiteral("Stcok Qty"), items, "Qty");
  shown(QStringLiteral("Cost Price"), items, "Unit_Prince");
  shown(QStringLiteral("Sales Price"), items, "Sales_Price");
  // Kept so refreshDisplay() can make it read-only when the invoice is not open.
  otherCost_ = shown(QStringLiteral("Other Cost"), headers_, "OtherCost");
  return group;
}

QWidget* PurchaseWindow::buildButtons() {
  // Two rows: the invoice's own commands, then the look-ups, the search and the navigator.
  buttons_ = new CommandButtons(2, this);
  // Turns a member command into a callable a button can hold.
  const auto command = [this](void (PurchaseWindow::*run)()) {
    return [this, run] { (this->*run)(); };
  };
  buttons_->add(0, purchaseTexts::createInvoice, command(&PurchaseWindow::createInvoice));
  buttons_->add(0, purchaseTexts::deleteOne, command(&PurchaseWindow::deleteOneLine));
  buttons_->add(0, purchaseTexts::deleteAll, command(&PurchaseWindow::deleteAllLines));
  buttons_->add(0, purchaseTexts::save, command(&PurchaseWindow::finishInvoice));
  buttons_->add(0, purchaseTexts::editInvoice, command(&PurchaseWindow::editInvoice));
  // "Print" is added with no action of its own.
  buttons_->add(0, purchaseTexts::print);
  buttons_->addStretch(0);
  buttons_->add(0, purchaseTexts::exit, [this] { close(); });

  buttons_->add(1, purchaseTexts::createNewItem, command(&PurchaseWindow::createNewItem));
  // The item search is asked for only on an open invoice, since its choice comes back as a new
  // line.
  buttons_->add(1, purchaseTexts::stockList, [this] {
    if (openInvoice())
      Q_EMIT stockListWanted();
  });
  buttons_->add(1, purchaseTexts::itemHistory, command(&PurchaseWindow::showItemHistory));
  buttons_->add(1, purchaseTexts::storesQuantity, [this] {
    if (!lines_.isEmpty())
      Q_EMIT storesQuantityWanted(lines_.integer(u"Sub_Catagory_id"));
  });
  // Starts with the search prompt as its text; eventFilter() clears it on focus-in and puts it
  // back on focus-out.
  reference_ = new QLineEdit(purchaseTexts::searchByRefno, buttons_);
  reference_->setObjectName(QStringLiteral("referenceBox"));
  reference_->setMaximumWidth(140);
  reference_->installEventFilter(this);
  buttons_->addWidget(1, reference_);
  buttons_->addNavigator(
      1, [this](void (store::RecordSet::*step)()) { guarded([&] { (headers_.*step)(); }); });
  auto* list = new QToolButton(buttons_);
  list->setObjectName(QStringLiteral("purchaseListButton"));
  list->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  list->setToolTip(purchaseTexts::listCaption);
  buttons_->addWidget(1, list);
  connect(list, &QToolButton::clicked, this, &PurchaseWindow::listWanted);
  buttons_->addStretch(1);
  return buttons_;
}

QPushButton* PurchaseWindow::button(const QString& caption) const {
  return buttons_->button(caption);
}

template <typename F> void PurchaseWindow::guarded(F&& command) {
  // Only store::Error is caught. refreshDisplay() runs after a success or a caught error; any
  // other exception skips it and propagates.
  try {
    command();
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
  }
  refreshDisplay();
}

bool PurchaseWindow::openInvoice() const {
  // An empty header set counts as not open, and Save1 is read only when there is a header.
  return !headers_.isEmpty() && headers_.integer(u"Save1") == 0;
}

void PurchaseWindow::createInvoice() {
  guarded([this] { startPurchaseInvoice(session_); });
  // Focus goes to the supplier invoice box even when starting the invoice was refused.
  header_->supplierInvoiceBox()->setFocus();
}

void PurchaseWindow::openSupplierPanel() {
  if (openInvoice())
    suppliers_->open();
}

void PurchaseWindow::supplierChosen() {
  guarded([this] { choosePurchaseSupplier(session_, suppliers_->parties()); });
  // The panel is reset after the choice has been applied, then focus returns to item entry.
  suppliers_->reset();
  entry_->nameBox()->setFocus();
}

void PurchaseWindow::returnToCashSupplier() {
  // The question is asked only for an open invoice.
  if (!openInvoice() || !veltra::ui::confirm(this, purchaseTexts::confirmCashSupplier))
    return;
  guarded([this] { stock::returnToCashSupplier(session_); });
}

void PurchaseWindow::deleteOneLine() {
  if (!openInvoice() || lines_.isEmpty())
    return;
  // The totals are brought up to the lines whatever the answer.
  const bool confirmed =
      veltra::ui::confirm(this, purchaseTexts::confirmDeleteOne, purchaseTexts::deletingTitle);
  guarded([&] { deletePurchaseLine(session_, confirmed); });
}

void PurchaseWindow::deleteAllLines() {
  if (!openInvoice() || !veltra::ui::confirm(this, purchaseTexts::confirmDeleteAll))
    return;
  guarded([this] { deleteAllPurchaseLines(session_); });
}

void PurchaseWindow::finishInvoice() {
  // A cell still being typed is committed first, so its value is part of what finishPurchase()
  // works on.
  commitEditor();
  guarded([this] {
    // The payment panel opens only when finishPurchase() reports success, keyed to the current
    // header's id, which is the id the constructor's queued check compares against.
    if (finishPurchase(session_))
      payment_->open(headers_.integer(u"Purchase_Main_Id"));
  });
}

void PurchaseWindow::post() {
  guarded([this] {
    // Only the invoice the panel was opened for is posted from it.
    if (payment_->isOpenFor(headers_.integer(u"Purchase_Main_Id")))
      postPurchase(session_);
    // The panel is hidden whether or not it matched the current invoice.
    payment_->hide();
  });
  // If postPurchase() throws, hide() above is skipped, the panel stays up and focus is left where
  // it is.
  if (!payment_->isVisible())
    entry_->nameBox()->setFocus();
}

void PurchaseWindow::editInvoice() {
  guarded([this] {
    // Each question the unposting raises is put to the user, and the answer is handed back to it.
    unpostPurchase(session_,
                   [this](const QString& question) { return veltra::ui::confirm(this, question); });
  });
}

void PurchaseWindow::createNewItem() {
  if (openInvoice())
    Q_EMIT newItemWanted();
}

void PurchaseWindow::showItemHistory() {
  if (lines_.isEmpty())
    return;
  Q_EMIT historyWanted(lines_.integer(u"Sub_Catagory_id"), lines_.text(u"Sub_Catagory_Name"));
}

void PurchaseWindow::addItemAsLine() {
  guarded([this] { addCurrentItem(); });
}

void PurchaseWindow::addCurrentItem() {
  // When no line was added nothing changes, and the typed name stays in the entry box.
  if (!addItemAsPurchaseLine(session_))
    return;
  entry_->nameBox()->clear();
  grid_->setFocus();
  // With no current row (-1) the cursor is left where the focus put it.
  const int row = lineModel_->currentRow();
  if (row >= 0)
    grid_->setCurrentIndex(lineModel_->index(row, kQtyColumn));
}

// Its result is read below as whether a cell editor was open.
bool PurchaseWindow::commitEditor() { return commitCellEditor(grid_); }

void PurchaseWindow::saveLine() {
  if (!lines_.isEditing())
    return;
  // One repaint once the line and the totals it changes are saved.
  setUpdatesEnabled(false);
  // Updates are re-enabled only after guarded() returns, so its refreshDisplay() lands in the same
  // repaint.
  guarded([this] { lines_.save(); });
  setUpdatesEnabled(true);
}

bool PurchaseWindow::lineGridKey(int key, Qt::KeyboardModifiers modifiers) {
  // Ctrl+Delete is swallowed so the grid does not act on it.
  if (key == Qt::Key_Delete && (modifiers & Qt::ControlModifier))
    return true;
  if (key == Qt::Key_Escape) {
    // Escape commits and saves the line, then sends focus back to the entry bar's last box.
    commitEditor();
    saveLine();
    entry_->focusLastBox();
    return true;
  }
  if (key == Qt::Key_Left || key == Qt::Key_Right) {
    // With nothing edited the grid moves the cursor itself. After an edit the line is saved and
    // the key is consumed, so the cursor stays.
    if (!commitEditor() && !lines_.isEditing())
      return false;
    saveLine();
    return true;
  }
  if (key != Qt::Key_Return && key != Qt::Key_Enter)
    return false;
  // The cell is read before the save, and the next cell is worked out from it.
  const QModelIndex at = grid_->currentIndex();
  const bool wasEditing = commitEditor() || lines_.isEditing();
  saveLine();
  if (!at.isValid())
    return true;
  // When cellAfterEnter() gives no next cell, focus returns to the item name box for the next
  // item.
  if (const std::optional<QModelIndex> next =
          cellAfterEnter(grid_, at, (modifiers & Qt::ShiftModifier), wasEditing))
    grid_->setCurrentIndex(*next);
  else
    entry_->nameBox()->setFocus();
  return true;
}

void PurchaseWindow::findReference() {
  bool number = false;
  // Text that is not a number skips the lookup and is reported as not found; " 105 " is trimmed
  // and searched as 105.
  const int invoice = reference_->text().trimmed().toInt(&number);
  bool found = false;
  guarded([&] { found = number && goToPurchase(session_, invoice); });
  if (!found)
    veltra::ui::showMessage(this, purchaseTexts::recordNotFound);
}

bool PurchaseWindow::eventFilter(QObject* watched, QEvent* event) {
  // The prompt is cleared while the box has focus, so typing starts on an empty box.
  if (watched == reference_ && event->type() == QEvent::FocusIn)
    reference_->clear();
  if (watched == reference_ && event->type() == QEvent::FocusOut)
    reference_->setText(purchaseTexts::searchByRefno);
  // Only events windowKeyPress() returns as key presses for this window go further; anything else
  // goes to the base filter.
  const QKeyEvent* key = windowKeyPress(this, watched, event);
  if (!key)
    return QWidget::eventFilter(watched, event);
  auto* widget = static_cast<QWidget*>(watched);
  const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
  // Escape closes an open payment panel before any other handling, the grid's included.
  if (key->key() == Qt::Key_Escape && payment_->isVisible()) {
    payment_->hide();
    entry_->nameBox()->setFocus();
    return true;
  }
  if (widget == reference_ && enter) {
    findReference();
    return true;
  }
  // Keys in the grid or in its cell editors go to lineGridKey(), whose result decides whether the
  // key is consumed.
  if (widget == grid_ || grid_->isAncestorOf(widget))
    return lineGridKey(key->key(), key->modifiers());
  return QWidget::eventFilter(watched, event);
}

void PurchaseWindow::showEvent(QShowEvent* event) {
  // The application-wide filter lives only while the window is shown, paired with its removal in
  // hideEvent().
  qApp->installEventFilter(this);
  // Supplier totals are recomputed on each show, before the supplier panel lists balances.
  guarded([this] { store::recomputeSupplierTotals(session_.sdata()); });
  header_->reloadCurrencies();
  // Visibility of "Edit Invoice" follows the user's right; its enabling is left to
  // refreshDisplay().
  buttons_->button(purchaseTexts::editInvoice)
      ->setVisible(session_.has(shell::rights::purchaseEdit));
  reference_->setText(purchaseTexts::searchByRefno);
  QWidget::showEvent(event);
  refreshDisplay();
  showQuantity();
  entry_->nameBox()->setFocus();
}

void PurchaseWindow::hideEvent(QHideEvent* event) {
  qApp->removeEventFilter(this);
  // The item and supplier lists are shared: what this window set goes with it.
  payment_->hide();
  suppliers_->reset();
  entry_->reset();
  QWidget::hideEvent(event);
}

void PurchaseWindow::refreshDisplay() {
  // "posted" and "open" are read separately: posted governs the amounts and "Edit Invoice", open
  // governs editing and the invoice commands.
  const bool posted = purchaseIsPosted(session_);
  const bool open = openInvoice();
  grid_->setEditTriggers(open ? kLineEditTriggers : QAbstractItemView::NoEditTriggers);
  header_->setEnabled(open);
  for (const QString& caption : {purchaseTexts::deleteOne, purchaseTexts::deleteAll,
                                 purchaseTexts::save, purchaseTexts::stockList})
    buttons_->button(caption)->setEnabled(open);
  buttons_->button(purchaseTexts::createNewItem)->setEnabled(open);
  totals_->lockAmounts(posted);
  otherCost_->setReadOnly(!open);
  buttons_->button(purchaseTexts::editInvoice)->setEnabled(posted);
  buttons_->button(purchaseTexts::itemHistory)->setEnabled(!lines_.isEmpty());
}

void PurchaseWindow::showQuantity() {
  // The error is caught here rather than through guarded(), so refreshing the total does not also
  // re-run refreshDisplay().
  try {
    totals_->showQuantity(purchaseQuantity(session_));
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
  }
}

} // namespace veltra::stock::ui
