#pragma once

#include "session/session.h"

#include <optional>

namespace veltra::sales {

// The operations of the point-of-sale screen on the shared "Sales_Main"/"Sales_Detial"
// record sets; the window only calls them and shows their outcome. The line rules keep the
// header's totals current after every line (`SalesScreenType` 1).

// "Sales" with the point-of-sale screen: the station's invoices, on the last one; a new
// open cash sale first when there is none or the last one is posted.
void preparePointOfSale(shell::Session& session);

// After a posting: the station's last invoice, or a new sale ("F1: New") when it is posted.
void continueWithOpenSale(shell::Session& session);

// Adds one of the item to the open sale: its quantity goes up by 1 when the sale has a line
// of it, else a line of 1 at the item's sale price is added.
enum class ItemAdded { Added, SaleClosed, ItemNotFound };
ItemAdded addItemToSale(shell::Session& session, int itemCode);

// The code of the first item with that barcode.
std::optional<int> itemWithBarcode(store::Connection& main, const QString& barcode);

// "F12: Qty": the current line's quantity, saved; false when the sale is posted or empty.
bool setLineQuantity(shell::Session& session, int quantity);

// "&Del One": the current line's amounts taken off the header, then the line deleted.
void deleteSaleLine(shell::Session& session);
// "Del &All": every line deleted and the header's amounts set to 0.
void deleteAllSaleLines(shell::Session& session);

// Whether the current sale is open and has lines: F1 and F2 act only then.
bool saleHasLines(shell::Session& session);

} // namespace veltra::sales
