/*
 * Closes and reopens a purchase return as a "PR" document on Purchase_Main_Return. Closing saves
 * pending edits, claims the header through DocumentPosting while reading the columns it needs,
 * then takes the returned goods out of stock, writes the supplier's ledger row and, when cash was
 * received, a cash journal row, and commits everything at once. When a claim fails, another
 * session got there first, and the header is only read again. Reopening claims the return the
 * other way and reverses what the posting recorded. After each commit the item list, the suppliers
 * and the header are read again.
 */
#include "purchasing/purchase_return_posting.h"

#include "posting/document_posting.h"
#include "purchasing/purchase_return_messages.h"
#include "purchasing/purchase_return_record_sets.h"
#include "purchasing/purchase_rules.h"
#include "store/money.h"

namespace veltra::stock {

namespace {

using accounts::PartyKind;
using store::QueryResult;

// The posting identifies the return by type, table, key column and number.
posting::Document purchaseReturn(int number) {
  return {returnMessages::transactionType, QStringLiteral("Purchase_Main_Return"),
          QStringLiteral("Purchase_Main_Return_Id"), number};
}

// The header columns the claim returns; debitSupplier and the cash row read them by name.
const QStringList kHeaderColumns{QStringLiteral("Date"), QStringLiteral("Supler_id"),
                                 QStringLiteral("Suplier_Name"), QStringLiteral("netamount"),
                                 QStringLiteral("recive")};

// The quantities the return's lines send back, by item, as negative deltas. Lines whose item
// no longer exists are left out, so that nothing is recorded for them.
std::map<int, double> goodsOut(store::Connection& main, int number) {
  // Lines are summed per item, so two lines of item 7 with quantities 3 and 2 give one delta;
  // items missing from Stock are skipped by the EXISTS test.
  const QueryResult rows = main.query(
      QStringLiteral(R"(SELECT d."Sub_Catagory_id", SUM(d."Qty") FROM "Purchase_Detial_Return" d )"
                     R"(WHERE d."Purchase_Main_Return_ID" = :number AND EXISTS )"
                     R"((SELECT 1 FROM "Stock" s WHERE s."Sub_Catagory_id" = d."Sub_Catagory_id") )"
                     R"(GROUP BY d."Sub_Catagory_id")"),
      {{QStringLiteral("number"), number}});
  std::map<int, double> out;
  for (qsizetype i = 0; i < rows.rowCount(); ++i)
    out[rows.value(i, 0).toInt()] = -store::asNumber(rows.value(i, 1));
  return out;
}

// The supplier's ledger row, when the supplier exists (the cash supplier never does).
void debitSupplier(posting::DocumentPosting& posting, const QueryResult& header, int number) {
  const int supplier = header.value(0, u"Supler_id").toInt();
  // An empty lock result means there is no supplier row, and then no ledger row is written.
  if (posting.lockParties(PartyKind::Supplier, {supplier}, {QStringLiteral("Suplier_id")})
          .isEmpty())
    return;
  // The entry's reference is the return number; netamount and recive are its two amounts, which
  // the declaration describes as the debit and the cash credit.
  posting.appendPartyEntry(PartyKind::Supplier,
                           {supplier,
                            header.value(0, u"Date").toDateTime(),
                            returnMessages::ledgerDescription + QString::number(number),
                            number,
                            store::asNumber(header.value(0, u"netamount")),
                            store::asNumber(header.value(0, u"recive")),
                            {{QStringLiteral("sendonline"), true},
                             {QStringLiteral("TranType"), returnMessages::transactionType}}});
}

// After closing or reopening, the shared lists show what it changed.
void showChanges(store::DataModule& sdata) {
  // A list open for editing is left alone, so a user's pending edit there is kept.
  if (store::RecordSet& items = sdata.items(); items.isOpen() && !items.isEditing())
    items.refresh();
  if (store::RecordSet& suppliers = sdata.recordSet(QStringLiteral("Supliers"));
      suppliers.isOpen() && !suppliers.isEditing())
    suppliers.refresh();
  purchaseReturnHeaders(sdata).rereadCurrentRow();
}

} // namespace

bool closePurchaseReturn(shell::Session& session) {
  store::DataModule& sdata = session.sdata();
  store::RecordSet& headers = purchaseReturnHeaders(sdata);
  // Pending edits are saved first, so the claim and the queries below read them from the database.
  headers.save();
  purchaseReturnLines(sdata).save();
  if (headers.isEmpty())
    return false;
  const int number = headers.integer(u"Purchase_Main_Return_Id");
  store::Connection& main = sdata.markitingAdo();

  posting::DocumentPosting posting(main, purchaseReturn(number));
  const std::optional<QueryResult> claimed = posting.claim(0, 1, kHeaderColumns);
  if (!claimed) {
    headers.rereadCurrentRow();
    return false;
  }
  const QueryResult& header = *claimed;
  posting.addToStock(goodsOut(main, number));
  debitSupplier(posting, header, number);
  const double received = store::asNumber(header.value(0, u"recive"));
  // A cash row is written only when the received amount is a positive number of cents.
  if (store::cents(received) > 0)
    posting.appendJournalRow(
        QStringLiteral("Cash_Transection"),
        {{QStringLiteral("Date"), header.value(0, u"Date")},
         {QStringLiteral("Description"), returnMessages::cashDescription},
         {QStringLiteral("Refno"), QString::number(number)},
         {QStringLiteral("DR"), received},
         {QStringLiteral("User_Id"), session.userId()},
         {QStringLiteral("targetacountname"), header.value(0, u"Suplier_Name")},
         {QStringLiteral("POSId"), PurchaseSettings::read(sdata).stationId},
         {QStringLiteral("TranType"), returnMessages::transactionType}});
  posting.commit();
  // The lists are refreshed only after the commit, so they show the committed state.
  showChanges(sdata);
  return true;
}

bool reopenPurchaseReturn(shell::Session& session, const Confirm& confirm) {
  store::DataModule& sdata = session.sdata();
  store::RecordSet& headers = purchaseReturnHeaders(sdata);
  headers.save();
  // A return that is open (Save1 0) is refused before the user is asked to confirm.
  if (headers.isEmpty() || headers.integer(u"Save1") == 0 || !confirm(returnMessages::confirmEdit))
    return false;
  posting::DocumentPosting posting(sdata.markitingAdo(),
                                   purchaseReturn(headers.integer(u"Purchase_Main_Return_Id")));
  // The claim fails when another session reopened the return first.
  if (!posting.claim(1, 0, {QStringLiteral("Purchase_Main_Return_Id")})) {
    headers.rereadCurrentRow();
    return false;
  }
  // Undoes the stock, ledger and cash entries that the closing recorded for this return.
  posting.reverseRecorded();
  posting.commit();
  showChanges(sdata);
  return true;
}

} // namespace veltra::stock
