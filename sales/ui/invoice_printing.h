#pragma once

#include "session/session.h"

class QWidget;

namespace veltra::sales::ui {

// "F10 Print" and the question after saving: the current invoice on the company's layout,
// previewed (`preview`) or printed on the default printer. An open invoice is refused with
// "Invoice not save"; a layout setting outside 1 to 6 prints nothing. Errors throw.
void printCurrentInvoice(QWidget* parent, shell::Session& session, bool preview);

// The PDF icon: the current invoice on the company's layout written to
// "Sales Invoice # N.pdf" in the user's documents folder, replacing a file of that name.
// Returns the file's path; empty when the layout setting prints nothing.
QString saveCurrentInvoicePdf(shell::Session& session);

// "Export": the current invoice's lines, as entered, in the "SalesInvoiceTMP.xlsx" workbook,
// opened with the desktop's spreadsheet program. Returns the workbook's path.
QString exportCurrentInvoiceLines(shell::Session& session);

} // namespace veltra::sales::ui
