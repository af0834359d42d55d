#pragma once

#include "session/session.h"

#include <QWidget>

class QChart;
class QLineEdit;
class QRadioButton;

namespace veltra::ui {
class WindowRegistry;
}

namespace veltra::reports::ui {

// "Sales Graph": the monthly sales or profits of a typed year as a bar chart, one bar per
// month labelled with its amount, drawn again on "Refresh".
class SalesGraphWindow : public QWidget {
  Q_OBJECT

public:
  explicit SalesGraphWindow(shell::Session& session, QWidget* parent = nullptr);

  void refresh();
  QChart* chart() const { return chart_; }

private:
  shell::Session& session_;
  QRadioButton* sales_ = nullptr;
  QRadioButton* profit_ = nullptr;
  QLineEdit* year_ = nullptr;
  QChart* chart_ = nullptr;
};

// Registers "Sales Graph" with the window registry.
void registerReportWindows(veltra::ui::WindowRegistry& registry, shell::Session& session);

} // namespace veltra::reports::ui
