#pragma once

#include "session/commands.h"
#include "widgets/window_registry.h"

#include <QString>

#include <functional>

namespace veltra::ui {

// What a command opens once its preparation has run. A preparation may name another window
// or clear `window` to open none.
struct Opening {
  QString window;
  WindowRegistry::Mode mode = WindowRegistry::Mode::Modeless;
};

// A command's work before its window opens, on the shared record sets and on the window
// (created on first use through the registry). Registered by the subsystem that owns the
// window, next to its window; a store::Error it throws is shown and nothing opens.
using Preparation = std::function<void(Opening&)>;

// Where each subsystem sets the preparations of its menu commands: the main window, which
// the subsystems' windows cannot see from below it.
class CommandPreparations {
public:
  virtual void setPreparation(shell::CommandId id, Preparation preparation) = 0;

protected:
  ~CommandPreparations() = default;
};

} // namespace veltra::ui
