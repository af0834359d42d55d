#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <map>

namespace veltra::ui {

// Every window of the system by its caption: created once, on first use, and reused for
// the life of the process, so a window keeps its state between openings.
class WindowRegistry {
public:
  using Factory = std::function<QWidget*(QWidget* mainWindow)>;
  enum class Mode { Modeless, Modal };

  explicit WindowRegistry(QWidget* mainWindow = nullptr) : mainWindow_(mainWindow) {}
  void setMainWindow(QWidget* mainWindow) { mainWindow_ = mainWindow; }

  // Registered at start-up by the subsystem that owns the window.
  void add(const QString& caption, Factory factory);
  bool has(const QString& caption) const { return factories_.count(caption) > 0; }
  // The captions of every window registered, in caption order.
  QStringList captions() const;

  // The window, created on first request; nullptr when none is registered by that caption.
  QWidget* window(const QString& caption);
  template <typename W> W* window(const QString& caption) {
    return qobject_cast<W*>(window(caption));
  }

  // Shows the window, raised and active. A modal window blocks the main window until it
  // is closed: a dialog runs its own loop, any other window is made application-modal.
  // Returns false when no window is registered by that caption.
  bool show(const QString& caption, Mode mode);

  // Destroys every window made so far; a later request makes it anew. The program calls it
  // before the main database closes, since a window may hold record sets on it.
  void destroyWindows();

private:
  QWidget* mainWindow_;
  std::map<QString, Factory> factories_;
  std::map<QString, QWidget*> windows_;
};

} // namespace veltra::ui
