// The main window's statement commands: each opens its window, the dates set as the command
// says; the "Transaction" reports menu follows the right `transaction`.
#include "accounts/party_accounts.h"
#include "accounts/ui/account_windows.h"
#include "accounts/ui/customer_statement_window.h"
#include "accounts/ui/day_book_window.h"
#include "accounts/ui/full_statement_window.h"
#include "accounts/ui/supplier_statement_window.h"
#include "session/rights.h"
#include "tests/shell/ui/shop_with_main_window.h"

#include <QAbstractItemModel>
#include <QTableView>

namespace veltra::accounts {
namespace {

// Fixture over the shop with a main window; every test here starts with the account rules
// installed into the shop data.
class StatementCommandsTest : public shell::ShopWithMainWindow {
protected:
  void SetUp() override {
    ShopWithMainWindow::SetUp();
    // Runs after the base SetUp, whose shop data it writes into.
    installAccountRules(*sdata);
  }
};

TEST_F(StatementCommandsTest, EachStatementCommandOpensItsWindowOnItsDates) {
  // Only the transaction-reports right is granted; the end of the test takes it away to see the
  // menu follow.
  signInWith({shell::rights::transactionReports});
  registerAccountWindows(registry, *window, *session);
  window->setCommandsEnabled(true);
  // Rights are applied after the commands are enabled, so the actions triggered below are the ones
  // these rights leave on.
  window->applyRights();
  const QDate today = QDate::currentDate();
  const StatementPeriod todayOnly{today, today};

  window->toolBarAction(QStringLiteral("Cust. Statment"))->trigger();
  // Each window is found in the registry by its caption; a null result stops the test at once.
  auto* customers = registry.window<CustomerStatementWindow>(CustomerStatementWindow::caption);
  ASSERT_NE(customers, nullptr);
  EXPECT_TRUE(customers->isVisible());
  // A past week is set first, so the check below proves the menu command resets the customer
  // window to today rather than leaving its dates as they were.
  customers->periodFields()->setPeriod({today.addDays(-9), today.addDays(-2)});
  window
      ->action({QStringLiteral("Reports    "), QStringLiteral("Transaction"),
                QStringLiteral("Customers")})
      ->trigger();
  EXPECT_EQ(customers->periodFields()->period().from, today);
  EXPECT_EQ(customers->periodFields()->period().to, today);

  // The supplier menu rebuilds the supplier totals before it opens.
  sdata->markitingAdo().execute(QStringLiteral(
      R"(INSERT INTO "Supliers" ("Suplier_name", "cr", "netbalance") VALUES ('Rafiq', 99, 99))"));
  window->toolBarAction(QStringLiteral("Sup. Statment"))->trigger();
  auto* suppliers = registry.window<SupplierStatementWindow>(SupplierStatementWindow::caption);
  ASSERT_NE(suppliers, nullptr);
  EXPECT_TRUE(suppliers->isVisible());
  EXPECT_EQ(suppliers->periodFields()->period().from, today);
  // The supplier row seeded with 99 must read 0 once the command has run.
  EXPECT_EQ(store::asNumber(sdata->markitingAdo().scalar(
                QStringLiteral(R"(SELECT "netbalance" FROM "Supliers")"))),
            0);

  window->toolBarAction(QStringLiteral("Full Statment"))->trigger();
  auto* full = registry.window<FullStatementWindow>(FullStatementWindow::caption);
  ASSERT_NE(full, nullptr);
  EXPECT_TRUE(full->isVisible());
  // The full statement opens on the last 30 days, ending today.
  EXPECT_EQ(full->periodFields()->period().from, today.addDays(-30));
  EXPECT_EQ(full->periodFields()->period().to, today);

  window->toolBarAction(QStringLiteral("Day Book"))->trigger();
  auto* dayBook = registry.window<DayBookWindow>(DayBookWindow::caption);
  ASSERT_NE(dayBook, nullptr);
  EXPECT_TRUE(dayBook->isVisible());
  // The day book's first grid row is the "Sales" heading.
  EXPECT_EQ(dayBook->grid()->model()->index(0, 0).data().toString(), QStringLiteral("Sales"));
  // None of the four commands may have shown a message box; on failure the shown texts are
  // printed.
  EXPECT_TRUE(answers.shown.isEmpty()) << answers.shown.join(QLatin1Char('\n')).toStdString();
  // The windows are closed so only the menu's enabled state is left to check.
  for (QWidget* opened : std::initializer_list<QWidget*>{customers, suppliers, full, dayBook})
    opened->close();

  QAction* transaction =
      window->action({QStringLiteral("Reports    "), QStringLiteral("Transaction")});
  EXPECT_TRUE(transaction->isEnabled());
  // Dropping every right is not enough by itself; applyRights must run again before the action
  // turns off.
  changeRights({});
  window->applyRights();
  EXPECT_FALSE(transaction->isEnabled());
}

} // namespace
} // namespace veltra::accounts
