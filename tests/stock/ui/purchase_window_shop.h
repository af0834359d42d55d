/*
 * Fixture shared by the purchase and purchase return window tests. SetUp builds the store on the
 * parameter's backend, signs a user in with purchase rights, builds the main window with the
 * stock, store, sales and purchase windows registered, and seeds categories, items, currencies and
 * suppliers. Message boxes are routed to answers, so a test reads what was shown from
 * answers.shown and can decline a prompt through answers.ok. The helpers read the current purchase
 * header through headers() and query the connection that main() returns; child(), openPurchasing's
 * window and the invoice helpers need openPurchasing to have run first.
 */
#pragma once

#include "accounts/party_ledger.h"
#include "inventory/ui/store_windows.h"
#include "purchasing/purchase_record_sets.h"
#include "purchasing/purchase_rules.h"
#include "purchasing/ui/purchase_entry_bar.h"
#include "purchasing/ui/purchase_window.h"
#include "purchasing/ui/purchase_windows.h"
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

namespace veltra::stock::ui {

// A shop on the backend of the test's parameter with the purchase rules, a signed-in user with
// the "Purchase" and edit rights, the main window with the item, sales and purchase windows
// registered, a few items, suppliers and currencies, and every message box answered by the test.
class PurchaseWindowShop : public testing::TestWithParam<test::Backend>,
                           protected test::KeyboardUser {
protected:
  void SetUp() override {
    sdata = std::make_unique<store::DataModule>(database.dataFolder());
    sdata->openCompanyDatabase();
    // The main database settings are written into the company database before the main database is
    // opened from them.
    store::writeMainDatabaseSettings(sdata->companyAdo(), database.mainSettings());
    veltra::shell::openMainDatabase(*sdata);
    session = std::make_unique<shell::Session>(*sdata);
    // Users are opened before setRight, which edits the users record set's current row.
    session->users().open();
    setRight(shell::rights::purchase, true);
    setRight(shell::rights::purchaseEdit, true);
    // Signs in with that same row's User_Id, so the rights just granted belong to the signed-in
    // user.
    session->signedIn(QStringLiteral("Veltra Admin"), session->users().integer(u"User_Id"), 0);
    accounts::installBalanceRules(*sdata);
    installPurchaseRules(*session);
    mainWindow = std::make_unique<shell::MainWindow>(*session, registry);
    registerStockWindows(registry, *mainWindow, *session);
    registerStoreWindows(registry, *mainWindow, *session);
    sales::ui::registerSalesWindows(registry, *mainWindow, *session);
    registerPurchaseWindows(registry, *mainWindow, *session);
    // From here on, message boxes are answered by answers instead of waiting for a user.
    veltra::ui::answerMessagesWith(&answers);
    sql(QStringLiteral(R"(INSERT INTO "Main_Catagory" ("Main_Catagory_Id", "Name_Arabic") )"
                       R"(VALUES (1, 'Fruit'), (2, 'Bakery'))"));
    sql(QStringLiteral(
        R"(INSERT INTO "Stock" ("Sub_Catagory_id", "Arabic_Name", "Barcode", "Qty", "Unit_Prince", )"
        R"("Sales_Price", "wholesaleprice", "Main_Catagory_id", "Main_Catagory_Name") VALUES )"
        R"((1, 'Red apple', '111', 10, 4, 6, 5, 1, 'Fruit'), (2, 'Bob''s pear', '222', 5, 60, 100, 80, 1, 'Fruit'), )"
        R"((3, 'apple pie', 'pie', 20, 300, 500, 400, 2, 'Bakery'), (4, 'fish cake', 'abc', 20, 5, 7, 6, 2, 'Bakery'), )"
        R"((5, 'abc crackers', '555', 20, 5, 7, 6, 2, 'Bakery'))"));
    sql(QStringLiteral(R"(INSERT INTO "CurrencyFile" ("Id", "CurrencyName", "Rate") )"
                       R"(VALUES (1, 'USD', 3.5), (2, 'EUR', 4))"));
    // The second supplier's currency id 9 has no currency row, which the supplier tests use to
    // check that the rate is kept.
    sql(QStringLiteral(
        R"(INSERT INTO "Supliers" ("Suplier_name", "CurrencyId", "cr", "dr", "netbalance") )"
        R"(VALUES ('Acme Supplies', 2, 0, 0, 0), ('Zed''s Farm', 9, 0, 0, 0))"));
    // Suppliers' balances come from their ledgers when the screen opens.
    sql(QStringLiteral(
        R"(INSERT INTO "Purchase_Transection" ("Suplier_id", "CR", "DR") )"
        R"(SELECT "Suplier_id", 100, 0 FROM "Supliers" WHERE "Suplier_name" = 'Acme Supplies')"));
  }
  void TearDown() override {
    // The message hook is removed first, so answers is not used after the fixture is gone.
    veltra::ui::answerMessagesWith(nullptr);
    // Every other top-level window is closed before the main window is destroyed.
    for (QWidget* shown : QApplication::topLevelWidgets())
      if (shown != mainWindow.get())
        shown->close();
    mainWindow.reset();
  }

  // "Purchase" from the tool bar, then the window made active as the user's click would.
  PurchaseWindow* openPurchasing() {
    mainWindow->setCommandsEnabled(true);
    mainWindow->toolBarAction(QStringLiteral("Purchase"))->trigger();
    window = registry.window<PurchaseWindow>(QStringLiteral("Purchasing Entry"));
    EXPECT_NE(window, nullptr);
    if (!window)
      return nullptr;
    EXPECT_TRUE(window->isVisible());
    // Waits until the window is exposed before activating it.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    activate(window);
    return window;
  }
  // QApplication::focusWidget reports only a widget of the active window, so focus checks need
  // this wait.
  static void activate(QWidget* shown) {
    QApplication::setActiveWindow(shown);
    EXPECT_TRUE(QTest::qWaitForWindowActive(shown));
  }

  store::Connection& main() { return sdata->markitingAdo(); }
  store::RecordSet& headers() { return purchaseHeaders(*sdata); }
  store::RecordSet& lines() { return purchaseLines(*sdata); }
  void sql(const QString& statement) { main().execute(statement); }
  double number(const QString& query) { return store::asNumber(main().scalar(query)); }
  // A value of the current invoice's rows in another table ("%1": the invoice number).
  double ofInvoice(const QString& query) { return number(query.arg(invoice())); }
  // The current invoice's id, read from the purchase header record set.
  int invoice() { return headers().integer(u"Purchase_Main_Id"); }
  double header(const char* field) { return headers().number(QString::fromLatin1(field)); }
  // An item's stored quantity in the Stock table.
  double stock(int item) {
    return number(
        QStringLiteral(R"(SELECT "Qty" FROM "Stock" WHERE "Sub_Catagory_id" = %1)").arg(item));
  }
  // A supplier's stored value.
  double supplier(const char* column, const char* name = "Acme Supplies") {
    return number(QStringLiteral(R"(SELECT "%1" FROM "Supliers" WHERE "Suplier_name" = '%2')")
                      .arg(QLatin1String(column), QLatin1String(name)));
  }
  // Writes the right into the users record set's current row through edit, setValue and save.
  void setRight(const QString& right, bool granted) {
    session->users().edit();
    session->users().setValue(right, granted);
    session->users().save();
  }
  bool shown(const QString& text) const { return answers.shown.contains(text); }
  // Searches only the purchase window, so it needs openPurchasing to have set window.
  template <typename W = QLineEdit> W* child(const char* name) const {
    return window->findChild<W*>(QString::fromLatin1(name));
  }

  // Declared first, so it is destroyed last and outlives everything built on its data folder.
  test::TestDatabase database{GetParam()};
  std::unique_ptr<store::DataModule> sdata;
  std::unique_ptr<shell::Session> session;
  veltra::ui::WindowRegistry registry;
  // Declared after session and registry, so it is destroyed before the objects it was built from.
  std::unique_ptr<shell::MainWindow> mainWindow;
  veltra::ui::MessageAnswers answers;
  // Set by openPurchasing; null until then.
  PurchaseWindow* window = nullptr;
};

} // namespace veltra::stock::ui
