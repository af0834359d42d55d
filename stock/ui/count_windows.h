#pragma once

#include "shell/session.h"
#include "shell/ui/main_window.h"
#include "shell/ui/window_registry.h"

namespace veltra::stock::ui {

// Registers the inventory window "Enventory", its all-counts search and the main window's
// "Inventory" preparation; an item made through "&Creat New Item" comes back as a count line.
void registerCountWindows(veltra::ui::WindowRegistry& registry, shell::MainWindow& mainWindow,
                          shell::Session& session);

} // namespace veltra::stock::ui
