#pragma once

#include "session/session.h"

#include <QGroupBox>

class QPushButton;

namespace veltra::stock::ui {

class BoundLineEdit;

// The "Closing Invoice" panel of the purchase return window: the return's amounts with
// "Deduction" and "Recive" to type, "Save" (close the return) and "Cancel". Enter in a typed
// box saves the header (and any line being edited) and moves on: "Deduction" to "Recive",
// "Recive" to "Save".
class PurchaseReturnClosingPanel : public QGroupBox {
  Q_OBJECT

public:
  PurchaseReturnClosingPanel(shell::Session& session, QWidget* parent = nullptr);
  // Shown for the return, focus on "Deduction".
  void open(int number);
  bool isOpenFor(int number) const { return isVisible() && number == number_; }
  QPushButton* saveButton() const { return save_; }

Q_SIGNALS:
  void closeRequested();
  void cancelled();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  store::RecordSet& headers_;
  store::RecordSet& lines_;
  BoundLineEdit* deduction_ = nullptr;
  BoundLineEdit* received_ = nullptr;
  QPushButton* save_ = nullptr;
  int number_ = 0;
};

} // namespace veltra::stock::ui
