/*
 * Builds the printable purchase return. The layout is a DocumentPage whose header fields read the
 * "return" row, whose columns read each row of the master lines, and whose totals repeat the
 * captions of the closing panel. The report's data comes from two queries on the return number
 * plus the company row. The page size follows the company's SalesInvoiceType.
 */
#include "purchasing/purchase_return_print.h"

#include "reports/document_layout.h"

namespace veltra::stock {

namespace {

using namespace reports;

// Keys that tie the layout's row expressions to the rows purchaseReturnReport adds to the data;
// both sides must use the same names.
const QString kCompany = QStringLiteral("company");
const QString kReturn = QStringLiteral("return");

// Header fields come from the single "return" row; line fields come from each master row.
Expression header(const char* name) { return rowField(kReturn, QString::fromLatin1(name)); }
Expression lineField(const char* name) { return field(QString::fromLatin1(name)); }
QString latin(const char* text) { return QString::fromLatin1(text); }

// `a5` changes only the page setup; the fields, columns and totals are the same on both sizes.
ReportLayout purchaseReturnLayout(bool a5) {
  const QString amountMask = latin("0.00");
  DocumentPage page{
      .title = latin("Purchase Return"),
      .page = a5 ? PageSetup::a5Portrait() : PageSetup::a4Portrait(),
      .companySet = kCompany,
      .left = {{latin("Supplier"), text(0, 0, 0, 0, header("Suplier_Name"))}},
      .right = {{latin("Return No."), text(0, 0, 0, 0, header("Purchase_Main_Return_Id"))},
                {latin("Date"), shown(0, 0, 0, 0, header("Date"), Show::Date)},
                {latin("Invoice No."), text(0, 0, 0, 0, header("DELEVERNO"))}},
      .columns = {{latin("S/No."), 12, lineNumber()},
                  {latin("Code"), 18, lineField("Sub_Catagory_id")},
                  {latin("Item Name"), 0, lineField("Sub_Catagory_Name")},
                  {latin("Qty"), 16, lineField("Qty"), latin("0.##"), Qt::AlignRight},
                  {latin("Price"), 22, lineField("Unit_Prince"), amountMask, Qt::AlignRight},
                  {latin("Total"), 26, lineField("T_Prince"), amountMask, Qt::AlignRight}},
      .counts = {{latin("Total Items"), text(0, 0, 0, 0, count())},
                 {latin("Total Qty"), masked(0, 0, 0, 0, sum(lineField("Qty")), latin("0.##"))}},
      .pageOfPages = true,
  };
  // The captions of the return window's closing panel.
  for (const auto& [caption, column] : {std::pair{"Total Amount", "Total_Amount"},
                                        {"Deduction", "deduction"},
                                        {"Tax", "Tax"},
                                        {"Net Amount", "netamount"},
                                        {"Recive", "recive"},
                                        {"Remaing Amount", "remainingamount"}})
    page.totals.push_back({latin(caption), masked(0, 0, 0, 0, header(column), amountMask)});
  return documentLayout(page);
}

} // namespace

Printable purchaseReturnReport(store::DataModule& sdata, int purchaseReturn) {
  // Invoice types 4 and 6 print on A5; every other value, including a missing row read as 0,
  // prints on A4.
  const int invoiceType = sdata.companyRow().value(0, u"SalesInvoiceType").toInt();
  Printable report{purchaseReturnLayout(invoiceType == 4 || invoiceType == 6), {}};
  store::Connection& main = sdata.markitingAdo();
  // One parameter set serves both queries.
  const store::SqlParameters number{{QStringLiteral("number"), purchaseReturn}};
  report.data.rows.emplace(
      kReturn, main.query(QStringLiteral(R"(SELECT * FROM "Purchase_Main_Return" )"
                                         R"(WHERE "Purchase_Main_Return_Id" = :number)"),
                          number));
  report.data.rows.emplace(kCompany, sdata.companyRow());
  // The lines are ordered by Lineno, in the order they were entered.
  report.data.master =
      main.query(QStringLiteral(R"(SELECT * FROM "Purchase_Detial_Return" )"
                                R"(WHERE "Purchase_Main_Return_ID" = :number ORDER BY "Lineno")"),
                 number);
  return report;
}

} // namespace veltra::stock
