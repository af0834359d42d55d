/*
 * Builds the printable sales invoice. companyInvoiceLayout and pointOfSaleLayout pick the layout
 * from the company row. invoiceReport reads the header, the lines and the company row into one
 * Printable and adds the net amount in words. invoicePdfPath names the invoice's PDF file.
 * invoiceLines is public and takes the same ordering switch that linesByCategory gives for a
 * layout.
 */
#include "sales/invoice_print.h"

#include "reports/amount_in_words.h"
#include "sales/sales_rules.h"

#include <QDir>

namespace veltra::sales {

namespace {

store::QueryResult companyRow(store::DataModule& sdata) {
  return sdata.companyAdo().query(QStringLiteral(R"(SELECT * FROM "Company")"));
}

} // namespace

std::optional<InvoiceLayout> companyInvoiceLayout(store::DataModule& sdata) {
  const int type = sdata.companyAdo()
                       .scalar(QStringLiteral(R"(SELECT "SalesInvoiceType" FROM "Company")"))
                       .toInt();
  // A null or non-numeric value reads as 0 and gives no layout, as 7 does; 4 gives A5WithLocation.
  if (type < 1 || type > 6)
    return std::nullopt;
  return InvoiceLayout(type);
}

InvoiceLayout pointOfSaleLayout(store::DataModule& sdata) {
  const bool onReportPrinter =
      sdata.companyAdo().scalar(QStringLiteral(R"(SELECT "pos_invoice" FROM "Company")")).toInt() !=
      0;
  return onReportPrinter ? InvoiceLayout::A5WithLocation : InvoiceLayout::Receipt;
}

InvoiceReport invoiceReport(store::DataModule& sdata, int invoice, InvoiceLayout layout,
                            const QString& posLabel) {
  namespace data = invoice_data;
  store::Connection& main = sdata.markitingAdo();
  const store::SqlParameters number{{QStringLiteral("invoice"), invoice}};
  InvoiceReport report{invoiceLayout(layout), {}};
  store::QueryResult header = main.query(
      QStringLiteral(
          R"(SELECT t.*, %1 AS "Totalbalance" FROM "Sales_Main" t WHERE t."Sales_Main_Id" = :invoice)")
          .arg(invoiceTotalBalanceSql()),
      number);
  // Read before the row is moved into the report; an invoice number with no header row prints with
  // a net amount of 0.
  const double netAmount = header.isEmpty() ? 0 : header.value(0, u"Net_Amount").toDouble();
  report.data.rows.emplace(data::header, std::move(header));
  report.data.rows.emplace(data::company, companyRow(sdata));
  report.data.master = invoiceLines(sdata, invoice, linesByCategory(layout));
  report.data.captions[data::words] = reports::amountInWords(netAmount);
  report.data.captions[data::posLabel] = posLabel;
  return report;
}

// MAX picks one value when several Stock rows share the item code. With byCategory the order is
// d."Main_Catagory_id", d."Sales_id"; otherwise it is d."Sales_id" alone.
store::QueryResult invoiceLines(store::DataModule& sdata, int invoice, bool byCategory) {
  namespace data = invoice_data;
  // The item's name and location as they are now, not as the line was entered.
  return sdata.markitingAdo().query(
      QStringLiteral(
          R"(SELECT d.*, )"
          R"((SELECT MAX(s."Arabic_Name") FROM "Stock" s WHERE s."Sub_Catagory_id" = d."Sub_Catagory_id") AS "%1", )"
          R"((SELECT MAX(s."location") FROM "Stock" s WHERE s."Sub_Catagory_id" = d."Sub_Catagory_id") AS "%2" )"
          R"(FROM "Sales_Detial" d WHERE d."Sales_Main_Id" = :invoice ORDER BY %3d."Sales_id")")
          .arg(data::itemName, data::itemLocation,
               byCategory ? QStringLiteral(R"(d."Main_Catagory_id", )") : QString()),
      {{QStringLiteral("invoice"), invoice}});
}

QString invoicePdfPath(const QString& folder, int invoice) {
  // QDir::filePath joins with a slash, so folder "out" and invoice 12 give "out/Sales Invoice #
  // 12.pdf".
  return QDir(folder).filePath(QStringLiteral("Sales Invoice # %1.pdf").arg(invoice));
}

} // namespace veltra::sales
