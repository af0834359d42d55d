#pragma once

#include "accounts/statement_ledger.h"
#include "reports/report_data.h"
#include "reports/report_layout.h"

namespace veltra::accounts {

// A statement ready for the preview, the printer or a PDF file.
struct StatementReport {
  reports::ReportLayout layout;
  reports::ReportData data;
};

// "Customer Transaction": the customer's rows of the period with the opening and running
// balances. On A4 a customer linked to a supplier also shows "Supplier Account Balance" and
// "Net Balance" as they stand at the end of the period.
StatementReport customerStatementReport(store::DataModule& sdata, int customerId,
                                        const StatementPeriod& period, bool a5);

// "Supplier Transaction" in local currency or in the supplier's own.
StatementReport supplierStatementReport(store::DataModule& sdata, int supplierId,
                                        const StatementPeriod& period, StatementCurrency currency);

// The linked-supplier lines of the A4 customer statement at the end of `to`: what the shop
// owes the supplier as a negative amount, and the customer's balance less that debt.
struct LinkedSupplierBalance {
  double supplier = 0;
  double net = 0;
};
LinkedSupplierBalance linkedSupplierBalance(store::Connection& main, int customerId, int supplierId,
                                            const QDate& to);

// A number with thousands separators and two decimals: "-1,250.50".
QString groupedAmount(double amount);

} // namespace veltra::accounts
