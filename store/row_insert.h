#pragma once

#include "store/connection.h"

namespace veltra::store {

// Inserts one row into a table of the schema and returns its key (an invalid value for a
// table without one). Values are named by column, without regard to case: each takes the
// table's own spelling, which a server keeps. An unknown column throws Error.
QVariant insertRow(Connection& connection, QStringView table, const SqlParameters& values);

} // namespace veltra::store
