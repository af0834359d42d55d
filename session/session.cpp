#include "session/session.h"

#include "store/errors.h"
#include "store/schema/schema.h"
#include "store/sql_dialect.h"

namespace veltra::shell {

bool Session::has(const QString& right) {
  if (!signedIn_)
    return false;
  // Only a yes/no column of `Users` is a right; its schema name is what reaches the SQL.
  const store::ColumnDefinition* column =
      store::findColumn(*store::findTable(QStringLiteral("Users")), right);
  if (!column || column->type != store::ColumnType::YesNo)
    throw store::Error(QStringLiteral("%1 is not a right of a user.").arg(right));
  try {
    return sdata_.markitingAdo()
        .scalar(QStringLiteral(R"(SELECT %1 FROM "Users" WHERE "User_Id" = :id)")
                    .arg(store::SqlDialect::quote(column->name)),
                {{QStringLiteral("id"), userId_}})
        .toBool();
  } catch (const store::DatabaseError&) {
    return false; // a right that cannot be read is not granted
  }
}

void Session::signedIn(const QString& userName, int userId, int salesmanId) {
  signedIn_ = true;
  userName_ = userName;
  userId_ = userId;
  salesmanId_ = salesmanId;
}

} // namespace veltra::shell
