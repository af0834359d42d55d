/*
 * Shows the "all items" tab of the Items window: a grid on the shared item record set, search
 * boxes that refilter it as the user types, and commands. The commands delete one item or all
 * zero-quantity items, total the listed items, print or export the list, and print a price list.
 * Totals, the stock list and the export follow the record set's current filter, which
 * listedItems() turns into an SQL condition; the price list uses everyItem() instead. Every
 * command runs through run(), which shows a store::Error as a message. applyRights() hides costs
 * from users without the purchase-price right.
 */
#include "stock/ui/all_items_tab.h"

#include "session/rights.h"
#include "stock/item_filters.h"
#include "stock/item_list_reports.h"
#include "stock/item_quantities.h"
#include "widgets/field_box.h"
#include "widgets/grids.h"
#include "widgets/keyboard.h"
#include "widgets/messages.h"
#include "widgets/report_preview.h"
#include "widgets/spreadsheet_opening.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace veltra::stock::ui {

namespace {

// Rows below one unit are light green; unfinished rows (`Save1` = 1) red, which wins.
class ItemRowColors : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    // The base settings are filled first, and only the background is then overridden.
    QStyledItemDelegate::initStyleOption(option, index);
    const auto* model = qobject_cast<const veltra::ui::RecordSetModel*>(index.model());
    // Only a RecordSetModel gives values by column; with another model rows keep the default look.
    if (!model)
      return;
    // For example, a row with `Save1` = 1 and `Qty` 0 is red, while `Qty` 0.5 without the mark is
    // green.
    if (store::asNumber(model->value(index.row(), QStringLiteral("Save1"))) == 1)
      option->backgroundBrush = QColor(Qt::red);
    else if (store::asNumber(model->value(index.row(), QStringLiteral("Qty"))) < 1)
      option->backgroundBrush = QColor(0xcc, 0xff, 0xcc);
  }
};

} // namespace

AllItemsTab::AllItemsTab(shell::Session& session, QWidget* parent)
    : QWidget(parent), session_(session) {
  grid_ = makeGrid(session_.sdata().items(),
                   {{QStringLiteral("Sub_Catagory_id"), QStringLiteral("Code")},
                    {QStringLiteral("Arabic_Name"), QStringLiteral("Item Name")},
                    {QStringLiteral("Units"), QStringLiteral("Units")},
                    {QStringLiteral("Qty"), QStringLiteral("Qty")},
                    {QStringLiteral("Unit_Prince"), QStringLiteral("P-Price")},
                    {QStringLiteral("Totalamountpur"), QStringLiteral("Total")},
                    {QStringLiteral("wholesaleprice"), QStringLiteral("WS  Price")},
                    {QStringLiteral("Sales_Price"), QStringLiteral("S-Price")}},
                   this, QStringLiteral("allItems"));
  grid_->setItemDelegate(new ItemRowColors(grid_));
  // This widens the item name column.
  grid_->setColumnWidth(1, 260);
  // Any column title sorts the list by name.
  connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this] {
    // The sort is set on the record set, so the grid shows whatever order the set gives.
    run([this] { session_.sdata().items().setSort(QStringLiteral("Arabic_Name")); });
  });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(makeSearch());
  layout->addWidget(grid_, 1);
  layout->addWidget(makeCommands());
}

QWidget* AllItemsTab::makeSearch() {
  auto* box = new QWidget(this);
  auto* layout = new QGridLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  name_ = new QLineEdit(box);
  name_->setObjectName(QStringLiteral("nameSearch"));
  code_ = new QLineEdit(box);
  code_->setObjectName(QStringLiteral("codeSearch"));
  // The code box accepts at most nine digits, so the code filter gets only digits or nothing.
  code_->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), code_));
  auto* advance = new QPushButton(QStringLiteral("Advance Filter"), box);
  advance->setObjectName(QStringLiteral("advanceFilter"));
  advance->setAutoDefault(false);
  layout->addWidget(new QLabel(QStringLiteral("Item Name"), box), 0, 0);
  layout->addWidget(name_, 0, 1);
  layout->addWidget(advance, 0, 2);
  layout->addWidget(new QLabel(QStringLiteral("Code"), box), 0, 3);
  layout->addWidget(code_, 0, 4);
  layout->setColumnStretch(1, 3);
  layout->setColumnStretch(4, 1);

  store::RecordSet& items = session_.sdata().items();
  // textEdited fires only on the user's typing, so clearSearch() empties the boxes without
  // refiltering.
  connect(name_, &QLineEdit::textEdited, this,
          [this, &items](const QString& text) { run([&] { filterItemsByName(items, text); }); });
  connect(code_, &QLineEdit::textEdited, this,
          [this, &items](const QString& text) { run([&] { filterItemsByCode(items, text); }); });
  connect(advance, &QPushButton::clicked, this,
          [this, &items] { run([&] { filterItemsByWords(items, name_->text()); }); });
  for (QLineEdit* search : {name_, code_})
    onKey(search, Qt::Key_Down, [this] { grid_->setFocus(); });
  return box;
}

void AllItemsTab::clearSearch() {
  name_->clear();
  code_->clear();
}

QWidget* AllItemsTab::makeCommands() {
  auto* box = new QWidget(this);
  auto* layout = new QGridLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  const auto button = [box](const QString& caption, const char* name) {
    auto* pushed = new QPushButton(caption, box);
    pushed->setObjectName(QString::fromLatin1(name));
    pushed->setAutoDefault(false);
    return pushed;
  };
  QPushButton* remove = button(QStringLiteral("Delete Item"), "deleteItem");
  QPushButton* removeZero = button(QStringLiteral("Del All  Zero Qty"), "deleteZeroItems");
  QPushButton* total = button(QStringLiteral("Total"), "total");
  print_ = button(QStringLiteral("Print"), "print");
  QPushButton* priceList = button(QStringLiteral("Print Price List"), "printPriceList");
  export_ = button(QStringLiteral("Export"), "export");
  retail_ = new QCheckBox(QStringLiteral("Retail Price List"), box);
  wholesale_ = new QCheckBox(QStringLiteral("Wholesale Price List"), box);
  quantity_ = new QCheckBox(QStringLiteral("Quantity"), box);
  // All three price-list columns start checked.
  for (QCheckBox* column : {retail_, wholesale_, quantity_})
    column->setChecked(true);
  percent_ = new QLineEdit(QStringLiteral("0"), box);
  percent_->setObjectName(QStringLiteral("percent"));
  percent_->setMaximumWidth(60);
  percent_->setValidator(new veltra::ui::NumberValidator(false, percent_));
  increase_ = new QRadioButton(QStringLiteral("Increase"), box);
  auto* decrease = new QRadioButton(QStringLiteral("Decrease"), box);
  // A percentage increases prices unless Decrease is chosen.
  increase_->setChecked(true);
  totalQuantity_ = new QLabel(box);
  totalQuantity_->setObjectName(QStringLiteral("totalQuantity"));
  totalValue_ = new QLabel(box);
  totalValue_->setObjectName(QStringLiteral("totalValue"));

  layout->addWidget(print_, 0, 0);
  layout->addWidget(priceList, 0, 1);
  layout->addWidget(retail_, 0, 2);
  layout->addWidget(wholesale_, 0, 3);
  layout->addWidget(quantity_, 0, 4);
  layout->addWidget(new QLabel(QStringLiteral("%"), box), 0, 5);
  layout->addWidget(percent_, 0, 6);
  layout->addWidget(increase_, 0, 7);
  layout->addWidget(decrease, 0, 8);
  layout->addWidget(remove, 1, 0);
  layout->addWidget(removeZero, 1, 1);
  layout->addWidget(export_, 1, 2);
  layout->addWidget(total, 1, 3);
  layout->addWidget(new QLabel(QStringLiteral("Qty"), box), 1, 4, Qt::AlignRight);
  layout->addWidget(totalQuantity_, 1, 5, 1, 2);
  layout->addWidget(new QLabel(QStringLiteral("Amount"), box), 1, 7, Qt::AlignRight);
  layout->addWidget(totalValue_, 1, 8);

  // Each delete command asks its question in a dialog over this tab.
  const auto ask = [this](const QString& question) { return veltra::ui::confirm(this, question); };
  connect(remove, &QPushButton::clicked, this,
          [this, ask] { run([&] { deleteCurrentItem(session_.sdata(), ask); }); });
  connect(removeZero, &QPushButton::clicked, this, [this, ask] {
    run([&] {
      // When a count comes back, the search boxes are emptied and the outcome shown. A count of 0
      // shows the all-deleted text; otherwise the count fills zeroItemsKept, so 3 reads "3 items
      // with no quantity were kept: …".
      if (const std::optional<int> kept = deleteZeroQuantityItems(session_.sdata(), ask)) {
        name_->clear();
        code_->clear();
        veltra::ui::showMessage(window(), *kept == 0 ? messages::zeroItemsDeleted
                                                     : messages::zeroItemsKept.arg(*kept));
      }
    });
  });
  connect(total, &QPushButton::clicked, this, &AllItemsTab::showTotals);
  connect(print_, &QPushButton::clicked, this, &AllItemsTab::printStockList);
  connect(export_, &QPushButton::clicked, this, &AllItemsTab::exportList);
  connect(priceList, &QPushButton::clicked, this, &AllItemsTab::printPriceList);
  return box;
}

void AllItemsTab::showTotals() {
  run([this] {
    store::RecordSet& items = session_.sdata().items();
    // The totals are computed on the connection from the record set and its current filter, so
    // they cover the grid's rows.
    const ItemTotals totals = itemTotals(session_.sdata().markitingAdo(), items, items.filter());
    totalQuantity_->setText(formatTotal(totals.quantity));
    totalValue_->setText(formatTotal(totals.value));
  });
}

store::SqlCondition AllItemsTab::listedItems() const {
  const store::RecordSet& items = session_.sdata().items();
  return itemFilterCondition(session_.sdata().markitingAdo(), items, items.filter());
}

void AllItemsTab::printStockList() {
  run([this] {
    const reports::Printable report = stockListReport(session_.sdata(), listedItems());
    reports::ui::showPreview(report.layout, report.data, window());
  });
}

void AllItemsTab::exportList() {
  run([this] {
    reports::ui::exportToSpreadsheet(
        reports::SpreadsheetTemplate::Stock,
        itemRowsByName(session_.sdata().markitingAdo(), listedItems()));
  });
}

void AllItemsTab::printPriceList() {
  run([this] {
    // For example, "10" with Increase checked gives percent 10 and increase true.
    const PriceListChoice choice{.percent = store::asNumber(percent_->text()),
                                 .increase = increase_->isChecked(),
                                 .retail = retail_->isChecked(),
                                 .wholesale = wholesale_->isChecked(),
                                 .quantity = quantity_->isChecked()};
    // everyItem() ignores the search, so the price list covers every item whatever the grid shows.
    const reports::Printable report = priceListReport(session_.sdata(), everyItem(), choice);
    // The item window steps aside while the list is looked at.
    QWidget* items = window();
    reports::ui::ReportPreview* preview = reports::ui::showPreview(report.layout, report.data);
    // The window is hidden only after the preview exists, and it comes back when the preview is
    // destroyed.
    items->hide();
    connect(preview, &QObject::destroyed, items, &QWidget::show);
  });
}

void AllItemsTab::applyRights() {
  const bool costs = session_.has(shell::rights::purchasePrice);
  // Without the purchase-price right, the quantity and cost columns are hidden, and printing and
  // exporting are disabled.
  showColumns(grid_, {QStringLiteral("Qty"), QStringLiteral("Unit_Prince")}, costs);
  print_->setEnabled(costs);
  export_->setEnabled(costs);
}

void AllItemsTab::run(const std::function<void()>& command) {
  try {
    // Only store::Error is caught; any other exception passes on to the caller.
    command();
  } catch (const store::Error& error) {
    veltra::ui::showMessage(window(), error.message());
  }
}

} // namespace veltra::stock::ui
