#pragma once

#include "session/session.h"

namespace veltra::sales {

// The company settings the sales rules read, from the settings row the data module keeps.
struct SalesSettings {
  bool quantityMessage = false; // `qtymsg`: refuse a line over the stock
  double taxRate = 0;           // `salestax`, percent
  bool pointOfSale = false;     // `SalesScreenType` = 1
  int stationId = 0;            // `POSID`
  static SalesSettings read(store::DataModule& sdata);
};

// What the customer pays for the invoice, tax included, from its saved amounts: the total
// less every discount, plus the tax. (For the cash customer `Net_Amount` stays before tax.)
double amountDue(const store::RecordSet& header);

// Registers the record rules of invoice headers and lines on the shared sales record sets:
// defaults, line arithmetic and price fill, the stock check, header totals and tax.
void installSalesRules(shell::Session& session);

// The invoice's `Totalbalance` (`pbalance` + `outstanding`) over a header row named `t`.
QString invoiceTotalBalanceSql();

// Recomputes the current invoice's totals from its lines and saves the header.
void updateTotal(shell::Session& session);

} // namespace veltra::sales
