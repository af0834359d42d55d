#pragma once

#include "store/data_module.h"

#include <vector>

namespace veltra::reports {

// "Ghrap by": the invoices' amounts or their profits.
enum class GraphBy { Sales, Profit };

// The sales graph of a year: for each month 1 to 12 the sum of the sales invoices'
// `Total_Amount` (or `profit`) dated in it, rounded to a whole number, halves to the even
// neighbour. The graph table `GharphData` of the company database is emptied and given one
// row per month (`Amount2` the month, `Amount1` the sum), as the chart reads it.
std::vector<double> buildSalesGraph(store::DataModule& sdata, int year, GraphBy by);

// "Monthly sales - 2026" or "Monthly Profit - 2026".
QString salesGraphTitle(int year, GraphBy by);

} // namespace veltra::reports
