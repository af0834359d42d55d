/*
 * Checks the password helpers: a hash from hashPassword fits in 50 characters, is recognised by
 * isPasswordHash, does not hold the password and matches only it; two hashes of one password
 * differ; and a stored value that is not a hash still matches exactly the same text.
 */
#include "session/password.h"

#include <gtest/gtest.h>

namespace veltra::shell {
namespace {

TEST(Password, AHashFitsTheColumnAndMatchesOnlyItsPassword) {
  for (const QString& password : {QString(), QStringLiteral("1234"), QStringLiteral("ünïcödé pass"),
                                  QString(200, QLatin1Char('p'))}) {
    const QString stored = hashPassword(password);
    EXPECT_LE(stored.size(), 50);
    EXPECT_TRUE(isPasswordHash(stored));
    // The empty password is left out of this check, since every string contains it.
    EXPECT_FALSE(stored.contains(password) && !password.isEmpty());
    EXPECT_TRUE(passwordMatches(stored, password));
    EXPECT_FALSE(passwordMatches(stored, password + QLatin1Char('x')));
  }
}

TEST(Password, TheSamePasswordHashesDifferentlyEachTime) {
  EXPECT_NE(hashPassword(QStringLiteral("secret")), hashPassword(QStringLiteral("secret")));
}

TEST(Password, APasswordStoredBeforeHashingStillMatches) {
  EXPECT_FALSE(isPasswordHash(QStringLiteral("1234")));
  EXPECT_TRUE(passwordMatches(QStringLiteral("1234"), QStringLiteral("1234")));
  EXPECT_FALSE(passwordMatches(QStringLiteral("1234"), QStringLiteral("12345")));
  EXPECT_TRUE(passwordMatches(QString(), QString()));
}

} // namespace
} // namespace veltra::shell
