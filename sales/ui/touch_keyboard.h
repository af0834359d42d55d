#pragma once

#include <QWidget>

namespace veltra::sales::ui {

// An on-screen keyboard for a touch screen: its keys type into whatever box has the focus,
// as the hardware keys would, and never take the focus themselves.
class TouchKeyboard : public QWidget {
  Q_OBJECT

public:
  explicit TouchKeyboard(QWidget* parent = nullptr);
};

} // namespace veltra::sales::ui
