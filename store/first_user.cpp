#include "store/first_user.h"

#include "shell/password.h"
#include "store/store_messages.h"

namespace veltra::store {

void ensureFirstUser(Connection& main) {
  if (main.scalar(QStringLiteral(R"(SELECT count(*) FROM "Users")")).toInt() > 0)
    return;
  main.execute(
      QStringLiteral(R"(INSERT INTO "Users" ("User_Name", "Password", "setup", "UsersAdmin") )"
                     R"(VALUES (:name, :password, :yes, :yes))"),
      {{QStringLiteral("name"), messages::firstUserName},
       {QStringLiteral("password"), shell::hashPassword(QString())},
       {QStringLiteral("yes"), true}});
}

} // namespace veltra::store
