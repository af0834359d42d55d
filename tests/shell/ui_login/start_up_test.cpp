#include "shell/ui/login_window.h"
#include "shell/ui/main_window.h"
#include "shell/ui/shell_windows.h"

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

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

} // namespace
} // namespace veltra::shell
