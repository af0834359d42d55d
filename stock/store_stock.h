#pragma once

#include "store/connection.h"

#include <map>
#include <set>
#include <vector>

namespace veltra::stock {

// The quantities of the items in the stores (`Branch_stock`), changed by set statements that
// add to the stored values. A store normally has one row per item; these act on every row of
// the store that carries the item code.

// A store row as a statement changed it.
struct StoreRowChange {
  int row = 0; // `Lineno`
  int code = 0;
  double added = 0;
};

// A row for an item the store does not hold yet, with the item data it carries.
struct NewStoreRow {
  int code = 0;
  double quantity = 0;
  QVariant name, categoryId, cost, unitId, barcode, wholesalePrice;
};

// Locks the items by code, then their rows in the stores by code, store and row: the order
// every posting takes, so that postings of the same items wait for each other instead of
// deadlocking. Nothing on SQLite, whose writing transaction holds the whole database.
void lockItemsAndStoreRows(store::Connection& main, const std::set<int>& codes,
                           const std::set<int>& stores);

// Adds to every row of the store carrying each item code, in one statement; returns the rows
// changed. Codes the store has no row for are left out.
std::vector<StoreRowChange> addToStoreQuantities(store::Connection& main, int store,
                                                 const std::map<int, double>& deltaByCode);

// Inserts the rows into the store in one statement; returns them with their keys.
std::vector<StoreRowChange> insertStoreRows(store::Connection& main, int store,
                                            const std::vector<NewStoreRow>& rows);

// Adds to store rows named by their `Lineno`, in one statement.
void addToStoreRowQuantities(store::Connection& main, const std::map<int, double>& deltaByRow);

} // namespace veltra::stock
