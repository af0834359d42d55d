/*
 * Reads single Company columns for the main window and turns a printer mode into the user's
 * default printer.
 */
#include "session/main_window_settings.h"

#include "session/default_printer.h"

namespace veltra::shell {

namespace {

QVariant companyValue(store::Connection& company, const QString& column) {
  // The column name goes into the query text itself, so callers pass only the fixed names below.
  return company.scalar(QStringLiteral(R"(SELECT "%1" FROM "Company")").arg(column));
}

} // namespace

QByteArray frontImage(store::Connection& company) {
  return companyValue(company, QStringLiteral("frontimage")).toByteArray();
}

QString printerFor(store::Connection& company, PrinterMode mode) {
  return companyValue(company, mode == PrinterMode::Normal ? QStringLiteral("reportprinter")
                                                           : QStringLiteral("reciptprinter"))
      .toString()
      .trimmed();
}

bool switchPrinterMode(store::Connection& company, PrinterMode mode) {
  // A name that is blank after trimming makes setDefaultPrinter return false before any CUPS call.
  return setDefaultPrinter(printerFor(company, mode));
}

} // namespace veltra::shell
