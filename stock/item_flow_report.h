#pragma once

#include "reports/report_data.h"
#include "reports/report_layout.h"
#include "store/data_module.h"

#include <QDate>

namespace veltra::stock {

// The printed "Item Flow": the company heading, the item and the period, the balance before
// the period, one line per movement with its running balance, and the totals.
struct ItemFlowReport {
  reports::ReportLayout layout;
  reports::ReportData data;
};

// Rebuilds the item's flow and fills the report for the period `from` to `to`.
ItemFlowReport itemFlowReport(store::DataModule& sdata, int item, const QString& itemName,
                              const QDate& from, const QDate& to);

} // namespace veltra::stock
