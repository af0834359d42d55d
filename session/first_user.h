#pragma once

#include "store/connection.h"
#include "store/data_module.h"

#include <QString>

namespace veltra::shell {

inline const QString firstUserName = QStringLiteral("Veltra Admin");

// A main database without users gets "Veltra Admin" with an empty password and the rights
// `setup` and `UsersAdmin`, so that a fresh database can always be entered.
void ensureFirstUser(store::Connection& main);

// Opens the main database the settings row names and gives it its first user when it has
// none: how the program opens its main database.
void openMainDatabase(store::DataModule& sdata);

} // namespace veltra::shell
