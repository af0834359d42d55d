#pragma once

#include "store/data_module.h"

#include <QFrame>

class QLineEdit;
class QTableView;

namespace veltra::stock::ui {

// The pop-up category chooser of "Add New Item": a search box over the category list
// (Down moves into it), Enter or double-click writes the category into the current item,
// Escape closes; the box below adds a category by name.
class CategoryChooser : public QFrame {
  Q_OBJECT

public:
  CategoryChooser(store::DataModule& sdata, QWidget* parent);
  void popUp(const QPoint& at);

Q_SIGNALS:
  void chosen();

private:
  store::RecordSet& categories();
  void choose();
  void run(const std::function<void()>& command);

  store::DataModule& sdata_;
  QLineEdit* search_;
  QTableView* grid_;
  QLineEdit* newName_;
};

} // namespace veltra::stock::ui
