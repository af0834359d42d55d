/*
 * Seeds an empty Users table with an administrator. The main database is opened before that check
 * runs against it.
 */
#include "session/first_user.h"

#include "session/password.h"

namespace veltra::shell {

void ensureFirstUser(store::Connection& main) {
  if (main.scalar(QStringLiteral(R"(SELECT count(*) FROM "Users")")).toInt() > 0)
    return;
  // The hash of an empty string means passwordMatches accepts an empty typed password.
  main.execute(
      QStringLiteral(R"(INSERT INTO "Users" ("User_Name", "Password", "setup", "UsersAdmin") )"
                     R"(VALUES (:name, :password, :yes, :yes))"),
      {{QStringLiteral("name"), firstUserName},
       {QStringLiteral("password"), hashPassword(QString())},
       {QStringLiteral("yes"), true}});
}

void openMainDatabase(store::DataModule& sdata) {
  sdata.openMainDatabase();
  ensureFirstUser(sdata.markitingAdo());
}

} // namespace veltra::shell
