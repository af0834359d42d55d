#pragma once

#include <QKeyCombination>
#include <QList>

#include <functional>

class QEvent;
class QKeyEvent;
class QObject;
class QWidget;

namespace veltra::stock::ui {

// Whether the key is Enter, on the main keyboard or the keypad.
inline bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// The key pressed in a widget of `window` while it is the active window; nullptr for any
// other event, so that a window's event filter handles only its own keys.
const QKeyEvent* windowKeyPress(const QWidget* window, QObject* watched, QEvent* event);

// Runs `action` for a key pressed in the widget instead of the widget's own handling.
void onKey(QWidget* widget, QKeyCombination key, std::function<void()> action);

// Enter (either key) in each widget of the chain moves the focus to the next one shown and
// enabled; Enter on a button of the chain presses it. A chain ending on a widget that an
// earlier chain goes on from leaves that widget's Enter as it was.
void chainEnter(const QList<QWidget*>& chain);

// Ctrl+Delete does nothing in the widget (grids delete no rows from the keyboard).
void swallowCtrlDelete(QWidget* widget);

} // namespace veltra::stock::ui
