#include "shell/password.h"
#include "shell/ui/login_window.h"
#include "shell/ui/messages.h"

#include <QComboBox>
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
  store::DataModule sdata{folder.path()};
  Session session{sdata};
  QStringList rightsApplied;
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
  sdata.openMainDatabase();
  sdata.markitingAdo().execute(
      QStringLiteral(R"(INSERT INTO "Users" ("User_Name", "Password") VALUES ('clerk', :p))"),
      {{QStringLiteral("p"), hashPassword(QStringLiteral("pw"))}});
  QSignalSpy signedIn(&window, &LoginWindow::signedIn);
  window.show();
  ASSERT_EQ(userList()->count(), 2);
  userList()->setCurrentIndex(1);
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

} // namespace
} // namespace veltra::shell
