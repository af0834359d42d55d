/*
 * Edits a stock transfer before it is booked: it opens the screen on the last transfer, starts a
 * new header, adds lines one at a time or copies them from a purchase, deletes lines, copies a
 * saved transfer into a new one, and builds the item pick filters. Lines change only while the
 * header is an open document; a copy to a new transfer needs a posted one. A line's item data
 * comes first from the item list ("Stock"), else from the source store's rows. Single edits go
 * through the shared record sets, while bulk copies run SQL and then reopen the set so that grids
 * show the new rows.
 */
#include "inventory/transfer_entry.h"

#include "inventory/transfer_messages.h"
#include "inventory/transfer_record_sets.h"
#include "posting/document_state.h"
#include "stock/item_filters.h"
#include "stock/store_file.h"
#include "store/row_insert.h"
#include "store/transaction.h"

#include <QDate>

namespace veltra::stock {

namespace {

using store::QueryResult;

// The line columns an item gives, in the order itemForLine() reads them.
const QStringList kLineColumns{
    QStringLiteral("Sub_Catagory_Name"),  QStringLiteral("purchaseprice"),
    QStringLiteral("wholesaleprice"),     QStringLiteral("Main_Catagory_id"),
    QStringLiteral("Main_Catagory_Name"), QStringLiteral("units_id")};

// The item as a line describes it: from the item list, else from the store row.
QueryResult itemForLine(store::Connection& main, const TransferRoute& route, int code) {
  // One parameter set serves both queries; only the store fallback uses :store.
  const store::SqlParameters parameters{{QStringLiteral("code"), code},
                                        {QStringLiteral("store"), route.from}};
  // Columns are selected in kLineColumns order (Arabic_Name into Sub_Catagory_Name, Unit_Prince
  // into purchaseprice, and so on), because addTransferLine copies them by position.
  QueryResult item = main.query(
      QStringLiteral(
          R"(SELECT "Arabic_Name", "Unit_Prince", "wholesaleprice", "Main_Catagory_id", )"
          R"("Main_Catagory_Name", "Unit_Id" FROM "Stock" WHERE "Sub_Catagory_id" = :code )"
          R"(ORDER BY "Lineno" LIMIT 1)"),
      parameters);
  // The fallback is tried only for kinds that take from a store; for MainToStore, a code missing
  // from the item list yields an empty result.
  if (item.isEmpty() && takesFromStore(route.kind))
    item = main.query(
        QStringLiteral(
            R"(SELECT "Arabic_Name", "Unit_Prince", "wholesaleprice", "Main_Catagory_id", )"
            R"("Main_Catagory_name", "Unit_Id" FROM "Branch_stock" WHERE "Sub_Catagory_id" = :code )"
            R"(AND "branchid" = :store ORDER BY "Lineno" LIMIT 1)"),
        parameters);
  return item;
}

// Saves the open transfer's header for its lines; false on a saved transfer or without one.
// Refuses one without a destination store unless the goods go back to the main stock.
bool openForLines(store::DataModule& sdata, TransferKind kind) {
  store::RecordSet& headers = transferHeaders(sdata);
  if (!posting::isOpenDocument(headers))
    return false;
  // A Branch_ID of 0 means no destination store, which only StoreToMain may have.
  if (headers.integer(u"Branch_ID") == 0 && kind != TransferKind::StoreToMain)
    throw store::Refusal(messages::selectStoreFirst);
  headers.save();
  return true;
}

} // namespace

void prepareTransferScreen(store::DataModule& sdata) {
  store::RecordSet& headers = transferHeaders(sdata);
  // Sorting by id makes last() land on the transfer with the highest id.
  headers.setSort(QStringLiteral("Transfer_Main_Id"));
  headers.reopen();
  headers.last();
}

bool transferIsSaved(store::DataModule& sdata) {
  return posting::isPostedDocument(transferHeaders(sdata));
}

void startTransfer(shell::Session& session, int toStore) {
  store::DataModule& sdata = session.sdata();
  // A store not chosen or not found leaves the name empty, while its id is still stored.
  const QString name =
      toStore > 0 ? storeName(sdata.markitingAdo(), toStore).value_or(QString()) : QString();
  store::RecordSet& headers = transferHeaders(sdata);
  headers.insert();
  headers.setValue(QStringLiteral("Date"), QDate::currentDate().startOfDay());
  headers.setValue(QStringLiteral("Branch_ID"), toStore);
  headers.setValue(QStringLiteral("Branch_Name"), name);
  // Save1 of 0 marks the transfer as unsaved; saveTransfer gives up when it is 1.
  headers.setValue(QStringLiteral("Save1"), 0);
  headers.save();
}

bool addTransferLine(shell::Session& session, const TransferRoute& route, int code) {
  store::DataModule& sdata = session.sdata();
  if (!openForLines(sdata, route.kind))
    return false;
  const QueryResult item = itemForLine(sdata.markitingAdo(), route, code);
  store::RecordSet& headers = transferHeaders(sdata);
  store::RecordSet& lines = transferLines(sdata);
  lines.insert();
  lines.setValue(QStringLiteral("date"), headers.value(u"Date"));
  lines.setValue(QStringLiteral("Sub_Catagory_id"), code);
  lines.setValue(QStringLiteral("Branch_ID"), headers.value(u"Branch_ID"));
  // An empty item stops the loop at once, so the line keeps only its date, code and store; no
  // quantity is set here.
  for (qsizetype column = 0; column < kLineColumns.size() && !item.isEmpty(); ++column)
    lines.setValue(kLineColumns[column], item.value(0, int(column)));
  lines.save();
  return true;
}

bool canCopyPurchase(shell::Session& session, TransferKind kind) {
  return openForLines(session.sdata(), kind);
}

// Unlike addTransferLine, this does not refuse a transfer without a destination store; it just
// does nothing unless the header is open.
void copyPurchaseIntoTransfer(shell::Session& session, int purchase) {
  store::DataModule& sdata = session.sdata();
  store::RecordSet& headers = transferHeaders(sdata);
  if (!posting::isOpenDocument(headers))
    return;
  // One statement: the item of each line is the first item row with its code.
  sdata.markitingAdo().execute(
      QStringLiteral(
          R"(INSERT INTO "Transfer_Details" ("Transfer_Main_Id", "date", "Sub_Catagory_id", )"
          R"("Sub_Catagory_Name", "purchaseprice", "wholesaleprice", "Main_Catagory_id", )"
          R"("Main_Catagory_Name", "units_id", "Qty", "Branch_ID") )"
          R"(SELECT :transfer, :date, d."Sub_Catagory_id", d."Sub_Catagory_Name", d."Unit_Prince", )"
          R"(s."wholesaleprice", s."Main_Catagory_id", s."Main_Catagory_Name", s."Unit_Id", d."Qty", :store )"
          R"(FROM "Purchase_Detial" d LEFT JOIN "Stock" s ON s."Lineno" = )"
          R"((SELECT MIN(f."Lineno") FROM "Stock" f WHERE f."Sub_Catagory_id" = d."Sub_Catagory_id") )"
          R"(WHERE d."Purchase_Main_ID" = :purchase ORDER BY d."Lineno")"),
      {{QStringLiteral("transfer"), headers.value(u"Transfer_Main_Id")},
       {QStringLiteral("date"), headers.value(u"Date")},
       {QStringLiteral("store"), headers.value(u"Branch_ID")},
       {QStringLiteral("purchase"), purchase}});
  // The rows were inserted behind the record set, so it is reopened to show them.
  transferLines(sdata).reopen();
}

bool deleteTransferLine(shell::Session& session) {
  store::DataModule& sdata = session.sdata();
  store::RecordSet& lines = transferLines(sdata);
  // False, removing nothing, when the transfer is no longer open or has no line; otherwise the
  // current line is removed.
  if (!posting::isOpenDocument(transferHeaders(sdata)) || lines.isEmpty())
    return false;
  lines.remove();
  return true;
}

bool copyTransferToNew(shell::Session& session, const Confirm& confirm) {
  store::DataModule& sdata = session.sdata();
  store::RecordSet& headers = transferHeaders(sdata);
  if (!posting::isPostedDocument(headers))
    throw store::Refusal(messages::saveFirst);
  if (!confirm(messages::confirmTransferToNew))
    return false;
  store::Connection& main = sdata.markitingAdo();
  const QVariant source = headers.value(u"Transfer_Main_Id");
  // The new header and its copied lines are written in one transaction, so either both exist or
  // neither does.
  store::Transaction transaction(main);
  const QVariant copy =
      store::insertRow(main, QStringLiteral("Transfer_Main"),
                       {{QStringLiteral("Date"), QDate::currentDate().startOfDay()},
                        {QStringLiteral("Branch_ID"), 0},
                        {QStringLiteral("Save1"), 0}});
  // Only code, name and quantity are copied; prices, category, unit and store are left for the new
  // transfer to fill.
  main.execute(
      QStringLiteral(
          R"(INSERT INTO "Transfer_Details" ("Transfer_Main_Id", "Sub_Catagory_id", )"
          R"("Sub_Catagory_Name", "Qty") SELECT :copy, "Sub_Catagory_id", "Sub_Catagory_Name", )"
          R"("Qty" FROM "Transfer_Details" WHERE "Transfer_Main_Id" = :source ORDER BY "Transfer_Id")"),
      {{QStringLiteral("copy"), copy}, {QStringLiteral("source"), source}});
  transaction.commit();
  headers.reopen();
  headers.last();
  return true;
}

QString transferItemNameFilter(const TransferRoute& route, const QString& typed) {
  // MainToStore picks from the whole item list; the other kinds pick among the rows of the "From"
  // store.
  if (!takesFromStore(route.kind))
    return itemNameFilter(typed);
  return storeRowsFilter(route.from, typed);
}

QString transferItemCodeFilter(const TransferRoute& route, const QString& typed) {
  if (!takesFromStore(route.kind))
    return itemCodeFilter(typed);
  const QString rows = storeRowsFilter(route.from);
  if (typed.isEmpty())
    return rows;
  // Matches codes that contain the typed text anywhere: typing 12 matches 112 and 1203, but only
  // among the source store's rows.
  return QStringLiteral("[sub_Catagory_id]  like ") +
         quoted(QLatin1Char('*') + typed + QLatin1Char('*')) + QStringLiteral(" and ") + rows;
}

} // namespace veltra::stock
