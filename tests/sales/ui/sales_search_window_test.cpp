/*
 * Checks the sales search window. The invoice-number box takes digits only and Enter finds that
 * invoice; the customer box narrows the list at each key; Enter on the invoice grid closes the
 * window and leaves the chosen invoice current in the headers. openSearch inserts three headers
 * dated today and shows the window modeless and active. In return mode, switched on with
 * setReturnMode before the window opens, a double-clicked invoice line joins a sales return
 * already started.
 */
#include "sales/sales_return_entry.h"
#include "sales/sales_return_messages.h"
#include "sales/sales_return_record_sets.h"
#include "sales/sales_return_rules.h"
#include "sales/ui/sales_screen_messages.h"
#include "sales/ui/sales_search_window.h"
#include "tests/sales/ui/sales_window_shop.h"

#include <QTableView>

namespace veltra::sales::ui {
namespace {

class SalesSearchWindowTest : public SalesWindowShop {
protected:
  // The search window shown and active, its invoice-number box focused.
  QWidget* openSearch() {
    // "Ali's shop" and "Ali Baba" both match "ali", while only the first matches "ali'". Names go
    // in as bound parameters, so the quote needs no doubling.
    for (const char* customer : {"Ali's shop", "Noor", "Ali Baba"})
      main().execute(
          QStringLiteral(R"(INSERT INTO "Sales_Main" ("Costumer_Name", "POSID", "Date") )"
                         R"(VALUES (:c, 1, :d))"),
          {{QStringLiteral("c"), QString::fromUtf8(customer)},
           {QStringLiteral("d"), QDate::currentDate().startOfDay()}});
    // Shown modeless, the window stays open while the test goes on; activating it makes typed keys
    // reach it.
    registry.show(texts::salesSearchCaption, veltra::ui::WindowRegistry::Mode::Modeless);
    QWidget* search = registry.window(texts::salesSearchCaption);
    QApplication::setActiveWindow(search);
    EXPECT_TRUE(QTest::qWaitForWindowActive(search));
    return search;
  }
  int invoiceRows(QWidget* search) {
    return search->findChild<QTableView*>(QStringLiteral("invoices"))->model()->rowCount();
  }
};

TEST_P(SalesSearchWindowTest, TypedSearchesNarrowTheInvoicesAndEnterLeavesTheChoice) {
  QWidget* search = openSearch();
  EXPECT_EQ(focusName(), QStringLiteral("invoiceNumber"));
  EXPECT_EQ(headers().integer(u"Sales_Main_Id"), 3); // the last invoice

  // Letters never enter the number box; Enter finds the invoice.
  type(QStringLiteral("x2"), Qt::Key_Return);
  // Only the digit goes in, so the box holds 2 and the list narrows to that one invoice.
  EXPECT_EQ(invoiceRows(search), 1);
  EXPECT_EQ(headers().integer(u"Sales_Main_Id"), 2);

  // Tab moves to the customer box.
  press(Qt::Key_Tab);
  type(QStringLiteral("ali'"));
  EXPECT_EQ(invoiceRows(search), 1); // "Ali's shop"
  // Four backspaces remove "ali'" whole, and all three invoices come back.
  for (int i = 0; i < 4; ++i)
    press(Qt::Key_Backspace);
  EXPECT_EQ(invoiceRows(search), 3);
  type(QStringLiteral("ali"));
  EXPECT_EQ(invoiceRows(search), 2);

  // Down moves to another row, whose id is kept. Return closes the window, leaves that invoice
  // current with the customer filter still on the headers, and shows no message.
  search->findChild<QTableView*>(QStringLiteral("invoices"))->setFocus();
  press(Qt::Key_Down);
  const int chosen = headers().integer(u"Sales_Main_Id");
  press(Qt::Key_Return);
  EXPECT_FALSE(search->isVisible());
  EXPECT_EQ(headers().integer(u"Sales_Main_Id"), chosen);
  EXPECT_TRUE(headers().filter().contains(QStringLiteral("Costumer_Name")));
  EXPECT_TRUE(answers.shown.isEmpty());
}

// Opened from the sales return, a double-clicked line joins the open return; opened again
// from elsewhere, a double-click does nothing.
TEST_P(SalesSearchWindowTest, InReturnModeADoubleClickedLineJoinsTheOpenReturn) {
  // A sales return is started first, so a double-clicked line has a return to join.
  installSalesReturnRules(*session);
  startSalesReturn(*session);
  main().execute(QStringLiteral(R"(INSERT INTO "Sales_Main" ("Costumer_Name", "Save1", "Date") )"
                                R"(VALUES ('Zahid', 0, :d))"),
                 {{QStringLiteral("d"), QDate::currentDate().startOfDay()}});
  main().execute(QStringLiteral(
      R"(INSERT INTO "Sales_Detial" ("Sales_Main_Id", "Sub_Catagory_id", )"
      R"("Sub_Catagory_Name", "Qty", "Unit_Prince", "T_Prince") VALUES (1, 7, 'Tea', 2.5, 40, 100))"));
  main().execute(QStringLiteral(R"(UPDATE "Sales_Main" SET "Save1" = 1)"));
  auto* search = registry.window<SalesSearchWindow>(texts::salesSearchCaption);
  // Return mode is set on the window before it is shown.
  search->setReturnMode(true);
  openSearch();
  type(QStringLiteral("1"), Qt::Key_Return);
  auto* lines = search->findChild<QTableView*>(QStringLiteral("lines"));
  ASSERT_EQ(lines->model()->rowCount(), 1);
  const QModelIndex cell = lines->model()->index(0, 2);
  // The signal is emitted directly for a cell of the only line. The line joins the return with its
  // name and quantity 2.5, and only lineAdded is shown.
  Q_EMIT lines->doubleClicked(cell);
  EXPECT_EQ(answers.shown, QStringList{returnMessages::lineAdded});
  EXPECT_EQ(returnLines(*sdata).text(u"Sub_Catagory_Name"), QStringLiteral("Tea"));
  EXPECT_DOUBLE_EQ(returnLines(*sdata).number(u"Qty"), 2.5);

  search->close();
  answers.shown.clear();
  // Shown again without setReturnMode(true), the window adds nothing on the same double-click and
  // shows no message.
  search->show();
  Q_EMIT lines->doubleClicked(cell);
  EXPECT_TRUE(answers.shown.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Backends, SalesSearchWindowTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::sales::ui
