/*
 * Lets the user narrow the session's sales invoice headers and browse their lines in two read-only
 * grids over the sales header and line record sets. Each filter box or button builds a filter
 * string through the sales search functions and hands it to filterBy, which applies it to the
 * headers and shows any store::Error as a message. Showing the window sets both dates to today,
 * reopens the two sets and moves to the last header. Hiding clears return mode, so setReturnMode
 * must switch it on again before each showing. In return mode a double-click in either grid adds a
 * line to the open return.
 */
#include "sales/ui/sales_search_window.h"

#include "sales/sales_record_sets.h"
#include "sales/sales_return_entry.h"
#include "sales/sales_return_messages.h"
#include "sales/sales_search.h"
#include "sales/ui/sales_screen_messages.h"
#include "store/errors.h"
#include "widgets/field_box.h"
#include "widgets/messages.h"
#include "widgets/record_set_model.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace veltra::sales::ui {

namespace {

// Builds a grid that cannot be edited and selects whole rows, with the alternating row colours
// both search grids use.
QTableView* searchGrid(const QString& name, QWidget* parent) {
  auto* grid = new QTableView(parent);
  grid->setObjectName(name);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  // White and sky blue by turns.
  grid->setAlternatingRowColors(true);
  QPalette colours = grid->palette();
  colours.setColor(QPalette::Base, Qt::white);
  colours.setColor(QPalette::AlternateBase, QColor(0x87, 0xce, 0xeb));
  grid->setPalette(colours);
  return grid;
}

QLineEdit* searchBox(const QString& name, QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  return box;
}

} // namespace

SalesSearchWindow::SalesSearchWindow(shell::Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session) {
  setWindowTitle(texts::salesSearchCaption);
  number_ = searchBox(QStringLiteral("invoiceNumber"), this);
  number_->setValidator(new veltra::ui::NumberValidator(true, number_));
  customer_ = searchBox(QStringLiteral("customerName"), this);
  remarks_ = searchBox(QStringLiteral("remarks"), this);
  station_ = searchBox(QStringLiteral("station"), this);
  station_->setValidator(new veltra::ui::NumberValidator(true, station_));
  from_ = veltra::ui::dateBox(QStringLiteral("from"), this);
  to_ = veltra::ui::dateBox(QStringLiteral("to"), this);
  auto* dates = new QPushButton(QStringLiteral(":::"), this);
  dates->setObjectName(QStringLiteral("dates"));
  auto* all = new QPushButton(QStringLiteral("All"), this);
  auto* exit = new QPushButton(QStringLiteral("E&xit"), this);

  auto* boxes = new QGridLayout;
  const std::pair<QString, QWidget*> captioned[] = {
      {QStringLiteral("Invoice No."), number_}, {QStringLiteral("Customer"), customer_},
      {QStringLiteral("Remarks"), remarks_},    {QStringLiteral("Computer"), station_},
      {QStringLiteral("From"), from_},          {QStringLiteral("To"), to_}};
  // Captions go on row 0 and their boxes on row 1 of the same column; the six pairs take columns 0
  // to 5, and the three buttons follow on row 1 in columns 6, 7 and 8 with no caption above them.
  int column = 0;
  for (const auto& [caption, box] : captioned) {
    boxes->addWidget(new QLabel(caption, this), 0, column);
    boxes->addWidget(box, 1, column++);
  }
  boxes->addWidget(dates, 1, column++);
  boxes->addWidget(all, 1, column++);
  boxes->addWidget(exit, 1, column);

  store::DataModule& sdata = session.sdata();
  invoices_ = searchGrid(QStringLiteral("invoices"), this);
  // Each pair maps a field of the header set to the caption of its column, in the order the
  // columns appear.
  auto* invoiceRows = new veltra::ui::RecordSetModel(
      salesHeaders(sdata),
      {{QStringLiteral("Sales_Main_Id"), QStringLiteral("Invoice No.")},
       {QStringLiteral("Date"), QStringLiteral("Date")},
       {QStringLiteral("Costumer_Name"), QStringLiteral("Costumer Name")},
       {QStringLiteral("Descripton"), QStringLiteral("Descripton")},
       {QStringLiteral("Total_Amount"), QStringLiteral("Total_Amount")},
       {QStringLiteral("Paid"), QStringLiteral("Paid")},
       {QStringLiteral("discount"), QStringLiteral("discount")},
       {QStringLiteral("Net_Amount"), QStringLiteral("Net_Amount")},
       {QStringLiteral("outstanding"), QStringLiteral("outstanding")},
       {QStringLiteral("POSID"), QStringLiteral("Computer")}},
      invoices_);
  invoices_->setModel(invoiceRows);
  veltra::ui::bindToRecordSet(invoices_, invoiceRows);
  lines_ = searchGrid(QStringLiteral("lines"), this);
  auto* lineRows = new veltra::ui::RecordSetModel(
      salesLines(sdata),
      {{QStringLiteral("Sales_id"), QStringLiteral("Sales Id")},
       {QStringLiteral("date"), QStringLiteral("Date")},
       {QStringLiteral("Sub_Catagory_Name"), QStringLiteral("Item Name")},
       {QStringLiteral("Unit"), QStringLiteral("Unit")},
       {QStringLiteral("Qty"), QStringLiteral("Qty")},
       {QStringLiteral("Unit_Prince"), QStringLiteral("Unit_Prince")},
       {QStringLiteral("T_Prince"), QStringLiteral("T_Prince")},
       {QStringLiteral("disc%"), QStringLiteral("disc%")},
       {QStringLiteral("discamount"), QStringLiteral("discamount")},
       {QStringLiteral("Netamount"), QStringLiteral("Net Amount")}},
      lines_);
  lines_->setModel(lineRows);
  veltra::ui::bindToRecordSet(lines_, lineRows);
  // Both grids share one key filter and one double-click handler; the handler ignores which cell
  // was hit and leaves the choice of line to addInvoiceLineToReturn.
  for (QTableView* grid : {invoices_, lines_}) {
    grid->installEventFilter(this);
    connect(grid, &QTableView::doubleClicked, this, &SalesSearchWindow::addLineToReturn);
  }

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(boxes);
  layout->addWidget(invoices_, 2);
  layout->addWidget(lines_, 1);

  // Number and station filter only when Enter is pressed, customer and remarks on every keystroke,
  // and the dates only when the ":::" button is clicked.
  connect(number_, &QLineEdit::returnPressed, this,
          [this] { filterBy([this] { return invoiceNumberFilter(number_->text()); }); });
  connect(customer_, &QLineEdit::textChanged, this, [this](const QString& typed) {
    // Capturing typed by reference holds because filterBy calls the builder before the slot
    // returns.
    filterBy([&typed] { return invoiceCustomerFilter(typed); });
  });
  connect(remarks_, &QLineEdit::textChanged, this, [this](const QString& typed) {
    filterBy([&typed] { return invoiceRemarksFilter(typed); });
  });
  connect(station_, &QLineEdit::returnPressed, this,
          [this] { filterBy([this] { return invoiceStationFilter(station_->text()); }); });
  connect(dates, &QPushButton::clicked, this,
          [this] { filterBy([this] { return invoiceDatesFilter(from_->date(), to_->date()); }); });
  connect(all, &QPushButton::clicked, this, &SalesSearchWindow::showAll);
  connect(exit, &QPushButton::clicked, this, &QWidget::close);
  resize(1000, 600);
}

void SalesSearchWindow::showEvent(QShowEvent* event) {
  // Both date boxes are reset to today on every showing, so a date search always starts from the
  // current day.
  from_->setDate(QDate::currentDate());
  to_->setDate(QDate::currentDate());
  try {
    store::DataModule& sdata = session_.sdata();
    // Reopening re-reads both sets, so invoices saved while the window was hidden are listed; a
    // failure is shown and the window still opens.
    salesHeaders(sdata).reopen();
    salesLines(sdata).reopen();
    salesHeaders(sdata).last();
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
  }
  QWidget::showEvent(event);
  number_->setFocus();
}

void SalesSearchWindow::hideEvent(QHideEvent* event) {
  returnMode_ = false;
  QWidget::hideEvent(event);
}

void SalesSearchWindow::addLineToReturn() {
  // Outside return mode a double-click does nothing; in it, the confirmation appears only when
  // addInvoiceLineToReturn reports true, and a false result is silent.
  if (!returnMode_)
    return;
  try {
    if (addInvoiceLineToReturn(session_))
      veltra::ui::showMessage(this, returnMessages::lineAdded);
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
  }
}

// filterOf runs inside the try, so an error raised while building the filter string is shown just
// like one from setFilter.
template <typename Filter> void SalesSearchWindow::filterBy(Filter&& filterOf) {
  try {
    salesHeaders(session_.sdata()).setFilter(filterOf());
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
  }
}

void SalesSearchWindow::showAll() {
  // Passes an empty filter string, then moves to the last header in a try of its own, so the move
  // is still tried after a failed filter.
  filterBy([] { return QString(); });
  try {
    salesHeaders(session_.sdata()).last();
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
  }
}

bool SalesSearchWindow::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == invoices_ || watched == lines_) && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Enter or Return in either grid closes the window and is consumed; Ctrl+Delete is swallowed
    // so the grid never receives it; every other key goes on as usual.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      close(); // the filter and the current invoice stay for the screen
      return true;
    }
    if (key->key() == Qt::Key_Delete && key->modifiers() & Qt::ControlModifier)
      return true;
  }
  return QWidget::eventFilter(watched, event);
}

} // namespace veltra::sales::ui
