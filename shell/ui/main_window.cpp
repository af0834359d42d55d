#include "shell/ui/main_window.h"

namespace veltra::shell {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QStringLiteral("VeltraSoft"));
}

} // namespace veltra::shell
