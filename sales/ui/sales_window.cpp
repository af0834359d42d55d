/*
 * Runs the sales invoice screen: the header group and totals panel, the item entry bar, an
 * editable grid over the session's sales line set, the stock strip, two button rows, and the
 * customer and payment panels. Commands go through guarded, which shows a store::Error as a
 * message and then calls refreshDisplay; that method locks the editing controls once
 * invoiceIsSaved reports true and reapplies cost-price visibility. While shown, the window is an
 * application-wide event filter, so F1, F2, F10, F12, Esc and the grid's keys reach it before the
 * focused control; hiding removes the filter and resets the shared panels. The payment panel is
 * tied to the Sales_Main_Id recorded in paymentInvoice_, and post acts only while the headers are
 * still on it.
 */
#include "sales/ui/sales_window.h"

#include "accounts/party_totals.h"
#include "sales/invoice_entry.h"
#include "sales/sales_posting.h"
#include "sales/sales_record_sets.h"
#include "sales/sales_rules.h"
#include "sales/ui/customer_panel.h"
#include "sales/ui/header_group.h"
#include "sales/ui/invoice_editing.h"
#include "sales/ui/invoice_printing.h"
#include "sales/ui/invoice_type_window.h"
#include "sales/ui/item_entry_bar.h"
#include "sales/ui/line_price_delegate.h"
#include "sales/ui/payment_panel.h"
#include "sales/ui/sales_screen_messages.h"
#include "sales/ui/stock_strip.h"
#include "sales/ui/totals_panel.h"
#include "session/rights.h"
#include "session/users.h"
#include "stock/item_filters.h"
#include "store/opened_set.h"
#include "widgets/bound_field.h"
#include "widgets/caps_lock.h"
#include "widgets/field_box.h"
#include "widgets/grids.h"
#include "widgets/keyboard.h"
#include "widgets/messages.h"
#include "widgets/record_set_model.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace veltra::sales::ui {
namespace {

using stock::ui::BoundLineEdit;

// Positions in lineModel_'s column list: Item Id 0, Item Name 1, Qty 2, Price 3, Total 4, Disc %
// 5, Disc Amount 6, Netamount 7; reordering that list means moving these two as well.
constexpr int kQtyColumn = 2;
constexpr int kNetColumn = 7;
// Typing edits a cell; a double-click opens the line's item instead.
constexpr QAbstractItemView::EditTriggers kLineEditTriggers =
    QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed;

} // namespace

// headers_ and lines_ refer to the session's sales header and line sets, taken through
// store::opened, and are the sets every command and display refresh below reads.
SalesWindow::SalesWindow(shell::Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session),
      headers_(store::opened(salesHeaders(session.sdata()))),
      lines_(store::opened(salesLines(session.sdata()))) {
  setWindowTitle(texts::caption);
  setObjectName(QStringLiteral("salesWindow"));
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  header_ = new HeaderGroup(session, this);
  headerGroup_ = header_;
  customerName_ = header_->customerName();
  // The header's customer and cash buttons join buttons_ so button() finds them too; the cash
  // button is filed under "X".
  buttons_[texts::customer] = header_->customerButton();
  buttons_[QStringLiteral("X")] = header_->cashButton();
  // The customer panel opens only while the current invoice is not saved.
  connect(header_, &HeaderGroup::customerWanted, this, [this] {
    if (!invoiceIsSaved(session_))
      customers_->open();
  });
  connect(header_->cashButton(), &QPushButton::clicked, this,
          [this] { guarded([this] { returnToCashCustomer(session_); }); });
  connect(header_, &HeaderGroup::entryFinished, this, [this] { entry_->nameBox()->setFocus(); });
  connect(header_, &HeaderGroup::profitFinished, this,
          [this] { totals_->totalAmount()->setFocus(); });
  top->addWidget(headerGroup_, 3);
  totals_ = new TotalsPanel(session, this);
  top->addWidget(totals_, 1);
  layout->addLayout(top);

  entry_ = new ItemEntryBar(session, this);
  layout->addWidget(entry_);
  connect(entry_, &ItemEntryBar::itemChosen, this,
          [this] { guarded([this] { addCurrentItem(); }); });
  connect(entry_, &ItemEntryBar::toLineGrid, this, [this] { grid_->setFocus(); });

  grid_ = new QTableView(this);
  grid_->setObjectName(QStringLiteral("lineGrid"));
  lineModel_ = new veltra::ui::RecordSetModel(
      lines_,
      {{QStringLiteral("Sub_Catagory_id"), QStringLiteral("Item Id")},
       {QStringLiteral("Sub_Catagory_Name"), QStringLiteral("Item Name")},
       {QStringLiteral("Qty"), QStringLiteral("Qty"), true},
       {QStringLiteral("Unit_Prince"), QStringLiteral("Price"), true},
       {QStringLiteral("T_Prince"), QStringLiteral("Total")},
       {QStringLiteral("disc%"), QStringLiteral("Disc %"), true},
       {QStringLiteral("discamount"), QStringLiteral("Disc Amount"), true},
       {QStringLiteral("Netamount"), QStringLiteral("Netamount")},
       {QStringLiteral("color"), QStringLiteral("color"), true},
       {QStringLiteral("location"), QStringLiteral("Location")}},
      grid_);
  grid_->setModel(lineModel_);
  veltra::ui::bindToRecordSet(grid_, lineModel_);
  grid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  grid_->setEditTriggers(kLineEditTriggers);
  grid_->setItemDelegate(new LinePriceDelegate(grid_));
  // A clicked line's item becomes the current item, with its stores' quantity.
  connect(grid_, &QTableView::clicked, this, [this](const QModelIndex& index) {
    // The item id is read before guarded runs; a row without one reads as 0 through
    // QVariant::toInt, giving the filter Sub_Catagory_id = 0.
    const int item = lineModel_->value(index.row(), QStringLiteral("Sub_Catagory_id")).toInt();
    guarded([this, item] {
      session_.sdata().items().setFilter(QStringLiteral("Sub_Catagory_id = %1").arg(item));
      stockStrip_->showStoresQuantity(item);
    });
  });
  connect(grid_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
    // Opening the item's own window needs the stock right; without it the double-click does
    // nothing, since double-click is not an edit trigger.
    if (session_.has(shell::rights::stock))
      Q_EMIT itemWanted(lineModel_->value(index.row(), QStringLiteral("Sub_Catagory_id")).toInt());
  });
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  // The menu runs modally and calls the same delete commands as the buttons, so their
  // saved-invoice checks and confirmations apply here too.
  connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    QMenu menu;
    menu.addAction(texts::deleteOne, this, &SalesWindow::deleteOneLine);
    menu.addAction(texts::deleteAll, this, &SalesWindow::deleteAllLines);
    menu.exec(grid_->viewport()->mapToGlobal(at));
  });
  connect(lineModel_, &veltra::ui::RecordSetModel::valueRefused, this,
          [this](const QString& message) { veltra::ui::showMessage(this, message); });
  layout->addWidget(grid_, 1);
  stockStrip_ = new StockStrip(session, this);
  layout->addWidget(stockStrip_);
  layout->addWidget(buildButtons());

  customers_ = new CustomerPanel(session, this);
  header_->setCustomerPanel(customers_);
  connect(customers_, &CustomerPanel::chosen, this,
          [this] { guarded([this] { customerChosen(); }); });
  connect(customers_, &CustomerPanel::dismissed, this, [this] { entry_->nameBox()->setFocus(); });
  payment_ = new PaymentPanel(session, this);
  connect(payment_, &PaymentPanel::postRequested, this, &SalesWindow::post);
  connect(payment_, &PaymentPanel::cancelled, this, [this] { entry_->nameBox()->setFocus(); });

  // Any move, state change or re-read of the headers or lines, and any move in the shared item
  // list, re-runs refreshDisplay, which keeps the locks and cost columns in step.
  for (store::RecordSet* set : {&headers_, &lines_}) {
    connect(set, &store::RecordSet::currentChanged, this, &SalesWindow::refreshDisplay);
    connect(set, &store::RecordSet::stateChanged, this, &SalesWindow::refreshDisplay);
    connect(set, &store::RecordSet::rowsReset, this, &SalesWindow::refreshDisplay);
  }
  connect(&session.sdata().items(), &store::RecordSet::currentChanged, this,
          &SalesWindow::refreshDisplay);
  // The payment panel belongs to the invoice it was opened for: moving away closes it.
  // Queued, so that a command re-reading the headers and staying on the invoice does not.
  for (auto signal : {&store::RecordSet::currentChanged, &store::RecordSet::rowsReset})
    connect(
        &headers_, signal, this,
        [this] {
          // Example: the panel was opened on invoice 120 and navigation reached 121, so
          // onPaymentInvoice is false and the panel closes.
          if (payment_->isVisible() && !onPaymentInvoice())
            payment_->close();
        },
        Qt::QueuedConnection);
  // Lines without an item go as soon as they would be shown; queued, as the line record
  // set is still in the middle of its own reading when it signals.
  connect(
      &lines_, &store::RecordSet::rowsReset, this,
      [this] { guarded([this] { discardLinesWithoutItem(session_); }); }, Qt::QueuedConnection);
  resize(1200, 760);
  // Comes last, because refreshDisplay reaches the header, totals, stock strip, entry bar and
  // buttons_ entries built above.
  refreshDisplay();
}

// The application-wide filter installed in showEvent is also removed here, so it does not outlive
// the window.
SalesWindow::~SalesWindow() { qApp->removeEventFilter(this); }

// Files each button in buttons_ under its caption, replacing any earlier button with the same
// caption. A null command leaves the button disabled; callers that wire their own click handler
// afterwards enable it themselves, as the navigators, Exit, Close App and Invoice Search do.
QPushButton* SalesWindow::addButton(QWidget* bar, const QString& caption,
                                    void (SalesWindow::*command)()) {
  auto* pushButton = new QPushButton(caption, bar);
  bar->layout()->addWidget(pushButton);
  buttons_[caption] = pushButton;
  if (command)
    connect(pushButton, &QPushButton::clicked, this, command);
  else
    pushButton->setEnabled(false); // its window arrives with a later part of the system
  return pushButton;
}

QWidget* SalesWindow::buildButtons() {
  // Two rows: the invoice's own commands, then what later windows bring and the navigator.
  auto* bars = new QWidget(this);
  auto* rows = new QVBoxLayout(bars);
  rows->setContentsMargins(0, 0, 0, 0);
  auto* commands = new QWidget(bars);
  auto* later = new QWidget(bars);
  for (QWidget* bar : {commands, later}) {
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    rows->addWidget(bar);
  }
  addButton(commands, texts::newInvoice, &SalesWindow::newInvoice);
  addButton(commands, texts::saveInvoice, &SalesWindow::openPayment);
  // Hidden, yet F12 still runs updateTotals through the event filter.
  addButton(commands, texts::updateTotal, &SalesWindow::updateTotals)->hide();
  addButton(commands, texts::editInvoice, &SalesWindow::editInvoice);
  addButton(commands, texts::deleteOneRow, &SalesWindow::deleteOneLine);
  // Hidden; deleting every line stays reachable from the grid's context menu.
  addButton(commands, texts::deleteAll, &SalesWindow::deleteAllLines)->hide();
  auto* searchCaption = new QLabel(texts::invoiceSearch, commands);
  commands->layout()->addWidget(searchCaption);
  invoiceBox_ = new QLineEdit(commands);
  invoiceBox_->setObjectName(QStringLiteral("invoiceBox"));
  invoiceBox_->setMaximumWidth(90);
  invoiceBox_->setValidator(new veltra::ui::NumberValidator(true, invoiceBox_));
  invoiceBox_->installEventFilter(this);
  // The buddy lets the label's Alt+N mnemonic move focus to the invoice box, where Enter runs
  // findInvoice.
  searchCaption->setBuddy(invoiceBox_);
  commands->layout()->addWidget(invoiceBox_);
  const std::pair<const char*, void (store::RecordSet::*)()> moves[] = {
      {"|<", &store::RecordSet::first},
      {"<", &store::RecordSet::prior},
      {">", &store::RecordSet::next},
      {">|", &store::RecordSet::last}};
  // The step is copied into an init-capture because C++17 lambdas cannot capture a structured
  // binding directly; each button then applies its step through navigate.
  for (const auto& [caption, step] : moves) {
    auto* navigator = addButton(commands, QString::fromLatin1(caption), nullptr);
    navigator->setEnabled(true);
    navigator->setMaximumWidth(40);
    connect(navigator, &QPushButton::clicked, this, [this, step = step] { navigate(step); });
  }
  // The stretch pushes Exit and Close App to the right end of the row.
  static_cast<QHBoxLayout*>(commands->layout())->addStretch();
  connect(addButton(commands, texts::exit, nullptr), &QPushButton::clicked, this,
          &SalesWindow::exit);
  connect(addButton(commands, texts::closeApp, nullptr), &QPushButton::clicked, qApp,
          &QApplication::quit);
  buttons_[texts::exit]->setEnabled(true);
  buttons_[texts::closeApp]->setEnabled(true);
  addButton(later, texts::createNewItem, &SalesWindow::createNewItem);
  addButton(later, texts::stockList, &SalesWindow::showStockList);
  addButton(later, texts::history, &SalesWindow::showHistory);
  addButton(later, QStringLiteral("Stores Qty"), &SalesWindow::showStoresQuantity);
  addButton(later, texts::invoiceType, &SalesWindow::chooseInvoiceType);
  addButton(later, texts::exportLines, &SalesWindow::exportLines);
  addButton(later, texts::pdf, &SalesWindow::saveInvoicePdf);
  addButton(later, QStringLiteral("WhatsApp"), nullptr);
  connect(addButton(later, texts::invoiceSearchButton, nullptr), &QPushButton::clicked, this,
          &SalesWindow::invoiceSearchWanted);
  buttons_[texts::invoiceSearchButton]->setEnabled(true);
  addButton(later, texts::print, &SalesWindow::printInvoice);
  addButton(later, QStringLiteral("SMS"), nullptr)->hide();
  preview_ = new QCheckBox(texts::preview, later);
  later->layout()->addWidget(preview_);
  static_cast<QHBoxLayout*>(later->layout())->addStretch();
  return bars;
}

QPushButton* SalesWindow::button(const QString& caption) const {
  auto found = buttons_.find(caption);
  return found == buttons_.end() ? nullptr : found->second;
}

// refreshDisplay runs after the command whether it succeeded or raised store::Error; any other
// exception leaves both the command and the refresh unfinished.
template <typename F> void SalesWindow::guarded(F&& command) {
  try {
    command();
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
  }
  refreshDisplay();
}

void SalesWindow::newInvoice() {
  // All three steps share one guard, so if startNewInvoice throws, the customer panel does not
  // open.
  guarded([this] {
    startNewInvoice(session_);
    customers_->open();
    entry_->nameBox()->clear();
  });
}

void SalesWindow::chooseInvoiceType() { shell::showInvoiceTypeWindow(session_, this); }

void SalesWindow::openPayment() {
  guarded([this] {
    // NotOpen returns silently and the two refusals are shown. Only Ready hides the customer panel
    // and records the header's Sales_Main_Id as paymentInvoice_, which ties the payment panel to
    // that invoice, before opening it.
    switch (prepareForPayment(session_)) {
    case PaymentReadiness::NotOpen:
      return;
    case PaymentReadiness::NoLines:
      veltra::ui::showMessage(this, texts::emptyInvoice);
      return;
    case PaymentReadiness::NoSalesman:
      veltra::ui::showMessage(this, texts::salesmanMissing);
      return;
    case PaymentReadiness::Ready:
      customers_->hide();
      paymentInvoice_ = headers_.integer(u"Sales_Main_Id");
      payment_->open();
      return;
    }
  });
}

bool SalesWindow::onPaymentInvoice() const {
  // False when there are no headers, whatever paymentInvoice_ holds.
  return !headers_.isEmpty() && headers_.integer(u"Sales_Main_Id") == paymentInvoice_;
}

void SalesWindow::post() {
  guarded([this] {
    // A Save arriving after the panel was hidden, or after the current invoice changed, only
    // closes the panel.
    if (!payment_->isVisible() || !onPaymentInvoice()) {
      payment_->close();
      return;
    }
    // A header still in edit is saved before postInvoice runs; if postInvoice returns false the
    // panel stays open.
    if (headers_.isEditing())
      headers_.save();
    if (!postInvoice(session_))
      return;
    payment_->close();
    if (veltra::ui::confirm(this, texts::printInvoice))
      printInvoice(); // a printer's failure is shown; the invoice stays posted
    entry_->nameBox()->setFocus();
  });
}

void SalesWindow::printInvoice() {
  guarded([this] { printCurrentInvoice(this, session_, preview_->isChecked()); });
}

void SalesWindow::saveInvoicePdf() {
  guarded([this] { saveCurrentInvoicePdf(session_); });
}

void SalesWindow::exportLines() {
  guarded([this] { exportCurrentInvoiceLines(session_); });
}

void SalesWindow::editInvoice() {
  guarded([this] { editCurrentInvoice(this, session_); });
}

void SalesWindow::updateTotals() {
  guarded([this] { updateTotal(session_); });
}

void SalesWindow::deleteOneLine() {
  // Nothing is asked when the invoice is saved or has no lines; the confirmation comes last, so
  // declining it deletes nothing.
  if (invoiceIsSaved(session_) || lines_.isEmpty() ||
      !veltra::ui::confirm(this, texts::confirmDeleteOne))
    return;
  guarded([this] { sales::deleteCurrentLine(session_); });
}

void SalesWindow::deleteAllLines() {
  // Unlike deleteOneLine, this does not check for an empty line set before asking.
  if (invoiceIsSaved(session_) ||
      !veltra::ui::confirm(this, texts::confirmDeleteAll, texts::deleteTitle))
    return;
  guarded([this] { sales::deleteAllLines(session_); });
}

void SalesWindow::exit() {
  // The users refresh is guarded on its own, so a failure there is shown and the window still
  // hands back to its parent and closes.
  guarded([this] { shell::refreshUsers(session_); });
  if (QWidget* mainWindow = parentWidget()) {
    mainWindow->show();
    mainWindow->raise();
    mainWindow->activateWindow();
  }
  close();
}

void SalesWindow::createNewItem() {
  if (!invoiceIsSaved(session_))
    Q_EMIT newItemWanted();
}

void SalesWindow::showStockList() {
  // A header still in edit is saved before the stock list is asked for; if the save throws, the
  // signal is not emitted.
  guarded([this] {
    if (headers_.isEditing())
      headers_.save();
    Q_EMIT stockListWanted();
  });
}

void SalesWindow::addItemAsLine() {
  guarded([this] { addCurrentItem(); });
}

void SalesWindow::addCurrentItem() {
  // A saved invoice only hides the item list. An item already on the invoice shows a message but
  // still moves focus to the Qty cell of the line set's current row, as a new line does.
  const LineAdded added = addItemLine(session_);
  entry_->hideList();
  if (added == LineAdded::InvoiceSaved)
    return;
  if (added == LineAdded::AlreadyOnInvoice)
    veltra::ui::showMessage(this, texts::itemAlreadyFound);
  grid_->setFocus();
  const int row = lineModel_->currentRow();
  if (row >= 0)
    grid_->setCurrentIndex(lineModel_->index(row, kQtyColumn));
}

void SalesWindow::customerChosen() {
  chooseCustomer(session_, customers_->customers());
  entry_->nameBox()->clear();
  customers_->hide();
  // Code becomes the last box, so focusLastBox in finishLine returns to the item code box after
  // each line.
  entry_->setLastBox(ItemEntryBar::Box::Code);
  entry_->nameBox()->setFocus();
}

void SalesWindow::finishLine() {
  // Totals are recomputed before the boxes are cleared; as this runs inside guarded blocks, a
  // failed update skips the clearing.
  updateTotal(session_);
  entry_->clearBoxes();
  entry_->focusLastBox();
}

// Runs stock::ui::commitCellEditor on the grid before any save or cursor move in lineGridKey.
void SalesWindow::commitEditor() { stock::ui::commitCellEditor(grid_); }

bool SalesWindow::lineGridKey(int key, Qt::KeyboardModifiers modifiers) {
  // Esc ends the line: the open cell is committed, a pending line edit saved, totals updated and
  // focus sent back to the entry bar's last box.
  if (key == Qt::Key_Escape) {
    commitEditor();
    guarded([this] {
      if (lines_.isEditing())
        lines_.save();
      finishLine();
    });
    return true;
  }
  if (key == Qt::Key_Delete && (modifiers & Qt::ControlModifier))
    return true;
  if (key == Qt::Key_F4) {
    showHistory();
    return true;
  }
  // Keys other than Esc, Ctrl+Delete, F4 and Enter go on to the grid; Enter is consumed even with
  // no current cell.
  if (key != Qt::Key_Return && key != Qt::Key_Enter)
    return false;
  QModelIndex at = grid_->currentIndex();
  if (!at.isValid())
    return true;
  const int columns = lineModel_->columnCount();
  int row = at.row();
  int column = at.column();
  // Enter steps right and Shift+Enter left, wrapping between rows. With the 10 columns listed,
  // Enter at row 2 column 9 goes to row 3 column 0; on the last row the column becomes 10 and the
  // clamp brings it back to 9. Shift+Enter at row 0 column 0 gives -1, clamped to 0.
  if (modifiers & Qt::ShiftModifier) {
    if (--column < 0 && row > 0) {
      column = columns - 1;
      --row;
    }
  } else if (++column >= columns && row + 1 < lineModel_->rowCount()) {
    column = 0;
    ++row;
  }
  column = std::clamp(column, 0, columns - 1);
  commitEditor();
  grid_->setCurrentIndex(lineModel_->index(row, column));
  // After the move, a current line whose Qty reads 0 sends the cursor back to the Qty cell of the
  // row Enter was pressed on.
  if (lines_.number(u"Qty") == 0) {
    grid_->setCurrentIndex(lineModel_->index(at.row(), kQtyColumn));
    return true;
  }
  // Reaching the Netamount column finishes the line.
  if (column == kNetColumn)
    guarded([this] { finishLine(); });
  return true;
}

void SalesWindow::findInvoice() {
  // Text that is not a number, and an invoice goToInvoice cannot reach, give the same Invoice Not
  // Found message.
  bool number = false;
  const int invoice = invoiceBox_->text().toInt(&number);
  if (!number || !goToInvoice(session_, invoice))
    veltra::ui::showMessage(this, texts::invoiceNotFound);
}

void SalesWindow::navigate(void (store::RecordSet::*step)()) {
  // step is a pointer to a RecordSet member such as next; after the move, the reached
  // Sales_Main_Id is passed to filterHeadersToStation.
  guarded([this, step] {
    (headers_.*step)();
    filterHeadersToStation(session_, headers_.integer(u"Sales_Main_Id"));
  });
}

bool SalesWindow::eventFilter(QObject* watched, QEvent* event) {
  // The keyboard locks Caps Lock as the key goes down and unlocks it as the key comes up.
  if (event->type() == QEvent::KeyRelease &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_CapsLock && isActiveWindow())
    showCostPrices();
  const QKeyEvent* key = stock::ui::windowKeyPress(this, watched, event);
  // Events windowKeyPress does not hand back pass on untouched.
  if (!key)
    return QWidget::eventFilter(watched, event);
  auto* widget = static_cast<QWidget*>(watched);
  switch (key->key()) {
  case Qt::Key_CapsLock:
    // Caps Lock only refreshes cost-price visibility and returns false, so the key still reaches
    // the focused control.
    showCostPrices();
    return false;
  case Qt::Key_F1:
    newInvoice();
    return true;
  case Qt::Key_F2:
    openPayment();
    return true;
  case Qt::Key_F12:
    updateTotals();
    return true;
  case Qt::Key_F10:
    printInvoice();
    return true;
  default:
    break;
  }
  // Esc closes an open payment panel before any other Esc handling, including the line grid's.
  if (key->key() == Qt::Key_Escape && payment_->isVisible()) {
    payment_->close();
    entry_->nameBox()->setFocus();
    return true;
  }
  if (widget == invoiceBox_ && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
    findInvoice();
    return true;
  }
  // Keys in the grid or any widget inside it, such as an open cell editor, go to lineGridKey.
  if (widget == grid_ || grid_->isAncestorOf(widget))
    return lineGridKey(key->key(), key->modifiers());
  return QWidget::eventFilter(watched, event);
}

void SalesWindow::showStoresQuantity() {
  // Does nothing when the invoice has no lines.
  if (!lines_.isEmpty())
    Q_EMIT storesQuantityWanted(lines_.integer(u"Sub_Catagory_id"));
}

void SalesWindow::showHistory() {
  // Needs the purchasePrice right and a current line. Example: customer 15 and item 42 give the
  // filter "Costumer_Id = 15 and " followed by itemHistoryFilter(42).
  if (!session_.has(shell::rights::purchasePrice) || lines_.isEmpty())
    return;
  const int item = lines_.integer(u"Sub_Catagory_id");
  Q_EMIT historyWanted(item, lines_.text(u"Sub_Catagory_Name"),
                       QStringLiteral("Costumer_Id = %1 and %2")
                           .arg(headers_.integer(u"Costumer_Id"))
                           .arg(stock::itemHistoryFilter(item)));
}

void SalesWindow::showEvent(QShowEvent* event) {
  // Installed on the application, so the events of every widget pass through eventFilter first
  // while this window is shown; hideEvent removes it.
  qApp->installEventFilter(this);
  header_->reloadSalesmen();
  // Customer totals are recomputed on each showing; a failure is shown and the window still opens.
  guarded([this] { store::recomputeCustomerTotals(session_.sdata()); });
  // Edit Invoice and F4: History are shown only to users with the matching rights; refreshDisplay
  // then decides whether Edit Invoice is enabled.
  buttons_[texts::editInvoice]->setVisible(session_.has(shell::rights::salesEdit));
  buttons_[texts::history]->setVisible(session_.has(shell::rights::purchasePrice));
  QWidget::showEvent(event);
  refreshDisplay();
  entry_->nameBox()->setFocus();
}

void SalesWindow::hideEvent(QHideEvent* event) {
  qApp->removeEventFilter(this);
  // The item, category and customer lists are shared: what this window set goes with it.
  payment_->close();
  customers_->reset();
  entry_->reset();
  QWidget::hideEvent(event);
}

void SalesWindow::refreshDisplay() {
  const bool saved = invoiceIsSaved(session_);
  // An empty header set, or a Costumer_Id below 1 such as 0, counts as a cash sale, the only case
  // in which the customer name can be typed.
  const bool cash = headers_.isEmpty() || headers_.integer(u"Costumer_Id") < 1;
  customerName_->setReadOnly(!cash);
  totals_->refresh(saved, cash, session_.has(shell::rights::profit));
  // A saved invoice locks the stock strip, header, Delete one Row, Stock List and Save Invoice and
  // stops the grid from editing, while Edit Invoice is enabled only then.
  for (QWidget* locked : {static_cast<QWidget*>(stockStrip_), headerGroup_,
                          static_cast<QWidget*>(buttons_[texts::deleteOneRow]),
                          static_cast<QWidget*>(buttons_[texts::stockList]),
                          static_cast<QWidget*>(buttons_[texts::saveInvoice])})
    locked->setEnabled(!saved);
  grid_->setEditTriggers(saved ? QAbstractItemView::NoEditTriggers : kLineEditTriggers);
  buttons_[texts::editInvoice]->setEnabled(saved);
  showCostPrices();
}

void SalesWindow::showCostPrices() {
  // Cost prices only while Caps Lock is on, for users with the `pprice` right. The keyboard
  // is asked each time: Caps Lock may have been switched in another window.
  const bool showCost =
      veltra::ui::capsLockState().value_or(false) && session_.has(shell::rights::purchasePrice);
  // Called from every refreshDisplay, so the cost columns also follow Caps Lock after each command
  // and record change.
  entry_->setCostColumnVisible(showCost);
  stockStrip_->setCostVisible(showCost);
  stockStrip_->showItem();
}

} // namespace veltra::sales::ui
