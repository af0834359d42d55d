/*
 * Runs the point-of-sale window: the invoice strip with navigation and find, a large amount-due
 * display, the entry strip, the line grid beside the quick item tiles, the customer row, the
 * command bar, a touch keyboard, and floating customer and payment panels. Each command goes
 * through guarded(), which runs it through runGuarded and then refreshDisplay, and changes to the
 * header and line record sets also refresh the display. While shown, the window is an
 * application-wide event filter that handles function keys, Enter in the invoice box and keys in
 * the line grid; hideEvent and the destructor remove it. The sale logic lives in free functions
 * taking the session, and the window routes input and focus between them.
 */
#include "sales/ui/pos_window.h"

#include "sales/invoice_entry.h"
#include "sales/invoice_layouts.h"
#include "sales/pos_posting.h"
#include "sales/pos_sale.h"
#include "sales/sales_record_sets.h"
#include "sales/sales_rules.h"
#include "sales/ui/customer_panel.h"
#include "sales/ui/invoice_editing.h"
#include "sales/ui/pos_entry_strip.h"
#include "sales/ui/pos_payment_group.h"
#include "sales/ui/pos_receipt.h"
#include "sales/ui/pos_texts.h"
#include "sales/ui/quick_item_tiles.h"
#include "sales/ui/touch_keyboard.h"
#include "session/rights.h"
#include "store/money_columns.h"
#include "store/opened_set.h"
#include "widgets/bound_field.h"
#include "widgets/field_box.h"
#include "widgets/floating_panel.h"
#include "widgets/grids.h"
#include "widgets/guarded_command.h"
#include "widgets/keyboard.h"
#include "widgets/messages.h"
#include "widgets/record_set_model.h"

#include <QApplication>
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace veltra::sales::ui {

namespace {

// Index of "Net Amount" in the grid's column list (the eighth entry, counted from 0); Enter in
// that column returns to the last entry box, so reordering the columns must update it.
constexpr int kNetColumn = 7;
// Editing starts on any key, the edit key or a click on a selected cell; double-click is not a
// trigger, which leaves it free for the item lookup below.
constexpr QAbstractItemView::EditTriggers kLineEditTriggers = QAbstractItemView::AnyKeyPressed |
                                                              QAbstractItemView::EditKeyPressed |
                                                              QAbstractItemView::SelectedClicked;

} // namespace

PosWindow::PosWindow(shell::Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session),
      headers_(store::opened(salesHeaders(session.sdata()))),
      lines_(store::opened(salesLines(session.sdata()))) {
  setWindowTitle(pos_texts::caption);
  setObjectName(QStringLiteral("posWindow"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(buildInvoiceStrip());
  layout->addWidget(buildTotalsStrip());

  entry_ = new PosEntryStrip(session, this);
  layout->addWidget(entry_);
  connect(entry_, &PosEntryStrip::codeEntered, this, &PosWindow::codeEntered);
  connect(entry_, &PosEntryStrip::barcodeEntered, this, &PosWindow::barcodeEntered);
  connect(entry_, &PosEntryStrip::listItemChosen, this, &PosWindow::addItem);
  connect(entry_, &PosEntryStrip::quantityEntered, this, &PosWindow::quantityEntered);
  // The entry strip asks for the line grid, and only the focus moves.
  connect(entry_, &PosEntryStrip::toLineGrid, this, [this] { grid_->setFocus(); });

  auto* middle = new QHBoxLayout;
  grid_ = new QTableView(this);
  grid_->setObjectName(QStringLiteral("posLineGrid"));
  lineModel_ = new veltra::ui::RecordSetModel(
      lines_,
      {{QStringLiteral("Sub_Catagory_id"), QStringLiteral("Item code")},
       {QStringLiteral("Sub_Catagory_Name"), QStringLiteral("Item Name")},
       {QStringLiteral("Qty"), QStringLiteral("Qty"), true},
       {QStringLiteral("Unit_Prince"), QStringLiteral("Price"), true},
       {QStringLiteral("T_Prince"), QStringLiteral("Total")},
       {QStringLiteral("disc%"), QStringLiteral("Disc %"), true},
       {QStringLiteral("discamount"), QStringLiteral("D Amount"), true},
       {QStringLiteral("Netamount"), QStringLiteral("Net Amount")}},
      grid_);
  grid_->setModel(lineModel_);
  veltra::ui::bindToRecordSet(grid_, lineModel_);
  // The row number is the "No" of each line.
  grid_->verticalHeader()->setVisible(true);
  grid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  grid_->setEditTriggers(kLineEditTriggers);
  connect(lineModel_, &veltra::ui::RecordSetModel::valueRefused, this,
          [this](const QString& message) { veltra::ui::showMessage(this, message); });
  connect(grid_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
    // Double-clicking a line asks for that line's item, and only for users with the stock right.
    if (session_.has(shell::rights::stock))
      Q_EMIT itemWanted(lineModel_->value(index.row(), QStringLiteral("Sub_Catagory_id")).toInt());
  });
  middle->addWidget(grid_, 1);
  tiles_ = new QuickItemTiles(this);
  connect(tiles_, &QuickItemTiles::itemChosen, this, &PosWindow::addItem);
  middle->addWidget(tiles_);
  layout->addLayout(middle, 1);

  auto* customerRow = new QHBoxLayout;
  customerName_ = new stock::ui::BoundLineEdit(headers_, QStringLiteral("Costumer_Name"), this);
  customerName_->setObjectName(QStringLiteral("posCustomerName"));
  customerRow->addWidget(customerName_, 1);
  auto* customerButton = new QPushButton(pos_texts::customer, this);
  // Buttons are kept by caption so refreshDisplay and showEvent can find them.
  buttons_[pos_texts::customer] = customerButton;
  connect(customerButton, &QPushButton::clicked, this, &PosWindow::openCustomers);
  customerRow->addWidget(customerButton);
  layout->addLayout(customerRow);
  layout->addWidget(buildCommands());
  keyboard_ = new TouchKeyboard(this);
  layout->addWidget(keyboard_);

  // For reference only: the sale stays on the cash customer, whatever is chosen here.
  customers_ = new CustomerPanel(session, this);
  customers_->setTitle(pos_texts::addNewCustomer);
  // Closing the customer panel returns the cashier to the barcode box.
  connect(customers_, &CustomerPanel::dismissed, this, [this] {
    customers_->hide();
    entry_->focusBarcode();
  });
  payment_ = new PosPaymentGroup(session, this);
  connect(payment_, &PosPaymentGroup::saveRequested, this, &PosWindow::saveAndPrint);
  connect(payment_, &PosPaymentGroup::cancelled, this, [this] { entry_->focusBarcode(); });

  // Any move, state change or reset of either set redraws the header labels and button states.
  for (store::RecordSet* set : {&headers_, &lines_}) {
    connect(set, &store::RecordSet::currentChanged, this, &PosWindow::refreshDisplay);
    connect(set, &store::RecordSet::stateChanged, this, &PosWindow::refreshDisplay);
    connect(set, &store::RecordSet::rowsReset, this, &PosWindow::refreshDisplay);
  }
  resize(1200, 760);
  refreshDisplay();
}

// Removes the application-wide filter as hideEvent also does, so it is gone even if the window is
// destroyed while shown.
PosWindow::~PosWindow() { qApp->removeEventFilter(this); }

QWidget* PosWindow::buildInvoiceStrip() {
  auto* strip = new QWidget(this);
  auto* row = new QHBoxLayout(strip);
  row->setContentsMargins(0, 0, 0, 0);
  // Adds a caption label and returns the empty value label that refreshDisplay fills.
  const auto shown = [&](const QString& caption, const char* name) {
    row->addWidget(new QLabel(caption, strip));
    auto* value = new QLabel(strip);
    value->setObjectName(QString::fromLatin1(name));
    value->setMinimumWidth(90);
    row->addWidget(value);
    return value;
  };
  invoiceNumber_ = shown(pos_texts::invoiceNo, "posInvoiceNumber");
  date_ = shown(pos_texts::date, "posDate");
  state_ = new QLabel(strip);
  state_->setObjectName(QStringLiteral("posState"));
  state_->setAutoFillBackground(true);
  state_->setMinimumWidth(70);
  state_->setAlignment(Qt::AlignCenter);
  row->addWidget(state_);
  // Each navigation button is bound to a RecordSet step, which navigate() applies to the headers;
  // the captions are also their button map keys.
  const std::pair<const char*, void (store::RecordSet::*)()> moves[] = {
      {"|<", &store::RecordSet::first},
      {"<", &store::RecordSet::prior},
      {">", &store::RecordSet::next},
      {">|", &store::RecordSet::last}};
  for (const auto& [caption, step] : moves) {
    auto* navigator = new QPushButton(QString::fromLatin1(caption), strip);
    navigator->setMaximumWidth(40);
    // NoFocus so clicking a navigation button does not take the focus from the entry boxes.
    navigator->setFocusPolicy(Qt::NoFocus);
    buttons_[QString::fromLatin1(caption)] = navigator;
    connect(navigator, &QPushButton::clicked, this, [this, step = step] { navigate(step); });
    row->addWidget(navigator);
  }
  invoiceBox_ = new QLineEdit(strip);
  invoiceBox_->setObjectName(QStringLiteral("posInvoiceBox"));
  invoiceBox_->setMaximumWidth(90);
  invoiceBox_->setValidator(new veltra::ui::NumberValidator(true, invoiceBox_));
  // Enter in this box is caught by eventFilter and runs findInvoice.
  invoiceBox_->installEventFilter(this);
  row->addWidget(invoiceBox_);
  auto* find = new QPushButton(QStringLiteral("Find"), strip);
  find->setFocusPolicy(Qt::NoFocus);
  connect(find, &QPushButton::clicked, this, &PosWindow::findInvoice);
  row->addWidget(find);
  row->addStretch();
  return strip;
}

QWidget* PosWindow::buildTotalsStrip() {
  auto* strip = new QWidget(this);
  auto* row = new QHBoxLayout(strip);
  row->setContentsMargins(0, 0, 0, 0);
  netAmount_ = new QLabel(strip);
  netAmount_->setObjectName(QStringLiteral("posNetAmount"));
  QFont large = netAmount_->font();
  // Three times the normal point size, so the amount due reads from a distance.
  large.setPointSize(large.pointSize() * 3);
  large.setBold(true);
  netAmount_->setFont(large);
  row->addWidget(netAmount_, 1);
  auto* form = new QFormLayout;
  stock::ui::addBoundRow(form, headers_, pos_texts::discount, "totaldiscount", true)
      ->setFocusPolicy(Qt::NoFocus);
  stock::ui::addBoundRow(form, headers_, pos_texts::tax, "tax", true)->setFocusPolicy(Qt::NoFocus);
  row->addLayout(form);
  return strip;
}

QPushButton* PosWindow::addButton(QWidget* bar, const QString& caption,
                                  void (PosWindow::*command)()) {
  auto* pushButton = new QPushButton(caption, bar);
  // TabFocus: reachable with Tab, but a click leaves the focus where it was.
  pushButton->setFocusPolicy(Qt::TabFocus);
  bar->layout()->addWidget(pushButton);
  buttons_[caption] = pushButton;
  // With a null command the caller connects the click itself, to a signal or a lambda.
  if (command)
    connect(pushButton, &QPushButton::clicked, this, command);
  return pushButton;
}

QWidget* PosWindow::buildCommands() {
  auto* bar = new QWidget(this);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  addButton(bar, pos_texts::newSale, &PosWindow::newSale);
  addButton(bar, pos_texts::save, &PosWindow::openPayment);
  addButton(bar, pos_texts::print, &PosWindow::printReceipt);
  addButton(bar, pos_texts::deleteOne, &PosWindow::deleteOneLine);
  addButton(bar, pos_texts::deleteAll, &PosWindow::deleteAllLines);
  addButton(bar, pos_texts::editInvoice, &PosWindow::editInvoice);
  connect(addButton(bar, pos_texts::searchInvoice, nullptr), &QPushButton::clicked, this,
          &PosWindow::invoiceSearchWanted);
  // As Enter in an empty code box: the item search, whose chosen item becomes a line.
  connect(addButton(bar, pos_texts::searchItem, nullptr), &QPushButton::clicked, this,
          [this] { codeEntered(QString()); });
  connect(addButton(bar, pos_texts::keyboard, nullptr), &QPushButton::clicked, this,
          [this] { keyboard_->setVisible(!keyboard_->isVisible()); });
  row->addStretch();
  connect(addButton(bar, pos_texts::exit, nullptr), &QPushButton::clicked, this, &QWidget::close);
  return bar;
}

QPushButton* PosWindow::button(const QString& caption) const {
  const auto found = buttons_.find(caption);
  // An unknown caption gives nullptr.
  return found == buttons_.end() ? nullptr : found->second;
}

// The display is refreshed whether or not the command succeeds, so it matches whatever the records
// now hold; the result is runGuarded's, which saveAndPrint treats as a refusal when false.
bool PosWindow::guarded(const std::function<void()>& command) {
  const bool done = accounts::runGuarded(this, command);
  refreshDisplay();
  return done;
}

void PosWindow::newSale() {
  // Does nothing while the current sale has no lines.
  if (!saleHasLines(session_))
    return;
  guarded([this] {
    startNewInvoice(session_);
    entry_->focusBarcode();
  });
}

void PosWindow::openPayment() {
  guarded([this] {
    // A pending line edit is saved first so the line check sees it.
    lines_.save();
    if (!saleHasLines(session_))
      return;
    customers_->hide();
    payment_->open();
  });
}

void PosWindow::saveAndPrint() {
  bool posted = false;
  if (!guarded([this, &posted] { posted = postPointOfSaleSale(session_); }))
    return; // refused: the payment group stays for the cashier to mend
  // The print question is asked only when posting reported success.
  if (posted && veltra::ui::confirm(this, pos_texts::printInvoice))
    guarded([this] { printReceiptAfterPosting(this, session_); }); // the sale stays posted
  // The panel closes whether or not the receipt was printed, and the entry strip is reset before
  // the open sale is continued.
  payment_->hide();
  guarded([this] {
    entry_->reset();
    entry_->barcodeBox()->setEnabled(true);
    continueWithOpenSale(session_);
  });
  entry_->focusBarcode();
}

void PosWindow::printReceipt() {
  // F10 prints only an invoice that is already saved.
  if (!invoiceIsSaved(session_))
    return;
  guarded([this] { printSale(this, session_, InvoiceLayout::Receipt); });
}

void PosWindow::deleteOneLine() {
  if (!saleHasLines(session_) ||
      !veltra::ui::confirm(this, pos_texts::confirmDeleteOne, pos_texts::deleteTitle))
    return;
  guarded([this] { deleteSaleLine(session_); });
  entry_->focusBarcode();
}

void PosWindow::deleteAllLines() {
  // Unlike deleting one line, deleting all is refused once the invoice is saved.
  if (invoiceIsSaved(session_) ||
      !veltra::ui::confirm(this, pos_texts::confirmDeleteAll, pos_texts::deleteTitle))
    return;
  guarded([this] { deleteAllSaleLines(session_); });
  entry_->focusBarcode();
}

void PosWindow::editInvoice() {
  // Without the sales-edit right the command is silently ignored.
  if (!session_.has(shell::rights::salesEdit))
    return;
  guarded([this] { editCurrentInvoice(this, session_); });
}

void PosWindow::addItem(int code) {
  guarded([this, code] {
    switch (addItemToSale(session_, code)) {
    case ItemAdded::SaleClosed:
      return;
    case ItemAdded::ItemNotFound:
      veltra::ui::showMessage(this, pos_texts::itemNotFoundByCode);
      entry_->codeBox()->selectAll(); // the next code typed replaces it
      return;
    case ItemAdded::Added:
      // After a successful add the code boxes are cleared, the keyboard is hidden and the barcode
      // box takes the focus for the next scan.
      entry_->clearCodes();
      keyboard_->hide();
      entry_->focusBarcode();
      return;
    }
  });
}

void PosWindow::codeEntered(const QString& typed) {
  // Once the invoice is saved, typed codes are ignored.
  if (invoiceIsSaved(session_))
    return;
  if (typed.isEmpty()) {
    Q_EMIT itemSearchWanted(QString());
    return;
  }
  // For example, "" opens the item search, "12a" shows "Item Not Found" with the text selected,
  // and "42" adds item 42.
  bool number = false;
  const int code = typed.toInt(&number);
  if (!number) {
    veltra::ui::showMessage(this, pos_texts::itemNotFoundByCode);
    entry_->codeBox()->selectAll();
    return;
  }
  addItem(code);
}

void PosWindow::barcodeEntered(const QString& typed) {
  if (invoiceIsSaved(session_) || typed.isEmpty())
    return;
  // A leading dot turns the box into a name search: ".cola" asks for a search on "cola", at most
  // 30 characters after the dot.
  if (typed.startsWith(u'.')) {
    entry_->barcodeBox()->clear();
    Q_EMIT itemSearchWanted(typed.mid(1, 30));
    return;
  }
  guarded([this, &typed] {
    const std::optional<int> item = itemWithBarcode(session_.sdata().markitingAdo(), typed);
    if (!item) {
      veltra::ui::showMessage(this, pos_texts::itemNotFoundByBarcode);
      entry_->barcodeBox()->clear();
      return;
    }
    // The code box shows the item found, and the barcode box is cleared after the add for the next
    // scan.
    entry_->codeBox()->setText(QString::number(*item));
    addItem(*item);
    entry_->barcodeBox()->clear();
  });
}

void PosWindow::quantityEntered(int quantity) {
  // The focus returns to the last code or barcode box only if the quantity was set.
  bool set = false;
  guarded([this, quantity, &set] { set = setLineQuantity(session_, quantity); });
  if (set)
    entry_->focusLastBox();
}

void PosWindow::findInvoice() {
  bool number = false;
  // Non-numeric text is not rejected here: "abc" gives number false, so found stays false and
  // "Invoice Not Found" is shown; empty text does nothing.
  const int invoice = invoiceBox_->text().toInt(&number);
  if (invoiceBox_->text().isEmpty())
    return;
  bool found = false;
  guarded([this, invoice, number, &found] { found = number && goToInvoice(session_, invoice); });
  if (!found)
    veltra::ui::showMessage(this, pos_texts::invoiceNotFound);
}

void PosWindow::navigate(void (store::RecordSet::*step)()) {
  guarded([this, step] {
    // Unsaved line edits are saved before the header moves to another invoice.
    lines_.save();
    (headers_.*step)();
  });
}

void PosWindow::openCustomers() {
  if (invoiceIsSaved(session_))
    return;
  veltra::ui::showInMiddle(customers_, 420);
  customers_->open();
}

void PosWindow::saveEditedLine() {
  // The open cell editor is committed into the model first, then the line set is saved only if it
  // is being edited.
  stock::ui::commitCellEditor(grid_);
  guarded([this] {
    if (lines_.isEditing())
      lines_.save();
  });
}

bool PosWindow::lineGridKey(int key, Qt::KeyboardModifiers modifiers, bool inEditor) {
  // Delete outside a cell editor removes the current line after confirmation; Ctrl+Delete is
  // swallowed without deleting.
  if (key == Qt::Key_Delete && !inEditor) {
    if (!(modifiers & Qt::ControlModifier))
      deleteOneLine();
    return true;
  }
  if (stock::ui::isEnter(key)) {
    // The column is read before saving; Enter in the net column returns to the last entry box,
    // anywhere else to the barcode box.
    const bool atNet = grid_->currentIndex().column() == kNetColumn;
    saveEditedLine();
    atNet ? entry_->focusLastBox() : entry_->focusBarcode();
    return true;
  }
  if (key == Qt::Key_Escape) {
    saveEditedLine();
    entry_->focusLastBox();
    return true;
  }
  // Left and Right inside an editor commit the cell and are swallowed instead of moving the text
  // cursor.
  if ((key == Qt::Key_Left || key == Qt::Key_Right) && inEditor) {
    saveEditedLine();
    return true;
  }
  // Up on a blank line (item code 0) of an open sale removes that line.
  if (key == Qt::Key_Up && !lines_.isEmpty() && lines_.integer(u"Sub_Catagory_id") == 0 &&
      !invoiceIsSaved(session_)) {
    guarded([this] { lines_.remove(); });
    return true;
  }
  // False lets the grid handle the key itself.
  return false;
}

bool PosWindow::eventFilter(QObject* watched, QEvent* event) {
  const QKeyEvent* key = stock::ui::windowKeyPress(this, watched, event);
  // Anything that windowKeyPress does not return as a key press passes on unchanged.
  if (!key)
    return QWidget::eventFilter(watched, event);
  auto* widget = static_cast<QWidget*>(watched);
  switch (key->key()) {
  case Qt::Key_F1:
    newSale();
    return true;
  case Qt::Key_F2:
    openPayment();
    return true;
  case Qt::Key_F3:
    tiles_->focusFirst();
    return true;
  case Qt::Key_F10:
    printReceipt();
    return true;
  case Qt::Key_F12:
    entry_->quantityBox()->setFocus();
    return true;
  default:
    break;
  }
  // Escape closes the payment panel only while it is visible.
  if (key->key() == Qt::Key_Escape && payment_->isVisible()) {
    payment_->hide();
    entry_->focusBarcode();
    return true;
  }
  if (widget == invoiceBox_ && stock::ui::isEnter(key->key())) {
    findInvoice();
    return true;
  }
  // inEditor is true for a widget inside the grid other than the grid and its viewport, that is a
  // cell editor.
  if (widget == grid_ || grid_->isAncestorOf(widget))
    return lineGridKey(key->key(), key->modifiers(),
                       widget != grid_ && widget != grid_->viewport());
  return QWidget::eventFilter(watched, event);
}

void PosWindow::showEvent(QShowEvent* event) {
  // The filter is application-wide only while the window is shown, so the function keys work from
  // any child, including the floating panels.
  qApp->installEventFilter(this);
  move(0, 0);
  setWindowState(windowState() | Qt::WindowMaximized);
  QWidget::showEvent(event);
  payment_->zeroAmounts();
  // Edit Inv is hidden without the right; refreshDisplay only enables or disables it.
  buttons_[pos_texts::editInvoice]->setVisible(session_.has(shell::rights::salesEdit));
  guarded([this] {
    entry_->reset();
    store::RecordSet& items = session_.sdata().items();
    // The items are reopened and the tiles reloaded on each show, so the item lists are read again
    // each time the window opens.
    items.reopen();
    tiles_->reload(session_.sdata().markitingAdo());
  });
  entry_->focusBarcode();
}

void PosWindow::hideEvent(QHideEvent* event) {
  // The filter is removed first, so no key is handled while the panels are closing.
  qApp->removeEventFilter(this);
  payment_->hide();
  customers_->reset();
  keyboard_->hide();
  guarded([this] {
    lines_.save();
    entry_->reset();
    // Any filter on the headers is cleared.
    headers_.setFilter({});
  });
  QWidget::hideEvent(event);
}

void PosWindow::refreshDisplay() {
  // A saved invoice shows "Closed" on red, disables the grid, the customer name and the delete and
  // save buttons, and enables print and edit; an open one is the reverse.
  const bool saved = invoiceIsSaved(session_);
  const bool any = !headers_.isEmpty();
  // With no header row, the number and date are blank and the amount shows zero.
  invoiceNumber_->setText(any ? QString::number(headers_.integer(u"Sales_Main_Id")) : QString());
  date_->setText(any ? headers_.value(u"Date").toDate().toString(QStringLiteral("dd/MM/yyyy"))
                     : QString());
  netAmount_->setText(store::moneyText(any ? amountDue(headers_) : 0)); // what the customer pays
  state_->setText(saved ? pos_texts::closed : pos_texts::open);
  state_->setStyleSheet(saved ? QStringLiteral("background: red;")
                              : QStringLiteral("background: lime;"));
  grid_->setEnabled(!saved);
  customerName_->setReadOnly(saved);
  for (const QString& caption : {pos_texts::deleteOne, pos_texts::save, pos_texts::deleteAll})
    buttons_[caption]->setEnabled(!saved);
  buttons_[pos_texts::print]->setEnabled(saved);
  buttons_[pos_texts::editInvoice]->setEnabled(saved);
}

} // namespace veltra::sales::ui
