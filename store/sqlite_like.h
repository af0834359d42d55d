#pragma once

class QSqlDatabase;

namespace veltra::store {

// Makes LIKE of the SQLite connection ignore case in every script, as PostgreSQL's ILIKE and
// the filter rule in memory do: SQLite's own LIKE folds only A-Z, so that "école" would not
// find "École". `%`, `_` and the ESCAPE character keep their meaning.
void useUnicodeLike(QSqlDatabase& database);

} // namespace veltra::store
