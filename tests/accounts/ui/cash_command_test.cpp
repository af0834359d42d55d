/*
 * Checks that the cash command opens the payments entry window only while the signed-in user holds
 * the cash right. It must work both from the main window's menu and from its tool bar. The fixture
 * extends the main-window shop by installing the account rules after the base set-up. The test
 * registers the account and cash windows before enabling commands and applying rights, because
 * each action finds its window through the registry.
 */
#include "accounts/party_accounts.h"
#include "accounts/ui/account_windows.h"
#include "cash/ui/cash_windows.h"
#include "cash/ui/payments_entry_window.h"
#include "tests/shell/ui/shop_with_main_window.h"

namespace veltra::accounts {
namespace {

class CashCommandTest : public shell::ShopWithMainWindow {
protected:
  void SetUp() override {
    ShopWithMainWindow::SetUp();
    installAccountRules(*sdata);
  }
};

// "Cash Transaction", from the menu or the tool bar, opens "Payments Entry" above the main
// window under the right `cash`; without it nothing opens.
TEST_F(CashCommandTest, TheCashCommandOpensPaymentsEntryUnderItsRight) {
  signInWith({shell::rights::cash});
  registerAccountWindows(registry, *window, *session);
  registerCashWindows(registry, *session);
  window->setCommandsEnabled(true);
  window->applyRights();
  QAction* menuItem =
      window->action({QStringLiteral("Cash   "), QStringLiteral("Cash Transaction")});
  // Both routes must open the same modal window, and closing it after each trigger lets the second
  // route show it again.
  for (QAction* command : {menuItem, window->toolBarAction(QStringLiteral("Cash Transaction"))}) {
    command->trigger();
    auto* payments = registry.window<PaymentsEntryWindow>(PaymentsEntryWindow::caption);
    ASSERT_NE(payments, nullptr);
    EXPECT_TRUE(payments->isVisible());
    EXPECT_EQ(payments->windowModality(), Qt::ApplicationModal);
    payments->close();
  }

  // With an empty set of rights, the menu item is disabled and the tool bar route shows nothing,
  // and neither raises a message box.
  changeRights({});
  window->applyRights();
  EXPECT_FALSE(menuItem->isEnabled());
  window->toolBarAction(QStringLiteral("Cash Transaction"))->trigger();
  EXPECT_FALSE(registry.window(PaymentsEntryWindow::caption)->isVisible());
  EXPECT_TRUE(answers.shown.isEmpty()) << answers.shown.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace veltra::accounts
