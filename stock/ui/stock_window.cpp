#include "stock/ui/stock_window.h"

#include "stock/item_quantities.h"
#include "stock/ui/all_items_tab.h"
#include "stock/ui/category_items_tab.h"
#include "stock/ui/item_fields_tab.h"
#include "stock/ui/manufacturer_items_tab.h"
#include "stock/ui/stock_captions.h"
#include "widgets/messages.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace veltra::stock::ui {

StockWindow::StockWindow(shell::Session& session, veltra::ui::WindowRegistry& registry,
                         const ItemAdjusting* adjusting, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session) {
  setWindowTitle(captions::stock);
  tabs_ = new QTabWidget(this);
  itemsTab_ = new ItemFieldsTab(session_, registry, adjusting, tabs_);
  allItemsTab_ = new AllItemsTab(session_, tabs_);
  categoryTab_ = new CategoryItemsTab(session_, tabs_);
  manufacturerTab_ = new ManufacturerItemsTab(session_, tabs_);
  tabs_->addTab(itemsTab_, QStringLiteral("Items"));
  tabs_->addTab(allItemsTab_, QStringLiteral("All Items"));
  tabs_->addTab(categoryTab_, QStringLiteral("Items - Catagory"));
  tabs_->addTab(manufacturerTab_, QStringLiteral("Manufacture"));
  auto* exitButton = new QPushButton(QStringLiteral("Exit"), this);
  exitButton->setObjectName(QStringLiteral("exit"));
  exitButton->setAutoDefault(false);
  connect(exitButton, &QPushButton::clicked, this, &StockWindow::exit);

  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(exitButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  layout->addLayout(bottom);
  resize(960, 600);
}

void StockWindow::showEvent(QShowEvent* event) {
  try {
    session_.sdata().items().reopen();
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
  }
  itemsTab_->refresh();
  allItemsTab_->applyRights();
  categoryTab_->applyRights();
  manufacturerTab_->applyRights();
  categoryTab_->open();
  manufacturerTab_->open();
  allItemsTab_->showTotals();
  QWidget::showEvent(event);
}

void StockWindow::exit() {
  if (session_.sdata().items().isEditing()) {
    veltra::ui::showMessage(this, messages::unsavedChanges);
    return;
  }
  close();
}

void StockWindow::closeEvent(QCloseEvent* event) {
  try {
    closeItems(session_.sdata());
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
  }
  // The lists are shared with other windows: the searches typed here go with the window.
  allItemsTab_->clearSearch();
  categoryTab_->clearSearch();
  manufacturerTab_->clearSearch();
  QWidget::closeEvent(event);
}

} // namespace veltra::stock::ui
