/*
 * Runs the Sales Return window over the session's shared return header and line record sets, which
 * are opened when the window is built. Commands from the buttons, the entry bar and the panels go
 * through guarded, which turns store errors into messages and then calls refreshDisplay, so the
 * enabled state follows whether the current return is open (Save1 is 0) or saved. While the window
 * is shown it filters every key in the application, to handle grid movement, Escape over the
 * payment panel and Enter in the retrieve box. Saving takes two steps: finishReturn opens the
 * payment panel for one return, and post saves only that return.
 */
#include "sales/ui/sales_return_window.h"

#include "purchasing/ui/purchase_entry_bar.h"
#include "sales/sales_return_entry.h"
#include "sales/sales_return_messages.h"
#include "sales/sales_return_posting.h"
#include "sales/sales_return_record_sets.h"
#include "sales/sales_return_rules.h"
#include "sales/ui/customer_panel.h"
#include "sales/ui/invoice_type_window.h"
#include "sales/ui/return_payment_panel.h"
#include "sales/ui/return_printing.h"
#include "sales/ui/sales_return_texts.h"
#include "store/opened_set.h"
#include "widgets/bound_field.h"
#include "widgets/command_buttons.h"
#include "widgets/grids.h"
#include "widgets/keyboard.h"
#include "widgets/messages.h"
#include "widgets/record_set_model.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace veltra::sales::ui {
namespace {

// These are column indexes into the grid's column list in buildGrid: Qty is the fourth column and
// Total the sixth and last.
constexpr int kQtyColumn = 3;
constexpr int kTotalColumn = 5;
// Lines can be edited by typing, by the edit key or by a double-click, but refreshDisplay applies
// these triggers only while the return is open.
constexpr QAbstractItemView::EditTriggers kLineEditTriggers = QAbstractItemView::AnyKeyPressed |
                                                              QAbstractItemView::EditKeyPressed |
                                                              QAbstractItemView::DoubleClicked;

} // namespace

SalesReturnWindow::SalesReturnWindow(shell::Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session),
      headers_(store::opened(returnHeaders(session.sdata()))),
      lines_(store::opened(returnLines(session.sdata()))) {
  setWindowTitle(returnTexts::caption);
  setObjectName(QStringLiteral("salesReturnWindow"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(buildHeader());

  entry_ = new stock::ui::PurchaseEntryBar(session, this);
  // Names are found anywhere in the name here.
  entry_->partialBox()->setChecked(true);
  entry_->partialBox()->hide();
  // The lock is a callback, so the bar reads the saved state each time it asks instead of once
  // here.
  entry_->setLocked([&session] { return salesReturnIsSaved(session); });
  connect(entry_, &stock::ui::PurchaseEntryBar::itemChosen, this,
          &SalesReturnWindow::addItemAsLine);
  layout->addWidget(entry_);

  auto* middle = new QHBoxLayout;
  buildGrid();
  middle->addWidget(grid_, 3);
  middle->addWidget(buildHistory(), 1);
  layout->addLayout(middle, 1);
  layout->addWidget(buildButtons());

  customers_ = new CustomerPanel(session, this);
  connect(customers_, &accounts::PartySearchPanel::chosen, this,
          &SalesReturnWindow::customerChosen);
  connect(customers_, &accounts::PartySearchPanel::dismissed, this,
          [this] { entry_->nameBox()->setFocus(); });
  payment_ = makeReturnPaymentPanel(session, this);
  connect(payment_, &veltra::ui::SettlementPanel::postRequested, this, &SalesReturnWindow::post);
  connect(payment_, &veltra::ui::SettlementPanel::cancelled, this,
          [this] { entry_->nameBox()->setFocus(); });
  // The payment panel belongs to the return it was opened for: moving away closes it.
  connect(
      &headers_, &store::RecordSet::currentChanged, this,
      [this] {
        // Because the connection is queued, this check runs once the headers have finished moving.
        // If the set is empty, or a different return is now current, the open panel is hidden.
        if (payment_->isVisible() &&
            (headers_.isEmpty() || !payment_->isOpenFor(headers_.integer(u"Sales_Main_Return_ID"))))
          payment_->hide();
      },
      Qt::QueuedConnection);

  // Any move or reload of either set recomputes the enabled state, so the buttons don't lag behind
  // the data.
  for (store::RecordSet* set : {&headers_, &lines_}) {
    connect(set, &store::RecordSet::currentChanged, this, &SalesReturnWindow::refreshDisplay);
    connect(set, &store::RecordSet::rowsReset, this, &SalesReturnWindow::refreshDisplay);
  }
  resize(1100, 720);
  // Sets the initial enabled state before any record set signal arrives.
  refreshDisplay();
}

// The filter is installed in showEvent; removing it here as well covers a window destroyed while
// still shown.
SalesReturnWindow::~SalesReturnWindow() { qApp->removeEventFilter(this); }

QWidget* SalesReturnWindow::buildHeader() {
  auto* row = new QWidget(this);
  auto* columns = new QHBoxLayout(row);
  columns->setContentsMargins(0, 0, 0, 0);
  header_ = new QGroupBox(row);
  header_->setObjectName(QStringLiteral("headerPanel"));
  auto* form = new QFormLayout(header_);
  // Each box is bound to a column of the current header row and named after that column, so it can
  // be found by the column name.
  const auto field = [&](const QString& caption, const char* column, bool readOnly) {
    stock::ui::BoundLineEdit* box =
        stock::ui::addBoundRow(form, headers_, caption, column, readOnly);
    box->setObjectName(QString::fromLatin1(column));
    return box;
  };
  field(QStringLiteral("Return No."), "Sales_Main_Return_ID", true);
  field(QStringLiteral("Date"), "Date", false);
  field(QStringLiteral("Customer"), "Costumer_Name", true);
  field(QStringLiteral("Previous Balance"), "pbalance", true);
  field(QStringLiteral("Remarks"), "Descripton", false);
  columns->addWidget(header_, 2);

  auto* totals = new QGroupBox(row);
  auto* totalsForm = new QFormLayout(totals);
  // The totals are read-only and show columns of the current header row.
  for (const auto& [caption, column] :
       {std::pair{"Total Amount", "Total_Amount"}, std::pair{"Net Amount", "netamount"},
        std::pair{"Paid", "paid"}, std::pair{"Total Balance", "TotalBalance"}})
    stock::ui::addBoundRow(totalsForm, headers_, QString::fromLatin1(caption), column, true);
  columns->addWidget(totals, 1);

  auto* retrieval = new QGroupBox(returnTexts::retrieveBySale, row);
  auto* retrievalRow = new QHBoxLayout(retrieval);
  retrieve_ = new QLineEdit(retrieval);
  retrieve_->setObjectName(QStringLiteral("retrieveBox"));
  retrievalRow->addWidget(retrieve_);
  auto* find = new QPushButton(returnTexts::find, retrieval);
  find->setObjectName(QStringLiteral("retrieveButton"));
  connect(find, &QPushButton::clicked, this, &SalesReturnWindow::retrieveInvoice);
  retrievalRow->addWidget(find);
  columns->addWidget(retrieval, 1);
  return row;
}

void SalesReturnWindow::buildGrid() {
  grid_ =
      stock::ui::makeGrid(lines_,
                          {{QStringLiteral("Sub_Catagory_id"), QStringLiteral("Code")},
                           {QStringLiteral("Sub_Catagory_Name"), QStringLiteral("Item Name"), true},
                           {QStringLiteral("Unit"), QStringLiteral("Units"), true},
                           {QStringLiteral("Qty"), QStringLiteral("Qty"), true},
                           {QStringLiteral("Unit_Prince"), QStringLiteral("Price"), true},
                           {QStringLiteral("T_Prince"), QStringLiteral("Total")}},
                          this, QStringLiteral("lineGrid"));
  // lineModel_ maps the current line to a model index when focus moves into the grid.
  lineModel_ = stock::ui::modelOf(grid_);
  grid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  // Only the item name column stretches; Total keeps its own width.
  grid_->horizontalHeader()->setStretchLastSection(false);
}

QWidget* SalesReturnWindow::buildHistory() {
  auto* group = new QGroupBox(returnTexts::history, this);
  auto* layout = new QVBoxLayout(group);
  // The four columns are filled by showHistory; the table is read-only because it only reports
  // past sales.
  history_ = new QTableWidget(0, 4, group);
  history_->setObjectName(QStringLiteral("historyList"));
  history_->setHorizontalHeaderLabels({QStringLiteral("Inv No."), QStringLiteral("Date"),
                                       QStringLiteral("Qty"), QStringLiteral("Price")});
  history_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  history_->verticalHeader()->hide();
  layout->addWidget(history_);
  return group;
}

QWidget* SalesReturnWindow::buildButtons() {
  buttons_ = new stock::ui::CommandButtons(2, this);
  // Turns a member function into a no-argument callable that the button bar can store.
  const auto command = [this](void (SalesReturnWindow::*run)()) {
    return [this, run] { (this->*run)(); };
  };
  buttons_->add(0, returnTexts::createNew, command(&SalesReturnWindow::createReturn));
  buttons_->add(0, returnTexts::customer, command(&SalesReturnWindow::openCustomerPanel));
  buttons_->add(0, returnTexts::allSalesInvoices, [this] { Q_EMIT salesSearchWanted(); });
  buttons_->add(0, returnTexts::showHistory, command(&SalesReturnWindow::showHistory));
  buttons_->add(0, returnTexts::deleteOne, command(&SalesReturnWindow::deleteOneLine));
  buttons_->add(0, returnTexts::deleteAll, command(&SalesReturnWindow::deleteAllLines));
  buttons_->add(0, returnTexts::save, command(&SalesReturnWindow::finishReturn));
  buttons_->add(0, returnTexts::editInvoice, command(&SalesReturnWindow::editReturn));
  buttons_->addStretch(0);
  buttons_->add(0, returnTexts::exit, [this] { close(); });

  buttons_->add(1, returnTexts::print, command(&SalesReturnWindow::printReturn));
  whatsApp_ = new QToolButton(buttons_);
  whatsApp_->setObjectName(QStringLiteral("whatsAppButton"));
  whatsApp_->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  connect(whatsApp_, &QToolButton::clicked, this, &SalesReturnWindow::sendReturnToWhatsApp);
  buttons_->addWidget(1, whatsApp_);
  buttons_->add(1, returnTexts::invoiceType,
                [this] { shell::showInvoiceTypeWindow(session_, this); });
  buttons_->add(1, returnTexts::invoiceSearch, [this] { Q_EMIT searchWanted(); });
  // The navigator hands over a RecordSet step, which runs on the header set inside guarded, so a
  // failed move shows a message and the display still refreshes.
  buttons_->addNavigator(
      1, [this](void (store::RecordSet::*step)()) { guarded([&] { (headers_.*step)(); }); });
  buttons_->addStretch(1);
  return buttons_;
}

QPushButton* SalesReturnWindow::button(const QString& caption) const {
  return buttons_->button(caption);
}

// refreshDisplay runs whether or not the command threw, so the buttons always reflect the state
// the store was left in.
template <typename F> void SalesReturnWindow::guarded(F&& command) {
  try {
    command();
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
  }
  refreshDisplay();
}

bool SalesReturnWindow::openReturn() const {
  // Open means there is a current header whose Save1 is 0; an empty header set is never open.
  return !headers_.isEmpty() && headers_.integer(u"Save1") == 0;
}

void SalesReturnWindow::createReturn() {
  // openCustomerPanel checks openReturn itself, so if the start failed and no open return is
  // current, no panel appears.
  guarded([this] { startSalesReturn(session_); });
  openCustomerPanel();
}

void SalesReturnWindow::openCustomerPanel() {
  if (openReturn())
    customers_->open();
}

void SalesReturnWindow::customerChosen() {
  // The choice is applied first, then the panel is cleared and focus moves to the item name box
  // for the first line.
  guarded([this] { chooseReturnCustomer(session_, customers_->customers()); });
  customers_->reset();
  entry_->nameBox()->setFocus();
}

void SalesReturnWindow::retrieveInvoice() {
  // A text that is no number finds no invoice (their numbers start at 1); a saved return
  // refuses before the number is looked at.
  const int invoice = retrieve_->text().trimmed().toInt();
  // The outcome starts as Cancelled, so after a store error inside guarded neither the not-found
  // message nor the history follows.
  Retrieval outcome = Retrieval::Cancelled;
  guarded([&] {
    // Any question the retrieval raises is put to the user as a yes/no confirmation.
    outcome = retrieveSalesInvoice(session_, invoice, [this](const QString& question) {
      return veltra::ui::confirm(this, question);
    });
  });
  if (outcome == Retrieval::NotFound)
    veltra::ui::showMessage(this, returnMessages::returnNotFound);
  // After a retrieval, the history shows the sales of the current line's item to this customer.
  if (outcome == Retrieval::Retrieved)
    showHistory();
}

void SalesReturnWindow::showHistory() {
  // The table is cleared first, so an empty return or a store error leaves no stale rows.
  history_->setRowCount(0);
  if (headers_.isEmpty() || lines_.isEmpty())
    return;
  try {
    // Lists the past sales of the current line's item to the current return's customer.
    const store::QueryResult sales =
        customerItemSales(session_.sdata().markitingAdo(), lines_.integer(u"Sub_Catagory_id"),
                          headers_.integer(u"Costumer_Id"));
    history_->setRowCount(int(sales.rowCount()));
    for (int row = 0; row < sales.rowCount(); ++row) {
      const QVariant& date = sales.value(row, 1);
      // Each row holds the invoice number, the date as dd/MM/yyyy, the plain quantity, and the
      // price with two decimals (12.5 shows as 12.50).
      const QString cells[] = {sales.value(row, 0).toString(),
                               date.toDate().toString(QStringLiteral("dd/MM/yyyy")),
                               QString::number(store::asNumber(sales.value(row, 2))),
                               QString::number(store::asNumber(sales.value(row, 3)), 'f', 2)};
      for (int column = 0; column < 4; ++column)
        history_->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
  }
}

void SalesReturnWindow::deleteOneLine() {
  guarded([this] { deleteReturnLine(session_); });
}

void SalesReturnWindow::deleteAllLines() {
  // Confirmation is asked only for an open return; otherwise the command does nothing.
  if (!openReturn() || !veltra::ui::confirm(this, returnMessages::confirmDeleteAll))
    return;
  guarded([this] { deleteAllReturnLines(session_); });
}

void SalesReturnWindow::finishReturn() {
  // The cell being typed in is committed first, so the amounts that prepareReturnPayment uses
  // include it.
  stock::ui::commitCellEditor(grid_);
  guarded([this] {
    // The panel opens only when prepareReturnPayment returns true, and it records the return
    // number it was opened for.
    if (prepareReturnPayment(session_))
      payment_->open(headers_.integer(u"Sales_Main_Return_ID"));
  });
}

void SalesReturnWindow::printReturn() {
  guarded([this] {
    if (salesReturnIsSaved(session_))
      printCurrentReturn(this, session_);
  });
}

void SalesReturnWindow::sendReturnToWhatsApp() {
  guarded([this] {
    if (salesReturnIsSaved(session_))
      sendCurrentReturnToWhatsApp(this, session_);
  });
}

void SalesReturnWindow::post() {
  guarded([this] {
    // Only the return the panel was opened for is saved from it.
    if (payment_->isOpenFor(headers_.integer(u"Sales_Main_Return_ID")))
      postSalesReturn(session_);
  });
  // These steps run even when posting failed or was skipped, so the panel always closes and entry
  // starts again.
  entry_->reset();
  payment_->hide();
  entry_->nameBox()->setFocus();
}

void SalesReturnWindow::editReturn() {
  guarded([this] {
    reopenSalesReturn(
        session_, [this](const QString& question) { return veltra::ui::confirm(this, question); });
  });
}

void SalesReturnWindow::addItemAsLine() {
  guarded([this] { addItemAsReturnLine(session_); });
  // After a failed add, or on a return that is not open, focus stays where it was.
  if (lines_.isEmpty() || !openReturn())
    return;
  // Otherwise the name box is cleared, the history is redrawn, and the cursor lands on the Qty
  // cell of the current line.
  entry_->nameBox()->clear(); // hides the item list
  showHistory();
  grid_->setFocus();
  // currentRow is negative when no line is current; the grid then keeps focus without a current
  // cell.
  const int row = lineModel_->currentRow();
  if (row >= 0)
    grid_->setCurrentIndex(lineModel_->index(row, kQtyColumn));
}

void SalesReturnWindow::saveLine() {
  // Only a line in edit mode is written; otherwise nothing is saved.
  if (lines_.isEditing())
    guarded([this] { lines_.save(); });
}

bool SalesReturnWindow::lineGridKey(int key, Qt::KeyboardModifiers modifiers) {
  // Ctrl+Delete is consumed, so it never reaches the grid.
  if (key == Qt::Key_Delete && (modifiers & Qt::ControlModifier))
    return true;
  // Escape commits and saves the line, then returns to the entry bar's last box.
  if (key == Qt::Key_Escape) {
    stock::ui::commitCellEditor(grid_);
    saveLine();
    entry_->focusLastBox();
    return true;
  }
  if (key == Qt::Key_Left || key == Qt::Key_Right) {
    // Left and Right are left to the grid unless an edit was pending. In that case the line is
    // saved and the key is consumed, so the cursor stays on the cell.
    if (!stock::ui::commitCellEditor(grid_) && !lines_.isEditing())
      return false;
    saveLine();
    return true;
  }
  if (!stock::ui::isEnter(key))
    return false;
  // The index is taken first, so the move starts from the cell in which Enter was pressed.
  const QModelIndex at = grid_->currentIndex();
  stock::ui::commitCellEditor(grid_);
  saveLine();
  if (!at.isValid())
    return true;
  const bool back = modifiers & Qt::ShiftModifier;
  // Enter on Total leaves the grid for the item name box, ready for the next item.
  if (!back && at.column() == kTotalColumn) {
    entry_->nameBox()->setFocus();
    return true;
  }
  int row = at.row();
  // Shift+Enter moves back. From row 3, column 0 it goes to row 2, column 5 (Total), and from row
  // 0, column 0 it stays at row 0, column 0.
  int column = at.column() + (back ? -1 : 1);
  if (column < 0) {
    column = row > 0 ? kTotalColumn : 0;
    row = std::max(row - 1, 0);
  }
  grid_->setCurrentIndex(lineModel_->index(row, column));
  return true;
}

bool SalesReturnWindow::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  // The filter sees events of the whole application, so only widgets inside this window are
  // handled.
  if (!widget || widget->window() != this)
    return QWidget::eventFilter(watched, event);
  // Cell editors are children of the grid, so keys typed into a cell count as grid keys.
  const bool inGrid = widget == grid_ || grid_->isAncestorOf(widget);
  // Entering the grid saves the header the user was editing.
  if (event->type() == QEvent::FocusIn && inGrid && headers_.isEditing())
    guarded([this] { headers_.save(); });
  // Keys are acted on only while this window is the active one.
  if (event->type() != QEvent::KeyPress || !isActiveWindow())
    return QWidget::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  // Escape hides a visible payment panel before any other handling, even when it is pressed in the
  // grid.
  if (key->key() == Qt::Key_Escape && payment_->isVisible()) {
    payment_->hide();
    entry_->nameBox()->setFocus();
    return true;
  }
  if (widget == retrieve_ && stock::ui::isEnter(key->key())) {
    retrieveInvoice();
    return true;
  }
  // Grid keys go through lineGridKey; when it returns false, the grid handles the key itself.
  if (inGrid)
    return lineGridKey(key->key(), key->modifiers());
  return QWidget::eventFilter(watched, event);
}

void SalesReturnWindow::showEvent(QShowEvent* event) {
  // The filter is installed on show and removed on hide, so the window sees application keys only
  // while it is visible.
  qApp->installEventFilter(this);
  QWidget::showEvent(event);
  refreshDisplay();
  showHistory();
  entry_->nameBox()->setFocus();
}

void SalesReturnWindow::hideEvent(QHideEvent* event) {
  qApp->removeEventFilter(this);
  // The item and customer lists are shared: what this window set goes with it.
  payment_->hide();
  customers_->reset();
  entry_->reset();
  QWidget::hideEvent(event);
}

void SalesReturnWindow::refreshDisplay() {
  // An open return enables line editing, the header and the editing buttons. A saved return
  // enables Edit Invoice, Print and WhatsApp. Show History needs at least one line.
  const bool open = openReturn();
  const bool saved = salesReturnIsSaved(session_);
  grid_->setEditTriggers(open ? kLineEditTriggers : QAbstractItemView::NoEditTriggers);
  header_->setEnabled(open);
  for (const QString& caption : {returnTexts::customer, returnTexts::allSalesInvoices,
                                 returnTexts::deleteOne, returnTexts::deleteAll, returnTexts::save})
    buttons_->button(caption)->setEnabled(open);
  for (const QString& caption : {returnTexts::editInvoice, returnTexts::print})
    buttons_->button(caption)->setEnabled(saved);
  whatsApp_->setEnabled(saved);
  buttons_->button(returnTexts::showHistory)->setEnabled(!lines_.isEmpty());
}

} // namespace veltra::sales::ui
