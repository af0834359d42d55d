#pragma once

#include "session/session.h"

#include <QGroupBox>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace veltra::stock::ui {

class BoundLineEdit;

// The header panel of the purchasing screen: "Ref No", "Date", "Sup Inv #", "Remarks", the
// supplier with "S&upplier" and "X", and the "Forgen Currency" group (currency and "Rat").
// Enter walks "Sup Inv #" → "Date" → the supplier panel.
class PurchaseHeaderPanel : public QGroupBox {
  Q_OBJECT

public:
  PurchaseHeaderPanel(shell::Session& session, QWidget* parent = nullptr);
  QLineEdit* supplierInvoiceBox() const;
  QLineEdit* dateBox() const;
  QPushButton* supplierButton() const { return supplier_; }
  QPushButton* cashButton() const { return cash_; }
  QComboBox* currencyBox() const { return currency_; }
  // Reads the currency list again (the currency window may have changed it).
  void reloadCurrencies();

Q_SIGNALS:
  void supplierWanted();
  void currencyChosen(int currency);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void showCurrency();

  shell::Session& session_;
  store::RecordSet& headers_;
  BoundLineEdit* supplierInvoice_ = nullptr;
  BoundLineEdit* date_ = nullptr;
  QPushButton* supplier_ = nullptr;
  QPushButton* cash_ = nullptr;
  QComboBox* currency_ = nullptr;
};

} // namespace veltra::stock::ui
