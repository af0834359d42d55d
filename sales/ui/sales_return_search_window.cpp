/*
 * Runs the return search window over the same return header set that the Sales Return window uses,
 * so every filter it sets and every row it makes current is shared. The date button, each change
 * to the customer text and All each replace the filter through setFilter, which shows store errors
 * as messages. Enter in the number box looks up one return. Enter in the grid, a double-click or
 * Exit closes the window and leaves the current row as the choice. Each time the window is shown,
 * both dates reset to today.
 */
#include "sales/ui/sales_return_search_window.h"

#include "sales/sales_return_entry.h"
#include "sales/sales_return_messages.h"
#include "sales/sales_return_record_sets.h"
#include "sales/ui/sales_return_texts.h"
#include "widgets/field_box.h"
#include "widgets/grids.h"
#include "widgets/messages.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace veltra::sales::ui {

SalesReturnSearchWindow::SalesReturnSearchWindow(shell::Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session) {
  setWindowTitle(returnTexts::searchCaption);
  setObjectName(QStringLiteral("salesReturnSearchWindow"));
  auto* layout = new QVBoxLayout(this);
  auto* boxes = new QHBoxLayout;
  from_ = veltra::ui::dateBox(QStringLiteral("fromBox"), this);
  to_ = veltra::ui::dateBox(QStringLiteral("toBox"), this);
  boxes->addWidget(from_);
  boxes->addWidget(to_);
  auto* byDates = new QPushButton(returnTexts::find, this);
  byDates->setObjectName(QStringLiteral("dateFilterButton"));
  connect(byDates, &QPushButton::clicked, this, &SalesReturnSearchWindow::filterByDates);
  boxes->addWidget(byDates);
  boxes->addWidget(new QLabel(QStringLiteral("Customer"), this));
  customer_ = new QLineEdit(this);
  customer_->setObjectName(QStringLiteral("customerBox"));
  connect(customer_, &QLineEdit::textChanged, this,
          [this](const QString& text) { setFilter(returnCustomerFilter(text)); });
  boxes->addWidget(customer_);
  auto* all = new QPushButton(returnTexts::all, this);
  connect(all, &QPushButton::clicked, this, &SalesReturnSearchWindow::showAll);
  boxes->addWidget(all);
  boxes->addWidget(new QLabel(QStringLiteral("Invoice No."), this));
  number_ = new QLineEdit(this);
  number_->setObjectName(QStringLiteral("numberBox"));
  // The window filters the keys of the number box and the grid itself, so it can take Enter before
  // those controls act on it.
  number_->installEventFilter(this);
  boxes->addWidget(number_);
  auto* exit = new QPushButton(returnTexts::exit, this);
  connect(exit, &QPushButton::clicked, this, &QWidget::close);
  boxes->addWidget(exit);
  layout->addLayout(boxes);

  grid_ =
      stock::ui::makeGrid(returnHeaders(session.sdata()),
                          {{QStringLiteral("Sales_Main_Return_ID"), QStringLiteral("Invoice No.")},
                           {QStringLiteral("Date"), QStringLiteral("Date")},
                           {QStringLiteral("Costumer_Name"), QStringLiteral("Customer")},
                           {QStringLiteral("netamount"), QStringLiteral("Net Amount")}},
                          this, QStringLiteral("returnGrid"));
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Column 2, the customer name, takes the spare width.
  grid_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
  grid_->installEventFilter(this);
  // The chosen return is the current one: the return window shows it.
  connect(grid_, &QTableView::doubleClicked, this, &QWidget::close);
  layout->addWidget(grid_, 1);
  resize(760, 480);
}

// Store errors from a filter are shown to the user instead of escaping into the signal that called
// this.
void SalesReturnSearchWindow::setFilter(const QString& filter) {
  try {
    returnHeaders(session_.sdata()).setFilter(filter);
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
  }
}

void SalesReturnSearchWindow::filterByDates() {
  // Both ends are read from the date boxes as they stand; returnDateFilter builds the filter text.
  setFilter(returnDateFilter(from_->date(), to_->date()));
}

void SalesReturnSearchWindow::showAll() {
  // An empty filter lists every return; after that, the last listed return is made current.
  setFilter({});
  // setFilter already handles its own errors, so this try covers only the move.
  try {
    returnHeaders(session_.sdata()).last();
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
  }
}

void SalesReturnSearchWindow::findNumber() {
  bool isNumber = false;
  // Trimming lets spaces around the number pass; text such as "12a" leaves isNumber false.
  const int number = number_->text().trimmed().toInt(&isNumber);
  bool found = false;
  try {
    // The && short-circuits, so goToSalesReturn runs only for a real number and any other text
    // goes straight to the not-found message.
    found = isNumber && goToSalesReturn(session_, number);
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
    // After a store error the not-found message is skipped, so the user sees a single message.
    return;
  }
  if (!found)
    veltra::ui::showMessage(this, returnMessages::returnNotFound);
}

bool SalesReturnSearchWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Both Return and the keypad's Enter count.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (watched == number_)
        findNumber();
      else
        close(); // in the grid: the current return is the chosen one
      // Returning true consumes Enter, so neither the number box nor the grid also acts on it.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void SalesReturnSearchWindow::showEvent(QShowEvent* event) {
  // The dates reset on every show, not only the first, so a reopened window starts from today.
  from_->setDate(QDate::currentDate());
  to_->setDate(QDate::currentDate());
  QWidget::showEvent(event);
}

} // namespace veltra::sales::ui
