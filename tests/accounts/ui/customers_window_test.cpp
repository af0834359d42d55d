/*
 * Drives the customer file window with keys and clicks on a test database for each native backend,
 * checking what it writes and what it shows. Each test seeds customers with SQL, builds the window
 * through showWindow, then reads the grid through column() and the stored rows through main(). The
 * window's grid and the session's shared customer record set move together, so tests check both.
 * The sorting tests compare the grid with orders the database engine itself computes. The fixture
 * destroys the window before the base TearDown, so boxes raised while it closes are still
 * answered.
 */
#include "accounts/account_messages.h"
#include "accounts/ui/customers_window.h"
#include "accounts/ui/suppliers_window.h"
#include "session/rights.h"
#include "store/transaction.h"
#include "tests/accounts/ui/accounts_ui_shop.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>

namespace veltra::accounts {
namespace {

class CustomersWindowTest : public AccountsUiShop {
protected:
  // Each call builds a fresh window and the unique pointer destroys any earlier one. A missing
  // grid named "list" records a fatal failure, so later steps never use a null grid.
  void showWindow() {
    window = std::make_unique<CustomersWindow>(*session, registry);
    window->show();
    settle(window.get());
    list = window->findChild<QAbstractItemView*>(QStringLiteral("list"));
    ASSERT_NE(list, nullptr);
  }
  // Three customers with net balances 0, 30 and -5, inserted out of name order so that sorting by
  // name has to reorder them.
  void addCustomers() {
    main().execute(QStringLiteral(
        R"(INSERT INTO "Costumers" ("Costumer_name", "Costumer_Phone", "Start_balance_cr", "cr", "dr", "netbalance") )"
        R"(VALUES ('Omar', '300', 0, 0, 0, 0), ('Ali', '100', 0, 30, 0, 30), ('Bilal', '200', 0, 0, 5, -5))"));
  }
  // `count` customers: "Zaid Stores" first, then names that repeat, every ninth without one.
  void addManyCustomers(int count) {
    // All inserts run in one transaction that is committed once at the end.
    store::Transaction transaction(main());
    for (int customer = 1; customer <= count; ++customer) {
      // The number in a name is customer × 37 mod 120, padded to three digits: customer 2 gives
      // "Customer 074" and customer 4 gives "Customer 028". Only 120 numbers serve 450 customers,
      // so names repeat. Customers 9, 18 and so on keep a null name, 50 of them when count is 450.
      QVariant name;
      if (customer == 1)
        name = QStringLiteral("Zaid Stores");
      else if (customer % 9 != 0)
        name = QStringLiteral("Customer %1").arg(customer * 37 % 120, 3, 10, QLatin1Char('0'));
      main().execute(QStringLiteral(R"(INSERT INTO "Costumers" ("Costumer_name") VALUES (:name))"),
                     {{QStringLiteral("name"), name}});
    }
    transaction.commit();
  }
  // The customers' codes in an order the engine sorts them by.
  QStringList codesOrderedBy(const QString& orderBy) {
    // Ordering by the customer code as a tie breaker makes the engine's order exact, so it can be
    // compared with what the grid reads.
    const store::QueryResult rows = main().query(
        QStringLiteral(R"(SELECT "Costumer_id" FROM "Costumers" ORDER BY %1)").arg(orderBy));
    QStringList codes;
    for (qsizetype row = 0; row < rows.rowCount(); ++row)
      codes << rows.value(row, 0).toString();
    return codes;
  }
  // Clicks the middle of a header section, as a user clicks a column title.
  void clickTitle(int section) {
    QHeaderView* titles = qobject_cast<QTableView*>(list)->horizontalHeader();
    QTest::mouseClick(
        titles->viewport(), Qt::LeftButton, {},
        QPoint(titles->sectionViewportPosition(section) + titles->sectionSize(section) / 2,
               titles->height() / 2));
  }
  // Goes to the grid's last row until no further page comes, as a user pressing Ctrl+End
  // would; then the codes of all its rows, top to bottom.
  QStringList readToTheEnd() {
    list->setFocus();
    // A row count can never be -1, so the loop runs at least once. It stops when a Ctrl+End adds
    // no rows, that is, when the last page has been read.
    int held = -1;
    while (list->model()->rowCount() != held) {
      held = list->model()->rowCount();
      QTest::keyClick(list, Qt::Key_End, Qt::ControlModifier);
      // Lets the grid fetch its next page before the count is compared again.
      QCoreApplication::processEvents();
    }
    return column(list, 0);
  }
  QLineEdit* box(const char* field) {
    return window->findChild<QLineEdit*>(QString::fromLatin1(field));
  }
  void type(const char* field, const QString& text) {
    QLineEdit* edit = box(field);
    // Each Enter moves the focus on to the next box, so a call fails when the previous Enter did
    // not leave the focus in this field.
    ASSERT_TRUE(edit->hasFocus()) << field << " lacks the focus";
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
  }

  void TearDown() override {
    window.reset(); // while the test still answers the boxes
    AccountsUiShop::TearDown();
  }

  // Holds the windows the customer window opens by caption, such as the supplier picker.
  ui::WindowRegistry registry;
  std::unique_ptr<CustomersWindow> window;
  // Points into the window, so each showWindow replaces it.
  QAbstractItemView* list = nullptr;
};

TEST_P(CustomersWindowTest, ACustomerIsCreatedFromTheKeyboard) {
  // The opening balance boxes are disabled without this right, so it is granted before the window
  // is built.
  grant(shell::rights::customerOpeningBalance, true);
  showWindow();
  QAbstractButton* save = button(window.get(), QStringLiteral("Save"));
  // There is nothing to save until a new record is started.
  EXPECT_FALSE(save->isEnabled());

  press(button(window.get(), QStringLiteral("&New")));
  EXPECT_TRUE(save->isEnabled());
  EXPECT_EQ(
      window->findChild<QTabWidget*>()->tabText(window->findChild<QTabWidget*>()->currentIndex()),
      QStringLiteral("Detials"));
  // Each type() ends with Enter, and the next call relies on that Enter having moved the focus.
  type("Costumer_name", QStringLiteral("Zaid Stores"));
  type("Costumer_address", QStringLiteral("Main Road"));
  type("Costumer_Phone", QStringLiteral("0551234"));
  type("Start_balance_dr", QStringLiteral("2.5"));
  // The opening credit keeps its cents, as an opening debt of 100.50 has them.
  QTest::keyClicks(box("Start_balance_cr"), QStringLiteral("x12.75"));
  // The leading letter is refused and only the number is left.
  EXPECT_EQ(box("Start_balance_cr")->text(), QStringLiteral("12.75"));
  QTest::keyClick(box("Start_balance_cr"), Qt::Key_Return);
  EXPECT_EQ(box("Start_balance_cr")->text(), QStringLiteral("12.75"));
  type("balancelimet", QStringLiteral("1000"));
  press(save);

  EXPECT_FALSE(save->isEnabled());
  EXPECT_TRUE(answers.shown.isEmpty()) << answers.shown.join(QLatin1Char('\n')).toStdString();
  const store::QueryResult row = main().query(QStringLiteral(
      R"(SELECT "Costumer_name", "Costumer_address", "Costumer_Phone", "Start_balance_cr", "Start_balance_dr", )"
      R"("balancelimet", "netbalance" FROM "Costumers")"));
  ASSERT_EQ(row.rowCount(), 1);
  // The net balance is the opening credit less the opening debit: 12.75 − 2.5 = 10.25.
  EXPECT_EQ(row.row(0), (QVariantList{QStringLiteral("Zaid Stores"), QStringLiteral("Main Road"),
                                      QStringLiteral("0551234"), 12.75, 2.5, 1000.0, 10.25}));
  EXPECT_EQ(box("balance")->text(), QStringLiteral("10.25"));
}

TEST_P(CustomersWindowTest, AmountBoxesTakeDecimalsAndGroupingAndNoLetters) {
  grant(shell::rights::customerOpeningBalance, true);
  addCustomers();
  showWindow();
  QTest::keyClick(list, Qt::Key_Return); // the details page of the first customer
  // Each case pairs the keystrokes with the number the row must hold after saving; "1,234.5" shows
  // that a grouping comma is accepted and dropped.
  struct Case {
    const char* typed;
    double stored;
  };
  // A letter never enters the box, so the first case leaves the row's empty value.
  const Case cases[] = {{"ten", 0}, {"12.5", 12.5}, {"0.75", 0.75}, {"1,234.5", 1234.5}};
  // Each of the four amount boxes takes every case in turn, all saved to the customer the query
  // reads, which was inserted first.
  for (const char* field : {"Start_balance_dr", "Start_balance_cr", "balancelimet", "profitper"}) {
    for (const Case& c : cases) {
      QLineEdit* edit = box(field);
      edit->setFocus();
      // Selecting all makes the typed text replace the previous case's value.
      edit->selectAll();
      type(field, QString::fromLatin1(c.typed));
      // Save is clicked only while it is enabled, that is, while the typed value left something to
      // save.
      if (QAbstractButton* save = button(window.get(), QStringLiteral("Save")); save->isEnabled())
        save->click();
      EXPECT_EQ(
          number(QStringLiteral(R"(SELECT "%1" FROM "Costumers" WHERE "Costumer_name" = 'Omar')")
                     .arg(QString::fromLatin1(field))),
          c.stored)
          << field << " " << c.typed;
    }
  }
  EXPECT_TRUE(answers.shown.isEmpty()) << answers.shown.join(u'\n').toStdString();
}

TEST_P(CustomersWindowTest, AFractionOfDaysIsRefusedByTheCaptionTheUserSees) {
  addCustomers();
  showWindow();
  QTest::keyClick(list, Qt::Key_Return);
  QLineEdit* days = box("InvoicePaymentDays");
  days->setFocus();
  type("InvoicePaymentDays", QStringLiteral("12.5"));
  // The message quotes the typed text and the caption shown beside the box, not the field name.
  EXPECT_EQ(answers.shown, QStringList{QStringLiteral(
                               R"("12.5" is not a whole number for "Invoice Payment Days".)")});
  // After the refusal the focus stays in the box so the user can correct the value.
  EXPECT_TRUE(days->hasFocus());
  days->selectAll();
  type("InvoicePaymentDays", QStringLiteral("12"));
  button(window.get(), QStringLiteral("Save"))->click();
  // A whole number passes the same check and is saved.
  EXPECT_EQ(number(QStringLiteral(
                R"(SELECT "InvoicePaymentDays" FROM "Costumers" WHERE "Costumer_name" = 'Omar')")),
            12);
}

TEST_P(CustomersWindowTest, TheOpeningBalanceNeedsItsRight) {
  // showWindow builds a new window after each change of the right, so each pass checks a window
  // made under that right.
  for (const bool granted : {false, true}) {
    grant(shell::rights::customerOpeningBalance, granted);
    showWindow();
    QGroupBox* opening = nullptr;
    // The group is found by its title; if several match, the last one wins.
    for (QGroupBox* group : window->findChildren<QGroupBox*>())
      if (group->title() == QStringLiteral("Opening Balance"))
        opening = group;
    ASSERT_NE(opening, nullptr);
    EXPECT_EQ(opening->isEnabled(), granted);
  }
}

TEST_P(CustomersWindowTest, TheSearchBoxFiltersAndTitleClicksSortUpDownUp) {
  addCustomers();
  showWindow();
  auto* search = window->findChild<QLineEdit*>(QStringLiteral("search"));
  search->setFocus();
  // "i" matches two of the three names.
  QTest::keyClicks(search, QStringLiteral("i"));
  EXPECT_EQ(column(list, 1), (QStringList{QStringLiteral("Ali"), QStringLiteral("Bilal")}));
  // The quote is matched as a plain character, so "i'" matches no name.
  QTest::keyClicks(search, QStringLiteral("'"));
  EXPECT_EQ(column(list, 1), QStringList());
  search->selectAll();
  // Emptying the box brings back all three customers.
  QTest::keyClick(search, Qt::Key_Delete);
  EXPECT_EQ(column(list, 1).size(), 3);

  const QStringList byName{QStringLiteral("Ali"), QStringLiteral("Bilal"), QStringLiteral("Omar")};
  const QStringList byNameDown{QStringLiteral("Omar"), QStringLiteral("Bilal"),
                               QStringLiteral("Ali")};
  // Repeated clicks on the same title sort ascending, then descending, then ascending again.
  clickTitle(1);
  EXPECT_EQ(column(list, 1), byName);
  clickTitle(1);
  EXPECT_EQ(column(list, 1), byNameDown);
  clickTitle(1);
  EXPECT_EQ(column(list, 1), byName);
  clickTitle(4); // another column starts ascending again
  // Column 4 shows the net balances with two decimals.
  EXPECT_EQ(column(list, 4),
            (QStringList{QStringLiteral("-5.00"), QStringLiteral("0.00"), QStringLiteral("30.00")}));
  clickTitle(4);
  EXPECT_EQ(column(list, 4),
            (QStringList{QStringLiteral("30.00"), QStringLiteral("0.00"), QStringLiteral("-5.00")}));

  // In the reversed order the grid still moves the record set to the row it shows.
  list->setFocus();
  list->setCurrentIndex(list->model()->index(0, 0));
  QTest::keyClick(list, Qt::Key_Down);
  // After sorting descending on balance (30, 0, -5), Down from row 0 lands on the customer with a
  // zero balance, and the shared record set follows the grid to it.
  EXPECT_EQ(session->sdata().recordSet(QStringLiteral("Costumers")).text(u"Costumer_name"),
            QStringLiteral("Omar"));
}

TEST_P(CustomersWindowTest, ClosingTakesTheSearchOffTheSharedCustomerList) {
  addCustomers();
  showWindow();
  auto* search = window->findChild<QLineEdit*>(QStringLiteral("search"));
  search->setFocus();
  QTest::keyClicks(search, QStringLiteral("Om"));
  // The record set is shared through the session, so the window's search filter shows up in its
  // record count.
  store::RecordSet& customers = session->sdata().recordSet(QStringLiteral("Costumers"));
  ASSERT_EQ(customers.recordCount(), 1);
  // Closing removes the filter and brings the count back to 3.
  window->close();
  EXPECT_EQ(customers.recordCount(), 3);
  // The same window, shown again, starts with an empty search and the full list.
  window->show();
  settle(window.get());
  EXPECT_TRUE(search->text().isEmpty());
  EXPECT_EQ(list->model()->rowCount(), 3);
}

TEST_P(CustomersWindowTest, TitleClicksSortManyCustomersUpDownUpReadingAPageAtATime) {
  // There are enough customers that the grid reads them in pages, as the row-count checks below
  // need.
  constexpr int kCustomers = 450;
  addManyCustomers(kCustomers);
  showWindow();
  store::RecordSet& customers = session->sdata().recordSet(QStringLiteral("Costumers"));
  // Ascending puts the null names first and descending puts them last, each with the code as tie
  // breaker. These are the orders the grid must match.
  const QStringList up =
      codesOrderedBy(QStringLiteral(R"("Costumer_name" ASC NULLS FIRST, "Costumer_id" ASC)"));
  const QStringList down =
      codesOrderedBy(QStringLiteral(R"("Costumer_name" DESC NULLS LAST, "Costumer_id" DESC)"));
  ASSERT_EQ(up.size(), kCustomers);
  ASSERT_EQ(down.first(), QStringLiteral("1")); // Zaid Stores, the current customer
  QHeaderView* titles = qobject_cast<QTableView*>(list)->horizontalHeader();

  clickTitle(1);
  EXPECT_EQ(titles->sortIndicatorOrder(), Qt::AscendingOrder);
  // Reading to the end pulls every page, so the grid then holds all 450 rows in the expected
  // order.
  EXPECT_EQ(readToTheEnd(), up);

  clickTitle(1);
  EXPECT_EQ(titles->sortIndicatorOrder(), Qt::DescendingOrder);
  EXPECT_EQ(customers.sortOrder(), Qt::DescendingOrder);
  // The grid shows the current customer at the top without reading every customer first.
  EXPECT_EQ(list->currentIndex().row(), 0);
  EXPECT_LT(list->model()->rowCount(), kCustomers);
  EXPECT_EQ(readToTheEnd(), down);
  // The Ctrl+End presses in readToTheEnd left the record set on the last row.
  EXPECT_EQ(customers.text(u"Costumer_id"), down.last());
  // Moving in the grid moves the record set, across the pages it read.
  QTest::keyClick(list, Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(customers.text(u"Costumer_id"), down.first());
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(customers.text(u"Costumer_id"), down.at(1));
  // Leaves the current customer on the last row going down, which the next title click reverses.
  QTest::keyClick(list, Qt::Key_End, Qt::ControlModifier);

  // Both orders put the null names at the ends and break ties by code. So customer 9 is last going
  // down and first going up.
  clickTitle(1);
  EXPECT_EQ(titles->sortIndicatorOrder(), Qt::AscendingOrder);
  EXPECT_EQ(list->currentIndex().row(), 0); // the last customer going down is the first going up
  EXPECT_LT(list->model()->rowCount(), kCustomers);
  EXPECT_EQ(readToTheEnd(), up);
}

TEST_P(CustomersWindowTest, DeleteTakesOnlyACustomerWithNoBalanceAndAsksFirst) {
  addCustomers();
  showWindow();
  store::RecordSet& customers = session->sdata().recordSet(QStringLiteral("Costumers"));
  // locate moves the shared record set, which is the row the window's Delete acts on.
  ASSERT_TRUE(customers.locate(QStringLiteral("Costumer_name"), QStringLiteral("Ali")));
  press(button(window.get(), QStringLiteral("&Delete")));
  EXPECT_TRUE(answers.shown.isEmpty()); // a balance of 30: nothing, without a word
  EXPECT_EQ(number(QStringLiteral(R"(SELECT count(*) FROM "Costumers")")), 3);

  ASSERT_TRUE(customers.locate(QStringLiteral("Costumer_name"), QStringLiteral("Omar")));
  // Answering no to the confirmation keeps all three rows.
  answers.ok = [](const QString&) { return false; };
  press(button(window.get(), QStringLiteral("&Delete")));
  EXPECT_EQ(answers.shown, QStringList{messages::confirmCustomerDelete});
  EXPECT_EQ(number(QStringLiteral(R"(SELECT count(*) FROM "Costumers")")), 3);
  // With no answer function set, the question is taken as accepted, as the delete that follows
  // shows.
  answers.ok = nullptr;
  press(button(window.get(), QStringLiteral("&Delete")));
  EXPECT_EQ(
      number(QStringLiteral(R"(SELECT count(*) FROM "Costumers" WHERE "Costumer_name" = 'Omar')")),
      0);
}

TEST_P(CustomersWindowTest, TheSupplierPickerLinksTheChosenSupplier) {
  addCustomers();
  main().execute(
      QStringLiteral(R"(INSERT INTO "Supliers" ("Suplier_name") VALUES ('Metro'), ('Noor'))"));
  // The picker window is built on demand through the registry, under the caption the customer
  // window asks for.
  registry.add(QStringLiteral("Suppliers"),
               [this](QWidget*) { return new SuppliersWindow(*session, registry); });
  showWindow();
  QAbstractButton* pick = window->findChild<QAbstractButton*>(QStringLiteral("pickSupplier"));

  // Without the suppliers right, pressing the picker must not show a supplier window, whether or
  // not one was built.
  grant(shell::rights::suppliers, false);
  press(pick);
  EXPECT_FALSE(registry.has(QStringLiteral("Suppliers")) &&
               registry.window(QStringLiteral("Suppliers"))->isVisible());

  grant(shell::rights::suppliers, true);
  press(pick);
  auto* suppliers = registry.window<SuppliersWindow>(QStringLiteral("Suppliers"));
  ASSERT_TRUE(suppliers->isVisible());
  EXPECT_EQ(suppliers->picker().mode(), QStringLiteral("LinkSup"));
  auto* supplierList = suppliers->findChild<QAbstractItemView*>(QStringLiteral("list"));
  supplierList->setFocus();
  // Row 1 is the second supplier, code 2, which is the code the link stores.
  supplierList->setCurrentIndex(supplierList->model()->index(1, 0));
  QTest::keyClick(supplierList, Qt::Key_Return);

  // Choosing a supplier hides the picker and ends its picking state.
  EXPECT_FALSE(suppliers->isVisible());
  EXPECT_FALSE(suppliers->picker().isPicking());
  EXPECT_EQ(box("SupplierName")->text(), QStringLiteral("Noor"));
  EXPECT_EQ(scalar(QStringLiteral(
                       R"(SELECT "SupplierID" FROM "Costumers" WHERE "Costumer_name" = 'Omar')"))
                .toInt(),
            2);

  // Unlinking sets the stored supplier code back to null.
  press(window->findChild<QAbstractButton*>(QStringLiteral("unlinkSupplier")));
  EXPECT_TRUE(scalar(QStringLiteral(
                         R"(SELECT "SupplierID" FROM "Costumers" WHERE "Costumer_name" = 'Omar')"))
                  .isNull());
  EXPECT_TRUE(answers.shown.isEmpty()) << answers.shown.join(QLatin1Char('\n')).toStdString();
}

// Runs every test once for each native backend, each run named by its backend.
INSTANTIATE_TEST_SUITE_P(Backends, CustomersWindowTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::accounts
