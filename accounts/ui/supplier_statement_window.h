#pragma once

#include "accounts/ui/statement_fields.h"

#include <QWidget>

class QCheckBox;
class QComboBox;

namespace veltra::accounts {

// "Supplier Transaction Menu": the statement of one supplier in local or foreign currency,
// and the supplier totals.
class SupplierStatementWindow : public QWidget {
  Q_OBJECT

public:
  static inline const QString caption = QStringLiteral("Supplier Transaction Menu");

  explicit SupplierStatementWindow(shell::Session& session, QWidget* parent = nullptr);

  PeriodFields* periodFields() const { return period_; }
  PartyChooser* supplier() const { return supplier_; }
  void print();

private:
  shell::Session& session_;
  QComboBox* type_;
  QCheckBox* foreign_;
  PeriodFields* period_;
  PartyChooser* supplier_;
};

} // namespace veltra::accounts
