#pragma once

#include "session/session.h"
#include "widgets/command_preparations.h"
#include "widgets/window_registry.h"

namespace veltra::accounts {

// Registers the party account windows by caption: "Customers", "Suppliers",
// "Salesman File", "Area File" and "Customers Balancess". The rules they rely on
// are installed at start-up by installAccountRules (accounts/party_accounts.h).
void registerAccountWindows(ui::WindowRegistry& registry, veltra::ui::CommandPreparations& commands,
                            shell::Session& session);

} // namespace veltra::accounts
