#pragma once

#include "reports/report_document.h"

class QPrinter;

namespace veltra::reports::ui {

// Prints the pages the printer's range asks for (every page, the pages typed in the print
// dialog, or `currentPage`, counted from 0), paper sized to the report (a roll as long as its
// contents). A range that takes no page of the report, or a printer that fails, throws
// ReportError.
void printDocument(const ReportDocument& document, QPrinter& printer, int currentPage = 0);

// Prints on the system's default printer without asking; none installed throws ReportError.
void printOnDefaultPrinter(const ReportDocument& document);

// Whether the system has a default printer to print on.
bool hasDefaultPrinter();

} // namespace veltra::reports::ui
