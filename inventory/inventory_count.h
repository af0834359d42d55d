#pragma once

#include "stock/stock_messages.h"
#include "store/data_module.h"

#include <QString>

#include <optional>

namespace veltra::stock {

// The inventory count: its record rules and the operations of the "Enventory" window on the
// shared "Enventorymain"/"Enventorydetails" record sets; the window only calls them and shows
// their outcome. A count is open (`save` 0) until it is closed into stock (1), for good.

// Registers the record rules: a new count is dated today.
void installInventoryCountRules(store::DataModule& sdata);

// Opening: headers and lines read again, headers in count order, on the last count.
void prepareCountWindow(store::DataModule& sdata);
// "&New Inventory": a new open count, saved and made current.
void startCount(store::DataModule& sdata);
// Whether there is a current count and it is closed.
bool countIsClosed(store::DataModule& sdata);
// The count-number box: moves to the count with that number; false, staying put, when the
// text names none.
bool goToCount(store::DataModule& sdata, const QString& typed);

// The name box's filter on the item list: names beginning with the text, or holding it when
// `partial`; empty for an empty box. The text only ever becomes a quoted value.
QString countItemFilter(const QString& typed, bool partial);
// Adds the current item of the item list as a line of the open count, counted 0, with the
// item's names, category, unit, prices, location and colour; false, adding nothing, on a
// closed count or without a count or an item.
bool addItemAsCountLine(store::DataModule& sdata);

// "Search in Inventory": moves to the first line of the count with that barcode or item code;
// false, staying put, when there is none.
bool findCountLineByBarcode(store::DataModule& sdata, const QString& typed);
bool findCountLineByCode(store::DataModule& sdata, const QString& typed);

// "&One" and "&All": delete the current line, or every line, of an open count once `confirm`
// agrees; false, changing nothing, otherwise.
bool deleteCountLine(store::DataModule& sdata, const Confirm& confirm);
bool deleteAllCountLines(store::DataModule& sdata, const Confirm& confirm);

// Σ `Qty` of the current count's lines ("QTY").
double countedQuantity(store::DataModule& sdata);
// "Current Qty in Stock": the quantity of the current line's item; nothing when the item
// does not exist (or there is no line).
std::optional<double> stockQuantityOfLine(store::DataModule& sdata);

// "Save to Stock": once `confirm` agrees, closes the open count into stock in one
// transaction: every line's quantity is added to its item's `Qty` and `Qty_Enventory`, its
// prices, expiry and location become the item's, and the items missing are created with the
// line's code. Returns false, changing nothing, when the user cancels or the count is closed
// already (here or at another workstation); an error leaves the count open and the items as
// they were.
bool closeCount(store::DataModule& sdata, const Confirm& confirm);

// ":::": once `confirm` agrees, creates the items the count's lines name and no item has,
// without quantities. Returns false when the user cancels.
bool createCountItems(store::DataModule& sdata, const Confirm& confirm);

// The all-counts search: its list (every line of every count) and its boxes' filters, empty
// for an empty box. The code box throws store::FieldError for a text that is not a whole
// number.
QString allCountsCodeFilter(const QString& typed);
QString allCountsNameFilter(const QString& typed);

} // namespace veltra::stock
