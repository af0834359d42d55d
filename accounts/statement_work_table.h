#pragma once

#include "store/connection.h"

#include <QString>

namespace veltra::accounts {

// The work rows of the full statement and the day book: `ID` and the nine text columns
// `col1` ... `col9` of `TransactionTmp`. They live in a temporary table of the main
// connection, so that they are filled from the ledgers by set statements in the database
// itself, and each workstation (each connection) sees only the rows it wrote.
namespace workTable {

// Creates the table for this connection when it has none yet, and empties it: before it is
// filled, and when the windows that fill it close.
void empty(store::Connection& main);

// The rows in order of `ID`, narrowed to those whose description (`col2`) and number
// (`col3`) contain the typed texts, as the wildcard rule `*text*` of the search boxes
// matches them (without regard to case); an empty text narrows nothing. `col1` comes back
// as it is printed: a date as dd/mm/yyyy, a section name as it stands.
store::QueryResult rows(store::Connection& main, const QString& description = {},
                        const QString& number = {});

} // namespace workTable

} // namespace veltra::accounts
