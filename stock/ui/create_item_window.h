#pragma once

#include "session/session.h"
#include "widgets/window_registry.h"

#include <QWidget>

class QLineEdit;

namespace veltra::stock::ui {

// "Creat New Item": a barcode (blank for the automatic one) and a name make a new item.
// "F2: Creat && Exit" (F2, or Enter in the name box) also saves it through "Add New Item"
// and closes; "F3: Creat && Continue" opens "Add New Item" on it; Escape closes.
class CreateItemWindow : public QWidget {
  Q_OBJECT

public:
  CreateItemWindow(shell::Session& session, veltra::ui::WindowRegistry& registry,
                   QWidget* parent = nullptr);
  // The screen that asked for the item ("Pur", "Env", "Sal" or empty), passed on to "Add New Item".
  void setCallerMark(const QString& mark) { callerMark_ = mark; }

protected:
  void showEvent(QShowEvent* event) override;

private:
  // "Creat"; false when nothing was created.
  bool create();
  void sayCategoryTaken();
  void createAndSave();
  void createAndContinue();

  shell::Session& session_;
  veltra::ui::WindowRegistry& registry_;
  QString callerMark_;
  QLineEdit* barcode_;
  QLineEdit* name_;
};

} // namespace veltra::stock::ui
