#pragma once

#include "session/session.h"

#include <QGroupBox>

class QPushButton;

namespace veltra::stock::ui {
class BoundLineEdit;
}

namespace veltra::sales::ui {

// The payment panel the return window opens after "&Save": the return's amounts with
// "Deduction" and "Paid" to type, "Save" (the return's save) and "Cancel". Enter in a box
// saves the header and moves on: "Deduction" to "Paid", "Paid" to "Save".
class ReturnPaymentPanel : public QGroupBox {
  Q_OBJECT

public:
  ReturnPaymentPanel(shell::Session& session, QWidget* parent = nullptr);
  // Shown for the return, "Save" enabled, focus on "Deduction".
  void open(int number);
  bool isOpenFor(int number) const { return isVisible() && number == number_; }
  QPushButton* saveButton() const { return save_; }

Q_SIGNALS:
  void postRequested();
  void cancelled();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  store::RecordSet& headers_;
  stock::ui::BoundLineEdit* deduction_ = nullptr;
  stock::ui::BoundLineEdit* paid_ = nullptr;
  QPushButton* save_ = nullptr;
  int number_ = 0;
};

} // namespace veltra::sales::ui
