#pragma once

#include "store/connection.h"

namespace veltra::store {

// What turns a select into one that locks its rows until the transaction ends; empty on
// SQLite, whose writing transaction already holds the whole database.
QString lockingClause(const Connection& connection);

// Locks the rows an ordered select returns, in its order, so that postings which take their
// locks in one order wait for each other instead of deadlocking. Nothing on SQLite.
void lockRows(Connection& connection, const QString& orderedSelect,
              const SqlParameters& parameters = {});

} // namespace veltra::store
