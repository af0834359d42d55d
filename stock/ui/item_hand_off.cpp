#include "stock/ui/item_hand_off.h"

#include "stock/ui/add_new_item_window.h"
#include "stock/ui/create_item_window.h"
#include "stock/ui/stock_captions.h"

namespace veltra::stock::ui {

void askForNewItem(veltra::ui::WindowRegistry& registry, const QString& mark) {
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

} // namespace veltra::stock::ui
