#pragma once

#include "session/session.h"

#include <QString>

#include <utility>
#include <vector>

namespace veltra::stock {

// The operations of the purchasing screen on the shared "Purchase_Main"/"Purchase_Detial"
// record sets; the window only calls them and shows their outcome.

// "Purchase" from the main window: headers and lines read again, in invoice order, on the
// last invoice.
void preparePurchaseScreen(shell::Session& session);

// "Create Invoice": a new open invoice of the cash supplier, dated today, made current.
void startPurchaseInvoice(shell::Session& session);

// Whether the current invoice is posted; false when there is none.
bool purchaseIsPosted(shell::Session& session);

// Makes the current row of the supplier record set the invoice's supplier, with its currency,
// rate and balance, and gives every line the supplier too. Nothing on a posted invoice.
void choosePurchaseSupplier(shell::Session& session, store::RecordSet& suppliers);
// "X": the invoice and its lines back to the cash supplier. Nothing on a posted invoice.
void returnToCashSupplier(shell::Session& session);
// The invoice's currency chosen from the currency list; the rate follows the list's rate.
void choosePurchaseCurrency(shell::Session& session, int currency);

// The fields a new purchase line takes from its item, as (line field, item field).
extern const std::vector<std::pair<QString, QString>> purchaseLineFieldsFromItem;
// Adds the current row of the item record set as a new line of the open invoice, its
// quantity still empty; false, adding nothing, on a posted invoice or without an invoice.
bool addItemAsPurchaseLine(shell::Session& session);
// Finds an item by its barcode or its code (as typed) and makes it the current item of the
// unfiltered item list; false when there is none.
bool findItemByBarcode(shell::Session& session, const QString& typed);
bool findItemByCode(shell::Session& session, const QString& typed);

// Deletes the current line (`confirmed`; a line still being added is dropped) or every line,
// then brings the header totals up to the lines left. "Del One" recomputes the totals even
// when the user cancels.
void deletePurchaseLine(shell::Session& session, bool confirmed);
void deleteAllPurchaseLines(shell::Session& session);

// Σ `Qty` of the current invoice's lines ("Total QTY").
double purchaseQuantity(shell::Session& session);

// Moves the headers to the invoice; false when there is no such invoice.
bool goToPurchase(shell::Session& session, int invoice);

// The filters the screen's search boxes build. A typed text only ever becomes a quoted value.
// "Item Name": names beginning with the text (anywhere in the name when `partial`) or the
// barcode equal to it.
QString purchaseItemFilter(const QString& typed, bool partial);
// The purchase list's search box: invoices whose supplier name holds the text.
QString purchaseListFilter(const QString& typed);

} // namespace veltra::stock
