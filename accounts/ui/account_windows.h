#pragma once

#include "shell/session.h"
#include "shell/ui/main_window.h"
#include "shell/ui/window_registry.h"

namespace veltra::accounts {

// Registers the party account windows by caption: "Customers", "Suppliers",
// "Salesman File", "Area File", "Customers Balancess" and "Payments Entry". The rules they rely on
// are installed at start-up by installAccountRules (accounts/party_accounts.h).
void registerAccountWindows(ui::WindowRegistry& registry, shell::MainWindow& mainWindow,
                            shell::Session& session);

} // namespace veltra::accounts
