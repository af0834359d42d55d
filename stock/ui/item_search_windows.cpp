/*
 * Connects the item search to the window registry. The factory for "Item Search " gives each new
 * search window the picker actions for the modes this part owns and routes its history and stores
 * signals. The factory for "Item Flow" makes that window's request open the search in item-flow
 * mode. openItemSearch sets the mode and the starting text before showing the search modally, and
 * handSearchedItemsTo lets another screen install its own action. Each action runs after select()
 * has made the chosen item current in the shared item list, so it reads the item from there.
 */
#include "stock/ui/item_search_windows.h"

#include "stock/item_picker.h"
#include "stock/item_search_list.h"
#include "stock/ui/item_flow_window.h"
#include "stock/ui/item_hand_off.h"
#include "stock/ui/item_search_window.h"
#include "stock/ui/stock_captions.h"
#include "stock/ui/stores_window.h"
#include "store/shared_record_sets.h"

namespace veltra::stock::ui {

namespace {

const QString kItemFlow = QStringLiteral("Item Flow");

// The hand-offs to the windows of this part.
void addOwnHandOffs(veltra::ui::WindowRegistry& registry, ItemSearchWindow& search,
                    shell::Session& session) {
  ItemPicker& picker = search.picker();
  // The chosen `Lineno` is read before the Items window is shown, so it can be located again
  // afterwards.
  picker.setAction(itemSearchModes::itemsWindow, [&registry, &session] {
    store::RecordSet& items = session.sdata().items();
    const QVariant chosen = items.value(u"Lineno");
    // The Items window reads the list again as it opens; the chosen item stays current.
    registry.show(captions::stock, veltra::ui::WindowRegistry::Mode::Modal);
    items.locate(QStringLiteral("Lineno"), chosen);
  });
  // The Items window already shows the located item.
  picker.setAction(itemSearchModes::items, [] {});
  // Receives both the `Lineno` that was current before the choice and the code of the chosen item.
  picker.setAction(itemSearchModes::mainItem, [&search, &session] {
    store::DataModule& sdata = session.sdata();
    setMainItem(sdata, search.rememberedItem(), sdata.items().integer(u"Sub_Catagory_id"));
  });
  picker.setAction(itemSearchModes::itemFlow, [&registry, &session] {
    // Does nothing when the registry returns no flow window.
    if (auto* flow = registry.window<ItemFlowWindow>(kItemFlow))
      flow->setItemCode(session.sdata().items().integer(u"Sub_Catagory_id"));
  });
}

} // namespace

void openItemSearch(veltra::ui::WindowRegistry& registry, const QString& mode,
                    const QString& searchText) {
  auto* search = registry.window<ItemSearchWindow>(captions::itemSearch);
  // Without the window there is nothing to show or set.
  if (!search)
    return;
  // The mode must be set before showing, because select() runs the action for whatever mode is
  // current.
  search->picker().setMode(mode);
  search->setSearchText(searchText);
  // Above the asking screen, which stays on top itself.
  if (!search->isVisible())
    search->setWindowFlag(Qt::WindowStaysOnTopHint);
  registry.show(captions::itemSearch, veltra::ui::WindowRegistry::Mode::Modal);
}

void handSearchedItemsTo(veltra::ui::WindowRegistry& registry, const QString& mode,
                         std::function<void()> handOff) {
  // Installs nothing when the registry returns no search window.
  if (auto* search = registry.window<ItemSearchWindow>(captions::itemSearch))
    search->picker().setAction(mode, std::move(handOff));
}

void registerItemSearchWindows(veltra::ui::WindowRegistry& registry,
                               veltra::ui::CommandPreparations& commands, shell::Session& session) {
  registry.add(captions::itemSearch, [&registry, &session](QWidget* main) {
    auto* search = new ItemSearchWindow(session, main);
    addOwnHandOffs(registry, *search, session);
    QObject::connect(search, &ItemSearchWindow::historyWanted, search,
                     [&registry](int item, const QString& itemName) {
                       showItemHistory(registry, item, itemName);
                     });
    QObject::connect(
        search, &ItemSearchWindow::storesQuantityWanted, search,
        [&registry, &session](int item) { showItemInStores(registry, session, item); });
    return search;
  });
  registry.add(kItemFlow, [&registry, &session](QWidget* main) {
    auto* flow = new ItemFlowWindow(session, main);
    QObject::connect(flow, &ItemFlowWindow::itemSearchWanted, flow,
                     [&registry] { openItemSearch(registry, itemSearchModes::itemFlow); });
    return flow;
  });

  using shell::CommandId;
  // Each opening of "Item Flow" starts at today.
  commands.setPreparation(CommandId::ItemFlow, [&registry](veltra::ui::Opening&) {
    if (auto* flow = registry.window<ItemFlowWindow>(kItemFlow))
      flow->setToday();
  });
  // "Search" reads both item lists again; a choice there opens the Items window.
  commands.setPreparation(CommandId::ItemSearch, [&registry, &session](veltra::ui::Opening&) {
    // Only record sets that are already open are read again.
    for (const QString& name : {QStringLiteral("Stock"), store::sharedSets::items2})
      if (store::RecordSet& items = session.sdata().recordSet(name); items.isOpen())
        items.reopen();
    if (auto* search = registry.window<ItemSearchWindow>(captions::itemSearch))
      search->picker().setMode(itemSearchModes::itemsWindow);
  });
}

} // namespace veltra::stock::ui
