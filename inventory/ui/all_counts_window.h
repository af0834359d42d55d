#pragma once

#include "session/session.h"

#include <QWidget>

#include <memory>

class QLineEdit;
class QTableView;

namespace veltra::stock::ui {

// "All Iventory Search": every line of every count, filtered by the item code box or the
// item name box.
class AllCountsWindow : public QWidget {
  Q_OBJECT

public:
  AllCountsWindow(shell::Session& session, QWidget* parent = nullptr);
  ~AllCountsWindow() override;
  QLineEdit* codeBox() const { return code_; }
  QLineEdit* nameBox() const { return name_; }
  QTableView* grid() const { return grid_; }

protected:
  void showEvent(QShowEvent* event) override;

private:
  // The box's filter on the lines; a text it refuses is shown, the filter left as it was.
  void filterBy(QString (*filter)(const QString&), const QString& typed);

  std::unique_ptr<store::RecordSet> lines_;
  QLineEdit* code_ = nullptr;
  QLineEdit* name_ = nullptr;
  QTableView* grid_ = nullptr;
};

} // namespace veltra::stock::ui
