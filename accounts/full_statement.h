#pragma once

#include "accounts/statement_report.h"

namespace veltra::accounts {

// Fills the work rows with the full statement of a customer: the "Opening Balance" row,
// then each ledger row of the period with its running balance, the lines of a sales invoice
// under its "SI" row and those of a sales return under the return's first "SR" row. One
// transaction of set statements; returns the number of rows.
int fillFullStatement(store::Connection& main, int customerId, const StatementPeriod& period);

// "Statment of Account Full" over the work rows as they stand.
StatementReport fullStatementReport(store::DataModule& sdata, int customerId,
                                    const StatementPeriod& period);

} // namespace veltra::accounts
