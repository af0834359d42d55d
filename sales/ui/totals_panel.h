#pragma once

#include "session/session.h"

#include <QGroupBox>

class QLineEdit;

namespace veltra::sales::ui {

// The invoice totals beside the header. "Discount", "GS Tax" and "Received" save the header
// at every key; the header rules then recompute all but "Received".
class TotalsPanel : public QGroupBox {
  Q_OBJECT

public:
  TotalsPanel(shell::Session& session, QWidget* parent = nullptr);
  // Display rules: "Old Balance" only with a customer; received and outstanding locked on a
  // saved invoice; the profit hint only for the `profit` right.
  void refresh(bool saved, bool cashCustomer, bool showProfit);
  QLineEdit* totalAmount() const { return totalAmount_; }

private:
  store::RecordSet& headers_;
  QLineEdit* totalAmount_ = nullptr;
  QLineEdit* received_ = nullptr;
  QLineEdit* outstanding_ = nullptr;
  QLineEdit* totalBill_ = nullptr;
  QWidget* oldBalance_ = nullptr;
  QWidget* oldBalanceCaption_ = nullptr;
};

} // namespace veltra::sales::ui
