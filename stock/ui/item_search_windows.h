#pragma once

#include "session/session.h"
#include "widgets/command_preparations.h"
#include "widgets/window_registry.h"

#include <QString>

#include <functional>

namespace veltra::stock::ui {

// Registers "Item Search " and "Item Flow", the hand-offs of the modes whose windows this
// part owns (the Items window, its main item, the item flow) and the preparations of the
// menu commands "Search" and "Item Flow".
void registerItemSearchWindows(veltra::ui::WindowRegistry& registry,
                               veltra::ui::CommandPreparations& commands, shell::Session& session);

// Opens "Item Search " in `mode` (itemSearchModes), above the screen that asks; `searchText`
// starts in its name box, filtering the list.
void openItemSearch(veltra::ui::WindowRegistry& registry, const QString& mode,
                    const QString& searchText = {});

// What the screen of `mode` does with the chosen item, which is then the current row of the
// shared item list (`Sub_Catagory_id` its code). The point of sale hands it on with
//   handSearchedItemsTo(registry, itemSearchModes::pointOfSale, [pos, &session] {
//     pos->addItemByCode(session.sdata().items().integer(u"Sub_Catagory_id")); });
void handSearchedItemsTo(veltra::ui::WindowRegistry& registry, const QString& mode,
                         std::function<void()> handOff);

} // namespace veltra::stock::ui
