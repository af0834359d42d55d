#pragma once

#include "sales/invoice_layouts.h"
#include "session/session.h"

class QWidget;

namespace veltra::sales::ui {

// Prints the current sale. The roll receipt goes to the receipt printer, made the default
// printer for it and the report printer made the default again afterwards (also when the
// print fails), with the station's till number (`POSName`) as its POS label; any other
// layout goes to the report printer. A printer name that is not installed leaves the default
// as it was. With no printer installed at all, the receipt is offered on the screen instead,
// previewed over `parent`. A printing error throws.
void printSale(QWidget* parent, shell::Session& session, InvoiceLayout layout);

// The receipt after "Save/Print": the roll, or the A5 invoice when `pos_invoice` is set.
void printReceiptAfterPosting(QWidget* parent, shell::Session& session);

} // namespace veltra::sales::ui
