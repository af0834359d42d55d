#pragma once

#include "store/data_module.h"

#include <QDate>

namespace veltra::store {

// "Update Profit": every sales line dated from `from` to `to` (whole days) takes its item's
// current cost price as `p_price` (a line whose item is gone keeps its own), with `profit`
// = (sale price - `p_price`) x `Qty` - `discamount` and `Total_Cost` = `p_price` x `Qty`;
// then every sales header of those days takes the sums of its lines. One transaction.
void updateLineProfits(DataModule& sdata, QDate from, QDate to);

} // namespace veltra::store
