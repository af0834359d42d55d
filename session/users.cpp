/*
 * Implements user administration and password change on the shared `Users` record set. The lists
 * are read by direct queries, while every change goes through the set's current row inside
 * `changeCurrentUser`, which edits, applies and saves, and on any exception cancels and rethrows
 * so no half edit is left pending. The rights operations are driven by the `rightBoxes` table.
 */
#include "session/users.h"

#include "session/password.h"
#include "session/rights.h"
#include "store/errors.h"
#include "store/sql_dialect.h"

namespace veltra::shell {

namespace {

const QString kUserId = QStringLiteral("User_Id");

// Each changing operation goes through this, so the set is open before any edit starts.
store::RecordSet& openUsers(Session& session) {
  store::RecordSet& users = session.users();
  users.open();
  return users;
}

// Applies a change to the current user row and saves it; a failed change leaves the row as
// it was, so the next move does not save half of it.
template <typename Change> void changeCurrentUser(Session& session, Change change) {
  store::RecordSet& users = openUsers(session);
  users.edit();
  try {
    change(users);
    users.save();
  } catch (...) {
    users.cancel();
    throw;
  }
}

} // namespace

// Read by query, not through the record set, so the current user row is not moved.
std::vector<UserEntry> userList(Session& session) {
  const store::QueryResult rows = session.sdata().markitingAdo().query(
      QStringLiteral(R"(SELECT "User_Id", "User_Name" FROM "Users" ORDER BY "User_Id")"));
  std::vector<UserEntry> list;
  for (qsizetype i = 0; i < rows.rowCount(); ++i)
    list.push_back({rows.value(i, 0).toInt(), rows.value(i, 1).toString()});
  return list;
}

// Sorting by id after name keeps salesmen with equal names in a fixed order.
std::vector<SalesmanEntry> salesmanList(Session& session) {
  const store::QueryResult rows = session.sdata().markitingAdo().query(QStringLiteral(
      R"(SELECT "Salesmane_id", "name" FROM "Salesmane" ORDER BY "name", "Salesmane_id")"));
  std::vector<SalesmanEntry> list;
  for (qsizetype i = 0; i < rows.rowCount(); ++i)
    list.push_back({rows.value(i, 0).toInt(), rows.value(i, 1).toString()});
  return list;
}

void refreshUsers(Session& session) { session.users().refresh(); }

void addUser(Session& session, const QString& name) {
  refreshUsers(session);
  // The refresh happens even for an empty name, so the window sees other workstations' users
  // either way.
  if (name.isEmpty())
    return;
  store::RecordSet& users = session.users();
  users.insert();
  try {
    users.setValue(QStringLiteral("User_Name"), name);
    // A new user's password is the hash of the empty string, so signing in with nothing typed
    // matches it; the right columns are left unset, which counts as not granted.
    users.setValue(QStringLiteral("Password"), hashPassword(QString()));
    users.save();
  } catch (...) {
    users.cancel();
    throw;
  }
}

bool linkSalesman(Session& session, int salesmanId) {
  const QVariant name = session.sdata().markitingAdo().scalar(
      QStringLiteral(R"(SELECT "name" FROM "Salesmane" WHERE "Salesmane_id" = :id)"),
      {{QStringLiteral("id"), salesmanId}});
  // An invalid result is taken as no such salesman, and no edit is begun.
  if (!name.isValid())
    return false;
  changeCurrentUser(session, [&](store::RecordSet& users) {
    users.setValue(QStringLiteral("SalesManId"), salesmanId);
    users.setValue(QStringLiteral("SalesManName"), name);
  });
  return true;
}

void unlinkSalesman(Session& session) {
  changeCurrentUser(session, [](store::RecordSet& users) {
    users.setValue(QStringLiteral("SalesManId"), QVariant());
    users.setValue(QStringLiteral("SalesManName"), QVariant());
  });
}

void setRight(Session& session, const QString& column, bool granted) {
  const store::Field* field = openUsers(session).findField(column);
  // Checked before any edit begins, so a bad column leaves the row untouched; the field's own
  // name, not the argument, is what gets written.
  if (!field || field->kind != store::FieldKind::Stored || field->type != store::ColumnType::YesNo)
    throw store::Error(QStringLiteral("%1 is not a right of a user.").arg(column));
  changeCurrentUser(session,
                    [&](store::RecordSet& users) { users.setValue(field->name, granted); });
}

void setGroupRights(Session& session, const QString& group, bool granted) {
  changeCurrentUser(session, [&](store::RecordSet& users) {
    // A group that matches no entry sets nothing but still edits and saves the row once.
    for (const RightBox& right : rightBoxes())
      if (QLatin1String(right.group) == group)
        users.setValue(QString::fromLatin1(right.column), granted);
  });
}

bool copyRights(Session& session, int fromUserId) {
  QStringList columns;
  for (const RightBox& right : rightBoxes())
    columns << store::SqlDialect::quote(std::string_view(right.column));
  const store::QueryResult from = session.sdata().markitingAdo().query(
      QStringLiteral(R"(SELECT %1 FROM "Users" WHERE "User_Id" = :id)")
          .arg(columns.join(QStringLiteral(", "))),
      {{QStringLiteral("id"), fromUserId}});
  if (from.isEmpty())
    return false;
  changeCurrentUser(session, [&](store::RecordSet& users) {
    int column = 0;
    for (const RightBox& right : rightBoxes())
      users.setValue(QString::fromLatin1(right.column), from.value(0, column++).toBool());
  });
  return true;
}

void finishUserEdit(Session& session) { session.users().save(); }

bool changePassword(Session& session, const QString& oldPassword, const QString& newPassword,
                    const QString& confirmation) {
  store::RecordSet& users = openUsers(session);
  const QVariant firstId = session.sdata().markitingAdo().scalar(
      QStringLiteral(R"(SELECT min("User_Id") FROM "Users" WHERE "User_Name" = :name)"),
      {{QStringLiteral("name"), session.userName()}});
  // The shared set is moved to this row before the password checks, so it stays there even when
  // false is returned; a name with no row gives a null minimum.
  if (firstId.isNull() || !users.locate(kUserId, firstId))
    return false;
  if (!passwordMatches(users.text(u"Password"), oldPassword) || newPassword != confirmation)
    return false;
  changeCurrentUser(session, [&](store::RecordSet& rows) {
    rows.setValue(QStringLiteral("Password"), hashPassword(newPassword));
  });
  return true;
}

} // namespace veltra::shell
