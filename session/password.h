#pragma once

#include <QString>

namespace veltra::shell {

// A salted PBKDF2 hash of a user's password, short enough for the `Password` column.
QString hashPassword(const QString& password);

// Whether `typed` is the password stored as `stored`. A row from before hashing holds the
// password itself; it still matches, and `isPasswordHash` tells the caller to re-store it.
bool passwordMatches(const QString& stored, const QString& typed);
bool isPasswordHash(const QString& stored);

} // namespace veltra::shell
