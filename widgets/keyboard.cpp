#include "widgets/keyboard.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>

#include <map>

namespace veltra::stock::ui {

namespace {

// One per widget: the keys it takes over, by key and modifiers.
class KeyHook : public QObject {
public:
  explicit KeyHook(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }

  static KeyHook* of(QWidget* widget) {
    for (QObject* child : widget->children())
      if (auto* hook = dynamic_cast<KeyHook*>(child))
        return hook;
    return new KeyHook(widget);
  }
  void add(QKeyCombination key, std::function<void()> action) {
    actions_[key.toCombined()] = std::move(action);
  }
  bool has(QKeyCombination key) const { return actions_.contains(key.toCombined()); }

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
      return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const auto found = actions_.find(QKeyCombination(modifiers, Qt::Key(key->key())).toCombined());
    if (found == actions_.end())
      return false;
    // Claiming the shortcut keeps the key from window shortcuts; the press runs the action.
    if (event->type() == QEvent::ShortcutOverride) {
      event->accept();
      return true;
    }
    const std::function<void()> action = found->second; // the action may replace the hooks
    action();
    return true;
  }

private:
  std::map<int, std::function<void()>> actions_;
};

} // namespace

const QKeyEvent* windowKeyPress(const QWidget* window, QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !window->isActiveWindow())
    return nullptr;
  const auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != window)
    return nullptr;
  return static_cast<const QKeyEvent*>(event);
}

void onKey(QWidget* widget, QKeyCombination key, std::function<void()> action) {
  KeyHook::of(widget)->add(key, std::move(action));
}

void chainEnter(const QList<QWidget*>& chain) {
  for (qsizetype i = 0; i < chain.size(); ++i) {
    QWidget* widget = chain[i];
    const bool button = qobject_cast<QAbstractButton*>(widget) != nullptr;
    // A chain may end on a widget from which another chain goes on: that one keeps its way.
    if (i + 1 == chain.size() && !button && KeyHook::of(widget)->has(Qt::Key_Return))
      continue;
    const QList<QWidget*> rest = chain.mid(i + 1);
    const std::function<void()> action = [widget, rest] {
      if (auto* pressed = qobject_cast<QAbstractButton*>(widget)) {
        pressed->click();
        return;
      }
      // Widgets hidden from this user (a cost price) are passed over.
      for (QWidget* next : rest)
        if (next->isVisible() && next->isEnabled()) {
          next->setFocus(Qt::TabFocusReason);
          return;
        }
    };
    onKey(widget, Qt::Key_Return, action);
    onKey(widget, Qt::Key_Enter, action);
  }
}

void swallowCtrlDelete(QWidget* widget) {
  onKey(widget, QKeyCombination(Qt::ControlModifier, Qt::Key_Delete), [] {});
}

} // namespace veltra::stock::ui
