#pragma once

#include "reports/printable.h"
#include "store/data_module.h"

#include <optional>

namespace veltra::sales {

// The return receipts, chosen by the company's `SalesInvoiceType` as the invoices are.
enum class ReturnReceipt {
  A4,   // types 0 and 1, previewed
  Roll, // type 2, printed at once on the receipt roll
  A5,   // types 4 and 6, previewed, with the amount in words
};

// None for types 3 and 5, which print no return receipt.
std::optional<ReturnReceipt> companyReturnReceipt(store::DataModule& sdata);

reports::ReportLayout returnReceiptLayout(ReturnReceipt receipt);

// Reads the return with its `TotalBalance`, its lines (by category on the A5 receipt, as
// entered otherwise) and the company row, and puts the net amount in words.
reports::Printable returnReceiptReport(store::DataModule& sdata, int salesReturn,
                                       ReturnReceipt receipt);

// "Sales Return Invoice # N.pdf" in the folder.
QString returnPdfPath(const QString& folder, int salesReturn);

} // namespace veltra::sales
