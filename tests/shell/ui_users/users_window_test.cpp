/*
 * Drives UsersWindow through real key presses and mouse clicks against a signed-in shop database,
 * once per native backend, and checks both the widgets and the rows stored in "Users". Each test
 * calls showWindow to build the window on the session's users record set and find its grid. The
 * insert helpers write rows straight through the main connection, and stored reads back what was
 * saved. The tests show that the grid and the shared record set follow each other and that a
 * toggled right is stored at once. They also show that the session's rights stay the signed-in
 * user's whatever row the window shows, and that answers.shown stays empty where nothing should be
 * reported.
 */
#include "session/password.h"
#include "session/rights.h"
#include "session/users.h"
#include "shell/ui/users_window.h"
#include "tests/shell/ui_users/signed_in_shop.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <utility>

namespace veltra::shell {
namespace {

// Fixture that adds a window, its grid and direct database helpers to the signed-in shop.
class UsersWindowTest : public SignedInShop {
protected:
  // Builds a new window each call, so a test may call it again; assigning to window destroys the
  // previous one and with it the old grid.
  void showWindow() {
    window = std::make_unique<UsersWindow>(*session);
    window->show();
    grid = window->findChild<QTableWidget*>(QStringLiteral("users"));
    ASSERT_NE(grid, nullptr);
  }
  // Each right's check box carries its column name as its object name, so the rights table finds
  // it; null when no such box exists.
  QCheckBox* rightBox(const char* column) {
    return window->findChild<QCheckBox*>(QString::fromLatin1(column));
  }
  // Writes the row with no window involved and returns the new User_Id; every test that uses it
  // calls it before showWindow, so the row is in place when the window loads.
  int insertUser(const QString& name, const QString& password, bool sales) {
    return main()
        .scalar(QStringLiteral(R"(INSERT INTO "Users" ("User_Name", "Password", "Sales") )"
                               R"(VALUES (:name, :password, :sales) RETURNING "User_Id")"),
                {{QStringLiteral("name"), name},
                 {QStringLiteral("password"), password},
                 {QStringLiteral("sales"), sales}})
        .toInt();
  }
  // Adds a row to "Salesmane" and returns its "Salesmane_id", the value later stored in a user's
  // SalesManId.
  int insertSalesman(const QString& name) {
    return main()
        .scalar(QStringLiteral(
                    R"(INSERT INTO "Salesmane" ("name") VALUES (:name) RETURNING "Salesmane_id")"),
                {{QStringLiteral("name"), name}})
        .toInt();
  }
  // The current row of the shared users record set, which the grid moves; this is not the
  // signed-in user unless that row is current.
  int currentUserId() { return session->users().integer(u"User_Id"); }

  std::unique_ptr<UsersWindow> window;
  // Owned by window, so it is only valid until showWindow replaces the window.
  QTableWidget* grid = nullptr;
};

// Every right named by rightBoxes must have a check box with its caption, placed directly inside a
// group box titled with the right's group.
TEST_P(UsersWindowTest, TheWindowHasItsCaptionsAndEveryRightInItsGroup) {
  showWindow();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("User and Rights"));
  EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), QStringLiteral("Code"));
  EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), QStringLiteral("User Name"));
  for (const RightBox& right : rightBoxes()) {
    QCheckBox* box = rightBox(right.column);
    ASSERT_NE(box, nullptr) << right.column;
    EXPECT_EQ(box->text(), QString::fromLatin1(right.caption));
    auto* group = qobject_cast<QGroupBox*>(box->parentWidget());
    ASSERT_NE(group, nullptr) << right.column;
    EXPECT_EQ(group->title(), QString::fromLatin1(right.group));
  }
}

// At first the window shows the signed-in admin's own row, so toggling a box must flip both the
// stored column and session->has for that right.
TEST_P(UsersWindowTest, TogglingARightBoxStoresThatRightAtOnce) {
  showWindow();
  for (const RightBox& right : rightBoxes()) {
    const QString column = QString::fromLatin1(right.column);
    QCheckBox* box = rightBox(right.column);
    // The box must start in step with the database, or the flip checked below would prove nothing.
    const bool before = stored(adminId, column).toBool();
    ASSERT_EQ(box->isChecked(), before) << right.column;

    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);

    EXPECT_EQ(stored(adminId, column).toBool(), !before) << right.column;
    EXPECT_EQ(session->has(column), !before) << right.column;
  }
  EXPECT_TRUE(answers.shown.isEmpty()) << answers.shown.join(QLatin1Char('\n')).toStdString();
}

// Dropping "Users" makes the next save fail: the window must report it with exactly one message,
// show the box unset, leave the right ungranted and end the record set's edit.
TEST_P(UsersWindowTest, ARightThatCannotBeSavedIsReportedAndShownUnset) {
  showWindow();
  main().execute(QStringLiteral(R"(DROP TABLE "Users")"));
  QCheckBox* box = rightBox("profit");
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Space);
  EXPECT_EQ(answers.shown.size(), 1);
  EXPECT_FALSE(box->isChecked());
  EXPECT_FALSE(session->has(rights::profit));
  EXPECT_EQ(session->users().state(), store::RecordSetState::Browsing);
}

// Moving the grid row moves the shared record set, and the boxes then show that user's stored
// rights, while session->has still answers for the signed-in user.
TEST_P(UsersWindowTest, MovingInTheGridMakesThatUserCurrentAndShowsTheirRights) {
  const int clerk = insertUser(QStringLiteral("Clerk"), QString(), true);
  showWindow();
  ASSERT_EQ(grid->rowCount(), 2);
  EXPECT_EQ(grid->item(1, 0)->text(), QString::number(clerk));
  EXPECT_EQ(grid->item(1, 1)->text(), QStringLiteral("Clerk"));
  grid->setFocus();

  QTest::keyClick(grid, Qt::Key_Down);
  EXPECT_EQ(currentUserId(), clerk);
  EXPECT_TRUE(rightBox("Sales")->isChecked());
  EXPECT_FALSE(rightBox("setup")->isChecked());
  EXPECT_FALSE(session->has(rights::sales)); // still the signed-in user's rights

  QTest::keyClick(grid, Qt::Key_Up);
  EXPECT_EQ(currentUserId(), adminId);
  EXPECT_FALSE(rightBox("Sales")->isChecked());
  EXPECT_TRUE(rightBox("setup")->isChecked());
  // Another window moving the shared record set moves the grid too.
  ASSERT_TRUE(session->users().locate(QStringLiteral("User_Id"), clerk));
  EXPECT_EQ(grid->currentRow(), 1);
  EXPECT_TRUE(rightBox("Sales")->isChecked());
  // Showing a user's rights stores nothing.
  EXPECT_TRUE(stored(clerk, QStringLiteral("Sales")).toBool());
  EXPECT_FALSE(stored(clerk, QStringLiteral("setup")).toBool());
  EXPECT_FALSE(stored(adminId, QStringLiteral("Sales")).toBool());
  EXPECT_TRUE(stored(adminId, QStringLiteral("setup")).toBool());
}

// The rights every command tests are the signed-in user's, whichever user the window shows.
TEST_P(UsersWindowTest, ShowingOrAddingAnotherUserLeavesTheSignedInUsersRights) {
  // Clerk holds Sales, which the signed-in admin lacks, so a leak of the shown user's rights into
  // the session would turn sales on.
  insertUser(QStringLiteral("Clerk"), QString(), true);
  showWindow();
  auto* name = window->findChild<QLineEdit*>(QStringLiteral("newUserName"));
  // The steps run in order on one window: Down to Clerk, then a new user made current by Enter,
  // then Exit; each leaves a row other than admin's current.
  const std::pair<const char*, std::function<void()>> steps[] = {
      {"a user chosen in the grid",
       [&] {
         grid->setFocus();
         QTest::keyClick(grid, Qt::Key_Down);
       }},
      {"a user added with Enter",
       [&] {
         name->setFocus();
         QTest::keyClicks(name, QStringLiteral("Clerk Two"));
         QTest::keyClick(name, Qt::Key_Return);
       }},
      {"the window closed",
       [&] { QTest::mouseClick(button(window.get(), QStringLiteral("Exit")), Qt::LeftButton); }},
  };
  // After each step the session must still hold admin's setup and usersAdmin rights and still lack
  // Sales.
  for (const auto& [what, step] : steps) {
    SCOPED_TRACE(what);
    step();
    EXPECT_NE(currentUserId(), adminId);
    EXPECT_TRUE(session->has(rights::setup));
    EXPECT_TRUE(session->has(rights::usersAdmin));
    EXPECT_FALSE(session->has(rights::sales));
  }
  EXPECT_TRUE(answers.shown.isEmpty()) << answers.shown.join(QLatin1Char('\n')).toStdString();
}

// Ctrl+Delete on the second row must leave both the table and the grid at two users, with no
// message.
TEST_P(UsersWindowTest, CtrlDeleteInTheGridDeletesNobody) {
  insertUser(QStringLiteral("Clerk"), QString(), false);
  showWindow();
  grid->setFocus();
  QTest::keyClick(grid, Qt::Key_Down);
  QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(userCount(), 2);
  EXPECT_EQ(grid->rowCount(), 2);
  EXPECT_TRUE(answers.shown.isEmpty());
}

// Runs twice, Enter then a click; the second pass builds a new window, so before counts the first
// pass's user too.
TEST_P(UsersWindowTest, AddUserAppendsTheTypedNameAndEmptiesTheBox) {
  for (const bool pressEnter : {true, false}) {
    SCOPED_TRACE(pressEnter ? "Enter" : "click");
    showWindow();
    const int before = grid->rowCount();
    auto* name = window->findChild<QLineEdit*>(QStringLiteral("newUserName"));
    name->setFocus();
    QTest::keyClicks(name, pressEnter ? QStringLiteral("Clerk") : QStringLiteral("Cashier"));
    if (pressEnter)
      QTest::keyClick(name, Qt::Key_Return);
    else
      QTest::mouseClick(button(window.get(), QStringLiteral("Add User")), Qt::LeftButton);

    ASSERT_EQ(grid->rowCount(), before + 1);
    EXPECT_EQ(grid->item(before, 1)->text(),
              pressEnter ? QStringLiteral("Clerk") : QStringLiteral("Cashier"));
    // The new row becomes the grid's current row, and its code matches the record set's current
    // User_Id, so both moved to the new user.
    EXPECT_EQ(grid->currentRow(), before);
    EXPECT_EQ(grid->item(before, 0)->text(), QString::number(currentUserId()));
    EXPECT_TRUE(name->text().isEmpty());
    for (const RightBox& right : rightBoxes())
      EXPECT_FALSE(rightBox(right.column)->isChecked()) << right.column;
  }
  // Admin plus Clerk and Cashier, one added per pass.
  EXPECT_EQ(userCount(), 3);
}

// A new clerk gets a whole group with "All", loses it with "None", and takes another user's
// rights with "Copy Rights"; the user whose rights were copied keeps them.
TEST_P(UsersWindowTest, AGroupOrAnotherUsersRightsAreGivenInOneStep) {
  setRight(*session, rights::stock, true); // a right beyond the first user's own two
  // Admin's stored rights are recorded before the window opens, so the copy can later be checked
  // against them.
  const std::vector<std::pair<QString, QVariant>> adminRights = [&] {
    std::vector<std::pair<QString, QVariant>> rights;
    for (const RightBox& right : rightBoxes())
      rights.emplace_back(QString::fromLatin1(right.column),
                          stored(adminId, QString::fromLatin1(right.column)).toBool());
    return rights;
  }();
  showWindow();
  auto* name = window->findChild<QLineEdit*>(QStringLiteral("newUserName"));
  name->setFocus();
  QTest::keyClicks(name, QStringLiteral("Clerk Two"));
  QTest::keyClick(name, Qt::Key_Return);
  const int clerk = currentUserId();
  ASSERT_NE(clerk, adminId);
  const auto pressKey = [this](const QString& button) {
    auto* pushed = window->findChild<QPushButton*>(button);
    ASSERT_NE(pushed, nullptr) << button.toStdString();
    pushed->setFocus();
    QTest::keyClick(pushed, Qt::Key_Space);
  };
  // First "all Sales" grants only that group, then "none Sales" takes it away; rights in other
  // groups stay unset in both passes.
  for (const bool granted : {true, false}) {
    pressKey((granted ? QStringLiteral("all ") : QStringLiteral("none ")) +
             QStringLiteral("Sales"));
    for (const RightBox& right : rightBoxes()) {
      const bool expected = granted && QLatin1String(right.group) == QLatin1String("Sales");
      EXPECT_EQ(stored(clerk, QString::fromLatin1(right.column)).toBool(), expected)
          << right.column;
      EXPECT_EQ(rightBox(right.column)->isChecked(), expected) << right.column;
    }
  }
  auto* source = window->findChild<QComboBox*>(QStringLiteral("rightsSource"));
  source->setFocus();
  // The list's item data is the User_Id, so this chooses admin as the source whose rights are
  // copied.
  source->setCurrentIndex(source->findData(adminId));
  pressKey(QStringLiteral("copyRights"));
  for (const auto& [column, granted] : adminRights) {
    EXPECT_EQ(stored(clerk, column).toBool(), granted.toBool()) << column.toStdString();
    // Admin's own rights are checked too, since copying must leave the source unchanged.
    EXPECT_EQ(stored(adminId, column).toBool(), granted.toBool()) << column.toStdString();
  }
  // Copying must keep the new clerk current rather than move to the source.
  EXPECT_EQ(currentUserId(), clerk);
  EXPECT_TRUE(answers.shown.isEmpty()) << answers.shown.join(u'\n').toStdString();
}

// Enter with nothing typed must neither insert a row nor add one to the grid.
TEST_P(UsersWindowTest, AddUserWithAnEmptyBoxAddsNobody) {
  showWindow();
  auto* name = window->findChild<QLineEdit*>(QStringLiteral("newUserName"));
  name->setFocus();
  QTest::keyClick(name, Qt::Key_Return);
  EXPECT_EQ(userCount(), 1);
  EXPECT_EQ(grid->rowCount(), 1);
}

// The list opens with no choice (-1) for an unlinked user; each Down selects the next salesman and
// stores it at once, first Ali, then Sara with both number and name.
TEST_P(UsersWindowTest, ChoosingASalesmanInTheListLinksIt) {
  const int ali = insertSalesman(QStringLiteral("Ali"));
  const int sara = insertSalesman(QStringLiteral("Sara"));
  showWindow();
  auto* salesman = window->findChild<QComboBox*>(QStringLiteral("salesman"));
  ASSERT_EQ(salesman->count(), 2);
  EXPECT_EQ(salesman->currentIndex(), -1);
  salesman->setFocus();

  QTest::keyClick(salesman, Qt::Key_Down);
  EXPECT_EQ(stored(adminId, QStringLiteral("SalesManId")).toInt(), ali);
  QTest::keyClick(salesman, Qt::Key_Down);
  EXPECT_EQ(stored(adminId, QStringLiteral("SalesManId")).toInt(), sara);
  EXPECT_EQ(stored(adminId, QStringLiteral("SalesManName")).toString(), QStringLiteral("Sara"));
}

// Runs Cancel first, then OK; each pass links Ali again and builds a new window, which must show
// the link.
TEST_P(UsersWindowTest, RemoveSalesmanAccountUnlinksOnlyOnOk) {
  const int ali = insertSalesman(QStringLiteral("Ali"));
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    ASSERT_TRUE(linkSalesman(*session, ali));
    showWindow();
    EXPECT_EQ(window->findChild<QComboBox*>(QStringLiteral("salesman"))->currentText(),
              QStringLiteral("Ali"));
    // Clearing answers leaves only the confirmation in shown, and ok returns this pass's choice.
    answers = {};
    answers.ok = [ok](const QString&) { return ok; };

    QTest::mouseClick(button(window.get(), QStringLiteral("Remove Salesman Account")),
                      Qt::LeftButton);

    EXPECT_EQ(answers.shown,
              QStringList{QStringLiteral("Are you sure to unlink Salesman Account")});
    // After Cancel both columns keep Ali; after OK both are null and the list has no choice.
    EXPECT_EQ(stored(adminId, QStringLiteral("SalesManId")).isNull(), ok);
    EXPECT_EQ(stored(adminId, QStringLiteral("SalesManName")).isNull(), ok);
    EXPECT_EQ(window->findChild<QComboBox*>(QStringLiteral("salesman"))->currentIndex() == -1, ok);
  }
}

// An edit opened on the record set outside the window must be saved by Exit, leaving the record
// set browsing and the window hidden.
TEST_P(UsersWindowTest, ClosingSavesAnEditInProgress) {
  showWindow();
  store::RecordSet& users = session->users();
  users.edit();
  users.setValue(QStringLiteral("profit"), true);
  QTest::mouseClick(button(window.get(), QStringLiteral("Exit")), Qt::LeftButton);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(users.state(), store::RecordSetState::Browsing);
  EXPECT_TRUE(stored(adminId, QStringLiteral("profit")).toBool());
}

// Gives every user, the admin here, a hashed password and Clerk a plain one, then gathers every
// text the window shows for each row; none may hold either password or the word "Password" in any
// case.
TEST_P(UsersWindowTest, NoPasswordIsShownAnywhere) {
  const QString hashed = hashPassword(QStringLiteral("top-secret"));
  main().execute(QStringLiteral(R"(UPDATE "Users" SET "Password" = :p)"),
                 {{QStringLiteral("p"), hashed}});
  insertUser(QStringLiteral("Clerk"), QStringLiteral("plain-word"), false);
  showWindow();
  for (const int row : {0, 1}) {
    // Selecting a cell moves the current user, so the widgets then show that row's values.
    grid->setCurrentCell(row, 1);
    QStringList texts;
    for (QObject* child : window->findChildren<QObject*>()) {
      if (auto* label = qobject_cast<QLabel*>(child))
        texts << label->text();
      if (auto* edit = qobject_cast<QLineEdit*>(child))
        texts << edit->text() << edit->placeholderText();
      if (auto* clickable = qobject_cast<QAbstractButton*>(child))
        texts << clickable->text();
      if (auto* group = qobject_cast<QGroupBox*>(child))
        texts << group->title();
      if (auto* list = qobject_cast<QComboBox*>(child))
        for (int i = 0; i < list->count(); ++i)
          texts << list->itemText(i);
    }
    for (int r = 0; r < grid->rowCount(); ++r)
      for (int c = 0; c < grid->columnCount(); ++c)
        texts << grid->item(r, c)->text();
    for (int c = 0; c < grid->columnCount(); ++c)
      texts << grid->horizontalHeaderItem(c)->text();
    for (const QString& text : texts) {
      EXPECT_FALSE(text.contains(hashed)) << text.toStdString();
      EXPECT_FALSE(text.contains(QStringLiteral("plain-word"))) << text.toStdString();
      EXPECT_FALSE(text.contains(QStringLiteral("Password"), Qt::CaseInsensitive))
          << text.toStdString();
    }
  }
}

// Each test runs once per native backend, named by backendTestName.
INSTANTIATE_TEST_SUITE_P(Backends, UsersWindowTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::shell
