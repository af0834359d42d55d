#include "sales/ui/invoice_printing.h"

#include "reports/report_filler.h"
#include "reports/report_painter.h"
#include "sales/invoice_entry.h"
#include "sales/invoice_print.h"
#include "sales/sales_record_sets.h"
#include "sales/ui/sales_screen_messages.h"
#include "widgets/file_choosers.h"
#include "widgets/messages.h"
#include "widgets/report_preview.h"
#include "widgets/report_printing.h"
#include "widgets/spreadsheet_opening.h"

namespace veltra::sales::ui {

namespace {

std::optional<InvoiceReport> currentInvoiceReport(shell::Session& session) {
  const std::optional<InvoiceLayout> layout = companyInvoiceLayout(session.sdata());
  if (!layout)
    return std::nullopt;
  const int invoice = salesHeaders(session.sdata()).integer(u"Sales_Main_Id");
  return invoiceReport(session.sdata(), invoice, *layout);
}

} // namespace

void printCurrentInvoice(QWidget* parent, shell::Session& session, bool preview) {
  if (!invoiceIsSaved(session)) {
    veltra::ui::showMessage(parent, texts::invoiceNotSaved);
    return;
  }
  const std::optional<InvoiceReport> report = currentInvoiceReport(session);
  if (!report)
    return;
  if (preview)
    reports::ui::showPreview(report->layout, report->data, parent);
  else
    reports::ui::printOnDefaultPrinter(reports::fillReport(report->layout, report->data));
}

QString saveCurrentInvoicePdf(shell::Session& session) {
  const std::optional<InvoiceReport> report = currentInvoiceReport(session);
  if (!report)
    return {};
  const QString path = invoicePdfPath(veltra::ui::documentsFolder(),
                                      salesHeaders(session.sdata()).integer(u"Sales_Main_Id"));
  reports::writePdf(reports::fillReport(report->layout, report->data), path);
  return path;
}

QString exportCurrentInvoiceLines(shell::Session& session) {
  const int invoice = salesHeaders(session.sdata()).integer(u"Sales_Main_Id");
  return reports::ui::exportToSpreadsheet(reports::SpreadsheetTemplate::SalesInvoice,
                                          invoiceLines(session.sdata(), invoice, false));
}

} // namespace veltra::sales::ui
