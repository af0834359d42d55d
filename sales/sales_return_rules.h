#pragma once

#include "session/session.h"

#include <vector>

namespace veltra::sales {

// Registers the record rules of sales returns on their shared record sets: a new return's
// defaults, the line arithmetic with the item's cost and the profit, the header's totals
// after every line, and the deduction and tax of the header.
void installSalesReturnRules(shell::Session& session);

// The return's `TotalBalance` (`pbalance` − `remainingamount`) over a header row named `t`.
QString returnTotalBalanceSql();

// Brings the current return's totals up to its lines: Σ `T_Prince` and Σ `profit`, then the
// header saved (its pre-save rule takes off the deduction and adds the tax).
void totalReturnLines(store::DataModule& sdata);

// A sales line as a return takes it back: what is left of its quantity after every return
// line naming it (but `exceptReturnLine`), and the price per unit the customer was actually
// charged before tax (net of the line's discount and its share of the invoice's discount).
struct ReturnableSale {
  QVariant salesLine; // `Sales_id`
  QVariant item;
  QString itemName;
  QVariant barcode;
  QVariant categoryId;
  QVariant categoryName;
  double leftToReturn = 0;
  double unitPrice = 0;
};
// The lines of a sales invoice, or its one line `salesLine` when given, in line order.
std::vector<ReturnableSale> returnableSales(store::Connection& main, const QVariant& invoice,
                                            const QVariant& salesLine = {},
                                            const QVariant& exceptReturnLine = {});

// Makes the current return ready for its payment ("&Save"): refuses a return without lines;
// the cash customer is paid the whole net amount back. False for a return already saved.
bool prepareReturnPayment(shell::Session& session);

} // namespace veltra::sales
