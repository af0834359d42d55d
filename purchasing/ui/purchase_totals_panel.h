#pragma once

#include "session/session.h"

#include <QGroupBox>

#include <vector>

class QLineEdit;

namespace veltra::stock::ui {

class BoundLineEdit;

// The invoice totals of the purchasing screen. Enter in "Discount", "GS Tax" or "Paid" saves
// the header, whose rules recompute the net and outstanding amounts; Enter in "Old Balance"
// or "New Balance" asks for the date.
class PurchaseTotalsPanel : public QGroupBox {
  Q_OBJECT

public:
  PurchaseTotalsPanel(shell::Session& session, QWidget* parent = nullptr);
  // A posted invoice's amounts cannot be typed into.
  void lockAmounts(bool posted);
  // "Total QTY": Σ of the lines' quantities, which the window brings up to date.
  void showQuantity(double quantity);

Q_SIGNALS:
  void dateWanted();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  store::RecordSet& headers_;
  std::vector<BoundLineEdit*> typedAmounts_; // "Discount", "GS Tax", "Paid"
  QLineEdit* quantity_ = nullptr;
};

} // namespace veltra::stock::ui
