#pragma once

#include "session/session.h"
#include "widgets/command_preparations.h"
#include "widgets/window_registry.h"

namespace veltra::stock::ui {

// Registers "Transfer Stock" and "Store File", their prints and pickers, and the
// preparation of the menu command "Transfer Items".
void registerStoreWindows(veltra::ui::WindowRegistry& registry,
                          veltra::ui::CommandPreparations& commands, shell::Session& session);

} // namespace veltra::stock::ui
