#include "session/first_user.h"
#include "shell/ui/login_window.h"
#include "shell/ui/main_window.h"
#include "shell/ui/shell_windows.h"
#include "tests/support/test_databases.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace veltra::shell {
namespace {

// A new shop's first start: the main window opens the sign-in, and Enter with the empty
// password signs in "Veltra Admin", whose rights then govern the menus.
TEST(StartUp, ANewDataFolderSignsInTheAdministratorWithEnter) {
  QTemporaryDir folder;
  store::DataModule sdata(folder.path());
  sdata.openCompanyDatabase();
  Session session(sdata);
  ui::WindowRegistry registry;
  MainWindow window(session, registry);
  registerShellWindows(registry, window, session);

  bool loginSeen = false;
  QTimer pressEnter;
  QObject::connect(&pressEnter, &QTimer::timeout, [&] {
    auto* login = registry.window<LoginWindow>(QStringLiteral("Login"));
    if (login && login->isVisible() && !loginSeen) {
      loginSeen = true;
      EXPECT_TRUE(login->isModal());
      EXPECT_FALSE(window.menuBar()->isEnabled()); // nothing is reachable before a sign-in
      QTest::keyClick(login->findChild<QLineEdit*>(), Qt::Key_Return);
    }
  });
  pressEnter.start(20);
  window.show();
  for (int wait = 0; wait < 500 && !session.isSignedIn(); ++wait)
    QTest::qWait(20);
  ASSERT_TRUE(loginSeen);
  ASSERT_TRUE(session.isSignedIn());
  EXPECT_EQ(window.userNameLabel(), QStringLiteral("Veltra Admin"));
  EXPECT_TRUE(window.menuBar()->isEnabled());
  EXPECT_TRUE(window.action({QStringLiteral("File  "), QStringLiteral("Users")})->isEnabled());
  EXPECT_TRUE(window.action({QStringLiteral("File  "), QStringLiteral("Setup")})->isEnabled());
  EXPECT_FALSE(window.action({QStringLiteral("File  "), QStringLiteral("Suppliers")})->isVisible());
  EXPECT_FALSE(window.action({QStringLiteral("Sales   "), QStringLiteral("Sales")})->isEnabled());
}

// The program on the backend of the test's parameter as main() builds it: the main window
// with the shell's windows; a clerk without rights besides the administrator.
class StartedProgram : public testing::TestWithParam<test::Backend> {
protected:
  void SetUp() override {
    sdata.openCompanyDatabase();
    store::writeMainDatabaseSettings(sdata.companyAdo(), database.mainSettings());
    veltra::shell::openMainDatabase(sdata);
    sdata.markitingAdo().execute(
        QStringLiteral(R"(INSERT INTO "Users" ("User_Name", "Password") VALUES ('Clerk', ''))"));
    registerShellWindows(registry, window, session);
  }

  LoginWindow* login() { return registry.window<LoginWindow>(QStringLiteral("Login")); }

  // Shows the main window and runs `act` on the start-up sign-in while it waits, modally.
  void startWith(const std::function<void(LoginWindow&)>& act) {
    bool acted = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (!acted && login() && login()->isVisible()) {
        acted = true;
        EXPECT_TRUE(login()->isModal());
        act(*login());
      }
    });
    poll.start(20);
    window.show();
    for (int wait = 0; wait < 500 && !acted; ++wait)
      QTest::qWait(20);
    ASSERT_TRUE(acted);
  }

  void chooseUser(const QString& name) {
    auto* list = login()->findChild<QComboBox*>();
    const int index = list->findText(name);
    ASSERT_GE(index, 0);
    list->setCurrentIndex(index);
    Q_EMIT list->activated(index);
  }

  test::TestDatabase database{GetParam()};
  store::DataModule sdata{database.dataFolder()};
  Session session{sdata};
  ui::WindowRegistry registry;
  MainWindow window{session, registry};
};

TEST_P(StartedProgram, EscAtTheStartUpSignInEndsTheProgram) {
  startWith([](LoginWindow& shown) { QTest::keyClick(&shown, Qt::Key_Escape); });
  EXPECT_FALSE(login()->isVisible());
  EXPECT_FALSE(session.isSignedIn());
  // Closing the main window is how the program ends: the main connection goes with it.
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(sdata.isMainDatabaseOpen());
}

// "File  " > "Login", another name chosen, then the sign-in left: the administrator's
// session goes on with the administrator's rights, as the name label says.
TEST_P(StartedProgram, LeavingASecondSignInKeepsTheSessionAsItWas) {
  startWith(
      [](LoginWindow& shown) { QTest::keyClick(shown.findChild<QLineEdit*>(), Qt::Key_Return); });
  ASSERT_TRUE(session.isSignedIn());
  const std::function<void()> waysToLeave[] = {
      [&] { QApplication::setActiveWindow(&window); },
      [&] { QTest::keyClick(login(), Qt::Key_Escape); },
  };
  for (const auto& leave : waysToLeave) {
    window.action({QStringLiteral("File  "), QStringLiteral("Login")})->trigger();
    ASSERT_TRUE(login()->isVisible());
    EXPECT_FALSE(login()->isModal());
    chooseUser(QStringLiteral("Clerk"));
    QTest::keyClicks(login()->findChild<QLineEdit*>(), QStringLiteral("half"));
    leave();
    QCoreApplication::processEvents();

    EXPECT_FALSE(login()->isVisible());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.userNameLabel(), QStringLiteral("Veltra Admin"));
    EXPECT_EQ(session.users().text(u"User_Name"), QStringLiteral("Veltra Admin"));
    EXPECT_TRUE(session.has(QStringLiteral("UsersAdmin")));
    EXPECT_EQ(login()->findChild<QComboBox*>()->currentText(), QStringLiteral("Veltra Admin"));
    EXPECT_EQ(login()->findChild<QLineEdit*>()->text(), QString());
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, StartedProgram, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::shell
