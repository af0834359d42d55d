#pragma once

#include "store/connection.h"

namespace veltra::store {

// A main database without users gets "Veltra Admin" with an empty password and the rights
// `setup` and `UsersAdmin`, so that a fresh database can always be entered.
void ensureFirstUser(Connection& main);

} // namespace veltra::store
