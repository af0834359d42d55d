#pragma once

#include "store/connection.h"
#include "store/schema/table_definition.h"

namespace veltra::store {

// Brings a database up to the tables of its role, in one transaction: creates the tables it
// lacks, adds the columns an older database lacks and the indexes, and gives a column it holds
// as whole numbers that is a real or a text now its new type, values kept. Nothing else that
// is there already is dropped or changed, so running it again changes nothing.
void installSchema(Connection& connection, DatabaseRole role);

} // namespace veltra::store
