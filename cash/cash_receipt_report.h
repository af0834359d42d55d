#pragma once

#include "cash/cash_receipt.h"
#include "reports/printable.h"
#include "store/data_module.h"

namespace veltra::accounts {

// The printed payment receipt: its layout, by the company's `paymentrecipt` setting (0 the
// A5 landscape page with the amount in words, 1 the narrow thermal roll), and what fills it.
using CashReceiptReport = reports::Printable;

CashReceiptReport cashReceiptReport(store::DataModule& sdata, const CashReceipt& receipt);

} // namespace veltra::accounts
