#pragma once

#include <functional>
#include <optional>

struct _XDisplay;

namespace veltra::ui {

// Whether Caps Lock is on, as the keyboard says: read from the X keyboard extension of the
// application's display. Nothing where there is no X display to ask (the offscreen platform,
// Wayland): a caller then takes it as off rather than guess from the keys it has seen.
std::optional<bool> capsLockState();

// The same, from a given X display.
std::optional<bool> capsLockState(_XDisplay* display);

// Lets a test say what the keyboard's Caps Lock is while set; nullptr asks the keyboard again.
void readCapsLockWith(std::function<std::optional<bool>()> reader);

} // namespace veltra::ui
