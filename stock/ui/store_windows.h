#pragma once

#include "shell/session.h"
#include "shell/ui/main_window.h"
#include "shell/ui/window_registry.h"

namespace veltra::stock::ui {

// Registers "Transfer Stock", "Store File" and "Stores", their prints and pickers, and the
// preparation of the menu command "Transfer Items".
void registerStoreWindows(veltra::ui::WindowRegistry& registry, shell::MainWindow& mainWindow,
                          shell::Session& session);

// "Stores Qty": opens "Stores" on the item's rows in every store.
void showItemInStores(veltra::ui::WindowRegistry& registry, shell::Session& session, int item);

} // namespace veltra::stock::ui
