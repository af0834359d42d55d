#pragma once

#include "session/session.h"
#include "widgets/command_preparations.h"
#include "widgets/window_registry.h"

namespace veltra::sales::ui {

// Registers the sales invoice screen, the sales return window and the main window's "Sales"
// and "Sales Return" preparations.
void registerSalesWindows(veltra::ui::WindowRegistry& registry,
                          veltra::ui::CommandPreparations& commands, shell::Session& session);

// The "Sales" preparation for the normal sales window: headers and lines read again, the
// item list unfiltered, the station's last invoice, or a new one when the station has none.
void prepareSalesWindow(shell::Session& session);

} // namespace veltra::sales::ui
