#pragma once

#include "store/connection.h"

#include <QByteArray>
#include <QString>

namespace veltra::shell {

// What the main window takes from this workstation's Company row.

// The picture filling the main window (`frontimage`); empty when none is set.
QByteArray frontImage(store::Connection& company);

// The normal (report) printer or the thermal (receipt) printer.
enum class PrinterMode { Normal, Thermal };

// The printer the Company row names for the mode: `reportprinter` or `reciptprinter`.
QString printerFor(store::Connection& company, PrinterMode mode);

// Makes that printer the default for all later prints; false, changing nothing, when it is
// not installed.
bool switchPrinterMode(store::Connection& company, PrinterMode mode);

} // namespace veltra::shell
