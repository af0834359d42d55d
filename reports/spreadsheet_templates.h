#pragma once

#include "reports/spreadsheet_export.h"

namespace veltra::reports {

// The workbooks the windows export their lists to, by their template names.
enum class SpreadsheetTemplate {
  CustomerBalances, // "CustSupBalance.xlsx"
  Stock,            // "StockTmp.xlsx"
  PriceList,        // "PriceList.xlsx"
  SalesInvoice,     // "SalesInvoiceTMP.xlsx"
};

QString templateFileName(SpreadsheetTemplate which);

// Title (the application's), heading and typed columns of the template's workbook.
Sheet templateSheet(SpreadsheetTemplate which);

} // namespace veltra::reports
