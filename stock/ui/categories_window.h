#pragma once

#include "session/session.h"

#include <QWidget>

class QLineEdit;
class QPushButton;
class QTableView;

namespace veltra::stock::ui {

// "Categories": the category list, read-only until "Edit", with a search box, "Add New" for
// the name typed beside it and "-" to delete. Opened in pick mode, Enter or double-click
// writes the category into the current item and closes. It will not close while a category
// has a blank name.
class CategoriesWindow : public QWidget {
  Q_OBJECT

public:
  static inline const QString pickMode = QStringLiteral("stock");

  explicit CategoriesWindow(shell::Session& session, QWidget* parent = nullptr);
  void setMode(const QString& mode) { mode_ = mode; }

Q_SIGNALS:
  // A category was written into the current item.
  void picked();

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  store::RecordSet& categories();
  void setEditable(bool editable);
  void pick();
  void run(const std::function<void()>& command);

  shell::Session& session_;
  QString mode_;
  QTableView* grid_;
  QLineEdit* search_;
  QLineEdit* newName_;
  QPushButton* edit_;
};

} // namespace veltra::stock::ui
