#pragma once

#include "accounts/statement_report.h"

namespace veltra::accounts {

// The list reports of the customer statement menu, by its report type.
enum class CustomerList {
  All,              // "Transaction  - Total"
  ByArea,           // "Transaction - Total by Area"
  BySalesman,       // "Transaction - Total by Salesman"
  AllPeriod,        // "Transaction - Total By  Period"
  ByAreaPeriod,     // "Transaction - Total by Area - Period"
  BySalesmanPeriod, // "Transaction - Total by Salesman - Period"
  RecoveryForm,     // "Recovery Form by Area"
};

// Which date the lists go by: "Transaction" (the ledger) or "Due Date" (when the customer is
// due to pay: the earliest due date of the customer's posted invoices still owing, which
// then must fall in the period).
enum class DateBasis { Transaction, DueDate };

struct CustomerListChoice {
  CustomerList list = CustomerList::All;
  DateBasis basis = DateBasis::Transaction;
  int id = 0;         // the chosen area or salesman
  QString chosenName; // its name, for the heading
  StatementPeriod period;
};

// "Customer Transaction Total" for the list types, "Customer Recovery Form" for the
// collection sheet. Day counts are counted up to `today`.
StatementReport customerListReport(store::DataModule& sdata, const CustomerListChoice& choice,
                                   const QDate& today);

// "Suppliers Transaction Total": the suppliers whose balance is not within a cent of 0.
StatementReport supplierTotalsReport(store::DataModule& sdata);

} // namespace veltra::accounts
