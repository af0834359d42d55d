#pragma once

#include "session/session.h"

#include <QString>

#include <vector>

namespace veltra::shell {

// The texts the user and password windows show.
namespace userMessages {
inline const QString confirmUnlinkSalesman =
    QStringLiteral("Are you sure to unlink Salesman Account");
inline const QString passwordChanged = QStringLiteral("Password has been changed");
inline const QString wrongPassword = QStringLiteral("Wron Password enterd");
} // namespace userMessages

// Operations on users, all on the shared user record set `session.users()`: they change the
// user its current row shows, who need not be the signed-in user. Database failures throw
// store::DatabaseError.

struct UserEntry {
  int id = 0;
  QString name;
};
struct SalesmanEntry {
  int id = 0;
  QString name;
};

// Every user in key order, for the grid of "User and Rights".
std::vector<UserEntry> userList(Session& session);
// Every salesman by name, for the salesman drop-down.
std::vector<SalesmanEntry> salesmanList(Session& session);

// Opens the user record set, or fetches it again to see other workstations' changes,
// keeping the current user row.
void refreshUsers(Session& session);

// Refreshes the users; a non-empty name then becomes a new user with no rights and an empty
// password, saved and made the current row.
void addUser(Session& session, const QString& name);

// Links the current user row to a salesman (its number and name) and saves; false, with
// nothing stored, when there is no such salesman.
bool linkSalesman(Session& session, int salesmanId);
// Empties the salesman link of the current user row and saves.
void unlinkSalesman(Session& session);

// Sets or clears a right (a yes/no column of `Users`) of the current user row and saves, so
// that the commands testing it see it at once. Throws store::Error for any other column.
void setRight(Session& session, const QString& column, bool granted);
// Sets or clears every right of one group of the window ("Sales", "Stock", ...) of the current
// user row, and saves once.
void setGroupRights(Session& session, const QString& group, bool granted);
// Gives the current user row the rights of another user, every check box as that user has it,
// and saves once; false, with nothing changed, when there is no such user.
bool copyRights(Session& session, int fromUserId);

// Saves a change of the current user row that is still in progress.
void finishUserEdit(Session& session);

// Moves the user record set to the first row, in key order, named like the signed-in user.
// When the old password is that row's and the new one is typed the same twice, stores the
// new one and returns true; otherwise stores nothing and returns false.
bool changePassword(Session& session, const QString& oldPassword, const QString& newPassword,
                    const QString& confirmation);

} // namespace veltra::shell
