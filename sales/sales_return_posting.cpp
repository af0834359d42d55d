/*
 * Saves and reopens a sales return through posting::DocumentPosting on its header row. Each starts
 * with claim: posting passes 0 then 1, reopening passes 1 then 0, and each also sets the print
 * column. An empty result from claim means the return was not in the expected state, so the local
 * row is reread and false is returned. Posting then adds the returned goods to stock, locks the
 * customer and appends ledger entries and a cash journal row before commit. Reopening calls
 * reverseRecorded and commits. Both save the record sets' pending edits first.
 */
#include "sales/sales_return_posting.h"

#include "posting/document_posting.h"
#include "sales/sales_return_messages.h"
#include "sales/sales_return_record_sets.h"
#include "sales/sales_rules.h"
#include "session/rights.h"
#include "store/money.h"

namespace veltra::sales {

namespace {

using accounts::PartyKind;
using store::QueryResult;

// Identifies the return to the posting code: its transaction type, table, key column and number.
posting::Document salesReturn(int number) {
  return {returnMessages::transactionType, QStringLiteral("Sales_Main_Return"),
          QStringLiteral("Sales_Main_Return_ID"), number};
}

// The header columns that the claim returns, which feed the ledger and cash rows.
const QStringList kHeaderColumns{QStringLiteral("Date"), QStringLiteral("Costumer_Id"),
                                 QStringLiteral("Costumer_Name"), QStringLiteral("netamount"),
                                 QStringLiteral("paid")};

// The quantities the return's lines bring back, by item.
std::map<int, double> goodsBack(store::Connection& main, int number) {
  // Quantities are summed from the database, not the record set, so the lines must have been saved
  // before this call. Two lines of the same item with 2 and 3 give 5.
  const QueryResult rows = main.query(
      QStringLiteral(R"(SELECT "Sub_Catagory_id", SUM("Qty") FROM "Sales_Detial_Return" )"
                     R"(WHERE "Sales_Main_Return_Id" = :number GROUP BY "Sub_Catagory_id")"),
      {{QStringLiteral("number"), number}});
  std::map<int, double> back;
  for (qsizetype i = 0; i < rows.rowCount(); ++i)
    back[rows.value(i, 0).toInt()] = store::asNumber(rows.value(i, 1));
  return back;
}

accounts::LedgerEntry ledgerEntry(const QueryResult& header, int number, const QString& text,
                                  double dr, double cr) {
  // The description is the text followed by the number, e.g. "Sales Return - Ref No 42".
  return {header.value(0, u"Costumer_Id").toInt(),
          header.value(0, u"Date").toDateTime(),
          text + QString::number(number),
          number,
          dr,
          cr,
          {{QStringLiteral("TranType"), returnMessages::transactionType}}};
}

} // namespace

bool postSalesReturn(shell::Session& session) {
  store::DataModule& sdata = session.sdata();
  store::RecordSet& headers = returnHeaders(sdata);
  // Pending header and line edits are stored first, so the claim and the goods query see them.
  headers.save();
  returnLines(sdata).save();
  if (headers.isEmpty())
    return false;
  const int number = headers.integer(u"Sales_Main_Return_ID");
  const int stationId = SalesSettings::read(sdata).stationId;
  store::Connection& main = sdata.markitingAdo();

  posting::DocumentPosting posting(main, salesReturn(number));
  const std::optional<QueryResult> claimed =
      posting.claim(0, 1, kHeaderColumns, {{QStringLiteral("print"), 1}});
  if (!claimed) {
    // Rereads the row so the window shows the state that another workstation wrote.
    headers.rereadCurrentRow();
    return false;
  }
  const QueryResult& header = *claimed;
  posting.addToStock(goodsBack(main, number));

  const int customer = header.value(0, u"Costumer_Id").toInt();
  const double net = store::asNumber(header.value(0, u"netamount"));
  const double paid = store::asNumber(header.value(0, u"paid"));
  // The customer row is locked even when the customer id is 0.
  posting.lockParties(PartyKind::Customer, {customer}, {QStringLiteral("Costumer_id")});
  // Customer 0 gets no net-amount entry; the net amount goes in the debit position.
  if (customer != 0)
    posting.appendPartyEntry(
        PartyKind::Customer,
        ledgerEntry(header, number, returnMessages::ledgerDescription, net, 0));
  // Paid is compared in cents. At zero, neither the paid entry nor the cash row is written.
  if (store::cents(paid) > 0) {
    posting.appendPartyEntry(
        PartyKind::Customer,
        ledgerEntry(header, number, returnMessages::paidLedgerDescription, 0, paid));
    posting.appendJournalRow(
        QStringLiteral("Cash_Transection"),
        {{QStringLiteral("Date"), header.value(0, u"Date")},
         {QStringLiteral("Description"), returnMessages::cashDescription},
         {QStringLiteral("CR"), paid},
         {QStringLiteral("Refno"), QString::number(number)},
         {QStringLiteral("costumer_id"), customer},
         {QStringLiteral("User_Id"), session.userId()},
         {QStringLiteral("targetacountname"), header.value(0, u"Costumer_Name")},
         {QStringLiteral("POSId"), stationId},
         {QStringLiteral("TranType"), returnMessages::transactionType}});
  }
  posting.commit();
  headers.rereadCurrentRow();
  return true;
}

bool reopenSalesReturn(shell::Session& session,
                       const std::function<bool(const QString&)>& confirm) {
  store::RecordSet& headers = returnHeaders(session.sdata());
  headers.save();
  // The right, a current row and a Save1 of exactly 1 are all checked before the user is asked.
  if (!session.has(shell::rights::salesReturnEdit) || headers.isEmpty() ||
      headers.integer(u"Save1") != 1)
    return false;
  if (!confirm(returnMessages::confirmEdit))
    return false;
  posting::DocumentPosting posting(session.sdata().markitingAdo(),
                                   salesReturn(headers.integer(u"Sales_Main_Return_ID")));
  // The claim resets print to 0.
  if (!posting.claim(1, 0, {QStringLiteral("Sales_Main_Return_ID")},
                     {{QStringLiteral("print"), 0}})) {
    headers.rereadCurrentRow();
    return false;
  }
  // Takes back what was recorded for this document number.
  posting.reverseRecorded();
  posting.commit();
  headers.rereadCurrentRow();
  return true;
}

} // namespace veltra::sales
