/*
 * Defines the fixed workbook layouts the program can export. For each template it gives a file
 * name and a Sheet of captions, query field names, formats and widths. The sheet's title is the
 * application's name and its heading names the template. writeWorkbook then fills one row per
 * record, matching columns by field name.
 */
#include "reports/spreadsheet_templates.h"

namespace veltra::reports {

namespace {

const QString kApplicationTitle = QStringLiteral("VeltraSoft");
// Money shows thousands grouping and two decimals. Quantities show at most two decimals and drop
// trailing zeros.
const QString kMoney = QStringLiteral("#,##0.00");
const QString kQuantity = QStringLiteral("0.##");

// Captions and field names are Latin-1 literals. Width is in spreadsheet characters and is 14
// unless given.
SheetColumn column(const char* caption, const char* field, const QString& format = {},
                   double width = 14) {
  return {QString::fromLatin1(caption), QString::fromLatin1(field), format, width};
}

} // namespace

QString templateFileName(SpreadsheetTemplate which) {
  switch (which) {
  case SpreadsheetTemplate::CustomerBalances:
    return QStringLiteral("CustSupBalance.xlsx");
  case SpreadsheetTemplate::Stock:
    return QStringLiteral("StockTmp.xlsx");
  case SpreadsheetTemplate::PriceList:
    return QStringLiteral("PriceList.xlsx");
  case SpreadsheetTemplate::SalesInvoice:
    return QStringLiteral("SalesInvoiceTMP.xlsx");
  }
  // A value outside the enumeration gives an empty name.
  return {};
}

Sheet templateSheet(SpreadsheetTemplate which) {
  switch (which) {
  case SpreadsheetTemplate::CustomerBalances:
    return {kApplicationTitle,
            QStringLiteral("Customers Balances"),
            {column("Code", "Costumer_id", {}, 8), column("Customer Name", "Costumer_name", {}, 30),
             column("Balance", "netbalance", kMoney), column("Area", "areyaname", {}, 18),
             column("Address", "Costumer_address", {}, 30), column("Phone #", "Costumer_Phone"),
             column("WhatsApp No", "WhatsAppNo"), column("Salesman", "salesmanname", {}, 18)}};
  case SpreadsheetTemplate::Stock:
    return {kApplicationTitle,
            QStringLiteral("Stock"),
            {column("Code", "Sub_Catagory_id", {}, 8), column("Item Name", "Arabic_Name", {}, 34),
             column("Units", "Units", {}, 10), column("Qty", "Qty", kQuantity, 10),
             column("P-Price", "Unit_Prince", kMoney),
             column("WS  Price", "wholesaleprice", kMoney),
             column("S-Price", "Sales_Price", kMoney), column("Location", "location", {}, 12)}};
  case SpreadsheetTemplate::PriceList:
    return {kApplicationTitle,
            QStringLiteral("Price List"),
            {column("Code", "Sub_Catagory_id", {}, 8), column("Item Name", "Arabic_Name", {}, 34),
             column("Retail Price", "Sales_Price", kMoney),
             column("WS Price", "wholesaleprice", kMoney), column("Qty", "Qty", kQuantity, 10)}};
  case SpreadsheetTemplate::SalesInvoice:
    return {kApplicationTitle,
            QStringLiteral("Sales Invoice"),
            {column("Code", "Sub_Catagory_id", {}, 8),
             column("Item Name", "Sub_Catagory_Name", {}, 34), column("Qty", "Qty", kQuantity, 10),
             column("Price", "Unit_Prince", kMoney), column("Disc", "discamount", kMoney, 10),
             column("Total", "Netamount", kMoney)}};
  }
  // A value outside the enumeration gives an empty sheet with no columns.
  return {};
}

} // namespace veltra::reports
