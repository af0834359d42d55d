#pragma once

#include "stock/item_adjusting.h"

namespace veltra::stock {

// The adjustments made on an item, each posted at once as its rows of "Item_Adjustments"
// (one per item it changes) with the quantities they add recorded: the rebuilds, the totals
// check and the item flow count them as they count every other document.
const ItemAdjusting& itemAdjustments();

} // namespace veltra::stock
