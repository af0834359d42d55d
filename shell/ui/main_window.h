#pragma once

#include <QMainWindow>

namespace veltra::shell {

// The application's main window.
class MainWindow : public QMainWindow {
  Q_OBJECT

public:
  explicit MainWindow(QWidget* parent = nullptr);
};

} // namespace veltra::shell
