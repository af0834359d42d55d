#pragma once

#include "session/session.h"
#include "stock/stock_messages.h"

namespace veltra::stock {

// The operations of the "Purchase Return" window on the shared "Purchase_Main_Return" and
// "Purchase_Detial_Return" record sets; the window only calls them and shows their outcome.

// "Purchase Return" from the main window: the returns read again, in number order, on the last.
void preparePurchaseReturnScreen(shell::Session& session);

// "Creat New": a new open return of the cash supplier, dated today, made current.
void startPurchaseReturn(shell::Session& session);

// Whether there is a current return and it is saved (booked).
bool purchaseReturnIsSaved(shell::Session& session);

// Adds a purchase line (the current row of `purchaseLine`, a "Purchase_Detial" set) to the
// open return, with the whole purchased quantity, and notes its invoice as the invoice the
// goods came from. False, adding nothing, for a saved return or without a line.
bool addPurchaseLineToReturn(shell::Session& session, const store::RecordSet& purchaseLine);
// Adds the current item of the shared item list to the open return at its cost price, its
// quantity still empty. False, adding nothing, for a saved return or without an item.
bool addItemToReturn(shell::Session& session);

// The current row of `suppliers` becomes the open return's supplier, and its lines'.
void choosePurchaseReturnSupplier(shell::Session& session, const store::RecordSet& suppliers);
// "X": the open return and its lines back to the cash supplier.
void returnPurchaseToCashSupplier(shell::Session& session);

// "Del": deletes the current line of the open return once `confirm` agrees, and brings the
// return's amounts to the lines left. False when nothing was deleted.
bool deletePurchaseReturnLine(shell::Session& session, const Confirm& confirm);

} // namespace veltra::stock
