#pragma once

#include "store/connection.h"

#include <QString>

namespace veltra::store {

// Copies an SQLite database into `target` through SQLite's online backup: a consistent
// snapshot of everything committed, taken while other connections go on writing (a file
// copy of a database in write-ahead-log mode can be torn or miss what sits in the log). The
// copy is written beside the target, checked, and only then renamed over it, so an older
// copy is replaced by a good one or not at all. Throws Error naming the reason.
void copySqliteDatabase(Connection& source, const QString& target);
// The same from a database file, opened read-only.
void copySqliteDatabase(const QString& sourceFile, const QString& target);

// Why the file is not a whole, sound SQLite database; empty when it is. The file is opened
// read-only and never changed.
QString sqliteDatabaseProblem(const QString& file);

} // namespace veltra::store
