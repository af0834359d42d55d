#pragma once

#include "store/data_module.h"

#include <QDate>
#include <QString>

namespace veltra::store {

// A sales line's profit, net of its line discount: quantity x (unit price - unit cost) -
// discount. The posting, "Update Profit" and the reports all count it so.
double lineProfit(double quantity, double unitPrice, double unitCost, double discount);
// The same in SQL over a sales line's columns (`Qty`, `Unit_Prince`, `discamount`, each
// prefixed with `line`, e.g. "d.") and the SQL of its unit cost; empty values count as 0.
QString lineProfitSql(const QString& line, const QString& unitCost);

// "Update Profit": every sales line dated from `from` to `to` (whole days) takes its item's
// current cost price as `p_price` (a line whose item is gone keeps its own), with `profit`
// its line profit at that cost and `Total_Cost` = `p_price` x `Qty`;
// then every sales header of those days takes the sums of its lines. One transaction.
void updateLineProfits(DataModule& sdata, QDate from, QDate to);

} // namespace veltra::store
