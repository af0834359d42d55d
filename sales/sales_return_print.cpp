/*
 * Builds the printable receipt of a sales return in one of three layouts, chosen from the company
 * row's SalesInvoiceType. The layouts name their data by key: header fields come from the row
 * stored under "return", company fields from "company", and line fields from the master rows.
 * returnReceiptReport fills exactly those keys, using a header query extended with a computed
 * TotalBalance, the company row, the return's lines, and the net amount in words under the "Words"
 * caption. The A5 layout groups lines by main category, so its line query orders by category
 * first.
 */
#include "sales/sales_return_print.h"

#include "reports/amount_in_words.h"
#include "reports/document_layout.h"
#include "sales/sales_return_rules.h"

#include <QDir>

namespace veltra::sales {

namespace {

using namespace reports;

// These keys link the layouts' expressions to the rows filled in returnReceiptReport.
const QString kCompany = QStringLiteral("company");
const QString kReturn = QStringLiteral("return");
const QString kWords = QStringLiteral("Words");

// header() reads a column of the return row; lineField() reads a column of the current line.
Expression header(const char* name) { return rowField(kReturn, QString::fromLatin1(name)); }
Expression lineField(const char* name) { return field(QString::fromLatin1(name)); }
QString latin(const char* text) { return QString::fromLatin1(text); }

ReportElement plain(const Expression& value) { return text(0, 0, 0, 0, value); }
ReportElement amount(const Expression& value, const char* mask) {
  return masked(0, 0, 0, 0, value, latin(mask));
}

// Pairs each caption with its header column, formatted with the shared mask.
std::vector<CaptionedValue> headerAmounts(
    std::initializer_list<std::pair<const char*, const char*>> captionsAndColumns,
    const char* mask) {
  std::vector<CaptionedValue> values;
  for (const auto& [caption, column] : captionsAndColumns)
    values.push_back({latin(caption), amount(header(column), mask)});
  return values;
}

// The A4 layout lists item codes and categories as columns. Its totals come from header columns,
// and its counts are the number of lines and the sum of Qty.
ReportLayout a4Receipt() {
  return documentLayout(
      {.title = latin("Sales Return"),
       .page = PageSetup::a4Portrait(),
       .companySet = kCompany,
       .left = {{latin("Customer"), plain(header("Costumer_Name"))}},
       .right = {{latin("Return No."), plain(header("Sales_Main_Return_ID"))},
                 {latin("Date"), shown(0, 0, 0, 0, header("Date"), Show::Date)}},
       .columns = {{latin("Code"), 18, lineField("Sub_Catagory_id")},
                   {latin("Item Name"), 0, lineField("Sub_Catagory_Name")},
                   {latin("Catagory"), 40, lineField("Main_Catagory_Name")},
                   {latin("Qty"), 18, lineField("Qty"), latin("0.##"), Qt::AlignRight},
                   {latin("Price"), 24, lineField("Unit_Prince"), latin("#.00"), Qt::AlignRight},
                   {latin("Total"), 28, lineField("T_Prince"), latin("#.00"), Qt::AlignRight}},
       .totals = headerAmounts({{"Total Amount", "Total_Amount"},
                                {"Deduction", "deduction"},
                                {"Net Amount", "netamount"},
                                {"Cash Paid", "paid"},
                                {"Prevouse Balance", "pbalance"},
                                {"Total Balance", "TotalBalance"}},
                               "#.00"),
       .counts = {{latin("Total Items"), plain(count())},
                  {latin("Total Qty"), amount(sum(lineField("Qty")), "0.##")}}});
}

// The A5 layout groups lines under their main category name and prints the net amount in words,
// the company's invoice footer and page-of-pages numbering.
ReportLayout a5Receipt() {
  return documentLayout(
      {.title = latin("Sales Return"),
       .page = PageSetup::a5Portrait(),
       .companySet = kCompany,
       .left = {{latin("Customer"), plain(header("Costumer_Name"))}},
       .right = {{latin("Invoice No."), plain(header("Sales_Main_Return_ID"))},
                 {latin("Date"), shown(0, 0, 0, 0, header("Date"), Show::Date)}},
       .printTimeBeside = 1,
       .columns = {{latin("S/No."), 12, lineNumber()},
                   {latin("Item Name"), 0, lineField("Sub_Catagory_Name")},
                   {latin("Qty"), 14, lineField("Qty"), latin("0.##"), Qt::AlignRight},
                   {latin("Price"), 20, lineField("Unit_Prince"), latin("0.00"), Qt::AlignRight},
                   {latin("Total"), 24, lineField("T_Prince"), latin("0.00"), Qt::AlignRight}},
       .groupBy = lineField("Main_Catagory_id"),
       .groupCaption = lineField("Main_Catagory_Name"),
       .totals = headerAmounts({{"Sub Total", "Total_Amount"},
                                {"Discount", "deduction"},
                                {"Net Amount", "netamount"},
                                {"Cash Receive", "paid"},
                                {"Previous Balance", "pbalance"},
                                {"New Balance", "TotalBalance"}},
                               "0.00"),
       .words = caption(kWords),
       .footerNote = rowField(kCompany, QStringLiteral("invoicefooter")),
       .noteCaption = true,
       .pageOfPages = true});
}

// The roll layout prints each item name with its quantity, price and total as figures beneath it,
// with a logo and no category columns.
ReportLayout rollReceipt() {
  return rollReceiptLayout(
      {.title = latin("SALES RETURN"),
       .companySet = kCompany,
       .logo = true,
       .values = {{latin("Customer"), plain(header("Costumer_Name"))},
                  {latin("Date"), shown(0, 0, 0, 0, header("Date"), Show::Date)}},
       .printTimeBeside = 1,
       .lineName = lineField("Sub_Catagory_Name"),
       .figures = {{latin("Qty"), 15, amount(lineField("Qty"), "0.##")},
                   {latin("Price"), 26, amount(lineField("Unit_Prince"), "0.00")},
                   {latin("Total"), 26, amount(lineField("T_Prince"), "0.00")}},
       .totals = headerAmounts({{"Sub Total", "Total_Amount"},
                                {"Discount", "deduction"},
                                {"Total Amount", "netamount"},
                                {"Cash Receive", "paid"},
                                {"Previous Balance", "pbalance"},
                                {"Total Balance", "TotalBalance"}},
                               "0.00")});
}

} // namespace

std::optional<ReturnReceipt> companyReturnReceipt(store::DataModule& sdata) {
  // 0 and 1 give A4, 2 gives roll, and 4 and 6 give A5. Any other value, 3 and 5 included, gives
  // no receipt.
  switch (sdata.companyRow().value(0, u"SalesInvoiceType").toInt()) {
  case 0:
  case 1:
    return ReturnReceipt::A4;
  case 2:
    return ReturnReceipt::Roll;
  case 4:
  case 6:
    return ReturnReceipt::A5;
  default:
    return std::nullopt;
  }
}

ReportLayout returnReceiptLayout(ReturnReceipt receipt) {
  switch (receipt) {
  case ReturnReceipt::A4:
    return a4Receipt();
  case ReturnReceipt::Roll:
    return rollReceipt();
  case ReturnReceipt::A5:
    return a5Receipt();
  }
  // Reached only by a value outside the enum, which falls back to A4.
  return a4Receipt();
}

Printable returnReceiptReport(store::DataModule& sdata, int salesReturn, ReturnReceipt receipt) {
  store::Connection& main = sdata.markitingAdo();
  const store::SqlParameters number{{QStringLiteral("number"), salesReturn}};
  Printable report{returnReceiptLayout(receipt), {}};
  // TotalBalance is computed in SQL by returnTotalBalanceSql and spliced into the select list.
  store::QueryResult header =
      main.query(QStringLiteral(R"(SELECT t.*, %1 AS "TotalBalance" FROM "Sales_Main_Return" t )"
                                R"(WHERE t."Sales_Main_Return_ID" = :number)")
                     .arg(returnTotalBalanceSql()),
                 number);
  // The net amount is read before the header is moved into the report. An unknown return prints
  // zero in words.
  const double netAmount = header.isEmpty() ? 0 : header.value(0, u"netamount").toDouble();
  report.data.rows.emplace(kReturn, std::move(header));
  report.data.rows.emplace(kCompany, sdata.companyRow());
  // A5 orders by category first so each group's lines come together. The other layouts order by
  // line id alone.
  report.data.master = main.query(
      QStringLiteral(R"(SELECT * FROM "Sales_Detial_Return" WHERE "Sales_Main_Return_Id" = )"
                     R"(:number ORDER BY %1"Sales_Return_id")")
          .arg(receipt == ReturnReceipt::A5 ? QStringLiteral(R"("Main_Catagory_id", )")
                                            : QString()),
      number);
  report.data.captions[kWords] = amountInWords(netAmount);
  return report;
}

QString returnPdfPath(const QString& folder, int salesReturn) {
  // Return 42 gives "Sales Return Invoice # 42.pdf" inside the folder.
  return QDir(folder).filePath(QStringLiteral("Sales Return Invoice # %1.pdf").arg(salesReturn));
}

} // namespace veltra::sales
