#pragma once

#include <QString>

#include <functional>

class QBoxLayout;
class QPushButton;

namespace veltra::shell {

// A command button added to a row of buttons: named for the tests that press it, and never
// the window's default button, so that Enter in a box does not press it.
QPushButton* addCommandButton(QBoxLayout* row, const QString& caption, const char* name,
                              std::function<void()> command);

} // namespace veltra::shell
