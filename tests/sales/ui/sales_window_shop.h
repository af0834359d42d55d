/*
 * Builds the fixture every sales window test derives from. SetUp opens the company database in the
 * test's data folder, writes the main settings into it and opens the main database, then opens the
 * users, grants the sales right, signs in and installs the balance and sales rules. It then
 * creates the main window and registers the stock, store and sales windows in one shared registry
 * before sending message boxes to answers. TearDown undoes this in reverse order. Tests reach the
 * invoice through openSales, which also keeps it in window, and they read or change data through
 * small helpers.
 */
#pragma once

#include "accounts/party_ledger.h"
#include "inventory/ui/store_windows.h"
#include "sales/sales_rules.h"
#include "sales/ui/item_entry_bar.h"
#include "sales/ui/sales_window.h"
#include "sales/ui/sales_windows.h"
#include "session/first_user.h"
#include "session/rights.h"
#include "shell/ui/main_window.h"
#include "stock/ui/stock_windows.h"
#include "tests/support/keyboard_user.h"
#include "tests/support/test_databases.h"
#include "widgets/messages.h"
#include "widgets/window_registry.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace veltra::sales::ui {

// A shop on the backend of the test's parameter, with the sales rules, a signed-in user, the main
// window with the sales window registered and every message box answered by the test.
class SalesWindowShop : public testing::TestWithParam<test::Backend>, protected test::KeyboardUser {
protected:
  void SetUp() override {
    sdata = std::make_unique<store::DataModule>(database.dataFolder());
    sdata->openCompanyDatabase();
    store::writeMainDatabaseSettings(sdata->companyAdo(), database.mainSettings());
    veltra::shell::openMainDatabase(*sdata);
    session = std::make_unique<shell::Session>(*sdata);
    // The users record set must be open first: setRight edits it and signIn reads User_Id from it.
    session->users().open();
    setRight(shell::rights::sales, true); // the "Sales" command needs it
    signIn(0);
    accounts::installBalanceRules(*sdata);
    installSalesRules(*session);
    mainWindow = std::make_unique<shell::MainWindow>(*session, registry);
    stock::ui::registerStockWindows(registry, *mainWindow, *session);
    stock::ui::registerStoreWindows(registry, *mainWindow, *session);
    registerSalesWindows(registry, *mainWindow, *session);
    veltra::ui::answerMessagesWith(&answers);
  }
  void TearDown() override {
    // Messages stop going to answers before any window closes, and every other top-level window is
    // closed while the main window still exists.
    veltra::ui::answerMessagesWith(nullptr);
    for (QWidget* shown : QApplication::topLevelWidgets())
      if (shown != mainWindow.get())
        shown->close();
    mainWindow.reset();
  }
  // Signs in under the current users record's User_Id with the given salesman; SetUp passes 0.
  void signIn(int salesman) {
    session->signedIn(QStringLiteral("Veltra Admin"), session->users().integer(u"User_Id"),
                      salesman);
  }

  // "Sales" from the tool bar, then the window made active as the user's click would.
  SalesWindow* openSales() {
    mainWindow->setCommandsEnabled(true);
    mainWindow->toolBarAction(QStringLiteral("Sales"))->trigger();
    // Null when no SalesWindow was made under that caption; the test then fails here instead of
    // using a null window.
    window = registry.window<SalesWindow>(QStringLiteral("VeltraSoft"));
    EXPECT_NE(window, nullptr);
    if (!window)
      return nullptr;
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    // Making the window active and waiting for it sends the later key presses to it, as a click
    // would.
    QApplication::setActiveWindow(window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    return window;
  }

  // Sales data is read and written on markitingAdo, while setCompany goes through companyAdo.
  store::Connection& main() { return sdata->markitingAdo(); }
  store::RecordSet& headers() { return sdata->recordSet(QStringLiteral("Sales_Main")); }
  void sql(const QString& statement) { main().execute(statement); }
  double number(const QString& query) { return store::asNumber(main().scalar(query)); }
  void setCompany(const QString& column, const QVariant& value) {
    // The column is quoted by the dialect and the value bound, so one statement fits every
    // backend; there is no WHERE, so every Company row takes the value.
    sdata->companyAdo().execute(
        QStringLiteral(R"(UPDATE "Company" SET %1 = :value)").arg(store::SqlDialect::quote(column)),
        {{QStringLiteral("value"), value}});
  }
  void setRight(const QString& right, bool granted) {
    session->users().edit();
    session->users().setValue(right, granted);
    session->users().save();
  }
  // Reads a number from the current Sales_Main record.
  double header(const char* field) { return headers().number(QString::fromLatin1(field)); }

  // Built from GetParam, so each test runs once per backend; as the first member it is destroyed
  // last, after the data module.
  test::TestDatabase database{GetParam()};
  std::unique_ptr<store::DataModule> sdata;
  std::unique_ptr<shell::Session> session;
  veltra::ui::WindowRegistry registry;
  std::unique_ptr<shell::MainWindow> mainWindow;
  veltra::ui::MessageAnswers answers;
  // Null until openSales; a test can check it so that it opens the window only once.
  SalesWindow* window = nullptr;
};

} // namespace veltra::sales::ui
