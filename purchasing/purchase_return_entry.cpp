/*
 * Edits the open purchase return held in the shared return header and line record sets: starting a
 * cash-supplier return dated today, adding lines copied from a purchase line or from the current
 * item, changing the supplier, and deleting a line. Each edit first checks that the current return
 * is still open. Lines are added by saving any pending header and line edits, inserting, filling
 * and saving, so the line rules installed on the lines set see a saved header. A supplier change
 * rewrites the header and every stored line of the return in one transaction.
 */
#include "purchasing/purchase_return_entry.h"

#include "posting/document_state.h"
#include "purchasing/purchase_messages.h"
#include "purchasing/purchase_return_messages.h"
#include "purchasing/purchase_return_record_sets.h"
#include "purchasing/purchase_return_rules.h"
#include "store/opened_set.h"
#include "store/transaction.h"

#include <QDate>

namespace veltra::stock {

namespace {

using store::RecordSet;

bool hasOpenReturn(shell::Session& session) {
  return posting::isOpenDocument(purchaseReturnHeaders(session.sdata()));
}

// A new line of the open return; `fill` sets its fields before it is saved.
void addLine(shell::Session& session, const std::function<void(RecordSet&)>& fill) {
  // A pending header edit, such as the invoice number set by addPurchaseLineToReturn, is saved
  // before the line exists, inside the caller's transaction when there is one.
  RecordSet& header = purchaseReturnHeaders(session.sdata());
  if (header.isEditing())
    header.save();
  RecordSet& lines = store::opened(purchaseReturnLines(session.sdata()));
  if (lines.isEditing())
    lines.save();
  // Saving the filled line runs the line rules, which set its total, supplier and date and then
  // total the header again.
  lines.insert();
  fill(lines);
  lines.save();
}

void setSupplier(shell::Session& session, const QVariant& id, const QVariant& name) {
  if (!hasOpenReturn(session))
    return;
  store::DataModule& sdata = session.sdata();
  RecordSet& header = purchaseReturnHeaders(sdata);
  // The header and the lines are changed in one transaction, so either both carry the new supplier
  // or neither does.
  store::Transaction transaction(sdata.markitingAdo());
  header.edit();
  header.setValue(QStringLiteral("Supler_id"), id);
  header.setValue(QStringLiteral("Suplier_Name"), name);
  header.save();
  // The update reaches every stored line of the return, not only the rows the lines set has
  // loaded.
  sdata.markitingAdo().execute(
      QStringLiteral(R"(UPDATE "Purchase_Detial_Return" SET "Suplier_ID" = :supplier )"
                     R"(WHERE "Purchase_Main_Return_ID" = :number)"),
      {{QStringLiteral("supplier"), id},
       {QStringLiteral("number"), header.value(u"Purchase_Main_Return_Id")}});
  transaction.commit();
  // The lines set is refreshed only after the commit, so it shows the new supplier on each line.
  if (RecordSet& lines = purchaseReturnLines(sdata); lines.isOpen())
    lines.refresh();
}

} // namespace

void preparePurchaseReturnScreen(shell::Session& session) {
  RecordSet& headers = purchaseReturnHeaders(session.sdata());
  // Sorted by number, so last() lands on the return with the highest number.
  headers.setSort(QStringLiteral("Purchase_Main_Return_Id"));
  headers.reopen();
  purchaseReturnLines(session.sdata()).reopen();
  headers.last();
}

void startPurchaseReturn(shell::Session& session) {
  RecordSet& headers = purchaseReturnHeaders(session.sdata());
  // Both sets are read again before the insert, so the new return appears with the others.
  headers.reopen();
  purchaseReturnLines(session.sdata()).reopen();
  headers.insert();
  headers.setValue(QStringLiteral("Date"), QDate::currentDate().startOfDay());
  // Supplier 0 with the cash supplier's name is the same pair that returnPurchaseToCashSupplier
  // writes.
  headers.setValue(QStringLiteral("Supler_id"), 0);
  headers.setValue(QStringLiteral("Suplier_Name"), messages::cashSupplier);
  headers.save();
}

bool purchaseReturnIsSaved(shell::Session& session) {
  return posting::isPostedDocument(purchaseReturnHeaders(session.sdata()));
}

bool addPurchaseLineToReturn(shell::Session& session, const RecordSet& purchaseLine) {
  if (!hasOpenReturn(session) || !purchaseLine.isOpen() || purchaseLine.isEmpty())
    return false;
  store::DataModule& sdata = session.sdata();
  store::Transaction transaction(sdata.markitingAdo());
  RecordSet& header = purchaseReturnHeaders(sdata);
  header.edit();
  // Each added purchase line overwrites this field, so after several additions the return names
  // the invoice of the last line added.
  header.setValue(QStringLiteral("DELEVERNO"), purchaseLine.value(u"Purchase_Main_ID"));
  addLine(session, [&](RecordSet& line) {
    // Qty is copied too, so the line returns the whole purchased quantity until it is edited.
    for (const char* field : {"Sub_Catagory_id", "Sub_Catagory_Name", "Qty", "Unit_Prince",
                              "Main_Catagory_id", "Main_Catagory_Name"})
      line.setValue(QString::fromLatin1(field), purchaseLine.value(QString::fromLatin1(field)));
  });
  transaction.commit();
  return true;
}

// No Qty is set here, and the name comes from the item's Arabic_Name column.
bool addItemToReturn(shell::Session& session) {
  const RecordSet& item = session.sdata().items();
  if (!hasOpenReturn(session) || !item.isOpen() || item.isEmpty())
    return false;
  addLine(session, [&](RecordSet& line) {
    line.setValue(QStringLiteral("Sub_Catagory_id"), item.value(u"Sub_Catagory_id"));
    line.setValue(QStringLiteral("Sub_Catagory_Name"), item.value(u"Arabic_Name"));
    line.setValue(QStringLiteral("Unit_Prince"), item.value(u"Unit_Prince"));
    line.setValue(QStringLiteral("Main_Catagory_id"), item.value(u"Main_Catagory_id"));
    line.setValue(QStringLiteral("Main_Catagory_Name"), item.value(u"Main_Catagory_Name"));
  });
  return true;
}

void choosePurchaseReturnSupplier(shell::Session& session, const RecordSet& suppliers) {
  // With a closed or empty supplier list nothing changes and nothing is reported.
  if (suppliers.isOpen() && !suppliers.isEmpty())
    setSupplier(session, suppliers.value(u"Suplier_id"), suppliers.value(u"Suplier_name"));
}

void returnPurchaseToCashSupplier(shell::Session& session) {
  setSupplier(session, 0, messages::cashSupplier);
}

bool deletePurchaseReturnLine(shell::Session& session, const Confirm& confirm) {
  RecordSet& lines = store::opened(purchaseReturnLines(session.sdata()));
  if (!hasOpenReturn(session) || lines.isEmpty() || !confirm(returnMessages::confirmDelete))
    return false;
  // A pending edit of the line is dropped rather than saved, so the stored row is the one removed.
  if (lines.isEditing())
    lines.cancel();
  // The removal and the new totals are committed together.
  store::Transaction transaction(session.sdata().markitingAdo());
  lines.remove();
  // Closed with the deleted line still in its total, the supplier would be charged for goods
  // that were never sent back: the total follows the lines at once.
  totalPurchaseReturnLines(session.sdata());
  transaction.commit();
  return true;
}

} // namespace veltra::stock
