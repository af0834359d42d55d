#pragma once

#include "shell/session.h"
#include "shell/ui/main_window.h"
#include "shell/ui/window_registry.h"

namespace veltra::stock::ui {

// Registers the item windows by caption ("Stock", "Add New Item", "Creat New Item",
// "Categories", "Mantufacturer File", "Units", "Colors", "Currency File"), installs the item
// and look-up list rules, and sets the preparations of their menu commands.
void registerStockWindows(veltra::ui::WindowRegistry& registry, shell::MainWindow& mainWindow,
                          shell::Session& session);

} // namespace veltra::stock::ui
