/*
 * Installs the rules of the shared purchase return record sets and checks whether a return can be
 * closed. A header with Save1 set refuses writes. A new header is dated today and open. Each
 * header save recomputes tax, net amount, cash received and remainder. Each line save sets the
 * line total and copies the header's supplier and date, then totals the lines from the database
 * into the header and saves it, which runs the header rule again.
 */
#include "purchasing/purchase_return_rules.h"

#include "accounts/settlement.h"
#include "purchasing/purchase_return_record_sets.h"
#include "purchasing/purchase_rules.h"
#include "store/posted_documents.h"

#include <QDate>

namespace veltra::stock {

namespace {

using store::RecordSet;

// The header's pre-save rule: the deduction comes off, the tax goes on, and the cash
// supplier pays back the whole net amount.
void applyReturnTotals(RecordSet& header, double taxRate) {
  // For example, Total_Amount 100, deduction 10 and taxRate 5 give beforeTax 90, Tax 4.5 and
  // netamount 94.5.
  const double beforeTax = header.number(u"Total_Amount") - header.number(u"deduction");
  header.setValue(QStringLiteral("Tax"), beforeTax / 100 * taxRate);
  header.setValue(QStringLiteral("netamount"), beforeTax + header.number(u"Tax"));
  const accounts::Settlement settlement = accounts::settle(
      header.integer(u"Supler_id"), header.number(u"netamount"), header.number(u"recive"));
  // The entered recive and remainingamount are replaced by the settlement's result for this
  // supplier.
  header.setValue(QStringLiteral("recive"), settlement.settled);
  header.setValue(QStringLiteral("remainingamount"), settlement.remaining);
}

// The line's pre-save rule: its total, and the header's supplier and date.
void completeReturnLine(RecordSet& header, RecordSet& line) {
  // For example, Qty 3 at Unit_Prince 2.5 gives T_Prince 7.5.
  line.setValue(QStringLiteral("T_Prince"), line.number(u"Qty") * line.number(u"Unit_Prince"));
  line.setValue(QStringLiteral("Suplier_ID"), header.value(u"Supler_id"));
  line.setValue(QStringLiteral("date"), header.value(u"Date"));
}

qsizetype lineCount(store::DataModule& sdata, const QVariant& number) {
  return sdata.markitingAdo()
      .scalar(QStringLiteral(R"(SELECT COUNT(*) FROM "Purchase_Detial_Return" )"
                             R"(WHERE "Purchase_Main_Return_ID" = :number)"),
              {{QStringLiteral("number"), number}})
      .toLongLong();
}

} // namespace

void totalPurchaseReturnLines(store::DataModule& sdata) {
  RecordSet& header = purchaseReturnHeaders(sdata);
  // Summed in the database, so only saved lines count; with no lines COALESCE gives 0.
  const QVariant total = sdata.markitingAdo().scalar(
      QStringLiteral(R"(SELECT COALESCE(SUM("T_Prince"), 0) FROM "Purchase_Detial_Return" )"
                     R"(WHERE "Purchase_Main_Return_ID" = :number)"),
      {{QStringLiteral("number"), header.value(u"Purchase_Main_Return_Id")}});
  header.edit();
  header.setValue(QStringLiteral("Total_Amount"), store::asNumber(total));
  header.save(); // the pre-save rule takes off the deduction and adds the tax
}

void installPurchaseReturnRules(shell::Session& session) {
  store::DataModule& sdata = session.sdata();
  RecordSet& headers = purchaseReturnHeaders(sdata);
  // A posted document refuses every change; its lines are held by the database itself.
  headers.writeOnlyWhile(QStringLiteral(R"("Save1" = 0)"), store::postedHeaderRefused);
  headers.onAfterInsert([](RecordSet& header) {
    header.setValue(QStringLiteral("Date"), QDate::currentDate().startOfDay());
    header.setValue(QStringLiteral("Save1"), 0);
  });
  headers.onBeforeSave([&sdata](RecordSet& header) {
    // The tax rate is read afresh at every header save.
    applyReturnTotals(header, PurchaseSettings::read(sdata).taxRate);
  });

  RecordSet& lines = purchaseReturnLines(sdata);
  // The lambda keeps a reference to the shared header set, which must outlive the lines set's
  // hooks.
  lines.onBeforeSave([&headers](RecordSet& line) { completeReturnLine(headers, line); });
  lines.commitSaveWithHooks();
  // Runs after every line save, including those made by the entry operations.
  lines.onAfterSave([&sdata](RecordSet&) { totalPurchaseReturnLines(sdata); });
}

bool prepareReturnClosing(shell::Session& session) {
  store::DataModule& sdata = session.sdata();
  RecordSet& header = purchaseReturnHeaders(sdata);
  header.save();
  // Pending edits are saved first, so the database count below includes them.
  purchaseReturnLines(sdata).save();
  // A return cannot be closed when its row cannot be read again, when it is already saved, or when
  // it has no stored lines.
  if (header.isEmpty() || !header.rereadCurrentRow() || header.integer(u"Save1") == 1 ||
      lineCount(sdata, header.value(u"Purchase_Main_Return_Id")) == 0)
    return false;
  return true;
}

} // namespace veltra::stock
