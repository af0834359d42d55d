#include "sales/ui/pos_receipt.h"

#include "reports/report_filler.h"
#include "sales/invoice_print.h"
#include "sales/sales_record_sets.h"
#include "session/main_window_settings.h"
#include "widgets/report_printing.h"

namespace veltra::sales::ui {

namespace {

using shell::PrinterMode;

// The report printer is the default again when the receipt is done, however it ended.
class ReceiptPrinterSelected {
public:
  explicit ReceiptPrinterSelected(store::Connection& company) : company_(company) {
    shell::switchPrinterMode(company_, PrinterMode::Thermal);
  }
  ~ReceiptPrinterSelected() { shell::switchPrinterMode(company_, PrinterMode::Normal); }
  ReceiptPrinterSelected(const ReceiptPrinterSelected&) = delete;
  ReceiptPrinterSelected& operator=(const ReceiptPrinterSelected&) = delete;

private:
  store::Connection& company_;
};

void printOnDefault(shell::Session& session, InvoiceLayout layout, const QString& posLabel) {
  store::DataModule& sdata = session.sdata();
  const InvoiceReport report =
      invoiceReport(sdata, salesHeaders(sdata).integer(u"Sales_Main_Id"), layout, posLabel);
  reports::ui::printOnDefaultPrinter(reports::fillReport(report.layout, report.data));
}

} // namespace

void printSale(shell::Session& session, InvoiceLayout layout) {
  store::DataModule& sdata = session.sdata();
  store::Connection& company = sdata.companyAdo();
  if (layout != InvoiceLayout::Receipt) {
    shell::switchPrinterMode(company, PrinterMode::Normal);
    printOnDefault(session, layout, {});
    return;
  }
  const store::QueryResult& settings = sdata.companyRow();
  const QString till = settings.isEmpty() ? QString() : settings.value(0, u"POSName").toString();
  const ReceiptPrinterSelected receiptPrinter(company);
  printOnDefault(session, layout, till);
}

void printReceiptAfterPosting(shell::Session& session) {
  printSale(session, pointOfSaleLayout(session.sdata()));
}

} // namespace veltra::sales::ui
