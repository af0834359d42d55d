#pragma once

#include "accounts/party_ledger.h"

#include <QDate>

namespace veltra::accounts {

// A statement's period: whole days, both ends included.
struct StatementPeriod {
  QDate from;
  QDate to;
};

// The amounts a statement reads: `DR`/`CR` with the party's opening amounts, or the
// supplier's own currency (`fdr`/`fcr`), which has no opening amounts.
enum class StatementCurrency { Local, Foreign };

// The balance of one party as the day `day` begins: its opening amounts and every ledger row
// dated before it, summed by the database in one grouped read.
double openingBalance(store::Connection& main, PartyKind kind, int partyId, const QDate& day,
                      StatementCurrency currency = StatementCurrency::Local);

// The party's ledger rows of the period by date, then by line: "Date", "Description",
// "Refno", "DR", "CR" (in foreign currency the `fdr` and `fcr` amounts under those names).
store::QueryResult statementRows(store::Connection& main, PartyKind kind, int partyId,
                                 const StatementPeriod& period,
                                 StatementCurrency currency = StatementCurrency::Local);

// The parameters that bound a period: ":from" its first day, ":next" the day after its last.
store::SqlParameters periodParameters(const StatementPeriod& period);

// A date as the database hands it back (a date, or the ISO text SQLite stores); an invalid
// date when there is none.
QDate dateOf(const QVariant& value);

} // namespace veltra::accounts
