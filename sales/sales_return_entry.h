#pragma once

#include "session/session.h"
#include "store/query_result.h"

#include <QDate>
#include <QString>

#include <functional>

namespace veltra::sales {

// The operations of the "Sales Return" window on the shared "Sales_Main_Return" and
// "Sales_Detial_Return" record sets; the window only calls them and shows their outcome.
// Commands that the window refuses with a message throw store::Refusal with its text.

// "Sales Return" from the main window: both tables read again, on the last return.
void prepareSalesReturns(shell::Session& session);

// "&Creat New": a new open return of the cash customer, dated today, made current.
void startSalesReturn(shell::Session& session);

// Whether the current return is saved; false when there is none.
bool salesReturnIsSaved(shell::Session& session);

// Makes the current row of the customer record set the return's customer, with the
// customer's balance as the previous balance. Nothing on a saved return.
void chooseReturnCustomer(shell::Session& session, store::RecordSet& customers);

// ":::": appends every line of the sales invoice `invoice` to the open return, whose customer
// becomes the invoice's, after `confirm` agreed. Lines already on the return stay, so the same
// invoice taken twice is there twice. Only a saved invoice gave goods out to take back.
enum class Retrieval { Retrieved, NotFound, Cancelled };
Retrieval retrieveSalesInvoice(shell::Session& session, int invoice,
                               const std::function<bool(const QString&)>& confirm);

// Adds the current row of the item record set as a new line of the open return, at the
// item's sale price, its quantity still empty.
void addItemAsReturnLine(shell::Session& session);
// The current line of the shared sales invoices (the sales search in its return mode) as a
// new line of the open return. False, adding nothing, while the return is saved or there is
// no such line; a line of an invoice still open is refused (its goods were never sold).
bool addInvoiceLineToReturn(shell::Session& session);

// "Delete One" and "Delet All" on an open return; the header totals follow the lines left.
void deleteReturnLine(shell::Session& session);
void deleteAllReturnLines(shell::Session& session);

// "Sales History for current item": the customer's earlier sales lines of the item, newest
// first; columns invoice number, date, quantity, price.
store::QueryResult customerItemSales(store::Connection& main, int item, int customer);

// The return search window's filters, and its number box.
QString returnDateFilter(const QDate& from, const QDate& to);
QString returnCustomerFilter(const QString& typed);
bool goToSalesReturn(shell::Session& session, int number);

} // namespace veltra::sales
