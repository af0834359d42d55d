#pragma once

#include "store/connection.h"

#include <map>

namespace veltra::stock {

// The set statements that take an inventory count into the items: a few statements for all
// its lines, whatever their number. The caller runs them inside its transaction.

// Takes the count's lines into their items (the first row of each code; a line without a
// code counts for code 0). An item missing is created first, with the line's code, from the
// first line of that code. Then every item's `Qty` and `Qty_Enventory` grow by the sum of its
// lines' quantities, applying the item save rule, and its cost, sale and wholesale prices,
// expiry and location become those of its last line: what taking the lines one by one in line
// order gives. Items are locked in code order first. Returns the quantity added per code.
std::map<int, double> takeCountIntoItems(store::Connection& main, int count);

// Creates, uncounted, the items the count's lines name and no item has, each from the first
// line of its code: code, barcode, category id, both names and the manufacturer. Returns how
// many were created.
int createCountedItems(store::Connection& main, int count);

} // namespace veltra::stock
