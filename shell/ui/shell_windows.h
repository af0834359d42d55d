#pragma once

#include "session/session.h"
#include "shell/ui/main_window.h"
#include "widgets/window_registry.h"

namespace veltra::shell {

// Registers the shell's windows ("Login", "User and Rights", "Password Change", "Backup
// Setup", "Setup") and wires the sign-in to the main window: shown modally when the main
// window first appears and modeless from "File > Login".
void registerShellWindows(ui::WindowRegistry& registry, MainWindow& mainWindow, Session& session);

} // namespace veltra::shell
