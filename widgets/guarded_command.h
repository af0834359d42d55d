#pragma once

#include <QWidget>

#include <functional>

namespace veltra::accounts {

// Runs a window's command, showing a refusal or a database error in a message box instead of
// letting it escape; false when it failed.
bool runGuarded(QWidget* window, const std::function<void()>& command);

} // namespace veltra::accounts
