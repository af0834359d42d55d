/*
 * Tests the other party windows: the customer balance list, the customer, supplier and salesman
 * files, the salesman commission page and the area file. Each test seeds its tables with SQL and
 * shows the window on the shared shop fixture. It acts through the keyboard and buttons, then
 * checks the grids, the stored rows and the message boxes the fixture answered. Two tests loop
 * over the three party file windows through a table of factories, because the name box and the
 * Save and Exit flow are common to all three.
 */
#include "accounts/account_messages.h"
#include "accounts/party_ledger.h"
#include "accounts/ui/area_window.h"
#include "accounts/ui/customer_balances_window.h"
#include "accounts/ui/customers_window.h"
#include "accounts/ui/salesman_window.h"
#include "accounts/ui/suppliers_window.h"
#include "tests/accounts/ui/accounts_ui_shop.h"
#include "widgets/report_preview.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <functional>

namespace veltra::accounts {
namespace {

using PartyFilesWindowsTest = AccountsUiShop;

TEST_P(PartyFilesWindowsTest, TheBalanceListShowsAndTotalsTheNonZeroBalancesOfTheChoice) {
  main().execute(
      QStringLiteral(R"(INSERT INTO "Areafile" ("Areaname") VALUES ('North'), ('South'))"));
  main().execute(
      QStringLiteral(R"(INSERT INTO "Costumers" ("Costumer_name", "areyaid", "areyaname") )"
                     R"(VALUES ('Ali', 1, 'North'), ('Badr', 1, 'North'), ('Chen', 2, 'South'))"));
  // A balance is credit less debit: 10 − 0.25 = 9.75, 4 − 4 = 0 and 0 − 2.5 = −2.5. The zero
  // balance is left out of the list.
  for (const auto& [customer, cr, dr] :
       {std::tuple{1, 10.0, 0.25}, std::tuple{2, 4.0, 4.0}, std::tuple{3, 0.0, 2.5}})
    postPartyEntry(main(), PartyKind::Customer,
                   {customer, QDateTime::currentDateTime(), QStringLiteral("x"), 1, dr, cr, {}});
  // A row in the company's scratch table, which Exit must empty.
  sdata->companyAdo().execute(
      QStringLiteral(R"(INSERT INTO "TransactionTmp" ("col1") VALUES ('x'))"));

  CustomerBalancesWindow window(*session);
  window.show();
  settle(&window);
  auto* grid = window.findChild<QAbstractItemView*>(QStringLiteral("balances"));
  auto* total = window.findChild<QLineEdit*>(QStringLiteral("total"));
  EXPECT_EQ(column(grid, 1), (QStringList{QStringLiteral("Ali"), QStringLiteral("Chen")}));
  EXPECT_EQ(column(grid, 3), (QStringList{QStringLiteral("North"), QStringLiteral("South")}));
  EXPECT_EQ(total->text(), QStringLiteral("7.25")); // 9.75 - 2.5

  // The Area choice limits the list to a single area.
  press(qobject_cast<QRadioButton*>(button(&window, QStringLiteral("Area"))));
  auto* area = window.findChild<QComboBox*>(QStringLiteral("area"));
  area->setFocus();
  QTest::keyClick(area, Qt::Key_Down); // South
  press(button(&window, QStringLiteral("Refresh")));
  // Only the negative balance belongs to the second area.
  EXPECT_EQ(column(grid, 1), QStringList{QStringLiteral("Chen")});
  EXPECT_EQ(total->text(), QStringLiteral("-2.50"));
  // The printed report of the area keeps its zero balances, on A5.
  press(button(&window, QStringLiteral("Print- A5")));
  auto* preview = window.findChild<reports::ui::ReportPreview*>();
  ASSERT_NE(preview, nullptr);
  EXPECT_TRUE(preview->isVisible());
  // A5 in millimetres is 148 by 210.
  EXPECT_EQ(preview->document().paper, QSizeF(148, 210));
  const QStringList lines = preview->document().pages.at(0).lines();
  for (const char* line :
       {"Customers Balances", "South", "All Salesman", "Chen -2.50", "Total -2.50"})
    EXPECT_TRUE(lines.contains(QString::fromLatin1(line))) << line;
  preview->close();

  press(button(&window, QStringLiteral("Exit")));
  EXPECT_FALSE(window.isVisible());
  // Exit leaves the shared customer record set without a filter.
  EXPECT_EQ(sdata->recordSet(QStringLiteral("Costumers")).filter(), QString());
  EXPECT_EQ(store::asNumber(sdata->companyAdo().scalar(
                QStringLiteral(R"(SELECT count(*) FROM "TransactionTmp")"))),
            0);
}

TEST_P(PartyFilesWindowsTest, EnterOnTheFocusedSaveSavesAndTheFocusGoesBackToTheName) {
  ui::WindowRegistry registry;
  struct Case {
    std::function<std::unique_ptr<QWidget>()> make;
    const char* table;
    const char* nameField;
  };
  // The three party file windows share the same New and Save keyboard flow, so each is built fresh
  // and checked in turn.
  const Case cases[] = {
      {[&] { return std::make_unique<CustomersWindow>(*session, registry); }, "Costumers",
       "Costumer_name"},
      {[&] { return std::make_unique<SuppliersWindow>(*session, registry); }, "Supliers",
       "Suplier_name"},
      {[&] { return std::make_unique<SalesmanWindow>(*session); }, "Salesmane", "name"},
  };
  for (const Case& c : cases) {
    const std::unique_ptr<QWidget> window = c.make();
    window->show();
    settle(window.get());
    press(button(window.get(), QStringLiteral("&New")));
    // New puts the focus in the name box, and the test types into whatever has the focus.
    QWidget* name = QApplication::focusWidget();
    ASSERT_NE(name, nullptr) << c.table;
    ASSERT_EQ(name->objectName(), QString::fromLatin1(c.nameField));
    QTest::keyClicks(name, QStringLiteral("Zed"));
    QAbstractButton* save = button(window.get(), QStringLiteral("Save"));
    save->setFocus();
    // Enter on a focused Save must save the record, not just move the focus.
    QTest::keyClick(save, Qt::Key_Return);
    EXPECT_EQ(number(QStringLiteral(R"(SELECT count(*) FROM "%1" WHERE "%2" = 'Zed')")
                         .arg(QString::fromLatin1(c.table), QString::fromLatin1(c.nameField))),
              1)
        << c.table;
    // After saving, the focus returns to the name box, ready for the next entry.
    EXPECT_EQ(QApplication::focusWidget(), name) << c.table;
    window->close();
  }
  EXPECT_TRUE(answers.shown.isEmpty()) << answers.shown.join(u'\n').toStdString();
}

// An Alt key no button answers types nothing into the box; "&Exit" reaches its button from
// the box, and closing with changes not saved asks: stay, drop them, or save them.
TEST_P(PartyFilesWindowsTest, MnemonicsWorkFromTheBoxAndClosingAsksAboutUnsavedChanges) {
  ui::WindowRegistry registry;
  struct Case {
    std::function<std::unique_ptr<QWidget>()> make;
    const char* table;
    const char* nameField;
  };
  const Case cases[] = {
      {[&] { return std::make_unique<CustomersWindow>(*session, registry); }, "Costumers",
       "Costumer_name"},
      {[&] { return std::make_unique<SuppliersWindow>(*session, registry); }, "Supliers",
       "Suplier_name"},
      {[&] { return std::make_unique<SalesmanWindow>(*session); }, "Salesmane", "name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    // Counts the saved rows with the typed name, which tells which choice wrote the record.
    const auto saved = [&] {
      return number(QStringLiteral(R"(SELECT count(*) FROM "%1" WHERE "%2" LIKE '%Karachi%')")
                        .arg(QString::fromLatin1(c.table), QString::fromLatin1(c.nameField)));
    };
    const std::unique_ptr<QWidget> window = c.make();
    window->show();
    settle(window.get());
    for (const ui::UnsavedChoice choice :
         {ui::UnsavedChoice::Stay, ui::UnsavedChoice::Discard, ui::UnsavedChoice::Save}) {
      // Discard and Save close the window, so it is shown again before the next choice.
      if (!window->isVisible()) {
        window->show();
        settle(window.get());
      }
      // After Stay the focus is still on the name box, so New is pressed only when it is not.
      if (!QApplication::focusWidget() ||
          QApplication::focusWidget()->objectName() != QString::fromLatin1(c.nameField))
        press(button(window.get(), QStringLiteral("&New")));
      auto* name = qobject_cast<QLineEdit*>(QApplication::focusWidget());
      ASSERT_NE(name, nullptr);
      ASSERT_EQ(name->objectName(), QString::fromLatin1(c.nameField));
      // The text typed before Stay is still in the box, so text is typed only into an empty box.
      if (name->text().isEmpty())
        QTest::keyClicks(name, QStringLiteral("Karachi Traders"));
      QTest::keyClick(name, Qt::Key_X, Qt::AltModifier); // no button answers Alt+X
      EXPECT_EQ(name->text(), QStringLiteral("Karachi Traders"));
      answers.shown.clear();
      answers.unsaved = [choice] { return choice; };
      QTest::keyClick(name, Qt::Key_E, Qt::AltModifier); // "&Exit", clicked once shown pressed
      // The Exit click comes only after the button is shown pressed, so the test waits for the
      // question to appear.
      EXPECT_TRUE(QTest::qWaitFor([this] { return !answers.shown.isEmpty(); }));
      EXPECT_EQ(answers.shown, QStringList{ui::unsavedChangesQuestion});
      // Only Stay keeps the window open, and only Save writes the row.
      EXPECT_EQ(window->isVisible(), choice == ui::UnsavedChoice::Stay);
      EXPECT_EQ(saved(), choice == ui::UnsavedChoice::Save ? 1 : 0);
      if (choice == ui::UnsavedChoice::Stay) {
        EXPECT_EQ(QApplication::focusWidget(), name);
      }
    }
    // Nothing left unsaved: the window closes without asking.
    window->show();
    settle(window.get());
    answers.shown.clear();
    // A direct click on Exit skips the delay of showing the button pressed.
    button(window.get(), QStringLiteral("&Exit"))->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(answers.shown.isEmpty()) << answers.shown.join(u'\n').toStdString();
  }
}

TEST_P(PartyFilesWindowsTest, TheSalesmanCommissionPageRetrievesAndAddsCategories) {
  main().execute(
      QStringLiteral(R"(INSERT INTO "Main_Catagory" ("Name_Arabic") VALUES ('Shoes'), ('Bags'))"));
  main().execute(QStringLiteral(R"(INSERT INTO "Salesmane" ("name") VALUES ('Sami'))"));
  main().execute(QStringLiteral(
      R"(INSERT INTO "Main_Catagory_Salesman" ("Salesmanid", "Main_Catagory_Id", "Name_Arabic", "Commision") )"
      R"(VALUES (1, 1, 'Shoes', 7))"));
  SalesmanWindow window(*session);
  window.show();
  settle(&window);
  auto* pages = window.findChild<QTabWidget*>();
  // The third page holds the commission grid.
  pages->setCurrentIndex(2);
  EXPECT_EQ(pages->tabText(2), QStringLiteral("Commission"));
  auto* grid = window.findChild<QAbstractItemView*>(QStringLiteral("categories"));
  // The existing commission of 7 shows with two decimals.
  EXPECT_EQ(column(grid, 1), QStringList{QStringLiteral("7.00")});

  // Refusing the question leaves only the category the salesman already had.
  answers.ok = [](const QString&) { return false; };
  press(button(&window, QStringLiteral("Add Category")));
  EXPECT_EQ(answers.shown, QStringList{messages::confirmAddCategories});
  EXPECT_EQ(column(grid, 0), QStringList{QStringLiteral("Shoes")});
  answers.ok = nullptr;
  press(button(&window, QStringLiteral("Add Category")));
  // Accepting adds the missing category with a zero commission and keeps the existing one at 7.
  EXPECT_EQ(column(grid, 0), (QStringList{QStringLiteral("Shoes"), QStringLiteral("Bags")}));
  EXPECT_EQ(column(grid, 1), (QStringList{QStringLiteral("7.00"), QStringLiteral("0.00")}));

  press(button(&window, QStringLiteral("Retrieve/Refresh")));
  // After Retrieve/Refresh the test expects both commissions at 0.00.
  EXPECT_EQ(column(grid, 1), (QStringList{QStringLiteral("0.00"), QStringLiteral("0.00")}));

  // A commission typed into the grid is kept when the window closes.
  grid->setFocus();
  grid->setCurrentIndex(grid->model()->index(1, 1));
  // Typing into the current cell opens its editor, which then has the focus.
  QTest::keyClicks(grid, QStringLiteral("4"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QCoreApplication::processEvents(); // the grid's editor hands its value over queued
  window.close();
  EXPECT_EQ(
      number(QStringLiteral(
          R"(SELECT "Commision" FROM "Main_Catagory_Salesman" WHERE "Name_Arabic" = 'Bags')")),
      4);
}

TEST_P(PartyFilesWindowsTest, TheAreaGridIsReadOnlyUntilEditAndTakesNewAreas) {
  main().execute(QStringLiteral(R"(INSERT INTO "Areafile" ("Areaname") VALUES ('North'))"));
  main().execute(
      QStringLiteral(R"(INSERT INTO "Costumers" ("Costumer_name", "areyaid") VALUES ('Ali', 1))"));
  AreaWindow window(*session);
  window.show();
  settle(&window);
  auto* grid = window.findChild<QAbstractItemView*>(QStringLiteral("areas"));
  grid->setFocus();
  // Before Edit is pressed, Insert adds no area.
  QTest::keyClick(grid, Qt::Key_Insert);
  EXPECT_EQ(number(QStringLiteral(R"(SELECT count(*) FROM "Areafile")")), 1);

  press(button(&window, QStringLiteral("Edit")));
  EXPECT_TRUE(window.isEditable());
  // In edit mode, Insert starts a new row whose editor takes the focus.
  QTest::keyClick(grid, Qt::Key_Insert);
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("South"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QCoreApplication::processEvents(); // the grid's editor hands its value over queued
  EXPECT_EQ(column(grid, 0), (QStringList{QStringLiteral("North"), QStringLiteral("South")}));

  // An area customers belong to stays.
  grid->setCurrentIndex(grid->model()->index(0, 0));
  QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier);
  // The refusal message is built with the argument 1, and the area count stays at 2.
  EXPECT_EQ(answers.shown.last(), messages::areaInUse.arg(1));
  EXPECT_EQ(number(QStringLiteral(R"(SELECT count(*) FROM "Areafile")")), 2);

  window.close();
  // Closing ends edit mode, and the new area is stored under code 2.
  EXPECT_FALSE(window.isEditable());
  EXPECT_EQ(
      scalar(QStringLiteral(R"(SELECT "Areaname" FROM "Areafile" WHERE "ID" = 2)")).toString(),
      QStringLiteral("South"));
}

// Runs every test once for each native backend, each run named by its backend.
INSTANTIATE_TEST_SUITE_P(Backends, PartyFilesWindowsTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::accounts
