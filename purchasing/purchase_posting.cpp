#include "purchasing/purchase_posting.h"

#include "posting/document_posting.h"
#include "purchasing/purchase_messages.h"
#include "purchasing/purchase_record_sets.h"
#include "purchasing/purchase_rules.h"
#include "store/money.h"
#include "store/transaction.h"

namespace veltra::stock {

namespace {

using accounts::PartyKind;
using store::Connection;
using store::QueryResult;

posting::Document purchaseInvoice(int invoice) {
  return {messages::purchaseTransactionType, QStringLiteral("Purchase_Main"),
          QStringLiteral("Purchase_Main_Id"), invoice};
}

// The header columns the posting reads, as claimed in the database.
const QStringList kHeaderColumns{QStringLiteral("Supler_id"), QStringLiteral("Suplier_Name"),
                                 QStringLiteral("Date"),      QStringLiteral("Descripton"),
                                 QStringLiteral("invoiceno"), QStringLiteral("Net_Amount"),
                                 QStringLiteral("paid"),      QStringLiteral("FAmount")};

// The invoice's lines as they enter their items, in line order.
std::vector<ItemReceipt> receiptsOf(Connection& main, int invoice) {
  const QueryResult rows = main.query(
      QStringLiteral(
          R"(SELECT "Sub_Catagory_id", "Qty", "freeqty", "costprice", "sale_price", "wholesaleprice", )"
          R"("dateexpiry", "batchno", "Main_Catagory_id", "Main_Catagory_Name", "location" )"
          R"(FROM "Purchase_Detial" WHERE "Purchase_Main_ID" = :invoice ORDER BY "Lineno")"),
      {{QStringLiteral("invoice"), invoice}});
  std::vector<ItemReceipt> receipts;
  for (qsizetype i = 0; i < rows.rowCount(); ++i)
    receipts.push_back({rows.value(i, 0).toInt(), store::asNumber(rows.value(i, 1)),
                        store::asNumber(rows.value(i, 2)), store::asNumber(rows.value(i, 3)),
                        rows.value(i, 4), rows.value(i, 5), rows.value(i, 6), rows.value(i, 7),
                        rows.value(i, 8), rows.value(i, 9), rows.value(i, 10)});
  return receipts;
}

// The supplier's ledger row, when the supplier exists (the cash supplier never does).
void chargeSupplier(posting::DocumentPosting& posting, const QueryResult& header, int invoice) {
  const int supplier = header.value(0, u"Supler_id").toInt();
  if (posting.lockParties(PartyKind::Supplier, {supplier}, {QStringLiteral("Suplier_id")})
          .isEmpty())
    return;
  posting.appendPartyEntry(PartyKind::Supplier,
                           {supplier,
                            header.value(0, u"Date").toDateTime(),
                            messages::purchaseLedgerDescription + QString::number(invoice) +
                                QLatin1Char(' ') + header.value(0, u"Descripton").toString(),
                            header.value(0, u"invoiceno"),
                            store::asNumber(header.value(0, u"paid")),
                            store::asNumber(header.value(0, u"Net_Amount")),
                            {{QStringLiteral("purchase_main_id"), invoice},
                             {QStringLiteral("fcr"), header.value(0, u"FAmount")},
                             {QStringLiteral("TranType"), messages::purchaseTransactionType}}});
}

void recordCashPaid(posting::DocumentPosting& posting, const QueryResult& header, int invoice,
                    int userId, int stationId) {
  const QString supplierName = header.value(0, u"Suplier_Name").toString();
  posting.appendJournalRow(
      QStringLiteral("Cash_Transection"),
      {{QStringLiteral("Description"),
        supplierName + messages::purchaseCashDescription + QString::number(invoice)},
       {QStringLiteral("CR"), header.value(0, u"paid")},
       {QStringLiteral("Date"), header.value(0, u"Date")},
       {QStringLiteral("User_Id"), userId},
       {QStringLiteral("Refno"), QString::number(invoice)},
       {QStringLiteral("targetacountname"), supplierName},
       {QStringLiteral("POSId"), stationId},
       {QStringLiteral("PurchaseMainID"), invoice}});
}

// After a posting or reopening the shared lists show what it changed: the item list with
// no filter, the suppliers and the header.
void showChanges(store::DataModule& sdata) {
  if (store::RecordSet& items = sdata.items(); items.isOpen() && !items.isEditing())
    items.setFilter(QString());
  if (store::RecordSet& suppliers = sdata.recordSet(QStringLiteral("Supliers"));
      suppliers.isOpen() && !suppliers.isEditing())
    suppliers.refresh();
  purchaseHeaders(sdata).rereadCurrentRow();
}

} // namespace

bool finishPurchase(shell::Session& session) {
  store::DataModule& sdata = session.sdata();
  store::RecordSet& headers = purchaseHeaders(sdata);
  store::RecordSet& lines = purchaseLines(sdata);
  headers.save();
  lines.save();
  if (headers.isEmpty() || headers.integer(u"Save1") == 1)
    return false;
  std::vector<QVariant> lineKeys;
  for (lines.first(); !lines.atEnd(); lines.next())
    lineKeys.push_back(lines.value(u"Lineno"));
  if (lineKeys.empty())
    throw store::Refusal(messages::noItemEntered);

  store::Transaction transaction(sdata.markitingAdo());
  // Lines in a foreign currency take the invoice's rate of now before anything is spread:
  // taking a new price resets a line's cost to it.
  for (const QVariant& key : lineKeys) {
    lines.locate(QStringLiteral("Lineno"), key);
    if (lines.number(u"FPrice") != 0) {
      lines.edit();
      lines.save(); // the line's rule prices it at the rate; the header is totalled again
    }
  }
  for (const QVariant& key : lineKeys) {
    // Each save totals the header again, so the net amount is read afresh for every line.
    const double net = headers.number(u"Net_Amount");
    // With no net amount there is nothing to spread the other costs over: the lines keep
    // the cost prices they have.
    if (store::cents(net) == 0)
      break;
    lines.locate(QStringLiteral("Lineno"), key);
    lines.edit();
    const double price = lines.number(u"Unit_Prince");
    lines.setValue(QStringLiteral("costprice"), price + price * headers.number(u"OtherCost") / net);
    lines.save();
  }
  transaction.commit();
  return true;
}

bool postPurchase(shell::Session& session) {
  store::DataModule& sdata = session.sdata();
  store::RecordSet& headers = purchaseHeaders(sdata);
  headers.save();
  purchaseLines(sdata).save();
  if (headers.isEmpty())
    return false;
  const int invoice = headers.integer(u"Purchase_Main_Id");
  const PurchaseSettings settings = PurchaseSettings::read(sdata);
  Connection& main = sdata.markitingAdo();

  posting::DocumentPosting posting(main, purchaseInvoice(invoice));
  const std::optional<QueryResult> claimed =
      posting.claim(0, 1, kHeaderColumns, {{QStringLiteral("print"), 1}});
  if (!claimed) {
    // Posted already, here or at another workstation: show it as it now is.
    headers.rereadCurrentRow();
    return false;
  }
  const QueryResult& header = *claimed;
  posting.receiveIntoStock(receiptsOf(main, invoice), settings.averageCost,
                           header.value(0, u"Date").toDateTime());
  chargeSupplier(posting, header, invoice);
  if (store::cents(store::asNumber(header.value(0, u"paid"))) > 0)
    recordCashPaid(posting, header, invoice, session.userId(), settings.stationId);
  posting.commit();
  showChanges(sdata);
  return true;
}

bool unpostPurchase(shell::Session& session, const Confirm& confirm) {
  store::DataModule& sdata = session.sdata();
  store::RecordSet& headers = purchaseHeaders(sdata);
  headers.save();
  if (headers.isEmpty() || headers.integer(u"Save1") == 0)
    return false;
  if (!confirm(messages::confirmEditPurchase))
    return false;
  posting::DocumentPosting posting(sdata.markitingAdo(),
                                   purchaseInvoice(headers.integer(u"Purchase_Main_Id")));
  if (!posting.claim(1, 0, {QStringLiteral("Purchase_Main_Id")}, {{QStringLiteral("print"), 0}})) {
    headers.rereadCurrentRow();
    return false;
  }
  posting.reverseRecorded();
  posting.commit();
  showChanges(sdata);
  if (store::RecordSet& lines = purchaseLines(sdata); lines.isOpen())
    lines.reopen(); // the reopened invoice's lines, read afresh
  return true;
}

} // namespace veltra::stock
