/*
 * Shows a period chooser with two buttons. "Update" asks for confirmation, passes the chosen dates
 * to store::updateLineProfits and reports either the error or success. The exit button closes the
 * dialog through accept().
 */
#include "sales/ui/update_profit_window.h"

#include "accounts/ui/statement_fields.h"
#include "sales/line_profits.h"
#include "store/errors.h"
#include "store/recompute_messages.h"
#include "widgets/command_button.h"
#include "widgets/messages.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace veltra::sales::ui {

namespace texts = store::recomputeMessages;

UpdateProfitWindow::UpdateProfitWindow(shell::Session& session, QWidget* parent)
    : QDialog(parent), session_(session), period_(new accounts::PeriodFields(this)) {
  setObjectName(QStringLiteral("updateProfitWindow"));
  setWindowTitle(updateProfitCaption);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  shell::addCommandButton(buttons, QStringLiteral("Update"), "updateButton", [this] { update(); });
  shell::addCommandButton(buttons, texts::exit, "exitButton", [this] { accept(); });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(period_);
  layout->addLayout(buttons);
  startToday();
}

void UpdateProfitWindow::startToday() { period_->setToday(); }

void UpdateProfitWindow::update() {
  // Declining the question leaves every sales line as it was.
  if (!veltra::ui::confirm(this, texts::confirmProfits))
    return;
  const accounts::StatementPeriod period = period_->period();
  try {
    store::updateLineProfits(session_.sdata(), period.from, period.to);
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
    return;
  }
  veltra::ui::showMessage(this, texts::profitsUpdated);
}

} // namespace veltra::sales::ui
