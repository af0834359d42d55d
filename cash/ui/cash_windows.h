#pragma once

#include "session/session.h"
#include "widgets/window_registry.h"

namespace veltra::accounts {

// Registers the cash windows by caption: "Payments Entry".
void registerCashWindows(ui::WindowRegistry& registry, shell::Session& session);

} // namespace veltra::accounts
