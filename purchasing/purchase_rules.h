#pragma once

#include "session/session.h"

namespace veltra::stock {

// The company settings the purchase rules and posting read, from the settings row the data
// module keeps.
struct PurchaseSettings {
  bool averageCost = false; // `purchaseprice`: "Calculate Average Price in Stock"
  double taxRate = 0;       // `salestax`, percent
  int stationId = 0;        // `POSID`
  static PurchaseSettings read(store::DataModule& sdata);
};

// Registers the record rules of purchase headers and lines on the shared purchase record
// sets: line arithmetic, the cost, price, discount and currency fill of a saved line, the
// header totals after each line, and the header's tax and net amounts.
void installPurchaseRules(shell::Session& session);

// The current invoice's amounts from the totals of the lines it has in the database, as every
// line save brings them up to date; saves the header.
void totalPurchaseLines(store::DataModule& sdata);

} // namespace veltra::stock
