/*
 * Shows an item's purchase lines and sales lines in two grids, over record sets that this window
 * owns and opens on the main connection. showItem sets the item, sorts both lists with the newest
 * date first, filters them and reopens them. The customer box and Show All only refilter the sales
 * for the same item. Closing the window closes both record sets, and the next showItem reopens
 * them.
 */
#include "stock/ui/item_history_window.h"

#include "stock/item_filters.h"
#include "stock/ui/stock_captions.h"
#include "widgets/grids.h"
#include "widgets/messages.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace veltra::stock::ui {
namespace {

// Moves the grid into a titled group box, which becomes the grid's parent.
QWidget* titled(const QString& title, QTableView* grid, QWidget* parent) {
  auto* group = new QGroupBox(title, parent);
  (new QVBoxLayout(group))->addWidget(grid);
  grid->setParent(group);
  return group;
}

} // namespace

ItemHistoryWindow::ItemHistoryWindow(shell::Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window) {
  setWindowTitle(captions::itemHistory);
  setObjectName(QStringLiteral("salesListWindow"));
  store::DataModule& sdata = session.sdata();
  // The record sets are given a function rather than a connection, so each use calls markitingAdo
  // on the data module captured by reference.
  const auto main = [&sdata]() -> store::Connection& { return sdata.markitingAdo(); };
  purchases_ = std::make_unique<store::RecordSet>(main, QStringLiteral("Purchase_Detial"));
  sales_ = std::make_unique<store::RecordSet>(main, QStringLiteral("Sales_Detial"));

  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  itemCode_ = new QLabel(this);
  itemCode_->setObjectName(QStringLiteral("itemCode"));
  itemName_ = new QLabel(this);
  itemName_->setObjectName(QStringLiteral("itemName"));
  customer_ = new QLineEdit(this);
  customer_->setObjectName(QStringLiteral("customerSearch"));
  customer_->setPlaceholderText(QStringLiteral("Search by Customer"));
  auto* showAll = new QPushButton(QStringLiteral("Show All"), this);
  showAll->setObjectName(QStringLiteral("showAll"));
  auto* exit = new QPushButton(QStringLiteral("Esc: Exit"), this);
  top->addWidget(itemCode_);
  top->addWidget(itemName_, 1);
  top->addWidget(customer_, 1);
  top->addWidget(showAll);
  top->addWidget(exit);
  layout->addLayout(top);

  purchaseGrid_ = makeGrid(*purchases_,
                           {{QStringLiteral("date"), QStringLiteral("Date")},
                            {QStringLiteral("Purchase_Main_ID"), QStringLiteral("Inv. No.")},
                            {QStringLiteral("Suplier_Name"), QStringLiteral("Supplier Name")},
                            {QStringLiteral("Qty"), QStringLiteral("Qty")},
                            {QStringLiteral("Unit_Prince"), QStringLiteral("Unit Price")},
                            {QStringLiteral("FPrice"), QStringLiteral("F_Price")}},
                           this, QStringLiteral("purchaseHistory"));
  salesGrid_ = makeGrid(*sales_,
                        {{QStringLiteral("date"), QStringLiteral("Date")},
                         {QStringLiteral("Sales_Main_Id"), QStringLiteral("Inv. No.")},
                         {QStringLiteral("Costumer_Name"), QStringLiteral("Customer Name")},
                         {QStringLiteral("Qty"), QStringLiteral("Qty")},
                         {QStringLiteral("Unit_Prince"), QStringLiteral("Unit Price")}},
                        this, QStringLiteral("salesHistory"));
  layout->addWidget(titled(QStringLiteral("Purchase List"), purchaseGrid_, this), 1);
  layout->addWidget(titled(QStringLiteral("Sales List"), salesGrid_, this), 1);

  // textEdited comes only from typing, so the clear() in showItem does not refilter; each
  // keystroke rebuilds the sales filter for item_.
  connect(customer_, &QLineEdit::textEdited, this,
          [this](const QString& text) { filterSales(itemSalesFilter(item_, text)); });
  // An empty customer text gives the item's sales filter without a customer condition.
  connect(showAll, &QPushButton::clicked, this,
          [this] { filterSales(itemSalesFilter(item_, QString())); });
  connect(exit, &QPushButton::clicked, this, &QWidget::close);
  resize(900, 600);
}

ItemHistoryWindow::~ItemHistoryWindow() = default;

void ItemHistoryWindow::showItem(int item, const QString& itemName, const QString& salesFilter) {
  item_ = item;
  itemCode_->setText(QString::number(item));
  itemName_->setText(itemName);
  customer_->clear();
  try {
    purchases_->setSort(QStringLiteral("date"), Qt::DescendingOrder);
    purchases_->setFilter(stock::itemHistoryFilter(item));
    sales_->setSort(QStringLiteral("date"), Qt::DescendingOrder);
    sales_->setFilter(salesFilter);
    // Both lists are reopened after their sort and filter are set, and then moved to their first
    // row.
    for (store::RecordSet* list : {purchases_.get(), sales_.get()}) {
      list->reopen();
      list->first();
    }
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
  }
}

void ItemHistoryWindow::filterSales(const QString& filter) {
  try {
    // Only the filter changes; the sort and the item stay as showItem left them.
    sales_->setFilter(filter);
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
  }
}

void ItemHistoryWindow::keyPressEvent(QKeyEvent* event) {
  // Escape closes the same way as the Exit button does, so closeEvent still runs.
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void ItemHistoryWindow::closeEvent(QCloseEvent* event) {
  // Closed here and reopened by the next showItem.
  purchases_->close();
  sales_->close();
  QWidget::closeEvent(event);
}

} // namespace veltra::stock::ui
