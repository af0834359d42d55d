#pragma once

#include "accounts/cash_receipt.h"
#include "reports/report_data.h"
#include "reports/report_layout.h"
#include "store/data_module.h"

namespace veltra::accounts {

// The printed payment receipt: its layout, by the company's `paymentrecipt` setting (0 the
// A5 landscape page with the amount in words, 1 the narrow thermal roll), and what fills it.
struct CashReceiptReport {
  reports::ReportLayout layout;
  reports::ReportData data;
};

CashReceiptReport cashReceiptReport(store::DataModule& sdata, const CashReceipt& receipt);

} // namespace veltra::accounts
