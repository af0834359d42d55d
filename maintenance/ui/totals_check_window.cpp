/*
 * Shows the totals check in a dialog. Each show runs `checkTotals` and keeps the result in
 * `drift_`, which fills the table and is the data that print and repair act on. The table's
 * headings and cells come from `driftLines`, so they match the text form column for column. Repair
 * runs four rebuilds after a confirmation and then checks again, so the list always shows the
 * state after the last attempt.
 */
#include "maintenance/ui/totals_check_window.h"

#include "accounts/cash_account_totals.h"
#include "accounts/party_totals.h"
#include "maintenance/totals_check.h"
#include "maintenance/totals_check_report.h"
#include "stock/item_quantity_totals.h"
#include "store/errors.h"
#include "store/recompute_messages.h"
#include "widgets/command_button.h"
#include "widgets/messages.h"
#include "widgets/report_preview.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace veltra::shell {

namespace texts = store::recomputeMessages;

TotalsCheckWindow::TotalsCheckWindow(Session& session, QWidget* parent)
    : QDialog(parent), session_(session), summary_(new QLabel(this)),
      list_(new QTableWidget(0, 7, this)) {
  setObjectName(QStringLiteral("totalsCheckWindow"));
  setWindowTitle(texts::check);
  summary_->setObjectName(QStringLiteral("checkSummary"));
  list_->setObjectName(QStringLiteral("checkList"));
  // The headings come from the heading line of an empty drift, so they always match the text lines
  // split below.
  list_->setHorizontalHeaderLabels(store::driftLines({}).constFirst().split(QLatin1Char('\t')));
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Column 2 is the name, which takes up any spare width.
  list_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);

  auto* buttons = new QHBoxLayout;
  addCommandButton(buttons, texts::print, "printButton", [this] { print(); });
  addCommandButton(buttons, texts::repair, "repairButton", [this] { repair(); });
  buttons->addStretch(1);
  addCommandButton(buttons, texts::exit, "exitButton", [this] { accept(); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(summary_);
  layout->addWidget(list_, 1);
  layout->addLayout(buttons);
  resize(900, 500);
}

void TotalsCheckWindow::showEvent(QShowEvent* event) {
  // The base class handles the show first; the check then runs on every show, not only the first.
  QDialog::showEvent(event);
  check();
}

void TotalsCheckWindow::check() {
  try {
    drift_ = store::checkTotals(session_.sdata());
  } catch (const store::Error& error) {
    // Cleared on failure, so print and repair never act on the result of an earlier check.
    drift_.clear();
    ui::showMessage(this, error.message());
  }
  summary_->setText(drift_.empty() ? texts::allInStep : texts::differencesFound.arg(drift_.size()));
  const QStringList lines = store::driftLines(drift_);
  list_->setRowCount(int(drift_.size()));
  for (int row = 0; row < int(drift_.size()); ++row) {
    // `row + 1` skips the heading line of `driftLines`.
    const QStringList values = lines.at(row + 1).split(QLatin1Char('\t'));
    for (int column = 0; column < values.size(); ++column) {
      auto* item = new QTableWidgetItem(values.at(column));
      // Columns 4 to 6 hold the stored, recomputed and difference amounts.
      if (column >= 4)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      list_->setItem(row, column, item);
    }
  }
}

void TotalsCheckWindow::print() {
  try {
    // Prints `drift_` as it was last checked; the totals are not read again.
    const reports::Printable report = reports::totalsCheckReport(session_.sdata(), drift_);
    reports::ui::showPreview(report.layout, report.data, this);
  } catch (const store::Error& error) {
    ui::showMessage(this, error.message());
  }
}

void TotalsCheckWindow::repair() {
  // Nothing is repaired when the last check found no difference.
  if (drift_.empty() || !ui::confirm(this, texts::confirmRepair))
    return;
  try {
    store::DataModule& sdata = session_.sdata();
    // The rebuilds run in this order. A failure skips the ones after it, but the check below still
    // runs, to show the state actually left.
    store::recomputeItemQuantities(sdata);
    store::updateTransactions(sdata);
    store::recomputeSalesmanTotals(sdata);
    store::recomputeCashAccountTotals(sdata);
  } catch (const store::Error& error) {
    ui::showMessage(this, error.message());
  }
  check();
}

} // namespace veltra::shell
