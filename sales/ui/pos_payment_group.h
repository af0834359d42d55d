#pragma once

#include "session/session.h"

#include <QGroupBox>

class QLineEdit;
class QPushButton;

namespace veltra::stock::ui {
class BoundLineEdit;
}

namespace veltra::sales::ui {

// The payment group of the point-of-sale screen, shown by F2: the sale's amounts, the
// "O-Discount" box, the cash tendered and the change due ("Cash" and "Return " are not
// stored), "Save/Print" and "Cancel".
class PosPaymentGroup : public QGroupBox {
  Q_OBJECT

public:
  PosPaymentGroup(shell::Session& session, QWidget* parent = nullptr);
  // Shown with the amount due (tax included) tendered and no change, the focus on "Cash".
  void open();
  QLineEdit* cashBox() const { return cash_; }
  QLineEdit* changeBox() const { return change_; }
  stock::ui::BoundLineEdit* otherDiscountBox() const { return otherDiscount_; }
  QPushButton* saveButton() const { return save_; }
  // Both amount boxes at "0", as the screen opens.
  void zeroAmounts();

Q_SIGNALS:
  void saveRequested();
  void cancelled();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void showChange();
  double due() const;

  shell::Session& session_;
  stock::ui::BoundLineEdit* otherDiscount_ = nullptr;
  QLineEdit* due_ = nullptr;
  QLineEdit* cash_ = nullptr;
  QLineEdit* change_ = nullptr;
  QPushButton* save_ = nullptr;
};

} // namespace veltra::sales::ui
