/*
 * Implements the commands of the sales return window on the shared return header and line record
 * sets. Commands that change lines first pass through openReturnLines, which refuses a missing or
 * saved return; others check hasOpenReturn and quietly do nothing. New lines take their quantity
 * and price from returnableSales or the item record set. The line rules fill the remaining fields
 * when each line is saved. Retrieving an invoice and deleting lines each run inside one
 * store::Transaction on the main connection, committed only after every step has run. The history
 * query and the search filters only build queries or filter strings and touch no record set.
 */
#include "sales/sales_return_entry.h"

#include "posting/document_state.h"
#include "sales/sales_record_sets.h"
#include "sales/sales_return_messages.h"
#include "sales/sales_return_record_sets.h"
#include "sales/sales_return_rules.h"
#include "stock/item_filters.h"
#include "store/errors.h"
#include "store/money.h"
#include "store/opened_set.h"
#include "store/transaction.h"

namespace veltra::sales {
namespace {

using store::RecordSet;

// The guard for commands that do nothing, rather than refuse, when the return is saved or missing.
bool hasOpenReturn(shell::Session& session) {
  return posting::isOpenDocument(returnHeaders(session.sdata()));
}

// The return's lines, their editing ended; a return that is saved refuses with `refusal`.
RecordSet& openReturnLines(shell::Session& session, const QString& refusal) {
  // An empty header set and a saved header are refused with the same caller-supplied text.
  RecordSet& header = store::opened(returnHeaders(session.sdata()));
  if (header.isEmpty())
    throw store::Refusal(refusal);
  // A pending header edit is stored first, so the Save1 flag read next is the stored one.
  if (header.isEditing())
    header.save();
  // Any nonzero Save1 counts as saved, not only 1.
  if (header.integer(u"Save1") != 0)
    throw store::Refusal(refusal);
  return store::opened(returnLines(session.sdata()));
}

// A return line taking back what is left of a sale, at the price the customer was charged.
void addReturnLine(RecordSet& lines, const ReturnableSale& sale) {
  lines.insert();
  lines.setValue(QStringLiteral("Sales_id"), sale.salesLine);
  lines.setValue(QStringLiteral("Sub_Catagory_id"), sale.item);
  lines.setValue(QStringLiteral("Sub_Catagory_Name"), sale.itemName);
  lines.setValue(QStringLiteral("barcode"), sale.barcode);
  lines.setValue(QStringLiteral("Main_Catagory_id"), sale.categoryId);
  lines.setValue(QStringLiteral("Main_Catagory_Name"), sale.categoryName);
  // The quantity defaults to all that remains. For example, 5 sold and 2 already returned gives a
  // line of 3.
  lines.setValue(QStringLiteral("Qty"), sale.leftToReturn);
  lines.setValue(QStringLiteral("Unit_Prince"), sale.unitPrice);
  lines.save(); // the line rules take the cost and the header's customer
}

// The customer's balance before the return, as choosing the customer shows it.
QVariant customerBalance(store::Connection& main, const QVariant& customer) {
  return store::asNumber(main.scalar(
      QStringLiteral(R"(SELECT "netbalance" FROM "Costumers" WHERE "Costumer_id" = :customer)"),
      {{QStringLiteral("customer"), customer}}));
}

} // namespace

void prepareSalesReturns(shell::Session& session) {
  RecordSet& headers = returnHeaders(session.sdata());
  // Sorting by the return number makes last() below land on the highest-numbered return.
  headers.setSort(QStringLiteral("Sales_Main_Return_ID"));
  headers.reopen();
  returnLines(session.sdata()).reopen();
  headers.last();
}

void startSalesReturn(shell::Session& session) {
  // Both sets are read again before inserting, so the new row goes into the current data.
  prepareSalesReturns(session);
  RecordSet& headers = returnHeaders(session.sdata());
  headers.insert(); // today, the cash customer, no previous balance
  headers.save();
  headers.refresh();
}

bool salesReturnIsSaved(shell::Session& session) {
  return posting::isPostedDocument(returnHeaders(session.sdata()));
}

void chooseReturnCustomer(shell::Session& session, RecordSet& customers) {
  // Nothing happens on a saved return, or when no customer row is current.
  if (!hasOpenReturn(session) || customers.isEmpty())
    return;
  RecordSet& header = returnHeaders(session.sdata());
  header.edit();
  header.setValue(QStringLiteral("Costumer_Id"), customers.value(u"Costumer_id"));
  header.setValue(QStringLiteral("Costumer_Name"), customers.value(u"Costumer_name"));
  header.setValue(QStringLiteral("pbalance"), customers.number(u"netbalance"));
  header.save();
}

Retrieval retrieveSalesInvoice(shell::Session& session, int invoice,
                               const std::function<bool(const QString&)>& confirm) {
  // The saved-return check comes before any lookup, so a saved return is refused even for an
  // invoice number that does not exist.
  RecordSet& lines = openReturnLines(session, returnMessages::savedNoInsert);
  store::Connection& main = session.sdata().markitingAdo();
  const store::QueryResult found = main.query(
      QStringLiteral(R"(SELECT "Costumer_Id", "Costumer_Name", "Save1" FROM "Sales_Main" )"
                     R"(WHERE "Sales_Main_Id" = :invoice)"),
      {{QStringLiteral("invoice"), invoice}});
  if (found.isEmpty())
    return Retrieval::NotFound;
  // Column 2 is Save1. Only exactly 1 is accepted.
  if (found.value(0, 2).toInt() != 1)
    throw store::Refusal(returnMessages::invoiceNotSaved.arg(invoice));
  std::vector<ReturnableSale> sales = returnableSales(main, invoice);
  // Lines with nothing left are dropped, comparing whole cents rather than the raw double.
  std::erase_if(sales,
                [](const ReturnableSale& sale) { return store::cents(sale.leftToReturn) <= 0; });
  if (sales.empty())
    throw store::Refusal(returnMessages::invoiceReturnedAlready.arg(invoice));
  // The user is asked only after every check has passed, and nothing has been written before this
  // point.
  if (!confirm(returnMessages::confirmRetrieve))
    return Retrieval::Cancelled;

  // The header change and all new lines share one transaction, committed after the last line is
  // saved.
  store::Transaction transaction(main);
  RecordSet& header = returnHeaders(session.sdata());
  header.edit();
  header.setValue(QStringLiteral("Costumer_Id"), found.value(0, 0));
  header.setValue(QStringLiteral("Costumer_Name"), found.value(0, 1));
  // The previous balance is read fresh on the same connection and replaces whatever pbalance held.
  header.setValue(QStringLiteral("pbalance"), customerBalance(main, found.value(0, 0)));
  header.save();
  for (const ReturnableSale& sale : sales)
    addReturnLine(lines, sale);
  transaction.commit();
  return Retrieval::Retrieved;
}

void addItemAsReturnLine(shell::Session& session) {
  // This uses the savedNoEdit text, not the savedNoInsert text the other line commands use.
  RecordSet& lines = openReturnLines(session, returnMessages::savedNoEdit);
  RecordSet& item = session.sdata().items();
  // The saved-return refusal above still applies when no item is open or current.
  if (!item.isOpen() || item.isEmpty())
    return;
  const RecordSet& header = returnHeaders(session.sdata());
  // Qty is left unset, so the user enters the quantity.
  lines.insert();
  const auto copy = [&](const char* lineField, const RecordSet& from, const char* field) {
    lines.setValue(QString::fromLatin1(lineField), from.value(QString::fromLatin1(field)));
  };
  copy("Sub_Catagory_id", item, "Sub_Catagory_id");
  copy("Sub_Catagory_Name", item, "Arabic_Name");
  copy("Unit_Prince", item, "Sales_Price");
  copy("Main_Catagory_id", item, "Main_Catagory_id");
  copy("Main_Catagory_Name", item, "Main_Catagory_Name");
  copy("Costumer_Name", header, "Costumer_Name");
  lines.save(); // date and customer code from the header, by the line rules
}

bool addInvoiceLineToReturn(shell::Session& session) {
  const RecordSet& invoice = salesHeaders(session.sdata());
  const RecordSet& invoiceLine = salesLines(session.sdata());
  // Returns false before the invoice's saved state is looked at.
  if (!hasOpenReturn(session) || !invoiceLine.isOpen() || invoiceLine.isEmpty())
    return false;
  // The invoice header's Save1 must be exactly 1. The refusal names that invoice's number.
  if (invoice.integer(u"Save1") != 1)
    throw store::Refusal(returnMessages::invoiceNotSaved.arg(invoice.integer(u"Sales_Main_Id")));
  RecordSet& lines = openReturnLines(session, returnMessages::savedNoInsert);
  const std::vector<ReturnableSale> sale =
      returnableSales(session.sdata().markitingAdo(), QVariant(), invoiceLine.value(u"Sales_id"));
  if (sale.empty())
    return false;
  // A line whose whole sale has been returned already is refused, naming the item.
  if (store::cents(sale.front().leftToReturn) <= 0)
    throw store::Refusal(returnMessages::nothingLeftToReturn.arg(sale.front().itemName));
  addReturnLine(lines, sale.front());
  return true;
}

void deleteReturnLine(shell::Session& session) {
  if (!hasOpenReturn(session))
    return;
  RecordSet& lines = store::opened(returnLines(session.sdata()));
  // A half-entered line is discarded, not saved, before the removal.
  if (lines.isEditing())
    lines.cancel();
  if (lines.isEmpty())
    return;
  store::Transaction transaction(session.sdata().markitingAdo());
  lines.remove();
  // The header totals are recomputed within the same transaction as the removal.
  totalReturnLines(session.sdata());
  transaction.commit();
}

void deleteAllReturnLines(shell::Session& session) {
  if (!hasOpenReturn(session))
    return;
  RecordSet& lines = store::opened(returnLines(session.sdata()));
  if (lines.isEditing())
    lines.cancel();
  store::Transaction transaction(session.sdata().markitingAdo());
  // remove() is repeated on the current row until no rows are left.
  lines.first();
  while (!lines.isEmpty())
    lines.remove();
  totalReturnLines(session.sdata());
  transaction.commit();
}

// Ordering by Sales_id after date puts the later line first among sales on the same day.
store::QueryResult customerItemSales(store::Connection& main, int item, int customer) {
  return main.query(
      QStringLiteral(R"(SELECT "Sales_Main_Id", "date", "Qty", "Unit_Prince" FROM "Sales_Detial" )"
                     R"(WHERE "Sub_Catagory_id" = :item AND "Costumer_Id" = :customer )"
                     R"(ORDER BY "date" DESC, "Sales_id" DESC)"),
      {{QStringLiteral("item"), item}, {QStringLiteral("customer"), customer}});
}

QString returnDateFilter(const QDate& from, const QDate& to) {
  // The upper bound is the day after `to`, taken as exclusive. A range ending on the 5th gives
  // "Date < " the 6th, so returns from any time on the 5th are kept.
  const QString format = QStringLiteral("dd/MM/yyyy");
  // The whole of the last day, whatever time a return carries.
  return QStringLiteral("Date < %1 and Date >= %2")
      .arg(to.addDays(1).toString(format), from.toString(format));
}

QString returnCustomerFilter(const QString& typed) {
  // Empty input gives an empty filter. Otherwise the typed text is wrapped in * on both sides and
  // quoted for a like match.
  return typed.isEmpty()
             ? QString()
             : QStringLiteral("Costumer_Name like ") + stock::quoted(u'*' + typed + u'*');
}

bool goToSalesReturn(shell::Session& session, int number) {
  // Returns whether the number was found. On success the found return becomes current.
  return store::opened(returnHeaders(session.sdata()))
      .locate(QStringLiteral("Sales_Main_Return_ID"), number);
}

} // namespace veltra::sales
