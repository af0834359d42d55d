#pragma once

#include "store/company_settings.h"

#include <QString>

namespace veltra::store {

// PostgreSQL's own tools on a server database. The password goes to them through the
// environment, never on a command line (where any user of the machine could read it).
// Each throws Error carrying the tool's own text when it fails.

// Writes a dump of the database in the custom format to `file`, through a file beside it
// that is checked (listed) before it replaces `file`.
void dumpServerDatabase(const MainDatabaseSettings& server, const QString& file);
// Whether pg_restore can read the file as a dump; the reason when it cannot.
QString serverDumpProblem(const QString& file);
// Restores a dump into the (new, empty) database `database` of the server.
void restoreServerDump(const MainDatabaseSettings& server, const QString& database,
                       const QString& file);

} // namespace veltra::store
