/*
 * Connects the document screens with the item windows through the window registry. Each function
 * looks its window up by caption and skips that window's setup when it is not registered.
 */
#include "stock/ui/item_hand_off.h"

#include "stock/item_filters.h"
#include "stock/ui/add_new_item_window.h"
#include "stock/ui/create_item_window.h"
#include "stock/ui/item_history_window.h"
#include "stock/ui/stock_captions.h"

namespace veltra::stock::ui {

void askForNewItem(veltra::ui::WindowRegistry& registry, const QString& mark) {
  // The on-top flag goes on both item windows before the modal show.
  for (const QString& caption : {captions::createItem, captions::addNewItem})
    if (QWidget* itemWindow = registry.window(caption))
      itemWindow->setWindowFlag(Qt::WindowStaysOnTopHint);
  if (auto* create = registry.window<CreateItemWindow>(captions::createItem))
    create->setCallerMark(mark);
  registry.show(captions::createItem, veltra::ui::WindowRegistry::Mode::Modal);
}

void handNewItemsTo(veltra::ui::WindowRegistry& registry, const QString& mark,
                    std::function<void()> handOff) {
  if (auto* details = registry.window<AddNewItemWindow>(captions::addNewItem))
    details->setHandOff(mark, std::move(handOff));
}

void showItemHistory(veltra::ui::WindowRegistry& registry, int item, const QString& itemName) {
  const QString& caption = captions::itemHistory;
  auto* history = registry.window<ItemHistoryWindow>(caption);
  if (!history)
    return;
  history->showItem(item, itemName, itemHistoryFilter(item));
  // The on-top flag is set only when the window is not already showing.
  if (!history->isVisible())
    history->setWindowFlag(Qt::WindowStaysOnTopHint);
  registry.show(caption, veltra::ui::WindowRegistry::Mode::Modeless);
}

} // namespace veltra::stock::ui
