#pragma once

#include "store/connection.h"
#include "store/schema/table_definition.h"

#include <QString>

namespace veltra::store {

// Why the database lacks a table or column of the role's schema, naming the first one
// missing; empty when it has them all. Reads only: a file that is to replace the shop's
// database is checked with it before anything is replaced.
QString schemaProblem(Connection& connection, DatabaseRole role);

} // namespace veltra::store
