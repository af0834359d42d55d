#pragma once

#include "accounts/statement_report.h"

#include <vector>

namespace veltra::accounts {

// The sections of the day book, in their order on the page.
enum class DayBookSection { Purchase, PurchaseReturn, Sales, SalesReturn, Cash, Expenses };

// The section's caption: "Purchase", "Purchase Return", "Sales", "Sales Return", "Cash",
// "Expencess".
QString dayBookCaption(DayBookSection section);

// Fills the work rows with the day book of the period: for each chosen section, in the order
// above, a heading row, one row per document of the period and a total row. One transaction
// of set statements; returns the number of rows.
int fillDayBook(store::Connection& main, const StatementPeriod& period,
                const std::vector<DayBookSection>& sections);

// "Day Book" over the work rows as they stand: A4, or the receipt roll.
StatementReport dayBookReport(store::DataModule& sdata, const StatementPeriod& period,
                              bool thermal);

} // namespace veltra::accounts
