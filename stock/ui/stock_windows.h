#pragma once

#include "session/session.h"
#include "stock/item_adjusting.h"
#include "widgets/command_preparations.h"
#include "widgets/window_registry.h"

namespace veltra::stock::ui {

// Registers the item windows by caption ("Stock", "Add New Item", "Creat New Item",
// "Categories", "Mantufacturer File", "Units", "Colors", "Currency File", "Stores"), installs the
// item and look-up list rules, and sets the preparations of their menu commands. The Items
// window changes stock through `adjusting`; without it, its quantity commands stay locked.
void registerStockWindows(veltra::ui::WindowRegistry& registry,
                          veltra::ui::CommandPreparations& commands, shell::Session& session,
                          const ItemAdjusting* adjusting = nullptr);

} // namespace veltra::stock::ui
