#pragma once

#include "session/session.h"
#include "widgets/command_preparations.h"
#include "widgets/window_registry.h"

namespace veltra::stock::ui {

// Registers the inventory window "Enventory", its all-counts search and the main window's
// "Inventory" preparation; an item made through "&Creat New Item" comes back as a count line.
void registerCountWindows(veltra::ui::WindowRegistry& registry,
                          veltra::ui::CommandPreparations& commands, shell::Session& session);

} // namespace veltra::stock::ui
