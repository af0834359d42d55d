#pragma once

#include "session/session.h"
#include "stock/item_adjusting.h"
#include "widgets/window_registry.h"

#include <QWidget>

class QTabWidget;

namespace veltra::stock::ui {

class AllItemsTab;
class CategoryItemsTab;
class ItemFieldsTab;
class ManufacturerItemsTab;

// "Stock", the Items window: the tabs "Items", "All Items", "Items - Catagory" and
// "Manufacture" over the shared item record set. "Exit" is refused while the current item
// has unsaved changes; closing cancels them, clears the item and category filters and
// removes unfinished items.
class StockWindow : public QWidget {
  Q_OBJECT

public:
  StockWindow(shell::Session& session, veltra::ui::WindowRegistry& registry,
              const ItemAdjusting* adjusting, QWidget* parent = nullptr);

  ItemFieldsTab* itemsTab() const { return itemsTab_; }
  AllItemsTab* allItemsTab() const { return allItemsTab_; }
  QTabWidget* tabs() const { return tabs_; }

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  void exit();

  shell::Session& session_;
  QTabWidget* tabs_;
  ItemFieldsTab* itemsTab_;
  AllItemsTab* allItemsTab_;
  CategoryItemsTab* categoryTab_;
  ManufacturerItemsTab* manufacturerTab_;
};

} // namespace veltra::stock::ui
