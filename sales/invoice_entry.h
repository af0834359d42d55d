#pragma once

#include "session/session.h"

#include <QString>

namespace veltra::sales {

// The operations of the sales invoice screen on the shared "Sales_Main"/"Sales_Detial"
// record sets; the window only calls them and shows their outcome.

// "F1: &New Invoice": a new open cash invoice of this station for the user's salesman,
// saved, with the header view filtered to the station on the last invoice.
void startNewInvoice(shell::Session& session);

// The header view filtered to this station's invoices, on the invoice `invoice` when it is
// among them (0: the last one).
void filterHeadersToStation(shell::Session& session, int invoice = 0);

// Whether the current invoice is saved (posted).
bool invoiceIsSaved(shell::Session& session);

// Adds the current row of the item record set as a new line of the current invoice, with
// the price the header's price type, mark-up and the customer's last sale give it.
enum class LineAdded { Added, AlreadyOnInvoice, InvoiceSaved };
LineAdded addItemLine(shell::Session& session);

// Makes the current row of the customer record set the invoice's customer (nothing when
// another workstation removed the invoice), and back.
void chooseCustomer(shell::Session& session, store::RecordSet& customers);
void returnToCashCustomer(shell::Session& session);

// F2 before the payment panel: header and lines read again, totals brought up to date, the
// cash customer paying the net. NotOpen: the invoice is saved, or another workstation removed
// it.
enum class PaymentReadiness { Ready, NotOpen, NoLines, NoSalesman };
PaymentReadiness prepareForPayment(shell::Session& session);

// " % Discount": the other discount as a percentage of the current net amount.
void applyPercentDiscount(shell::Session& session, double percent);

// Removes the lines without an item (code 0) of an open invoice.
void discardLinesWithoutItem(shell::Session& session);

// Deletes the current line (and a following empty one), or all lines; totals recomputed.
void deleteCurrentLine(shell::Session& session);
void deleteAllLines(shell::Session& session);

// The item's quantity summed over the stores (`Branch_stock`).
double storesQuantity(store::Connection& main, int item);

// Moves the header view to the invoice; false when the view has no such invoice.
bool goToInvoice(shell::Session& session, int invoice);

} // namespace veltra::sales
