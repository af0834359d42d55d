#pragma once

#include <QString>

namespace veltra::store {

// What the database answers a change to the lines of a posted document, and what a header
// record set answers a change to a posted header. Either text reaches the user as a refusal.
inline const QString postedLinesRefused =
    QStringLiteral("This document has been posted: its lines can no longer change. Nothing was "
                   "saved; reopen the document to change it.");
inline const QString postedHeaderRefused =
    QStringLiteral("This document has been posted: it can no longer change. Nothing was "
                   "saved; reopen the document to change it.");

} // namespace veltra::store
