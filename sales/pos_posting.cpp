#include "sales/pos_posting.h"

#include "sales/pos_messages.h"
#include "sales/sales_invoice_document.h"
#include "sales/sales_record_sets.h"
#include "sales/sales_rules.h"
#include "store/errors.h"
#include "store/money.h"

namespace veltra::sales {

namespace {

using store::QueryResult;

// The quantity (sold plus free) to take out of each item, by item code. A line finds its
// item by its barcode, and is skipped when no item has that barcode any more; a line
// without a barcode finds it by its code, as an empty barcode would match any item
// without one.
std::map<int, double> stockOut(store::Connection& main, int invoice) {
  const QueryResult lines = main.query(
      QStringLiteral(
          R"(SELECT CASE WHEN COALESCE(d."barcode", '') = '' THEN d."Sub_Catagory_id" ELSE )"
          R"((SELECT s."Sub_Catagory_id" FROM "Stock" s WHERE s."Barcode" = d."barcode" )"
          R"(ORDER BY s."Lineno" LIMIT 1) END, d."Qty", d."freeqty" )"
          R"(FROM "Sales_Detial" d WHERE d."Sales_Main_Id" = :invoice)"),
      {{QStringLiteral("invoice"), invoice}});
  std::map<int, double> out;
  for (qsizetype i = 0; i < lines.rowCount(); ++i)
    if (!lines.value(i, 0).isNull())
      out[lines.value(i, 0).toInt()] -=
          store::asNumber(lines.value(i, 1)) + store::asNumber(lines.value(i, 2));
  return out;
}

} // namespace

bool postPointOfSaleSale(shell::Session& session) {
  store::DataModule& sdata = session.sdata();
  store::Connection& main = sdata.markitingAdo();
  store::RecordSet& headers = salesHeaders(sdata);
  const std::optional<int> toPost = invoiceToPost(sdata);
  if (!toPost)
    return false;
  const int invoice = *toPost;

  // Paid in full, tax included, stamped with the claim: a posted sale takes no other change.
  const double paid = amountDue(headers);
  posting::DocumentPosting posting(main, salesInvoiceDocument(invoice));
  const std::optional<QueryResult> claimed = posting.claim(
      0, 1, {QStringLiteral("Date"), QStringLiteral("Costumer_Id"), QStringLiteral("Net_Amount")},
      {{QStringLiteral("Paid"), paid}, {QStringLiteral("outstanding"), 0}});
  if (!claimed) {
    headers.rereadCurrentRow();
    return false;
  }
  const QueryResult& header = *claimed;
  const QVariant netAmount = header.value(0, u"Net_Amount");
  if (store::cents(store::asNumber(netAmount)) > store::cents(pos_messages::largestSale))
    throw store::Refusal(pos_messages::checkTheData);

  posting.addToStock(stockOut(main, invoice));
  // The cash row books the money the customer handed over.
  posting.appendJournalRow(QStringLiteral("Cash_Transection"),
                           {{QStringLiteral("Date"), header.value(0, u"Date")},
                            {QStringLiteral("Description"), pos_messages::cashDescription},
                            {QStringLiteral("Refno"), QString::number(invoice)},
                            {QStringLiteral("DR"), paid},
                            {QStringLiteral("User_Id"), session.userId()},
                            {QStringLiteral("costumer_id"), header.value(0, u"Costumer_Id")},
                            // The workstation, as on every cash row, so that its cash window
                            // finds the till's sales; `POSName` is only the receipt's label.
                            {QStringLiteral("POSId"), SalesSettings::read(sdata).stationId},
                            {QStringLiteral("sales_main_id"), invoice}});
  posting.commit();
  headers.rereadCurrentRow();
  return true;
}

} // namespace veltra::sales
