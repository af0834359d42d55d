#pragma once

#include "store/connection.h"
#include "store/schema/table_definition.h"

namespace veltra::store {

// Brings a database up to the tables of its role, in one transaction: creates the tables it
// lacks, adds the columns an older database lacks and the indexes. What is there already is
// never dropped or changed, so running it again changes nothing.
void installSchema(Connection& connection, DatabaseRole role);

} // namespace veltra::store
