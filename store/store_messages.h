#pragma once

#include <QString>

// The fixed texts of the data store, as the user reads them.
namespace veltra::store::messages {

inline const QString cannotConnect =
    QStringLiteral("Connot Connect to Server Please Check Nerwork Connections");
inline const QString firstUserName = QStringLiteral("Veltra Admin");

} // namespace veltra::store::messages
