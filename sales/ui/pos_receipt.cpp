/*
 * Prints or previews the current sale's invoice in a chosen layout. The helpers build the report
 * from the header row's `Sales_Main_Id`, send a filled report to the default printer, read the
 * till name from the company settings, and hold the thermal printer mode for one scope. printSale
 * takes one of three paths: a preview when no default printer exists, normal mode for any layout
 * other than the receipt, and thermal mode kept by a scoped guard for the receipt.
 */
#include "sales/ui/pos_receipt.h"

#include "reports/report_filler.h"
#include "sales/invoice_print.h"
#include "sales/sales_record_sets.h"
#include "sales/ui/pos_texts.h"
#include "session/main_window_settings.h"
#include "widgets/messages.h"
#include "widgets/report_preview.h"
#include "widgets/report_printing.h"

namespace veltra::sales::ui {

namespace {

using shell::PrinterMode;

// The report printer is the default again when the receipt is done, however it ended.
class ReceiptPrinterSelected {
public:
  // Switches to thermal mode on construction; the destructor switches back to normal, so leaving
  // the scope by return or by exception restores it.
  explicit ReceiptPrinterSelected(store::Connection& company) : company_(company) {
    shell::switchPrinterMode(company_, PrinterMode::Thermal);
  }
  ~ReceiptPrinterSelected() { shell::switchPrinterMode(company_, PrinterMode::Normal); }
  // Copying is deleted so each switch to thermal is undone exactly once.
  ReceiptPrinterSelected(const ReceiptPrinterSelected&) = delete;
  ReceiptPrinterSelected& operator=(const ReceiptPrinterSelected&) = delete;

private:
  store::Connection& company_;
};

InvoiceReport saleReport(shell::Session& session, InvoiceLayout layout, const QString& posLabel) {
  store::DataModule& sdata = session.sdata();
  // The report is for whichever header row is current.
  return invoiceReport(sdata, salesHeaders(sdata).integer(u"Sales_Main_Id"), layout, posLabel);
}

void printOnDefault(shell::Session& session, InvoiceLayout layout, const QString& posLabel) {
  const InvoiceReport report = saleReport(session, layout, posLabel);
  reports::ui::printOnDefaultPrinter(reports::fillReport(report.layout, report.data));
}

QString tillOf(store::DataModule& sdata) {
  const store::QueryResult& settings = sdata.companyRow();
  // The till name comes from the first settings row; an empty result gives an empty label.
  return settings.isEmpty() ? QString() : settings.value(0, u"POSName").toString();
}

} // namespace

void printSale(QWidget* parent, shell::Session& session, InvoiceLayout layout) {
  store::DataModule& sdata = session.sdata();
  // Only the receipt carries the till as its POS label; other layouts get an empty label.
  const QString till = layout == InvoiceLayout::Receipt ? tillOf(sdata) : QString();
  // A till without a printer still shows the customer the receipt, as the invoice screen can.
  if (!reports::ui::hasDefaultPrinter()) {
    if (veltra::ui::confirm(parent, pos_texts::noPrinterShowReceipt)) {
      const InvoiceReport report = saleReport(session, layout, till);
      reports::ui::showPreview(report.layout, report.data, parent);
    }
    return;
  }
  store::Connection& company = sdata.companyAdo();
  if (layout != InvoiceLayout::Receipt) {
    // Normal mode is set explicitly before printing any other layout.
    shell::switchPrinterMode(company, PrinterMode::Normal);
    printOnDefault(session, layout, {});
    return;
  }
  // The guard lives to the end of the function, so the print runs in thermal mode and a throw from
  // printing still switches back.
  const ReceiptPrinterSelected receiptPrinter(company);
  printOnDefault(session, layout, till);
}

void printReceiptAfterPosting(QWidget* parent, shell::Session& session) {
  printSale(parent, session, pointOfSaleLayout(session.sdata()));
}

} // namespace veltra::sales::ui
