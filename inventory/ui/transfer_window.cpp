/*
 * Builds and runs the stock transfer window. It holds a route chosen with three radio buttons and
 * From/To store lists, item searches over either the item list or the From store's rows, the
 * transfer's lines grid and a row of command buttons. Commands call the transfer operations inside
 * runGuarded, and for pickers and printing they emit signals that the registering code answers.
 * The header record set's current-row and reset signals drive refreshState, which locks a saved
 * transfer. While the window is shown it filters the application's events to give Enter, Escape
 * and Down their meanings here, and hiding or destroying it removes that filter.
 */
#include "inventory/ui/transfer_window.h"

#include "inventory/transfer_entry.h"
#include "inventory/transfer_messages.h"
#include "inventory/transfer_record_sets.h"
#include "stock/store_file.h"
#include "widgets/command_buttons.h"
#include "widgets/grids.h"
#include "widgets/guarded_command.h"
#include "widgets/keyboard.h"
#include "widgets/messages.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace veltra::stock::ui {

namespace {

// The captions are also the keys by which refreshState finds buttons again through button().
const QString kAddNew = QStringLiteral("Add New Transfer");
const QString kFromPurchase = QStringLiteral("From Purcase");
const QString kDelete = QStringLiteral("Delete");
const QString kSave = QStringLiteral("Save");
const QString kCopyToNew = QStringLiteral("Transfer All to New");
const QString kPrint = QStringLiteral("Print");
const QString kExit = QStringLiteral("&Exit");

// Each column pairs a record set field with its header; the item name is column 1, the one the
// constructor stretches in every grid.
const QList<veltra::ui::RecordSetModel::Column> kItemColumns{
    {QStringLiteral("Sub_Catagory_id"), QStringLiteral("Item Code")},
    {QStringLiteral("Arabic_Name"), QStringLiteral("Item Name")},
    {QStringLiteral("Qty"), QStringLiteral("Qty")}};

} // namespace

TransferWindow::TransferWindow(shell::Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session) {
  setWindowTitle(messages::transferWindowCaption);
  store::DataModule& sdata = session.sdata();
  number_ = new QLabel(this);
  number_->setObjectName(QStringLiteral("transferId"));
  date_ = new QLabel(this);
  date_->setObjectName(QStringLiteral("transferDate"));
  nameSearch_ = new QLineEdit(this);
  nameSearch_->setObjectName(QStringLiteral("nameSearch"));
  codeSearch_ = new QLineEdit(this);
  codeSearch_->setObjectName(QStringLiteral("codeSearch"));
  items_ = makeGrid(sdata.items(), kItemColumns, this, QStringLiteral("items"));
  storeRows_ = makeGrid(storeRows(sdata), kItemColumns, this, QStringLiteral("storeRows"));
  lines_ = makeGrid(transferLines(sdata),
                    {{QStringLiteral("Sub_Catagory_id"), QStringLiteral("Item Id")},
                     {QStringLiteral("Sub_Catagory_Name"), QStringLiteral("Item Name")},
                     {QStringLiteral("Qty"), QStringLiteral("Qty"), true}},
                    this, QStringLiteral("lines"));
  // The item name takes the width the other columns leave.
  for (QTableView* grid : {items_, storeRows_, lines_}) {
    grid->horizontalHeader()->setStretchLastSection(false);
    grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  }
  // Typing in a lines cell starts an edit, so a quantity can be keyed in right after addLine puts
  // the cursor on the quantity column.
  lines_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::DoubleClicked);
  buttons_ = new CommandButtons(1, this);
  makeButtons();

  auto* header = new QHBoxLayout;
  header->addWidget(new QLabel(QStringLiteral("Transfer Id"), this));
  header->addWidget(number_);
  header->addSpacing(20);
  header->addWidget(date_);
  header->addStretch();
  auto* searches = new QHBoxLayout;
  for (const auto& [caption, box] : {std::pair{QStringLiteral("Item Name"), nameSearch_},
                                     std::pair{QStringLiteral("Item Code"), codeSearch_}}) {
    auto* label = new QLabel(caption, this);
    label->setBuddy(box);
    searches->addWidget(label);
    searches->addWidget(box);
  }
  auto* itemSide = new QVBoxLayout;
  itemSide->addLayout(searches);
  itemSide->addWidget(items_);
  itemSide->addWidget(storeRows_);
  auto* layout = new QGridLayout(this);
  layout->addLayout(header, 0, 0, 1, 2);
  layout->addWidget(makeRoute(), 1, 0, 1, 2);
  layout->addLayout(itemSide, 2, 0);
  layout->addWidget(lines_, 2, 1);
  layout->addWidget(buttons_, 3, 0, 1, 2);
  resize(1000, 600);

  // Either search box refilters on every keystroke; searchItems decides which box's text is used.
  connect(nameSearch_, &QLineEdit::textChanged, this, &TransferWindow::searchItems);
  connect(codeSearch_, &QLineEdit::textChanged, this, &TransferWindow::searchItems);
  // Double-clicking either item grid adds its current item as a line, the same as Enter does in
  // eventFilter.
  for (QTableView* grid : {items_, storeRows_})
    connect(grid, &QTableView::doubleClicked, this, &TransferWindow::addLine);
  store::RecordSet& headers = transferHeaders(sdata);
  // Stepping to another transfer or reloading the headers re-applies the saved/unsaved locks and
  // the shown number and date.
  connect(&headers, &store::RecordSet::currentChanged, this, &TransferWindow::refreshState);
  connect(&headers, &store::RecordSet::rowsReset, this, &TransferWindow::refreshState);
}

// The filter is normally removed on hide; removing it here as well covers the window being
// destroyed while still shown.
TransferWindow::~TransferWindow() { qApp->removeEventFilter(this); }

QWidget* TransferWindow::makeRoute() {
  auto* box = new QWidget(this);
  auto* layout = new QHBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  // Button ids 0, 1 and 2 follow the list order and route() casts the checked id straight to
  // TransferKind, so this order must match that enum.
  kinds_ = new QButtonGroup(box);
  int index = 0;
  for (const QString& caption :
       {messages::fromMainToStore, messages::fromStoreToStore, messages::fromStoreToMain}) {
    auto* choice = new QRadioButton(caption, box);
    choice->setObjectName(QStringLiteral("kind%1").arg(index));
    kinds_->addButton(choice, index++);
    layout->addWidget(choice);
  }
  // With the first kind checked from the start, route() always has a checked id to convert.
  kinds_->button(0)->setChecked(true);
  layout->addSpacing(20);
  // The "From" caption opens the store list to pick from.
  fromCaption_ = new QPushButton(QStringLiteral("From"), box);
  fromCaption_->setObjectName(QStringLiteral("fromCaption"));
  fromCaption_->setFlat(true);
  // Not auto-default, so it does not act as the default button for Enter.
  fromCaption_->setAutoDefault(false);
  from_ = new QComboBox(box);
  from_->setObjectName(QStringLiteral("fromStore"));
  toCaption_ = new QLabel(QStringLiteral("To"), box);
  to_ = new QComboBox(box);
  to_->setObjectName(QStringLiteral("toStore"));
  toCaption_->setBuddy(to_);
  for (QWidget* widget : std::initializer_list<QWidget*>{fromCaption_, from_, toCaption_, to_})
    layout->addWidget(widget);
  layout->addStretch();
  connect(kinds_, &QButtonGroup::idClicked, this, &TransferWindow::showKind);
  connect(fromCaption_, &QPushButton::clicked, this, &TransferWindow::fromStoreWanted);
  // Changing the From store refilters, because the item filters are built from the whole route.
  connect(from_, &QComboBox::currentIndexChanged, this, &TransferWindow::searchItems);
  return box;
}

void TransferWindow::makeButtons() {
  // The new transfer goes to the current To store; focus moves to the name search whether or not
  // starting succeeded.
  buttons_->add(0, kAddNew, [this] {
    accounts::runGuarded(this, [this] { startTransfer(session_, storeOf(to_)); });
    nameSearch_->setFocus();
  });
  buttons_->add(0, kFromPurchase, [this] {
    accounts::runGuarded(this, [this] {
      // The purchase list is asked for only when the route allows copying a purchase; the chosen
      // purchase comes back through copyPurchase.
      if (canCopyPurchase(session_, route().kind))
        Q_EMIT purchaseListWanted();
    });
  });
  buttons_->add(0, kDelete,
                [this] { accounts::runGuarded(this, [this] { deleteTransferLine(session_); }); });
  buttons_->add(0, kSave, [this] {
    // A quantity still being typed is committed into the lines first, so it is part of what gets
    // saved.
    commitCellEditor(lines_);
    accounts::runGuarded(this, [this] {
      // saveTransfer can ask questions through the confirm dialog; a false result returns before
      // the refilter and the saved message.
      if (!saveTransfer(session_, route(),
                        [this](const QString& q) { return veltra::ui::confirm(this, q); }))
        return;
      searchItems();
      veltra::ui::showMessage(this, messages::transferSaved);
    });
  });
  buttons_->add(0, kCopyToNew, [this] {
    accounts::runGuarded(this, [this] {
      if (copyTransferToNew(session_,
                            [this](const QString& q) { return veltra::ui::confirm(this, q); }))
        veltra::ui::showMessage(this, messages::transferCreated);
    });
  });
  buttons_->add(0, kPrint, [this] {
    // Only a saved transfer is printed; the signal carries the header's transfer id for the
    // report.
    if (transferIsSaved(session_.sdata()))
      Q_EMIT printWanted(transferHeaders(session_.sdata()).integer(u"Transfer_Main_Id"));
    else
      veltra::ui::showMessage(this, messages::transferNotSaved);
  });
  // The navigator hands over a RecordSet member function to step with; the lines are saved before
  // the header moves to another transfer.
  buttons_->addNavigator(0, [this](void (store::RecordSet::*step)()) {
    accounts::runGuarded(this, [this, step] {
      store::RecordSet& headers = transferHeaders(session_.sdata());
      transferLines(session_.sdata()).save();
      (headers.*step)();
    });
  });
  buttons_->addStretch(0);
  buttons_->add(0, kExit, [this] { close(); });
}

QPushButton* TransferWindow::button(const QString& caption) const {
  return buttons_->button(caption);
}

TransferRoute TransferWindow::route() const {
  return {TransferKind(kinds_->checkedId()), storeOf(from_), storeOf(to_)};
}

// An empty combo reads as store 0, so route() gets a number even before loadStores fills the
// lists.
int TransferWindow::storeOf(const QComboBox* box) {
  return box->currentIndex() < 0 ? 0 : box->currentData().toInt();
}

// The filter is installed only while shown, so these keys are handled only when the window is
// visible; stores are reloaded on every show, then showKind sets visibility and filters, and
// refreshState sets the locks.
void TransferWindow::showEvent(QShowEvent* event) {
  qApp->installEventFilter(this);
  loadStores();
  showKind();
  refreshState();
  nameSearch_->setFocus();
  QWidget::showEvent(event);
}

void TransferWindow::hideEvent(QHideEvent* event) {
  qApp->removeEventFilter(this);
  QWidget::hideEvent(event);
}

// The store lists, read again.
void TransferWindow::loadStores() {
  accounts::runGuarded(this, [this] {
    const auto stores = storesByNumber(session_.sdata().markitingAdo());
    // The current choice is kept by store number: signals are blocked so clearing and refilling
    // does not fire searchItems, and findData reselects it, e.g. store 3 in a refilled list 1, 2,
    // 3 lands on index 2, or on -1 (read as store 0) if it is gone.
    for (QComboBox* box : {from_, to_}) {
      const int chosen = storeOf(box);
      const QSignalBlocker quiet(box);
      box->clear();
      for (const auto& [number, name] : stores)
        box->addItem(name, number);
      box->setCurrentIndex(box->findData(chosen));
    }
  });
}

void TransferWindow::chooseFromStore() {
  // The store file's current row is the picked store; an empty list picks nothing and leaves the
  // From store as it is.
  const store::RecordSet& list = stores(session_.sdata());
  if (list.isEmpty())
    return;
  // The lists are read again first so the picked store's number can be found by findData.
  loadStores();
  from_->setCurrentIndex(from_->findData(list.value(u"Brachid")));
  searchItems();
}

void TransferWindow::copyPurchase(int purchase) {
  accounts::runGuarded(this, [this, purchase] {
    copyPurchaseIntoTransfer(session_, purchase);
    veltra::ui::showMessage(this, messages::allItemsTransferred);
  });
}

// The "From" list for goods leaving a store, the "To" list for goods going to one; the item
// grid over the item list or the "From" store's rows.
void TransferWindow::showKind() {
  // The item grid and the store rows swap: a route that takes from a store lists that store's
  // rows, any other route lists the full item list.
  const TransferKind kind = route().kind;
  fromCaption_->setVisible(takesFromStore(kind));
  from_->setVisible(takesFromStore(kind));
  toCaption_->setVisible(bringsToStore(kind));
  to_->setVisible(bringsToStore(kind));
  items_->setVisible(!takesFromStore(kind));
  storeRows_->setVisible(takesFromStore(kind));
  searchItems();
}

void TransferWindow::searchItems() {
  const TransferRoute chosen = route();
  accounts::runGuarded(this, [&] {
    // Code search wins: with any code typed the name box is ignored and the code filter goes on
    // the set the route shows; only with the code box empty is the name filter used, so code "12"
    // with name "milk" filters by code alone.
    if (!codeSearch_->text().isEmpty())
      (takesFromStore(chosen.kind) ? storeRows(session_.sdata()) : session_.sdata().items())
          .setFilter(transferItemCodeFilter(chosen, codeSearch_->text()));
    else if (takesFromStore(chosen.kind))
      storeRows(session_.sdata()).setFilter(transferItemNameFilter(chosen, nameSearch_->text()));
    else
      session_.sdata().items().setFilter(transferItemNameFilter(chosen, nameSearch_->text()));
  });
}

void TransferWindow::addLine() {
  // The source grid follows the route, matching the one showKind made visible.
  QTableView* grid = takesFromStore(route().kind) ? storeRows_ : items_;
  store::RecordSet& source = modelOf(grid)->recordSet();
  // An empty grid has no current item, so nothing is added.
  if (source.isEmpty())
    return;
  accounts::runGuarded(this, [&] {
    // When addTransferLine declines, focus stays in the item grid.
    if (!addTransferLine(session_, route(), source.integer(u"Sub_Catagory_id")))
      return;
    // Focus jumps to the quantity cell, column 2, of the lines' current row so the quantity can be
    // typed at once.
    lines_->setFocus();
    const int row = modelOf(lines_)->currentRow();
    lines_->setCurrentIndex(lines_->model()->index(row, 2));
  });
}

// Enter or Escape in the lines: the line is saved and the search starts afresh.
void TransferWindow::finishLine() {
  // The open cell editor is committed before saving; otherwise the quantity being typed would not
  // reach the record set.
  commitCellEditor(lines_);
  accounts::runGuarded(this, [this] { transferLines(session_.sdata()).save(); });
  // Clearing both boxes fires textChanged, which refilters the item grid with empty searches.
  for (QLineEdit* box : {nameSearch_, codeSearch_})
    box->clear();
  nameSearch_->setFocus();
}

// A saved transfer is printed, not changed.
void TransferWindow::refreshState() {
  // Delete, Save and line editing are off for a saved transfer and Print is on only for one; with
  // the headers closed or empty, the number and date are blank.
  store::RecordSet& headers = transferHeaders(session_.sdata());
  const bool saved = transferIsSaved(session_.sdata());
  button(kDelete)->setEnabled(!saved);
  button(kSave)->setEnabled(!saved);
  button(kPrint)->setEnabled(saved);
  lines_->setEnabled(!saved);
  const bool any = headers.isOpen() && !headers.isEmpty();
  number_->setText(any ? headers.text(u"Transfer_Main_Id") : QString());
  date_->setText(any ? headers.value(u"Date").toDate().toString(QStringLiteral("dd/MM/yyyy"))
                     : QString());
}

bool TransferWindow::eventFilter(QObject* watched, QEvent* event) {
  // Events that windowKeyPress does not return as this window's key presses pass on untouched.
  const QKeyEvent* key = windowKeyPress(this, watched, event);
  if (!key)
    return QWidget::eventFilter(watched, event);
  auto* widget = qobject_cast<QWidget*>(watched);
  const bool enter = isEnter(key->key());
  // Down from a search box moves into whichever item grid is visible.
  if ((widget == nameSearch_ || widget == codeSearch_) && key->key() == Qt::Key_Down) {
    (items_->isVisible() ? items_ : storeRows_)->setFocus();
    return true;
  }
  // Enter in an item grid adds its current item, as a double-click does.
  if ((widget == items_ || widget == storeRows_) && enter) {
    addLine();
    return true;
  }
  // Enter or Escape in the lines grid or any child of it, such as an open cell editor, finishes
  // the line; returning true keeps the key from the focused control.
  if ((widget == lines_ || lines_->isAncestorOf(widget)) &&
      (enter || key->key() == Qt::Key_Escape)) {
    finishLine();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

} // namespace veltra::stock::ui
