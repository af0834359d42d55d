#pragma once

#include "stock/stock_messages.h"
#include "store/data_module.h"

#include <optional>

namespace veltra::stock {

// The quantity commands of the Items window, on the shared item record set. Each asks its
// question through `confirm` once its checks pass and returns false, changing nothing, when
// the user cancels. Refusals throw store::Refusal with the text the user is shown; a
// database error rolls the command back.

// "Update Qty": sets every item's quantity to its closing quantity over the whole history:
// `Qty_Enventory` (the opening balance) plus the posted purchases and sales returns, less
// the posted sales and purchase returns, free goods included, less what saved transfers
// keep in the stores. The item filter is cleared.
bool updateAllQuantities(store::DataModule& sdata, const Confirm& confirm);

// "Delete Item": deletes the current item when its stored quantity is exactly 0 and it
// neither holds goods in a store nor is on a document not yet posted.
bool deleteCurrentItem(store::DataModule& sdata, const Confirm& confirm);

// "Del All  Zero Qty": deletes every item whose quantity is exactly 0 but those still holding
// goods in a store or on a document not yet posted, and clears the item filter. Returns how
// many were kept; nothing when the user cancels.
std::optional<int> deleteZeroQuantityItems(store::DataModule& sdata, const Confirm& confirm);

// Closing the Items window: cancels an unsaved item edit, clears the item and category
// filters and deletes every unfinished item (`Save1` = 1).
void closeItems(store::DataModule& sdata);

} // namespace veltra::stock
