#pragma once

#include "session/session.h"
#include "widgets/record_grid.h"

#include <QWidget>

namespace veltra::accounts {

// "Area File": the areas in a one-column grid, read-only until "Edit" is pressed. While
// editable, Insert adds an area and Ctrl+Delete removes the current one.
class AreaWindow : public QWidget {
  Q_OBJECT

public:
  explicit AreaWindow(shell::Session& session, QWidget* parent = nullptr);

  bool isEditable() const { return editable_; }

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void setEditable(bool editable);
  void addArea();
  void removeArea();
  bool run(const std::function<void()>& command);

  shell::Session& session_;
  store::RecordSet& areas_;
  RecordGrid* grid_;
  bool editable_ = false;
};

} // namespace veltra::accounts
