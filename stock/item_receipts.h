#pragma once

#include "store/connection.h"

#include <QDateTime>

#include <map>
#include <vector>

namespace veltra::stock {

// One line of goods received from a supplier, as it enters its item.
struct ItemReceipt {
  int code = 0;            // the item's `Sub_Catagory_id`
  double quantity = 0;     // bought: enters the average cost
  double freeQuantity = 0; // received free: stock only
  double cost = 0;         // landed cost per unit
  // Written into the item as they are.
  QVariant salePrice, wholesalePrice, expiry, batch, categoryId, categoryName, location;
};

// Receives the lines into their items (the first row of each code), in line order: the
// quantity grows by quantity and free quantity, the cost becomes the line's cost, or with
// `averageCost` the average of the stored cost and quantity with the line's, and the
// prices, expiry, batch, category and location become the line's; `purchased` stamps
// `Lastpurchasedate`. Lines whose item does not exist are skipped. Returns the quantity
// added per item code.
std::map<int, double> receiveIntoItems(store::Connection& main,
                                       const std::vector<ItemReceipt>& lines, bool averageCost,
                                       const QDateTime& purchased);

} // namespace veltra::stock
