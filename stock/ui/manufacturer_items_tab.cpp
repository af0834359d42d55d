/*
 * Shows the "Menufacturer" record set in one grid and the shared item record set in another.
 * Choosing a manufacturer filters the shared items by its id and shows their totals; the search
 * box filters the manufacturers by name. Because the item grid uses the shared item record set,
 * its filter is seen wherever that set is used. applyRights hides the cost columns and the amount
 * total together.
 */
#include "stock/ui/manufacturer_items_tab.h"

#include "session/rights.h"
#include "stock/item_filters.h"
#include "widgets/grids.h"
#include "widgets/keyboard.h"
#include "widgets/messages.h"

#include <QGridLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace veltra::stock::ui {

ManufacturerItemsTab::ManufacturerItemsTab(shell::Session& session, QWidget* parent)
    : QWidget(parent), session_(session) {
  store::DataModule& sdata = session_.sdata();
  search_ = new QLineEdit(this);
  search_->setObjectName(QStringLiteral("manufacturerSearch"));
  makers_ = makeGrid(sdata.recordSet(QStringLiteral("Menufacturer")),
                     {{QStringLiteral("id"), QStringLiteral("Code")},
                      {QStringLiteral("menufacturername"), QStringLiteral("Manufacture")}},
                     this, QStringLiteral("manufacturers"));
  items_ = makeGrid(sdata.items(),
                    {{QStringLiteral("Sub_Catagory_id"), QStringLiteral("Code")},
                     {QStringLiteral("Arabic_Name"), QStringLiteral("Item Name")},
                     {QStringLiteral("Qty"), QStringLiteral("Qty")},
                     {QStringLiteral("Unit_Prince"), QStringLiteral("P- Price")},
                     {QStringLiteral("Totalamountpur"), QStringLiteral("Total")}},
                    this, QStringLiteral("manufacturerItems"));
  items_->setColumnWidth(1, 240);
  totalQuantity_ = new QLabel(this);
  totalQuantity_->setObjectName(QStringLiteral("manufacturerQuantity"));
  totalValue_ = new QLabel(this);
  totalValue_->setObjectName(QStringLiteral("manufacturerValue"));
  valueCaption_ = new QLabel(QStringLiteral("Amount"), this);
  auto* print = new QPushButton(QStringLiteral("Print"), this);
  print->setEnabled(false); // comes with the reports

  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Search"), this), 0, 0);
  layout->addWidget(search_, 0, 1);
  layout->addWidget(makers_, 1, 0, 1, 2);
  // The item grid spans rows 0 and 1 over columns 2 to 5.
  layout->addWidget(items_, 0, 2, 2, 4);
  layout->addWidget(print, 2, 0);
  layout->addWidget(new QLabel(QStringLiteral("Qty"), this), 2, 2, Qt::AlignRight);
  layout->addWidget(totalQuantity_, 2, 3);
  layout->addWidget(valueCaption_, 2, 4, Qt::AlignRight);
  layout->addWidget(totalValue_, 2, 5);
  layout->setColumnStretch(1, 1);
  layout->setColumnStretch(3, 1);
  layout->setColumnStretch(5, 1);

  connect(search_, &QLineEdit::textEdited, this, [this](const QString& text) {
    try {
      session_.sdata()
          .recordSet(QStringLiteral("Menufacturer"))
          .setFilter(manufacturerNameFilter(text));
    } catch (const store::Error& error) {
      veltra::ui::showMessage(window(), error.message());
    }
  });
  // Down in the search box moves focus to the manufacturer grid.
  onKey(search_, Qt::Key_Down, [this] { makers_->setFocus(); });
  // Choosing is the user's move in the manufacturer grid; the grid following its record set
  // when it opens chooses nothing, so the item filter stays as it was.
  connect(makers_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
    if (makers_->hasFocus())
      showMakerItems();
  });
  // A click covers choosing the row that is already current, which does not change the current
  // row.
  connect(makers_, &QTableView::clicked, this, &ManufacturerItemsTab::showMakerItems);
}

void ManufacturerItemsTab::clearSearch() {
  search_->clear();
  try {
    session_.sdata().recordSet(QStringLiteral("Menufacturer")).setFilter(QString());
  } catch (const store::Error& error) {
    veltra::ui::showMessage(window(), error.message());
  }
}

void ManufacturerItemsTab::open() {
  try {
    session_.sdata().recordSet(QStringLiteral("Menufacturer")).reopen();
  } catch (const store::Error& error) {
    veltra::ui::showMessage(window(), error.message());
  }
}

void ManufacturerItemsTab::showMakerItems() {
  store::RecordSet& makers = session_.sdata().recordSet(QStringLiteral("Menufacturer"));
  // With no manufacturer, the filter and the totals stay as they were.
  if (!makers.isOpen() || makers.isEmpty())
    return;
  try {
    store::RecordSet& items = session_.sdata().items();
    // For manufacturer id 7 this gives "menufacturer_id = 7". The same string goes to itemTotals,
    // so the totals cover exactly the rows shown.
    const QString filter = QStringLiteral("menufacturer_id = %1").arg(makers.integer(u"id"));
    items.setFilter(filter);
    const ItemTotals totals = itemTotals(session_.sdata().markitingAdo(), items, filter);
    totalQuantity_->setText(formatTotal(totals.quantity));
    totalValue_->setText(formatTotal(totals.value));
  } catch (const store::Error& error) {
    veltra::ui::showMessage(window(), error.message());
  }
}

void ManufacturerItemsTab::applyRights() {
  const bool costs = session_.has(shell::rights::purchasePrice);
  // The purchase price, the purchase total and the amount total follow the same right.
  showColumns(items_, {QStringLiteral("Unit_Prince"), QStringLiteral("Totalamountpur")}, costs);
  totalValue_->setVisible(costs);
  valueCaption_->setVisible(costs);
}

} // namespace veltra::stock::ui
