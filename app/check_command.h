#pragma once

#include <QString>

namespace veltra::app {

// What `--check` prints when a data folder holds no shop.
inline const QString noShopToCheck = QStringLiteral("This data folder holds no shop to check.");

// `veltrasoft --check`: lists on standard output every stored total of the shop in `folder`
// that differs from its documents, changing nothing. Returns the exit status: 0 when every
// total agrees, 1 when some differ, 2 when the shop could not be read (said on standard
// error).
int checkTotalsCommand(const QString& folder);

} // namespace veltra::app
