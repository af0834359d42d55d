/*
 * Runs the point-of-sale screen on the shared sales record sets. preparePointOfSale and
 * continueWithOpenSale make an open sale current. addItemToSale, setLineQuantity and the two
 * delete calls change its lines, and each does nothing while saleIsOpen is false for the current
 * header. addItemToSale and setLineQuantity save inside a transaction on the marketing connection,
 * so the line and the header totals it changes commit together.
 */
#include "sales/pos_sale.h"

#include "posting/document_state.h"
#include "sales/invoice_entry.h"
#include "sales/pos_messages.h"
#include "sales/sales_record_sets.h"
#include "sales/sales_rules.h"
#include "store/transaction.h"

#include <QDate>

namespace veltra::sales {

namespace {

using store::RecordSet;

bool saleIsOpen(shell::Session& session) {
  return posting::isOpenDocument(salesHeaders(session.sdata()));
}

} // namespace

void preparePointOfSale(shell::Session& session) {
  store::DataModule& sdata = session.sdata();
  RecordSet& headers = salesHeaders(sdata);
  // Filtered before the check so that saleIsOpen looks at this station's current invoice. Filtered
  // again after the save so that the new header is in the filtered set.
  filterHeadersToStation(session);
  if (!salesLines(sdata).isOpen())
    salesLines(sdata).open();
  if (saleIsOpen(session))
    return;
  // The new sale has customer 0 named Cash Customer, is dated today at midnight, and is tagged
  // with this station's id.
  headers.insert();
  headers.setValue(QStringLiteral("Costumer_Id"), 0);
  headers.setValue(QStringLiteral("Costumer_Name"), pos_messages::cashCustomer);
  headers.setValue(QStringLiteral("Date"), QDate::currentDate().startOfDay());
  headers.setValue(QStringLiteral("POSID"), SalesSettings::read(sdata).stationId);
  headers.save();
  filterHeadersToStation(session);
}

void continueWithOpenSale(shell::Session& session) {
  filterHeadersToStation(session);
  if (!saleIsOpen(session))
    startNewInvoice(session);
}

std::optional<int> itemWithBarcode(store::Connection& main, const QString& barcode) {
  const store::QueryResult found = main.query(
      QStringLiteral(
          R"(SELECT "Sub_Catagory_id" FROM "Stock" WHERE "Barcode" = :barcode ORDER BY "Lineno" LIMIT 1)"),
      {{QStringLiteral("barcode"), barcode}});
  // If no Stock row has that barcode, the result is empty; if several do, it is the code of the
  // one with the lowest Lineno.
  if (found.isEmpty())
    return std::nullopt;
  return found.value(0, 0).toInt();
}

ItemAdded addItemToSale(shell::Session& session, int itemCode) {
  if (!saleIsOpen(session))
    return ItemAdded::SaleClosed;
  store::DataModule& sdata = session.sdata();
  const store::QueryResult item = sdata.markitingAdo().query(
      QStringLiteral(
          R"(SELECT "Arabic_Name", "Unit_Id", "Sales_Price", "Barcode", "menufacturer_id", )"
          R"("menufacturer_name", "Unit_Prince" FROM "Stock" WHERE "Sub_Catagory_id" = :code )"
          R"(ORDER BY "Lineno" LIMIT 1)"),
      {{QStringLiteral("code"), itemCode}});
  if (item.isEmpty())
    return ItemAdded::ItemNotFound;
  RecordSet& lines = salesLines(sdata);
  // Writes any pending line edit before the transaction begins and before locate is called.
  lines.save();
  // The line and the header totals it changes are written together, in one commit.
  store::Transaction transaction(sdata.markitingAdo());
  // Only the first line with this item code is raised by 1; a new line is added only when there is
  // none.
  if (lines.locate(QStringLiteral("Sub_Catagory_id"), itemCode)) {
    lines.edit();
    lines.setValue(QStringLiteral("Qty"), lines.number(u"Qty") + 1);
    lines.save();
    transaction.commit();
    return ItemAdded::Added;
  }
  lines.insert();
  lines.setValue(QStringLiteral("Sub_Catagory_id"), itemCode);
  lines.setValue(QStringLiteral("Sub_Catagory_Name"), item.value(0, u"Arabic_Name"));
  lines.setValue(QStringLiteral("Qty"), 1);
  lines.setValue(QStringLiteral("units_id"), item.value(0, u"Unit_Id"));
  // The line's Unit_Prince takes the item's Sales_Price, while p_price below takes the item's own
  // Unit_Prince as the cost.
  lines.setValue(QStringLiteral("Unit_Prince"), item.value(0, u"Sales_Price"));
  lines.setValue(QStringLiteral("barcode"), item.value(0, u"Barcode"));
  lines.setValue(QStringLiteral("User_ID"), session.userId());
  lines.setValue(QStringLiteral("Costumer_Id"), 0);
  lines.setValue(QStringLiteral("Costumer_Name"), pos_messages::cashCustomer);
  // The line is dated with the header's Date, not the current time.
  lines.setValue(QStringLiteral("date"), salesHeaders(sdata).value(u"Date"));
  lines.setValue(QStringLiteral("menufacturer_id"), item.value(0, u"menufacturer_id"));
  lines.setValue(QStringLiteral("menufacturer_name"), item.value(0, u"menufacturer_name"));
  lines.setValue(QStringLiteral("p_price"), item.value(0, u"Unit_Prince"));
  lines.save();
  transaction.commit();
  return ItemAdded::Added;
}

bool setLineQuantity(shell::Session& session, int quantity) {
  RecordSet& lines = salesLines(session.sdata());
  if (!saleIsOpen(session) || lines.isEmpty())
    return false;
  store::Transaction transaction(session.sdata().markitingAdo());
  lines.edit();
  lines.setValue(QStringLiteral("Qty"), quantity);
  lines.save();
  transaction.commit();
  return true;
}

void deleteSaleLine(shell::Session& session) {
  RecordSet& lines = salesLines(session.sdata());
  if (!saleIsOpen(session) || lines.isEmpty())
    return;
  // Saved at nothing first, so that the totals rule takes the line off the header.
  lines.edit();
  lines.setValue(QStringLiteral("Qty"), 0);
  lines.setValue(QStringLiteral("discamount"), 0);
  lines.save();
  lines.remove();
}

void deleteAllSaleLines(shell::Session& session) {
  RecordSet& lines = salesLines(session.sdata());
  if (!saleIsOpen(session))
    return;
  // A line edit in progress is dropped rather than saved before the deletes.
  if (lines.isEditing())
    lines.cancel();
  lines.first();
  while (!lines.isEmpty())
    lines.remove();
  RecordSet& header = salesHeaders(session.sdata());
  // The five amounts are zeroed here because the lines were removed without first being saved at
  // 0.
  header.edit();
  for (const char* amount : {"Total_Amount", "discount", "Net_Amount", "Paid", "outstanding"})
    header.setValue(QString::fromLatin1(amount), 0);
  header.save();
}

bool saleHasLines(shell::Session& session) {
  return saleIsOpen(session) && !salesLines(session.sdata()).isEmpty();
}

} // namespace veltra::sales
