#include "stock/ui/category_items_tab.h"

#include "session/rights.h"
#include "stock/item_filters.h"
#include "store/shared_record_sets.h"
#include "widgets/field_box.h"
#include "widgets/grids.h"
#include "widgets/keyboard.h"
#include "widgets/messages.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace veltra::stock::ui {

CategoryItemsTab::CategoryItemsTab(shell::Session& session, QWidget* parent)
    : QWidget(parent), session_(session) {
  store::DataModule& sdata = session_.sdata();
  search_ = new QLineEdit(this);
  search_->setObjectName(QStringLiteral("categorySearch"));
  categories_ = makeGrid(sdata.recordSet(store::sharedSets::categories2),
                         {{QStringLiteral("Main_Catagory_Id"), QStringLiteral("Code")},
                          {QStringLiteral("Name_Arabic"), QStringLiteral("Catagory")}},
                         this, QStringLiteral("categories"));
  items_ = makeGrid(sdata.recordSet(store::sharedSets::items2),
                    {{QStringLiteral("Sub_Catagory_id"), QStringLiteral("Code")},
                     {QStringLiteral("Arabic_Name"), QStringLiteral("Item Name")},
                     {QStringLiteral("Qty"), QStringLiteral("Qty")},
                     {QStringLiteral("Unit_Prince"), QStringLiteral("P- Price")},
                     {QStringLiteral("Sales_Price"), QStringLiteral("S-Price")}},
                    this, QStringLiteral("categoryItems"));
  items_->setColumnWidth(1, 240);
  totalValue_ = new QLabel(this);
  totalValue_->setObjectName(QStringLiteral("categoryValue"));
  totalQuantity_ = new QLabel(this);
  totalQuantity_->setObjectName(QStringLiteral("categoryQuantity"));
  // Printing comes with the reports.
  auto* print = new QPushButton(QStringLiteral("Print"), this);
  auto* printTotal = new QPushButton(QStringLiteral("Print Total"), this);
  auto* priceList = new QPushButton(QStringLiteral("Print Price List"), this);
  auto* lessQuantity = new QCheckBox(QStringLiteral("Less Quantity"), this);
  auto* limit = new QLineEdit(this);
  limit->setMaximumWidth(60);
  limit->setValidator(new veltra::ui::NumberValidator(false, limit));
  for (QWidget* later :
       std::initializer_list<QWidget*>{print, printTotal, priceList, lessQuantity, limit})
    later->setEnabled(false);

  auto* layout = new QGridLayout(this);
  auto* searchCaption = new QLabel(QStringLiteral("Search"), this);
  searchCaption->setBuddy(search_);
  layout->addWidget(searchCaption, 0, 0);
  layout->addWidget(search_, 0, 1);
  layout->addWidget(categories_, 1, 0, 1, 2);
  layout->addWidget(items_, 0, 2, 2, 4);
  layout->addWidget(print, 2, 0);
  layout->addWidget(printTotal, 2, 1);
  layout->addWidget(priceList, 2, 2);
  layout->addWidget(lessQuantity, 2, 3);
  layout->addWidget(limit, 2, 4);
  layout->addWidget(new QLabel(QStringLiteral("Amount"), this), 3, 2, Qt::AlignRight);
  layout->addWidget(totalValue_, 3, 3);
  layout->addWidget(new QLabel(QStringLiteral("Qty"), this), 3, 4, Qt::AlignRight);
  layout->addWidget(totalQuantity_, 3, 5);
  layout->setColumnStretch(2, 1);
  layout->setColumnStretch(3, 1);

  connect(search_, &QLineEdit::textEdited, this, [this](const QString& text) {
    try {
      session_.sdata()
          .recordSet(store::sharedSets::categories2)
          .setFilter(categoryNameFilter(text));
    } catch (const store::Error& error) {
      veltra::ui::showMessage(window(), error.message());
    }
  });
  onKey(search_, Qt::Key_Down, [this] { categories_->setFocus(); });

  connect(&sdata.recordSet(store::sharedSets::categories2), &store::RecordSet::currentChanged, this,
          &CategoryItemsTab::showTotals);
}

void CategoryItemsTab::clearSearch() {
  search_->clear();
  try {
    session_.sdata().recordSet(store::sharedSets::categories2).setFilter(QString());
  } catch (const store::Error& error) {
    veltra::ui::showMessage(window(), error.message());
  }
}

void CategoryItemsTab::open() {
  clearSearch();
  try {
    session_.sdata().recordSet(store::sharedSets::categories2).reopen();
    // Read afresh: sales and purchases since the window was last shown changed quantities.
    session_.sdata().recordSet(store::sharedSets::items2).reopen();
  } catch (const store::Error& error) {
    veltra::ui::showMessage(window(), error.message());
  }
  showTotals();
}

void CategoryItemsTab::showTotals() {
  store::RecordSet& categories = session_.sdata().recordSet(store::sharedSets::categories2);
  if (!categories.isOpen() || categories.isEmpty()) {
    totalValue_->clear();
    totalQuantity_->clear();
    return;
  }
  try {
    const ItemTotals totals = itemTotals(
        session_.sdata().markitingAdo(), session_.sdata().recordSet(store::sharedSets::items2),
        QStringLiteral("Main_Catagory_id = %1").arg(categories.integer(u"Main_Catagory_Id")));
    totalValue_->setText(formatTotal(totals.value));
    totalQuantity_->setText(formatTotal(totals.quantity));
  } catch (const store::Error& error) {
    veltra::ui::showMessage(window(), error.message());
  }
}

void CategoryItemsTab::applyRights() {
  showColumns(items_, {QStringLiteral("Qty"), QStringLiteral("Unit_Prince")},
              session_.has(shell::rights::purchasePrice));
}

} // namespace veltra::stock::ui
