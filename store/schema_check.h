#pragma once

#include "store/connection.h"
#include "store/schema/table_definition.h"

#include <QString>

namespace veltra::store {

// Why the database cannot be the role's: a table every version holds is missing, or a table
// of the schema lacks its key column (which no installer can add), naming the first; empty
// otherwise. Tables and columns of later versions may be missing: the schema installer adds
// them. Reads only: a file that is to replace the shop's database is checked with it before
// anything is replaced.
QString schemaProblem(Connection& connection, DatabaseRole role);

} // namespace veltra::store
