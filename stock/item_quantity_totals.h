#pragma once

#include "store/data_module.h"
#include "store/recomputed_totals.h"

#include <vector>

namespace veltra::store {

// Every posted movement of the main stock, one row per document line, as the columns
// (code, counted, moved): closed counts are counted and moved; posted purchases, sales and
// returns move their quantity with its free goods; saved transfers move what left the main
// stock for a store or came back from one; adjustments made on the item move and count what
// they say.
QString mainStockMovements();

// Each item's quantities as the posted documents give them, on the first item row of each
// code (the row postings write to; further rows of a code hold nothing): `Qty_Enventory` is
// the sum of the closed counts, `Qty` that plus purchases (with free goods) and sales
// returns, less sales (with free goods) and purchase returns, less transfers from the main
// stock into a store and plus transfers from a store back to it. Open documents count for
// nothing.
RecomputedTotal itemQuantities();

// Each store row's `Qty` as the saved transfers give it: what they brought into its store
// less what they took out, for its item code. Every row of a store carrying the code takes
// the whole quantity, as transfers move it on each of them.
RecomputedTotal storeQuantities();

// The store quantities that saved transfers give and no store row holds.
std::vector<Drift> missingStoreRows(Connection& main);

// Holds every item, then every store row, in the order the postings lock them, until the
// transaction ends: a rebuild that reads sums and then writes totals would otherwise
// overwrite a posting that committed in between with an older sum. Nothing on SQLite, whose
// writing transaction holds the whole database.
void lockEveryItemAndStoreRow(Connection& main);

// "Update Qty": rebuilds the item and store quantities in one transaction, adding the store
// rows transfers left that are missing, then shows the items again with their filter
// cleared.
void recomputeItemQuantities(DataModule& sdata);

// "Make Stock Zero Qty": every item's `Qty` becomes 0 (with the save rule); the counted
// quantities and the stores are left as they are.
void zeroItemQuantities(DataModule& sdata);

} // namespace veltra::store
