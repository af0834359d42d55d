/*
 * Checks the sales window's keyboard and display rules on each native backend. It covers how
 * Enter, Shift+Enter and Esc move through a line, and when the totals are worked out and saved. It
 * also checks what a chosen customer or a saved invoice locks, when cost prices and item
 * quantities show, which typed values are refused, and what clicks on lines open. SetUp seeds two
 * items and leaves a new invoice open with the focus in the barcode box, so each test types from
 * there. Rights are switched with setRight, Caps Lock is read through a replaceable hook, and
 * messages and confirmations go through answers.
 */
#include "sales/ui/line_price_delegate.h"
#include "sales/ui/payment_panel.h"
#include "session/rights.h"
#include "stock/ui/item_search_window.h"
#include "stock/ui/stock_window.h"
#include "stock/ui/stores_window.h"
#include "tests/sales/ui/sales_window_shop.h"
#include "widgets/caps_lock.h"
#include "widgets/grids.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace veltra::sales::ui {
namespace {

// The display rules and the line grid's keys.
class SalesWindowRulesTest : public SalesWindowShop {
protected:
  // Item 1 sells at 50 against cost 30 and item 2 at 20 against cost 10, both with 10 in stock.
  void SetUp() override {
    SalesWindowShop::SetUp();
    sql(QStringLiteral(
        R"(INSERT INTO "Stock" ("Sub_Catagory_id", "Arabic_Name", "Barcode", "Qty", "Sales_Price", "Unit_Prince") )"
        R"(VALUES (1, 'Red apple', '111', 10, 50, 30), (2, 'Pear', '222', 10, 20, 10))"));
    openSales();
    window->newInvoice();
    window->entryBar()->barcodeBox()->setFocus();
  }
  QTableView* grid() { return window->lineGrid(); }
  store::RecordSet& lines() { return sdata->recordSet(QStringLiteral("Sales_Detial")); }
  // A missing widget fails the check with its object name and comes back null.
  QWidget* widget(const char* name) {
    auto* found = window->findChild<QWidget*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  QPushButton* button(const char* caption) {
    QPushButton* found = window->button(QString::fromUtf8(caption));
    EXPECT_NE(found, nullptr) << caption;
    return found;
  }
  QLineEdit* totalsBox(const char* field) {
    return widget("totalsPanel")->findChild<QLineEdit*>(QString::fromLatin1(field));
  }
  QRect cell(int row, int column) {
    return grid()->visualRect(grid()->model()->index(row, column));
  }
  // A line of one item at its quantity, finished with Esc.
  void addLine(const QString& barcode, const QString& quantity) {
    window->entryBar()->barcodeBox()->setFocus();
    type(barcode, Qt::Key_Return);
    // Esc ends the line, which is when the totals are worked out.
    type(quantity, Qt::Key_Escape);
  }
  // The caption beside a field of the totals panel.
  bool oldBalanceShown() {
    return widget("totalsPanel")->findChild<QWidget*>(QStringLiteral("pbalance"))->isVisible();
  }
};

TEST_P(SalesWindowRulesTest, EnterWalksTheLineStaysOnAZeroQuantityAndEscFinishesIt) {
  type(QStringLiteral("111"), Qt::Key_Return);
  // The barcode puts the cursor on the quantity column 2, where Enter with no quantity stays put.
  ASSERT_EQ(grid()->currentIndex().column(), 2);
  press(Qt::Key_Return); // no quantity yet
  EXPECT_EQ(grid()->currentIndex().column(), 2);
  // Enter then moves on to price (column 3) and column 4; Shift+Enter steps back one.
  type(QStringLiteral("4"), Qt::Key_Return);
  EXPECT_EQ(grid()->currentIndex().column(), 3);
  press(Qt::Key_Return);
  EXPECT_EQ(grid()->currentIndex().column(), 4);
  press(Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(grid()->currentIndex().column(), 3);
  EXPECT_EQ(header("Total_Amount"), 0); // not before the net amount or Esc
  press(Qt::Key_Escape);
  EXPECT_EQ(focusName(), QStringLiteral("barcodeBox"));
  // The totals become 4 × 50 = 200.
  EXPECT_EQ(header("Total_Amount"), 200);
  EXPECT_EQ(header("TotalQty"), 4);
}

TEST_P(SalesWindowRulesTest, F12UpdatesTheTotalsAndDeleteAllAsksFirst) {
  type(QStringLiteral("111"), Qt::Key_Return);
  type(QStringLiteral("1"), Qt::Key_Return);
  window->entryBar()->barcodeBox()->setFocus();
  type(QStringLiteral("222"), Qt::Key_Return);
  type(QStringLiteral("2"), Qt::Key_Return);
  // F12 adds up lines still open: 1 × 50 + 2 × 20 = 90.
  press(Qt::Key_F12);
  EXPECT_EQ(header("Total_Amount"), 90);

  // A declined question keeps every line and the total of 90.
  answers.ok = [](const QString&) { return false; };
  window->deleteAllLines();
  EXPECT_EQ(answers.shown, QStringList{QStringLiteral("Are you sure to Delete ")});
  EXPECT_EQ(header("Total_Amount"), 90);
  // With the hook cleared, the deletion goes ahead.
  answers.ok = nullptr;
  window->deleteAllLines();
  EXPECT_EQ(header("Total_Amount"), 0);
  EXPECT_EQ(grid()->model()->rowCount(), 0);
}

TEST_P(SalesWindowRulesTest, ACustomerShowsTheOldBalanceAndLocksTheNameUntilX) {
  // Acme owes 70.
  sql(QStringLiteral(
      R"(INSERT INTO "Costumers" ("Costumer_name", "netbalance") VALUES ('Acme', 70))"));
  auto* name = qobject_cast<QLineEdit*>(widget("Costumer_Name"));
  EXPECT_FALSE(oldBalanceShown());
  EXPECT_FALSE(name->isReadOnly());

  button("C&ustomer")->click();
  EXPECT_EQ(focusName(), QStringLiteral("customerSearch"));
  type(QStringLiteral("Ac"));
  press(Qt::Key_Down);
  press(Qt::Key_Return);
  // The chosen customer shows the old balance 70 and makes the name read-only. "X" clears the
  // customer back to "Cash Customer".
  EXPECT_TRUE(oldBalanceShown());
  EXPECT_TRUE(name->isReadOnly());
  EXPECT_EQ(header("pbalance"), 70);

  button("X")->click();
  EXPECT_FALSE(oldBalanceShown());
  EXPECT_FALSE(name->isReadOnly());
  EXPECT_EQ(name->text(), QStringLiteral("Cash Customer"));
}

TEST_P(SalesWindowRulesTest, ASavedInvoiceIsLockedAndOnlyEditInvoiceIsOffered) {
  EXPECT_TRUE(widget("headerGroup")->isEnabled());
  EXPECT_FALSE(button("Edit Invoice")->isEnabled());
  type(QStringLiteral("111"), Qt::Key_Return);
  type(QStringLiteral("1"), Qt::Key_Escape);
  // F2 opens the payment panel, and Return on its save button saves.
  press(Qt::Key_F2);
  window->paymentPanel()->saveButton()->setFocus();
  press(Qt::Key_Return);
  ASSERT_EQ(header("Save1"), 1);

  EXPECT_FALSE(widget("headerGroup")->isEnabled());
  EXPECT_FALSE(widget("stockStrip")->isEnabled());
  EXPECT_FALSE(button("F2: &Save Invoice")->isEnabled());
  EXPECT_FALSE(button("Delete one Row")->isEnabled());
  EXPECT_FALSE(button("Stock List")->isEnabled());
  EXPECT_TRUE(button("Edit Invoice")->isEnabled());
  EXPECT_EQ(grid()->editTriggers(), QAbstractItemView::NoEditTriggers);
  window->entryBar()->barcodeBox()->setFocus();
  // The barcode adds nothing: the saved invoice keeps its single line.
  type(QStringLiteral("222"), Qt::Key_Return); // no line on a saved invoice
  EXPECT_EQ(grid()->model()->rowCount(), 1);
  // Output and search stay usable on a saved invoice.
  for (const char* usable : {"F10 Print", "PDF", "Export", "Invoics Search"})
    EXPECT_TRUE(button(usable)->isEnabled()) << usable;
}

TEST_P(SalesWindowRulesTest,
       CostPricesShowOnlyWithCapsLockAndQuantitiesOnlyForThePurchasePriceRight) {
  // The hook makes the window read Caps Lock from this value, and each Caps Lock press makes it
  // read again.
  std::optional<bool> capsLock = false; // what the keyboard says
  veltra::ui::readCapsLockWith([&] { return capsLock; });
  for (const bool right : {false, true}) {
    SCOPED_TRACE(right);
    setRight(shell::rights::purchasePrice, right);
    capsLock = true;
    press(Qt::Key_CapsLock);
    // The cost price and the item list's column 3 show only while Caps Lock is on and the
    // purchasePrice right is held.
    EXPECT_EQ(widget("costPrice")->isVisible(), right);
    EXPECT_EQ(!window->entryBar()->itemList()->isColumnHidden(3), right);
    capsLock = false;
    press(Qt::Key_CapsLock);
    EXPECT_FALSE(widget("costPrice")->isVisible());
    // The item list's quantity column too is for this right only.
    window->entryBar()->nameBox()->setFocus();
    EXPECT_EQ(!window->entryBar()->itemList()->isColumnHidden(2), right);
    window->entryBar()->barcodeBox()->setFocus();
  }
  // Removing the hook hands the reading back to the keyboard for the tests that follow.
  veltra::ui::readCapsLockWith(nullptr);
}

// The keyboard's state, not a count of key presses: Caps Lock switched on elsewhere shows
// the cost prices when the window opens, and presses where the state cannot be read (no X
// display) show nothing.
TEST_P(SalesWindowRulesTest, CostPricesFollowTheKeyboardsCapsLockNotTheKeysPressed) {
  setRight(shell::rights::purchasePrice, true);
  press(Qt::Key_CapsLock);
  EXPECT_FALSE(widget("costPrice")->isVisible());
  press(Qt::Key_CapsLock);
  press(Qt::Key_CapsLock);
  EXPECT_FALSE(widget("costPrice")->isVisible());

  window->close();
  // The hook is in place before the window opens, so the window reads Caps Lock as on at opening
  // with no key pressed.
  veltra::ui::readCapsLockWith([] { return std::optional<bool>(true); });
  openSales();
  EXPECT_TRUE(widget("costPrice")->isVisible());
  veltra::ui::readCapsLockWith(nullptr);
}

// Two apples for Acme make the net 100; each typed character must be saved at once.
TEST_P(SalesWindowRulesTest, TypingInTheTotalsSavesAtEveryKeyAndOnlyReceivedKeepsWhatIsTyped) {
  sql(QStringLiteral(R"(INSERT INTO "Costumers" ("Costumer_name") VALUES ('Acme'))"));
  button("C&ustomer")->click();
  type(QStringLiteral("Ac"));
  press(Qt::Key_Down);
  press(Qt::Key_Return);
  ASSERT_EQ(header("Costumer_Id"), 1);
  addLine(QStringLiteral("111"), QStringLiteral("2"));
  ASSERT_EQ(header("Net_Amount"), 100);
  // After every character the headers must not be left editing, which means the value was already
  // written.
  const auto typeInto = [this](const char* field, const QString& text) {
    QLineEdit* box = totalsBox(field);
    box->setFocus();
    box->selectAll();
    for (const QChar c : text) {
      type(QString(c));
      EXPECT_FALSE(headers().isEditing()) << field << " after " << c.toLatin1();
    }
  };
  // Paid 40 leaves 100 − 40 = 60 outstanding and is in Sales_Main at once.
  typeInto("Paid", QStringLiteral("40"));
  EXPECT_EQ(header("Paid"), 40);
  EXPECT_EQ(header("outstanding"), 60);
  EXPECT_EQ(number(QStringLiteral(R"(SELECT "Paid" FROM "Sales_Main" WHERE "Sales_Main_Id" = %1)")
                       .arg(header("Sales_Main_Id"))),
            40);
  // Discount and tax come from the lines and the tax rate again at the save.
  typeInto("totaldiscount", QStringLiteral("15"));
  // The typed 15 and 9 are not kept: both stay 0 and the net stays 100.
  EXPECT_EQ(header("totaldiscount"), 0);
  typeInto("tax", QStringLiteral("9"));
  EXPECT_EQ(header("tax"), 0);
  EXPECT_EQ(header("Net_Amount"), 100);
}

TEST_P(SalesWindowRulesTest, AmountsTypedInTheTotalsAndPaymentBoxesKeepTheirDecimalPoint) {
  sql(QStringLiteral(R"(INSERT INTO "Costumers" ("Costumer_name") VALUES ('Acme'))"));
  button("C&ustomer")->click();
  type(QStringLiteral("Ac"));
  press(Qt::Key_Down);
  press(Qt::Key_Return);
  // 100 apples at 50 make the net 5000.
  addLine(QStringLiteral("111"), QStringLiteral("100"));
  ASSERT_EQ(header("Net_Amount"), 5000);
  const auto storedPaid = [this] {
    return number(QStringLiteral(R"(SELECT "Paid" FROM "Sales_Main" WHERE "Sales_Main_Id" = %1)")
                      .arg(header("Sales_Main_Id")));
  };
  struct Case {
    const char* typed;
    double paid;
    const char* shown; // what the box holds once typed
  };
  // The box drops a letter ("7a" gives 7) and a second point ("3.2.1" gives 3.21), but takes a
  // group separator. So "1,234.5" is 1234.5, leaving 5000 − 1234.5 = 3765.5 outstanding.
  const Case cases[] = {
      {"12.5", 12.5, "12.5"}, {"0.75", 0.75, "0.75"}, {"1,234.5", 1234.5, "1,234.5"},
      {".5", 0.5, ".5"},      {"7a", 7, "7"},         {"3.2.1", 3.21, "3.21"},
  };
  // The totals panel saves at every key; the payment panel when Enter leaves the box.
  for (const bool paymentPanel : {false, true}) {
    for (const Case& c : cases) {
      const QString typed = QString::fromLatin1(c.typed);
      if (paymentPanel) {
        // F2 opens the payment panel on "Other Discount".
        press(Qt::Key_F2);
        ASSERT_TRUE(window->paymentPanel()->isVisible());
        press(Qt::Key_Return); // "Other Discount" to "Received"
        ASSERT_EQ(focusName(), QStringLiteral("Paid"));
      } else {
        totalsBox("Paid")->setFocus();
      }
      auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
      ASSERT_NE(box, nullptr);
      box->selectAll();
      type(typed);
      EXPECT_EQ(box->text(), QString::fromLatin1(c.shown)) << c.typed << " " << paymentPanel;
      // Enter leaves the box for the post button, which is when the payment panel stores the
      // amount.
      if (paymentPanel) {
        press(Qt::Key_Return);
        EXPECT_EQ(focusName(), QStringLiteral("postButton")) << c.typed;
      }
      EXPECT_EQ(header("Paid"), c.paid) << c.typed << (paymentPanel ? " in the payment panel" : "");
      EXPECT_EQ(storedPaid(), c.paid) << c.typed;
      EXPECT_DOUBLE_EQ(header("outstanding"), 5000 - c.paid) << c.typed;
      // Escape closes the panel, so F2 opens it afresh for the next case.
      if (paymentPanel)
        press(Qt::Key_Escape);
      window->entryBar()->barcodeBox()->setFocus();
    }
  }
  // No case may show a message.
  EXPECT_TRUE(answers.shown.isEmpty()) << answers.shown.join(QLatin1Char('|')).toStdString();
}

TEST_P(SalesWindowRulesTest, ValuesThatCannotBeStoredAreRefusedByTheirCaptions) {
  addLine(QStringLiteral("111"), QStringLiteral("2"));
  // A line's price cell, typed into.
  grid()->setFocus();
  grid()->setCurrentIndex(grid()->model()->index(0, 3));
  // "1x" in the price cell is refused with a message naming the caption "Price", and the price
  // stays 50.
  type(QStringLiteral("1x"), Qt::Key_Return);
  EXPECT_EQ(answers.shown, QStringList{QStringLiteral(R"("1x" is not a number for "Price".)")});
  EXPECT_EQ(lines().number(u"Unit_Prince"), 50);
  press(Qt::Key_Escape);

  // "Received" holding a number on its way is not taken and keeps the focus.
  answers.shown.clear();
  // F2 and Enter reach "Received". Unlike "1,234.5" above, "1,23" is refused; the focus stays and
  // Paid keeps 100, the net of 2 × 50.
  press(Qt::Key_F2);
  press(Qt::Key_Return);
  ASSERT_EQ(focusName(), QStringLiteral("Paid"));
  qobject_cast<QLineEdit*>(QApplication::focusWidget())->selectAll();
  type(QStringLiteral("1,23"), Qt::Key_Return);
  EXPECT_EQ(answers.shown,
            QStringList{QStringLiteral(R"("1,23" is not a number for "Received".)")});
  EXPECT_EQ(focusName(), QStringLiteral("Paid"));
  EXPECT_EQ(header("Paid"), 100);
}

// A quantity that is no number is refused and the cursor stays on it, its old value selected:
// the correction typed next is the quantity, not the price.
TEST_P(SalesWindowRulesTest, ARefusedQuantityKeepsTheCursorOnItsCell) {
  type(QStringLiteral("111"), Qt::Key_Return);
  ASSERT_EQ(grid()->currentIndex().column(), 2);
  // The cell's value before the wrong entry, which the editor must show again, selected.
  const QString before = grid()->currentIndex().data(Qt::EditRole).toString();

  type(QStringLiteral("abc"), Qt::Key_Return);
  EXPECT_EQ(answers.shown, QStringList{QStringLiteral(R"("abc" is not a number for "Qty".)")});
  EXPECT_EQ(grid()->currentIndex().column(), 2);
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(grid()->isAncestorOf(editor));
  EXPECT_EQ(editor->text(), before);
  EXPECT_EQ(editor->selectedText(), before);

  // The old value is selected, so "5" replaces it. The quantity becomes 5, the price stays 50, the
  // cursor moves on to column 3, and no second message appears.
  type(QStringLiteral("5"), Qt::Key_Return);
  EXPECT_EQ(lines().number(u"Qty"), 5);
  EXPECT_EQ(lines().number(u"Unit_Prince"), 50);
  EXPECT_EQ(grid()->currentIndex().column(), 3);
  EXPECT_EQ(answers.shown.size(), 1);
}

TEST_P(SalesWindowRulesTest, ALineBelowItsCostIsRedAndAClickedLineShowsItsStoresQuantity) {
  // Item 1 has two branch rows, 4 + 6.5 = 10.5; item 2 has one row of 100.
  sql(QStringLiteral(R"(INSERT INTO "Branch_stock" ("Sub_Catagory_id", "Qty") )"
                     R"(VALUES (1, 4), (1, 6.5), (2, 100))"));
  addLine(QStringLiteral("111"), QStringLiteral("1"));
  addLine(QStringLiteral("222"), QStringLiteral("1"));
  // The pear sold at 5 against a cost of 10.
  grid()->setFocus();
  grid()->setCurrentIndex(grid()->model()->index(1, 3));
  // The pear's price 5 is below its cost 10, so its row text turns red; the apple at 50 against 30
  // does not.
  type(QStringLiteral("5"), Qt::Key_Escape);
  ASSERT_EQ(grid()->model()->data(grid()->model()->index(1, 3)).toDouble(), 5);

  // Derived only to reach the protected initStyleOption, which sets the palette a row is drawn
  // with.
  struct Probe : LinePriceDelegate {
    using LinePriceDelegate::initStyleOption;
  } probe;
  const auto textColour = [&](int row) {
    QStyleOptionViewItem option;
    probe.initStyleOption(&option, grid()->model()->index(row, 1));
    return option.palette.color(QPalette::Text);
  };
  EXPECT_NE(textColour(0), QColor(Qt::red));
  EXPECT_EQ(textColour(1), QColor(Qt::red));

  // Clicking the apple makes it the current item and shows its branch total 10.5 and its main
  // stock 10.
  QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cell(0, 1).center());
  EXPECT_EQ(qobject_cast<QLabel*>(widget("storesQty"))->text(), QStringLiteral("10.5"));
  EXPECT_EQ(sdata->items().integer(u"Sub_Catagory_id"), 1);
  EXPECT_EQ(qobject_cast<QLabel*>(widget("mainStoreQty"))->text(), QStringLiteral("10"));
  // "Stores Qty" lists those rows.
  button("Stores Qty")->click();
  // The stores window lists the apple's two branch rows.
  auto* stores = registry.window<stock::ui::StoresWindow>(QStringLiteral("Stores"));
  ASSERT_NE(stores, nullptr);
  EXPECT_TRUE(stores->isVisible());
  EXPECT_EQ(stock::ui::modelOf(stores->grid())->rowCount(), 2);
}

TEST_P(SalesWindowRulesTest, ADoubleClickedLineOpensItsItemOnlyForTheStockRight) {
  addLine(QStringLiteral("111"), QStringLiteral("1"));
  addLine(QStringLiteral("222"), QStringLiteral("1"));
  // The click first makes the pear current; processEvents lets the double-click's handling finish
  // before the checks.
  const auto doubleClickPear = [this] {
    const QPoint at = cell(1, 1).center();
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
  };
  // Without the stock right, the stock window exists but stays hidden.
  setRight(shell::rights::stock, false);
  doubleClickPear();
  auto* items = registry.window<stock::ui::StockWindow>(QStringLiteral("Stock"));
  ASSERT_NE(items, nullptr);
  EXPECT_FALSE(items->isVisible());

  setRight(shell::rights::stock, true);
  // With the right, the window shows the pear and stays on top, and no cell editor opens.
  doubleClickPear();
  ASSERT_TRUE(items->isVisible());
  EXPECT_TRUE(items->windowFlags() & Qt::WindowStaysOnTopHint); // above the sales window
  EXPECT_EQ(sdata->items().integer(u"Sub_Catagory_id"), 2);
  EXPECT_EQ(sdata->items().text(u"Arabic_Name"), QStringLiteral("Pear"));
  for (const QLineEdit* editor : grid()->findChildren<QLineEdit*>())
    EXPECT_FALSE(editor->isVisible()); // no cell editor either
}

TEST_P(SalesWindowRulesTest, StockListAddsTheItemChosenInTheItemSearchAsALine) {
  addLine(QStringLiteral("111"), QStringLiteral("1"));
  // Stock List opens the item search on top. "pea", Down and Return close it and add the pear at
  // its sales price 20 as a second line.
  button("Stock List")->click();
  auto* search = registry.window<stock::ui::ItemSearchWindow>(QStringLiteral("Item Search "));
  ASSERT_NE(search, nullptr);
  ASSERT_TRUE(search->isVisible());
  EXPECT_TRUE(search->windowFlags() & Qt::WindowStaysOnTopHint); // above the sales window
  QApplication::setActiveWindow(search);
  ASSERT_TRUE(QTest::qWaitForWindowActive(search));
  type(QStringLiteral("pea"));
  press(Qt::Key_Down);
  press(Qt::Key_Return);
  EXPECT_FALSE(search->isVisible());
  ASSERT_EQ(grid()->model()->rowCount(), 2);
  EXPECT_EQ(lines().integer(u"Sub_Catagory_id"), 2);
  EXPECT_EQ(lines().number(u"Unit_Prince"), 20);
}

TEST_P(SalesWindowRulesTest, LinesWithoutAnItemAreDiscardedWhenTheInvoiceIsShown) {
  addLine(QStringLiteral("111"), QStringLiteral("1"));
  const int invoice = headers().integer(u"Sales_Main_Id");
  // Two lines with item 0 and quantity 0 are written straight to the table.
  sql(QStringLiteral(R"(INSERT INTO "Sales_Detial" ("Sales_Main_Id", "Sub_Catagory_id", "Qty") )"
                     R"(VALUES (%1, 0, 0), (%1, 0, 0))")
          .arg(invoice));
  // F1 moves to another invoice and "<" comes back, so the invoice is shown again.
  press(Qt::Key_F1); // another invoice, then back to this one
  ASSERT_NE(headers().integer(u"Sales_Main_Id"), invoice);
  window->button(QStringLiteral("<"))->click();
  ASSERT_EQ(headers().integer(u"Sales_Main_Id"), invoice);
  // After pending events, the grid and the table both hold one line: the empty lines are deleted,
  // not only hidden.
  QCoreApplication::processEvents();
  EXPECT_EQ(grid()->model()->rowCount(), 1);
  EXPECT_EQ(
      number(QStringLiteral(R"(SELECT COUNT(*) FROM "Sales_Detial" WHERE "Sales_Main_Id" = %1)")
                 .arg(invoice)),
      1);
}

TEST_P(SalesWindowRulesTest, EnterInProfitGoesToTheTotalsAndExitReturnsToTheMainWindow) {
  // Enter in the profit box stores 10 and moves the focus to the totals' Total_Amount box.
  auto* profit = window->findChild<QLineEdit*>(QStringLiteral("ProfitPer"));
  profit->setFocus();
  type(QStringLiteral("10"), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), totalsBox("Total_Amount"));
  EXPECT_EQ(header("ProfitPer"), 10);

  // Another workstation takes a right away: it counts at once, and "E&xit" reads the users
  // again.
  setRight(shell::rights::purchasePrice, true);
  ASSERT_TRUE(session->has(shell::rights::purchasePrice));
  // The right is withdrawn in the Users table directly, and session->has sees this at once.
  sql(QStringLiteral(R"(UPDATE "Users" SET "pprice" = false)"));
  EXPECT_FALSE(session->has(shell::rights::purchasePrice));
  // Exit hides the sales window and shows the main window; the session's users record stays the
  // logged-in user's own.
  window->button(QStringLiteral("E&xit"))->click();
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(mainWindow->isVisible());
  EXPECT_FALSE(session->has(shell::rights::purchasePrice));
  EXPECT_EQ(session->users().integer(u"User_Id"), session->userId());
}

// Every test runs once per native backend, named by backendTestName.
INSTANTIATE_TEST_SUITE_P(Backends, SalesWindowRulesTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::sales::ui
