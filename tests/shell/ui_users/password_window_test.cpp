/*
 * Opens the password window for the first user of a signed-in shop on each backend. The tests
 * check that every box masks with a star. They check that Save or Enter either refuses with a
 * message and leaves the stored password alone, or stores the new one and closes. They also check
 * that showing the window again starts with empty boxes.
 */
#include "session/password.h"
#include "shell/ui/password_window.h"
#include "tests/shell/ui_users/signed_in_shop.h"

#include <QLineEdit>
#include <QStyle>
#include <QTest>

namespace veltra::shell {
namespace {

class PasswordWindowTest : public SignedInShop {
protected:
  // Built after the base SetUp has signed in the first user, so every change lands on the row of
  // adminId.
  void SetUp() override {
    SignedInShop::SetUp();
    window = std::make_unique<PasswordWindow>(*session);
    window->show();
  }
  QLineEdit* box(const char* name) {
    return window->findChild<QLineEdit*>(QString::fromLatin1(name));
  }

  std::unique_ptr<PasswordWindow> window;
};

TEST_P(PasswordWindowTest, EveryBoxMasksWithAStar) {
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Password Change"));
  for (const char* name : {"oldPassword", "newPassword", "confirmPassword"}) {
    QLineEdit* edit = box(name);
    ASSERT_NE(edit, nullptr) << name;
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password) << name;
    EXPECT_EQ(edit->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, edit),
              int('*'))
        << name;
  }
}

// One attempt: the three typed texts, whether it ends with Enter in the confirmation box or a
// click on Save, the one message expected, and whether the stored password changes.
struct SaveCase {
  const char* name;
  const char* typedOld;
  const char* typedNew;
  const char* confirmation;
  bool pressEnter;
  const char* message;
  bool changed;
};

TEST_P(PasswordWindowTest, SaveSaysWhetherThePasswordChanged) {
  // The first user's password is empty here, so an empty old password is right and "guess" is
  // wrong.
  const SaveCase cases[] = {
      {"wrong old", "guess", "new-word", "new-word", false, "Wron Password enterd", false},
      {"new typed differently", "", "new-word", "new-wrod", false, "Wron Password enterd", false},
      {"right, by Enter", "", "new-word", "new-word", true, "Password has been changed", true},
  };
  for (const SaveCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Read before typing so a refused case can prove the stored value untouched.
    const QString before = stored(adminId, QStringLiteral("Password")).toString();
    // Cleared per case so only this attempt's message is compared.
    answers = {};
    window->hide(); // shown afresh: empty boxes
    window->show();
    QTest::keyClicks(box("oldPassword"), QString::fromLatin1(c.typedOld));
    QTest::keyClicks(box("newPassword"), QString::fromLatin1(c.typedNew));
    QTest::keyClicks(box("confirmPassword"), QString::fromLatin1(c.confirmation));
    if (c.pressEnter)
      QTest::keyClick(box("confirmPassword"), Qt::Key_Return);
    else
      QTest::mouseClick(button(window.get(), QStringLiteral("Save")), Qt::LeftButton);

    EXPECT_EQ(answers.shown, QStringList{QString::fromLatin1(c.message)});
    // The window stays open after a refusal and closes only on a change.
    EXPECT_EQ(window->isVisible(), !c.changed);
    const QString now = stored(adminId, QStringLiteral("Password")).toString();
    // The stored value is a hash, so a change is checked with passwordMatches and not by comparing
    // text.
    if (c.changed)
      EXPECT_TRUE(passwordMatches(now, QString::fromLatin1(c.typedNew)));
    else
      EXPECT_EQ(now, before);
  }
}

TEST_P(PasswordWindowTest, ShowingTheWindowAgainEmptiesTheBoxes) {
  QTest::keyClicks(box("oldPassword"), QStringLiteral("typed"));
  QTest::mouseClick(button(window.get(), QStringLiteral("Exit")), Qt::LeftButton);
  EXPECT_FALSE(window->isVisible());
  window->show();
  EXPECT_TRUE(box("oldPassword")->text().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Backends, PasswordWindowTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::shell
