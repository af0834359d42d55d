/*
 * Drives the sign-in window over a data module in a temporary folder, with message boxes answered
 * by the test. On a new folder, showing the window opens the main database, and Enter with the
 * empty password signs in the only user. A wrong password is refused and kept in the box, and the
 * right one signs in and clears it. A parameterized test breaks the main database on each backend
 * and checks the message's headline, target and reason.
 */
#include "session/first_user.h"
#include "session/password.h"
#include "shell/ui/login_window.h"
#include "store/store_messages.h"
#include "tests/support/test_databases.h"
#include "widgets/messages.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace veltra::shell {
namespace {

class LoginWindowTest : public testing::Test {
protected:
  void SetUp() override {
    sdata.openCompanyDatabase();
    ui::answerMessagesWith(&answers);
  }
  void TearDown() override { ui::answerMessagesWith(nullptr); }

  QLineEdit* passwordBox() { return window.findChild<QLineEdit*>(); }
  QComboBox* userList() { return window.findChild<QComboBox*>(); }

  QTemporaryDir folder;
  // Members are built in declaration order, so the temporary folder exists before the data module
  // uses its path, and the data module exists before the session is built over it.
  store::DataModule sdata{folder.path()};
  Session session{sdata};
  QStringList rightsApplied;
  // The second callback appends the session's user name each time it runs, so the test can see
  // whose rights were applied; the other callbacks do nothing here.
  LoginWindow window{session,
                     {{},
                      [this] { rightsApplied << session.userName(); },
                      [](int, const QString&, int) {},
                      [](bool) {}}};
  ui::MessageAnswers answers;
};

TEST_F(LoginWindowTest, ShowingItConnectsAndEnterSignsInTheEmptyPassword) {
  QSignalSpy signedIn(&window, &LoginWindow::signedIn);
  window.show();
  ASSERT_TRUE(sdata.isMainDatabaseOpen());
  // A new data folder holds only the first user, so the list has exactly one entry.
  ASSERT_EQ(userList()->count(), 1);
  EXPECT_EQ(userList()->currentText(), QStringLiteral("Veltra Admin"));
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Login"));
  QTest::keyClick(passwordBox(), Qt::Key_Return);
  EXPECT_EQ(signedIn.count(), 1);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(rightsApplied, QStringList{QStringLiteral("Veltra Admin")});
  EXPECT_TRUE(answers.shown.isEmpty());
}

TEST_F(LoginWindowTest, AWrongPasswordIsRefusedAndKeptForAnotherTry) {
  // The main database is opened before showing so a second user can be inserted, with its password
  // stored in the form hashPassword produces.
  veltra::shell::openMainDatabase(sdata);
  sdata.markitingAdo().execute(
      QStringLiteral(R"(INSERT INTO "Users" ("User_Name", "Password") VALUES ('clerk', :p))"),
      {{QStringLiteral("p"), hashPassword(QStringLiteral("pw"))}});
  QSignalSpy signedIn(&window, &LoginWindow::signedIn);
  window.show();
  ASSERT_EQ(userList()->count(), 2);
  userList()->setCurrentIndex(1);
  // setCurrentIndex does not emit activated, so the signal is raised by hand, as a user's pick
  // would raise it.
  Q_EMIT userList()->activated(1);
  QTest::keyClicks(passwordBox(), QStringLiteral("PW"));
  window.findChild<QPushButton*>()->click(); // "Login", the first button
  EXPECT_EQ(answers.shown, QStringList{QStringLiteral("Invalid password")});
  EXPECT_EQ(passwordBox()->text(), QStringLiteral("PW"));
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(signedIn.count(), 0);

  passwordBox()->setText(QStringLiteral("pw"));
  QTest::keyClick(passwordBox(), Qt::Key_Return);
  EXPECT_EQ(signedIn.count(), 1);
  EXPECT_EQ(session.userName(), QStringLiteral("clerk"));
  EXPECT_EQ(passwordBox()->text(), QString());
}

// A main database that cannot be opened: the fixed message, then what failed and why.
class LoginFailure : public testing::TestWithParam<test::Backend> {
protected:
  void SetUp() override { ui::answerMessagesWith(&answers); }
  void TearDown() override { ui::answerMessagesWith(nullptr); }
  ui::MessageAnswers answers;
};

TEST_P(LoginFailure, TheMessageNamesWhatCouldNotBeOpenedAndWhy) {
  test::TestDatabase database(GetParam());
  store::DataModule sdata(database.dataFolder());
  sdata.openCompanyDatabase();
  store::MainDatabaseSettings settings = database.mainSettings();
  // Keeps the generic headline for server backends, where a wrong password is the failure.
  QString target, reason, headline = store::messages::cannotConnect;
  if (GetParam() == test::Backend::Sqlite) {
    // Overwriting the SQLite file with 4096 bytes of one character leaves a file that is not a
    // database, so the headline names that file in native separators.
    QFile damaged(sdata.mainFilePath());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(4096, 'v'));
    target = sdata.mainFilePath();
    reason = QStringLiteral("not a database");
    headline = store::messages::mainFileUnreadable.arg(QDir::toNativeSeparators(target));
  } else {
    settings.password = QStringLiteral("not-the-password");
    target = settings.database;
    reason = QStringLiteral("password authentication failed");
  }
  // The broken settings go into the company database, where opening the main database reads them.
  store::writeMainDatabaseSettings(sdata.companyAdo(), settings);
  Session session(sdata);
  LoginWindow window(session, {{}, [] {}, [](int, const QString&, int) {}, [](bool) {}});
  QSignalSpy failed(&window, &LoginWindow::mainDatabaseFailed);
  window.show();

  EXPECT_EQ(failed.count(), 1);
  EXPECT_FALSE(window.isVisible());
  ASSERT_EQ(answers.shown.size(), 1);
  const QString& shown = answers.shown.first();
  // The first line must be the headline alone; everything after it is the detail.
  EXPECT_EQ(shown.section(u'\n', 0, 0), headline);
  const QString detail = shown.section(u'\n', 1);
  EXPECT_TRUE(detail.contains(target)) << shown.toStdString();
  EXPECT_TRUE(detail.contains(reason)) << shown.toStdString();
  // The wrong password must not leak into the message.
  EXPECT_FALSE(detail.contains(QStringLiteral("not-the-password")));
}

INSTANTIATE_TEST_SUITE_P(Backends, LoginFailure, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::shell
