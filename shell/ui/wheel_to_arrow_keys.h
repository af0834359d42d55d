#pragma once

#include <QObject>

namespace veltra::shell {

// Turns every vertical mouse-wheel turn of the process into one arrow key press (Up when the
// wheel turns away from the user, Down otherwise), sent to the widget the wheel event was for,
// so that grids and lists move one row per notch. The wheel event itself is swallowed.
// Install it on the application: qApp->installEventFilter(new WheelToArrowKeys(qApp)).
class WheelToArrowKeys : public QObject {
  Q_OBJECT

public:
  explicit WheelToArrowKeys(QObject* parent = nullptr) : QObject(parent) {}

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace veltra::shell
