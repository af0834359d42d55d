#pragma once

#include "session/session.h"
#include "widgets/command_preparations.h"
#include "widgets/window_registry.h"

namespace veltra::stock::ui {

// Registers the purchasing screen "Purchasing Entry" and its purchase list, the "Purchase
// Return" window, and the main window's "Purchase" and "Purchase Return" preparations. The
// item history the purchasing screen opens is the sales subsystem's "Sales List".
void registerPurchaseWindows(veltra::ui::WindowRegistry& registry,
                             veltra::ui::CommandPreparations& commands, shell::Session& session);

} // namespace veltra::stock::ui
