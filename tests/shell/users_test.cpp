/*
 * Tests the session's user functions addUser, changePassword, linkSalesman, unlinkSalesman and
 * setRight against real databases on each native backend, with no window. SetUp opens the company
 * and main databases, builds a Session, opens its users record set and signs in as the first row's
 * user, whose id becomes adminId. The helpers write and read "Users" straight through the main
 * connection, so the checks see what was stored rather than what the record set holds. Several
 * tests move the shared record set to another row first, then check whether a function acts on the
 * signed-in user's row and where it leaves the current row.
 */
#include "session/first_user.h"
#include "session/password.h"
#include "session/rights.h"
#include "session/users.h"
#include "store/data_module.h"
#include "store/errors.h"
#include "store/store_messages.h"
#include "tests/support/test_databases.h"

#include <gtest/gtest.h>

namespace veltra::shell {
namespace {

using test::Backend;

class UsersOnBackend : public testing::TestWithParam<Backend> {
protected:
  // The steps run in dependency order: the company database holds the main database's settings,
  // which must be written before openMainDatabase, and the users record set must be open before
  // its first row's User_Id can be read.
  void SetUp() override {
    sdata = std::make_unique<store::DataModule>(database.dataFolder());
    sdata->openCompanyDatabase();
    store::writeMainDatabaseSettings(sdata->companyAdo(), database.mainSettings());
    veltra::shell::openMainDatabase(*sdata);
    session = std::make_unique<Session>(*sdata);
    users().open();
    adminId = users().integer(u"User_Id");
    session->signedIn(shell::firstUserName, adminId, 0);
  }

  store::RecordSet& users() { return session->users(); }
  store::Connection& main() { return sdata->markitingAdo(); }

  // Stores the password exactly as given, so a test can plant a hash, an empty value or a
  // plain-text password.
  int insertUser(const QString& name, const QString& storedPassword) {
    return main()
        .scalar(QStringLiteral(R"(INSERT INTO "Users" ("User_Name", "Password") )"
                               R"(VALUES (:name, :password) RETURNING "User_Id")"),
                {{QStringLiteral("name"), name}, {QStringLiteral("password"), storedPassword}})
        .toInt();
  }
  int insertSalesman(const QString& name) {
    return main()
        .scalar(QStringLiteral(
                    R"(INSERT INTO "Salesmane" ("name") VALUES (:name) RETURNING "Salesmane_id")"),
                {{QStringLiteral("name"), name}})
        .toInt();
  }
  // The column name is pasted into the SQL, and only the id is bound, so callers pass known column
  // names.
  QVariant stored(int userId, const QString& column) {
    return main().scalar(
        QStringLiteral(R"(SELECT "%1" FROM "Users" WHERE "User_Id" = :id)").arg(column),
        {{QStringLiteral("id"), userId}});
  }
  int userCount() {
    return main().scalar(QStringLiteral(R"(SELECT count(*) FROM "Users")")).toInt();
  }
  int currentUserId() { return users().integer(u"User_Id"); }
  // Moves the shared users record set to that user's row and fails the test if no row has that id.
  void moveTo(int userId) { ASSERT_TRUE(users().locate(QStringLiteral("User_Id"), userId)); }

  // Members are destroyed in reverse order, so the session goes before the data module and the
  // data module before the database.
  test::TestDatabase database{GetParam()};
  std::unique_ptr<store::DataModule> sdata;
  std::unique_ptr<Session> session;
  int adminId = 0;
};

// A new user starts with every right unset and a hash of the empty password, and becomes the
// current row, while the session keeps the signed-in user's rights.
TEST_P(UsersOnBackend, ANewUserHasNoRightsAnEmptyPasswordAndBecomesTheCurrentRow) {
  addUser(*session, QStringLiteral("Clerk"));

  EXPECT_EQ(userCount(), 2);
  const int clerk = currentUserId();
  EXPECT_NE(clerk, adminId);
  EXPECT_EQ(stored(clerk, QStringLiteral("User_Name")).toString(), QStringLiteral("Clerk"));
  for (const RightBox& right : rightBoxes()) {
    EXPECT_FALSE(stored(clerk, QString::fromLatin1(right.column)).toBool()) << right.column;
    // The signed-in user keeps their own rights.
    EXPECT_EQ(session->has(QString::fromLatin1(right.column)),
              stored(adminId, QString::fromLatin1(right.column)).toBool())
        << right.column;
  }
  const QString password = stored(clerk, QStringLiteral("Password")).toString();
  EXPECT_TRUE(isPasswordHash(password));
  EXPECT_TRUE(passwordMatches(password, QString()));
}

// An empty name must insert nothing and leave the second user current.
TEST_P(UsersOnBackend, AnEmptyNameAddsNobodyAndKeepsTheCurrentUserAndItsChange) {
  const int second = insertUser(QStringLiteral("Second"), QString());
  users().reopen();
  moveTo(second);
  users().edit(); // a change still in progress survives the refresh
  users().setValue(QStringLiteral("Sales"), true);

  addUser(*session, QString());

  EXPECT_EQ(userCount(), 2);
  EXPECT_EQ(currentUserId(), second);
  // The pending Sales change on the second user ends up stored, so addUser saved that edit rather
  // than discarding it.
  EXPECT_TRUE(stored(second, QStringLiteral("Sales")).toBool());
}

// One password case: stored is planted in admin's row before the call, and changed is whether
// changePassword should accept it.
struct PasswordCase {
  const char* name;
  QString stored;
  QString typedOld;
  QString typedNew;
  QString confirmation;
  bool changed;
};

TEST_P(UsersOnBackend, ChangingThePasswordNeedsTheOldOneAndTheNewOneTwice) {
  const QString hashedOld = hashPassword(QStringLiteral("old-word"));
  // Hashed rows must match the old password exactly, plain-text rows match it case-sensitively,
  // and a hash of the empty password accepts an empty old one.
  const PasswordCase cases[] = {
      {"right old, same new twice", hashedOld, QStringLiteral("old-word"),
       QStringLiteral("new-word"), QStringLiteral("new-word"), true},
      {"wrong old", hashedOld, QStringLiteral("old-Word"), QStringLiteral("new-word"),
       QStringLiteral("new-word"), false},
      {"new typed differently", hashedOld, QStringLiteral("old-word"), QStringLiteral("new-word"),
       QStringLiteral("new-wrod"), false},
      {"plain-text row, exact old", QStringLiteral("Legacy1"), QStringLiteral("Legacy1"),
       QStringLiteral("fresh"), QStringLiteral("fresh"), true},
      {"plain-text row, other case", QStringLiteral("Legacy1"), QStringLiteral("legacy1"),
       QStringLiteral("fresh"), QStringLiteral("fresh"), false},
      {"empty old password", hashPassword(QString()), QString(), QStringLiteral("first"),
       QStringLiteral("first"), true},
  };
  // Other keeps an empty password throughout, proving that only the signed-in user's row is
  // written.
  const int other = insertUser(QStringLiteral("Other"), QString());
  for (const PasswordCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case plants its password, reloads the record set and moves away to Other, so
    // changePassword must find admin's row by itself.
    main().execute(QStringLiteral(R"(UPDATE "Users" SET "Password" = :p WHERE "User_Id" = :id)"),
                   {{QStringLiteral("p"), c.stored}, {QStringLiteral("id"), adminId}});
    users().reopen();
    moveTo(other);

    EXPECT_EQ(changePassword(*session, c.typedOld, c.typedNew, c.confirmation), c.changed);

    EXPECT_EQ(currentUserId(), adminId); // the signed-in user's row, even when refused
    const QString now = stored(adminId, QStringLiteral("Password")).toString();
    if (c.changed) {
      EXPECT_TRUE(isPasswordHash(now));
      EXPECT_TRUE(passwordMatches(now, c.typedNew));
      EXPECT_FALSE(passwordMatches(now, c.typedOld));
    } else {
      EXPECT_EQ(now, c.stored);
    }
    EXPECT_EQ(stored(other, QStringLiteral("Password")).toString(), QString());
  }
}

// Two rows named Twin: although the session signs in with the second id, changePassword works on
// the first row, so "two" is refused, the current row moves to the first, and "one" succeeds
// there.
TEST_P(UsersOnBackend, ANameThatAppearsTwiceChangesOnlyTheFirstRow) {
  const int first = insertUser(QStringLiteral("Twin"), hashPassword(QStringLiteral("one")));
  const int second = insertUser(QStringLiteral("Twin"), QStringLiteral("two"));
  session->signedIn(QStringLiteral("Twin"), second, 0);
  users().reopen();
  moveTo(second);

  EXPECT_FALSE(
      changePassword(*session, QStringLiteral("two"), QStringLiteral("x"), QStringLiteral("x")));
  EXPECT_EQ(currentUserId(), first);
  EXPECT_TRUE(changePassword(*session, QStringLiteral("one"), QStringLiteral("three"),
                             QStringLiteral("three")));

  EXPECT_TRUE(passwordMatches(stored(first, QStringLiteral("Password")).toString(),
                              QStringLiteral("three")));
  // The second Twin keeps its plain "two", untouched by either call.
  EXPECT_EQ(stored(second, QStringLiteral("Password")).toString(), QStringLiteral("two"));
}

// A signed-in name with no row must be refused, leaving the current row and admin's password as
// they were.
TEST_P(UsersOnBackend, AUserNameNotInTheTableChangesNothing) {
  session->signedIn(QStringLiteral("Gone"), 99, 0);
  const QString before = stored(adminId, QStringLiteral("Password")).toString();

  EXPECT_FALSE(changePassword(*session, QString(), QStringLiteral("x"), QStringLiteral("x")));

  EXPECT_EQ(currentUserId(), adminId);
  EXPECT_EQ(stored(adminId, QStringLiteral("Password")).toString(), before);
}

// Linking stores the salesman's id and name in the table and the record set, an unknown id is
// refused without touching the link, and unlinking nulls both columns.
TEST_P(UsersOnBackend, ASalesmanIsLinkedByNumberAndNameAndUnlinked) {
  insertSalesman(QStringLiteral("Ali"));
  const int sara = insertSalesman(QStringLiteral("Sara"));

  ASSERT_TRUE(linkSalesman(*session, sara));
  EXPECT_EQ(stored(adminId, QStringLiteral("SalesManId")).toInt(), sara);
  EXPECT_EQ(stored(adminId, QStringLiteral("SalesManName")).toString(), QStringLiteral("Sara"));
  EXPECT_EQ(users().text(u"SalesManName"), QStringLiteral("Sara"));

  EXPECT_FALSE(linkSalesman(*session, sara + 100));
  EXPECT_EQ(stored(adminId, QStringLiteral("SalesManId")).toInt(), sara);

  unlinkSalesman(*session);
  EXPECT_TRUE(stored(adminId, QStringLiteral("SalesManId")).isNull());
  EXPECT_TRUE(stored(adminId, QStringLiteral("SalesManName")).isNull());
  EXPECT_TRUE(users().value(u"SalesManId").isNull());
}

// Each right is granted and then taken away; each call must change session->has and the stored
// column, and leave the record set browsing.
TEST_P(UsersOnBackend, EveryRightTakesEffectAtOnce) {
  for (const RightBox& right : rightBoxes()) {
    const QString column = QString::fromLatin1(right.column);
    for (const bool granted : {true, false}) {
      SCOPED_TRACE(testing::Message() << right.column << " " << granted);
      setRight(*session, column, granted);
      EXPECT_EQ(session->has(column), granted);
      EXPECT_EQ(stored(adminId, column).toBool(), granted);
      EXPECT_EQ(users().state(), store::RecordSetState::Browsing);
    }
  }
}

// Only yes/no columns are rights: text, number and unknown columns throw store::Error, nothing is
// written, and the record set is left browsing.
TEST_P(UsersOnBackend, OnlyYesNoColumnsAreRights) {
  const QString before = stored(adminId, QStringLiteral("Password")).toString();
  for (const char* column : {"Password", "User_Name", "SalesManId", "NoSuchColumn"})
    EXPECT_THROW(setRight(*session, QString::fromLatin1(column), true), store::Error) << column;
  EXPECT_EQ(stored(adminId, QStringLiteral("Password")).toString(), before);
  EXPECT_EQ(users().state(), store::RecordSetState::Browsing);
}

// Each test runs once per native backend.
INSTANTIATE_TEST_SUITE_P(Backends, UsersOnBackend, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::shell
