#pragma once

#include "store/connection.h"
#include "store/data_module.h"

#include <QDateTime>

namespace veltra::accounts {

// The three kinds of party account and where each keeps its ledger.
enum class PartyKind { Customer, Supplier, Salesman };

// A row for a party ledger: `cr` raises the party's balance, `dr` lowers it. `columns`
// carries the ledger's further columns (e.g. "TranType", "Sales_main_id").
struct LedgerEntry {
  int partyId = 0;
  QDateTime date;
  QString description;
  QVariant refno; // the document's number; a supplier's invoice number as printed
  double dr = 0;
  double cr = 0;
  store::SqlParameters columns;
};

// Appends the ledger row, then adds its amounts to the party's `cr` and `dr` and applies
// the balance rule, in one statement that adds to the stored values: two workstations
// posting to one party at once lose nothing. A party that does not exist keeps the ledger
// row only. Runs in the caller's transaction, if any.
void postPartyEntry(store::Connection& main, PartyKind kind, const LedgerEntry& entry);

// The table of the parties of that kind, its key column and its ledger.
QString partyTable(PartyKind kind);
QString partyKey(PartyKind kind);
QString ledgerTable(PartyKind kind);
// The ledger's column naming the party.
QString ledgerPartyColumn(PartyKind kind);

// Appends the ledger row alone and returns its key (`Lineno`); the party's totals are left
// to the caller.
int appendLedgerRow(store::Connection& main, PartyKind kind, const LedgerEntry& entry);

// Adds to a party's totals (negative amounts take off) and applies the balance rule.
void addToPartyTotals(store::Connection& main, PartyKind kind, int partyId, double cr, double dr);

// The balance rule as the record sets apply it: before every save of a customer, supplier
// or salesman row, and as the calculated `balance` of customers and suppliers.
void installBalanceRules(store::DataModule& sdata);

} // namespace veltra::accounts
