/*
 * Prints or shares the current sales return. Both paths read the company's return receipt kind,
 * stop when there is none, and build the report for the return that the shared headers hold as
 * current. Printing sends the roll receipt straight to the default printer and previews the other
 * kinds. Sharing writes the PDF before it asks whether to queue the PDF for WhatsApp.
 */
#include "sales/ui/return_printing.h"

#include "accounts/party_accounts.h"
#include "messaging/whatsapp_queue.h"
#include "reports/report_filler.h"
#include "reports/report_painter.h"
#include "sales/sales_return_print.h"
#include "sales/sales_return_record_sets.h"
#include "widgets/file_choosers.h"
#include "widgets/messages.h"
#include "widgets/report_preview.h"
#include "widgets/report_printing.h"

namespace veltra::sales::ui {

namespace {

// Reads the number from whichever header row is current, so callers must have moved the headers to
// the wanted return first.
int currentReturn(shell::Session& session) {
  return returnHeaders(session.sdata()).integer(u"Sales_Main_Return_ID");
}

} // namespace

void printCurrentReturn(QWidget* parent, shell::Session& session) {
  const std::optional<ReturnReceipt> receipt = companyReturnReceipt(session.sdata());
  // With no receipt kind, the command ends without a message.
  if (!receipt)
    return;
  const reports::Printable report =
      returnReceiptReport(session.sdata(), currentReturn(session), *receipt);
  // Roll receipts are filled and printed without a preview; every other kind opens the preview
  // with the given parent.
  if (*receipt == ReturnReceipt::Roll)
    reports::ui::printOnDefaultPrinter(reports::fillReport(report.layout, report.data));
  else
    reports::ui::showPreview(report.layout, report.data, parent);
}

void sendCurrentReturnToWhatsApp(QWidget* parent, shell::Session& session) {
  store::DataModule& sdata = session.sdata();
  const std::optional<ReturnReceipt> receipt = companyReturnReceipt(sdata);
  if (!receipt)
    return;
  const int number = currentReturn(session);
  const reports::Printable report = returnReceiptReport(sdata, number, *receipt);
  const QString path = returnPdfPath(veltra::ui::documentsFolder(), number);
  // The PDF is written before the queue and the user are consulted, so the file stays in the
  // documents folder even when nothing is queued.
  reports::writePdf(reports::fillReport(report.layout, report.data), path);
  if (!messaging::whatsAppQueueIsOn(sdata) ||
      !veltra::ui::confirm(parent, messaging::whatsAppTexts::askSend))
    return;
  // The customer comes from the same current header row, so the number looked up belongs to the
  // return just written.
  const QVariant customer = returnHeaders(sdata).value(u"Costumer_Id");
  messaging::queueDocumentForWhatsApp(
      sdata.companyAdo(), accounts::customerWhatsAppNumber(sdata.markitingAdo(), customer), path);
  veltra::ui::showMessage(parent, messaging::whatsAppTexts::fileQueued);
}

} // namespace veltra::sales::ui
