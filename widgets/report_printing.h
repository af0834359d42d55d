#pragma once

#include "reports/report_document.h"

class QPrinter;

namespace veltra::reports::ui {

// Prints every page on the printer, paper sized to the report (a roll as long as its
// contents). A printer that fails throws ReportError.
void printDocument(const ReportDocument& document, QPrinter& printer);

// Prints on the system's default printer without asking; none installed throws ReportError.
void printOnDefaultPrinter(const ReportDocument& document);

// Whether the system has a default printer to print on.
bool hasDefaultPrinter();

} // namespace veltra::reports::ui
