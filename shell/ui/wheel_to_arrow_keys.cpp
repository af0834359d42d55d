#include "shell/ui/wheel_to_arrow_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QWidget>

namespace veltra::shell {

bool WheelToArrowKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Wheel || !watched->isWidgetType())
    return false; // a wheel event to a QWindow goes on to its widget, and is taken there
  const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
  if (delta == 0)
    return false; // horizontal wheels and touch-pad phase events carry no vertical turn
  QKeyEvent press(QEvent::KeyPress, delta > 0 ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
  QCoreApplication::sendEvent(watched, &press);
  return true;
}

} // namespace veltra::shell
