#pragma once

#include "shell/session.h"
#include "shell/ui/main_window.h"
#include "shell/ui/window_registry.h"

namespace veltra::stock::ui {

// Registers the purchasing screen "Purchasing Entry" and its purchase list, the "Purchase
// Return" window, and the main window's "Purchase" and "Purchase Return" preparations. The
// item history the purchasing screen opens is the sales subsystem's "Sales List".
void registerPurchaseWindows(veltra::ui::WindowRegistry& registry, shell::MainWindow& mainWindow,
                             shell::Session& session);

} // namespace veltra::stock::ui
