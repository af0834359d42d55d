/*
 * Reads Caps Lock from the locked modifiers of the X keyboard extension. A test hook, once set,
 * replaces the X query for the call without arguments.
 */
#include "widgets/caps_lock.h"

#include <QGuiApplication>

// Xlib last: its macros (None, Bool, Status...) clash with Qt's names.
#include <X11/XKBlib.h>

namespace veltra::ui {

namespace {
// Empty until a test sets it. An empty function clears it again.
std::function<std::optional<bool>()> testReader;
} // namespace

void readCapsLockWith(std::function<std::optional<bool>()> reader) {
  testReader = std::move(reader);
}

std::optional<bool> capsLockState(_XDisplay* display) {
  if (!display)
    return std::nullopt;
  XkbStateRec state;
  // A failed query, like a missing display, gives nullopt rather than off.
  if (XkbGetState(display, XkbUseCoreKbd, &state) != Success)
    return std::nullopt;
  return (state.locked_mods & LockMask) != 0;
}

std::optional<bool> capsLockState() {
  if (testReader)
    return testReader();
  // The native interface is null when the application does not run on X11.
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return capsLockState(x11 ? x11->display() : nullptr);
}

} // namespace veltra::ui
