/*
 * Maps captions to factories and caches the windows they build. window() looks in the cache first,
 * then calls the factory and stores its result. show() goes through window(). destroyWindows()
 * clears only the cache, so the factories stay registered.
 */
#include "widgets/window_registry.h"

#include <QDialog>

namespace veltra::ui {

void WindowRegistry::add(const QString& caption, Factory factory) {
  // Adding a caption again replaces its factory but not a window already made from the old one.
  factories_[caption] = std::move(factory);
}

QStringList WindowRegistry::captions() const {
  QStringList all;
  for (const auto& [caption, factory] : factories_)
    all << caption;
  return all;
}

QWidget* WindowRegistry::window(const QString& caption) {
  if (auto found = windows_.find(caption); found != windows_.end())
    return found->second;
  auto factory = factories_.find(caption);
  if (factory == factories_.end())
    return nullptr;
  // A null result is cached too, so later requests return null without calling the factory again.
  QWidget* created = factory->second(mainWindow_);
  windows_[caption] = created;
  return created;
}

bool WindowRegistry::show(const QString& caption, Mode mode) {
  QWidget* shown = window(caption);
  if (!shown)
    return false;
  if (mode == Mode::Modal) {
    if (auto* dialog = qobject_cast<QDialog*>(shown)) {
      // exec() blocks until the dialog closes, and show, raise and activate are skipped for it.
      dialog->exec();
      return true;
    }
    shown->setWindowModality(Qt::ApplicationModal);
  } else {
    shown->setWindowModality(Qt::NonModal);
  }
  shown->show();
  shown->raise();
  shown->activateWindow();
  return true;
}

void WindowRegistry::destroyWindows() {
  // Taken out of the map first: a window's destruction may ask the registry for another.
  std::map<QString, QWidget*> made;
  made.swap(windows_);
  for (auto& [caption, window] : made)
    delete window;
}

} // namespace veltra::ui
