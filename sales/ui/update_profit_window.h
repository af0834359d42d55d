#pragma once

#include "session/session.h"

#include <QDialog>

namespace veltra::accounts {
class PeriodFields;
}

namespace veltra::sales::ui {

inline const QString updateProfitCaption = QStringLiteral("Update Profit");

// "Update Profit": "From" and "To", then "Update" gives the sales lines and invoices of those
// days the profits of the items' current cost prices, once confirmed.
class UpdateProfitWindow : public QDialog {
  Q_OBJECT

public:
  explicit UpdateProfitWindow(shell::Session& session, QWidget* parent = nullptr);
  // As the menu command opens it: both dates today.
  void startToday();

private:
  void update();

  shell::Session& session_;
  accounts::PeriodFields* period_;
};

} // namespace veltra::sales::ui
