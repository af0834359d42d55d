#pragma once

#include "inventory/transfer_booking.h"
#include "session/session.h"
#include "stock/stock_messages.h"

namespace veltra::stock {

// The operations of the transfer window on the shared "Transfer_Main"/"Transfer_Details"
// record sets; the window only calls them and shows their outcome. Refusals throw
// store::Refusal with the text the user is shown.

// "Transfer Items" from the main window: the transfers in number order, on the last one.
void prepareTransferScreen(store::DataModule& sdata);

// Whether the current transfer is saved; false when there is none.
bool transferIsSaved(store::DataModule& sdata);

// "Add New Transfer": a new open transfer dated today, to the store chosen in "To" (0: none).
void startTransfer(shell::Session& session, int toStore);

// Adds the item with the code as a line of the open transfer, with the item's names, cost,
// prices, category and unit, its quantity still empty. Nothing on a saved transfer or without
// one; refuses a transfer without a destination store unless the goods go back to the main
// stock. An item no longer in the item list is described by its row in the "From" store.
bool addTransferLine(shell::Session& session, const TransferRoute& route, int code);

// Checks, before the purchase list opens, that its lines may be copied in: false on a saved
// transfer or without one; refuses as addTransferLine() does.
bool canCopyPurchase(shell::Session& session, TransferKind kind);
// "From Purcase": copies every line of the purchase invoice into the open transfer, with
// the purchase line's quantity and cost and the item's prices, category and unit.
void copyPurchaseIntoTransfer(shell::Session& session, int purchase);

// "Delete": deletes the current line of an open transfer; false otherwise.
bool deleteTransferLine(shell::Session& session);

// "Transfer All to New": once `confirm` agrees, copies the saved transfer's lines (code, name
// and quantity) into a new open transfer dated today, with no store, which becomes current.
// Refuses an open transfer; false when the user cancels.
bool copyTransferToNew(shell::Session& session, const Confirm& confirm);

// The filters of the search boxes above the item grid: over the item list for goods leaving
// the main stock, over the "From" store's rows otherwise. A typed text only ever becomes a
// quoted value; an empty box gives the grid's filter without a search.
QString transferItemNameFilter(const TransferRoute& route, const QString& typed);
QString transferItemCodeFilter(const TransferRoute& route, const QString& typed);

} // namespace veltra::stock
