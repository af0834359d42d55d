#pragma once

#include "reports/report_layout.h"

namespace veltra::sales {

// The invoice layouts by the company's `SalesInvoiceType`.
enum class InvoiceLayout {
  A4 = 1,             // "Use Normal A4 Size (Data Size)"
  Receipt = 2,        // "Use Termal Printer"
  A4Full = 3,         // "Use Normal A4 Full size"
  A5WithLocation = 4, // "Use A5 Size ", grouped by category
  A4Letterhead = 5,   // "Use A4 Size Letter Head"
  A5 = 6,             // "Use A5 Size No location"
};

// The data sets and captions every invoice layout reads.
namespace invoice_data {
inline const QString company = QStringLiteral("company"); // the Company row
inline const QString header = QStringLiteral("invoice");  // the Sales_Main row, with Totalbalance
inline const QString words = QStringLiteral("Words");     // the net amount in words
inline const QString posLabel = QStringLiteral("POSLabel");
// Columns the line read adds: the item's current name and location.
inline const QString itemName = QStringLiteral("ItemArabicName");
inline const QString itemLocation = QStringLiteral("ItemLocation");
} // namespace invoice_data

reports::ReportLayout invoiceLayout(InvoiceLayout layout);

// Whether the layout reads its lines again ordered by category, rather than as entered.
bool linesByCategory(InvoiceLayout layout);

} // namespace veltra::sales
