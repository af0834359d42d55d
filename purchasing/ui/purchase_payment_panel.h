#pragma once

#include "session/session.h"

#include <QGroupBox>

class QLineEdit;
class QPushButton;

namespace veltra::stock::ui {

class BoundLineEdit;

// The payment panel the purchasing screen opens after "&Save": the invoice's amounts with
// "Discount", "Paid" and "Sale Tax" to type, "Save" (post) and "Cancel". Enter in "Discount"
// goes to "Paid", in "Paid" to "Save", in "Sale Tax" to "Net Amount", each saving the header.
class PurchasePaymentPanel : public QGroupBox {
  Q_OBJECT

public:
  PurchasePaymentPanel(shell::Session& session, QWidget* parent = nullptr);
  // Shown for the invoice, focus on "Discount".
  void open(int invoice);
  bool isOpenFor(int invoice) const { return isVisible() && invoice == invoice_; }
  QPushButton* saveButton() const { return save_; }

Q_SIGNALS:
  void postRequested();
  void cancelled();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  store::RecordSet& headers_;
  BoundLineEdit* discount_ = nullptr;
  BoundLineEdit* netAmount_ = nullptr;
  BoundLineEdit* paid_ = nullptr;
  BoundLineEdit* tax_ = nullptr;
  QPushButton* save_ = nullptr;
  int invoice_ = 0;
};

} // namespace veltra::stock::ui
