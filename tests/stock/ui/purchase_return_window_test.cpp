/*
 * Drives the purchase return window, opened from the main window's tool bar, on every native
 * backend, on top of the purchase shop plus one posted purchase invoice. The tests type a return
 * line by line, pick lines from the chosen invoice through the sources panel, close it with a
 * deduction and the cash received in the closing panel, and reopen it with Edit. They check the
 * header and line record sets, stock quantities, the cash ledger and the recorded messages.
 * openReturns must run before any helper that uses returnWindow, and createReturn before lines are
 * typed.
 */
#include "accounts/ui/account_windows.h"
#include "purchasing/purchase_return_record_sets.h"
#include "purchasing/purchase_return_rules.h"
#include "purchasing/ui/purchase_return_closing_panel.h"
#include "purchasing/ui/purchase_return_sources.h"
#include "purchasing/ui/purchase_return_window.h"
#include "tests/reports/ui/shown_previews.h"
#include "tests/stock/ui/purchase_window_shop.h"

#include <QPushButton>
#include <QTableView>

namespace veltra::stock::ui {
namespace {

// The quantity column of the return's line grid; the price column is the one after it.
constexpr int kQtyColumn = 2;

// The purchase return window opened from the main window by a user with its right, on a
// shop with a purchase invoice of Zed's Farm: 6 "Bob's pear" at 50 and 4 "Red apple" at 3.
class PurchaseReturnWindowTest : public PurchaseWindowShop {
protected:
  void SetUp() override {
    PurchaseWindowShop::SetUp();
    setRight(shell::rights::purchaseReturn, true);
    installPurchaseReturnRules(*session);
    // Account windows are registered so that the supplier button can find the Suppliers window.
    accounts::registerAccountWindows(registry, *mainWindow, *session);
    // RETURNING hands back the new header's id, which the line insert and the invoice number
    // search both use.
    invoice = int(number(
        QStringLiteral(R"(INSERT INTO "Purchase_Main" ("Suplier_Name", "Supler_id", "Save1") )"
                       R"(VALUES ('Zed''s Farm', 2, 0) RETURNING "Purchase_Main_Id")")));
    // %1 is the invoice id. The pear line is priced at 50 here, not at its stock cost of 60, so a
    // line taken from this invoice comes in at 50.
    sql(QStringLiteral(R"(INSERT INTO "Purchase_Detial" ("Purchase_Main_ID", "Sub_Catagory_id", )"
                       R"("Sub_Catagory_Name", "Qty", "Unit_Prince", "Main_Catagory_id", )"
                       R"("Main_Catagory_Name") VALUES (%1, 2, 'Bob''s pear', 6, 50, 1, 'Fruit'), )"
                       R"((%1, 1, 'Red apple', 4, 3, 1, 'Fruit'))")
            .arg(invoice));
    // Posted once its lines are in: a posted invoice takes no more lines.
    sql(QStringLiteral(R"(UPDATE "Purchase_Main" SET "Save1" = 1)"));
  }

  // Leaves returnWindow set for the other helpers; if the registry has no window, it records a
  // failure and returns nullptr.
  PurchaseReturnWindow* openReturns() {
    mainWindow->setCommandsEnabled(true);
    mainWindow->toolBarAction(QStringLiteral("Purchase Return"))->trigger();
    returnWindow = registry.window<PurchaseReturnWindow>(QStringLiteral("Purchase Return"));
    EXPECT_NE(returnWindow, nullptr);
    if (!returnWindow)
      return nullptr;
    EXPECT_TRUE(returnWindow->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(returnWindow));
    activate(returnWindow);
    return returnWindow;
  }
  void createReturn() {
    returnWindow->button(QStringLiteral("Creat New"))->click();
    // A new return puts the focus in the item box, where the tests start typing.
    ASSERT_EQ(focusName(), QStringLiteral("itemBox"));
  }
  // "Save", then the closing panel: deduction and cash received typed, "Save" pressed.
  void close(const QString& deduction, const QString& received) {
    returnWindow->button(QStringLiteral("Save"))->click();
    ASSERT_TRUE(returnWindow->closingPanel()->isVisible());
    ASSERT_EQ(focusName(), QStringLiteral("deduction"));
    type(deduction, Qt::Key_Return);
    ASSERT_EQ(focusName(), QStringLiteral("recive"));
    // The text is selected so that the typed amount replaces whatever the received box holds.
    static_cast<QLineEdit*>(QApplication::focusWidget())->selectAll();
    type(received, Qt::Key_Return);
    // Return on the focused close button saves the panel.
    ASSERT_EQ(focusName(), QStringLiteral("closeReturnButton"));
    press(Qt::Key_Return);
  }
  store::RecordSet& returns() { return purchaseReturnHeaders(*sdata); }
  store::RecordSet& returnLines() { return purchaseReturnLines(*sdata); }
  // Fills %1 with the current return's id, for queries on other tables.
  double ofReturn(const QString& query) {
    return number(query.arg(returns().integer(u"Purchase_Main_Return_Id")));
  }
  QTableView* grid() { return returnWindow->lineGrid(); }

  int invoice = 0;
  PurchaseReturnWindow* returnWindow = nullptr;
};

TEST_P(PurchaseReturnWindowTest, AReturnIsTypedClosedEditedAndClosedAgainFromTheKeyboard) {
  openReturns();
  EXPECT_EQ(focusName(), QStringLiteral("itemBox"));
  // With no return yet, Print is disabled.
  EXPECT_FALSE(returnWindow->button(QStringLiteral("Print"))->isEnabled());
  createReturn();
  EXPECT_EQ(returns().text(u"Suplier_Name"), QStringLiteral("Cash Supplier"));
  // On an unsaved return, Print shows only the message and opens no preview.
  returnWindow->button(QStringLiteral("Print"))->click();
  EXPECT_TRUE(shown(QStringLiteral("Invoice not Save")));
  EXPECT_TRUE(reports::testing::shownPreviews().empty());

  // "apple" finds "Red apple" and "apple pie"; Down, then Enter takes the first.
  type(QStringLiteral("apple"));
  EXPECT_TRUE(returnWindow->dropList()->isVisible());
  press(Qt::Key_Down);
  ASSERT_EQ(focusName(), QStringLiteral("dropList"));
  press(Qt::Key_Return);
  EXPECT_FALSE(returnWindow->dropList()->isVisible());
  // Picking the item puts the cursor on the new line's quantity, priced at the item's cost of 4.
  ASSERT_EQ(grid()->currentIndex().column(), kQtyColumn);
  EXPECT_DOUBLE_EQ(returnLines().number(u"Unit_Prince"), 4); // the item's cost
  type(QStringLiteral("2.5"), Qt::Key_Return);               // saved, on to the price
  EXPECT_EQ(grid()->currentIndex().column(), kQtyColumn + 1);
  press(Qt::Key_Return);
  press(Qt::Key_Return); // on "Total Amount": back to the item box
  EXPECT_EQ(focusName(), QStringLiteral("itemBox"));
  // The total is 2.5 × 4 = 10.
  EXPECT_DOUBLE_EQ(returns().number(u"Total_Amount"), 10);
  const int apple = returnLines().integer(u"Sub_Catagory_id");
  // The stock before closing, used to measure what closing and reopening do to it.
  const double before = stock(apple);

  // A deduction of 1 from the total of 10 gives the net of 9, which is also the cash received.
  close(QStringLiteral("1"), QStringLiteral("9"));
  EXPECT_FALSE(returnWindow->closingPanel()->isVisible());
  EXPECT_EQ(returns().integer(u"Save1"), 1);
  EXPECT_DOUBLE_EQ(returns().number(u"netamount"), 9);
  // Closing takes the returned 2.5 out of stock and books the 9 received as a debit in the cash
  // ledger, keyed by type PR and the return id.
  EXPECT_DOUBLE_EQ(stock(apple), before - 2.5);
  EXPECT_EQ(
      ofReturn(QStringLiteral(
          R"(SELECT "DR" FROM "Cash_Transection" WHERE "TranType" = 'PR' AND "Refno" = '%1')")),
      9);
  // A closed return locks Save and the grid, while the cash supplier button stays enabled.
  EXPECT_FALSE(returnWindow->button(QStringLiteral("Save"))->isEnabled());
  EXPECT_FALSE(grid()->isEnabled());
  EXPECT_TRUE(
      returnWindow->findChild<QPushButton*>(QStringLiteral("cashSupplierButton"))->isEnabled());

  // Edit asks first, then reopens the return: Save1 goes back to 0, the stock is restored and the
  // cash entry is removed.
  returnWindow->button(QStringLiteral("Edit"))->click();
  EXPECT_TRUE(shown(QStringLiteral("Are sure to Edit Purchase Return ")));
  EXPECT_EQ(returns().integer(u"Save1"), 0);
  EXPECT_DOUBLE_EQ(stock(apple), before);
  EXPECT_EQ(number(QStringLiteral(R"(SELECT count(*) FROM "Cash_Transection")")), 0);
  EXPECT_TRUE(grid()->isEnabled());

  // The quantity lowered, then closed again: booked once.
  grid()->setFocus();
  grid()->setCurrentIndex(grid()->model()->index(0, kQtyColumn));
  // Escape commits the typed 2 and puts the focus back in the item box.
  type(QStringLiteral("2"), Qt::Key_Escape);
  EXPECT_EQ(focusName(), QStringLiteral("itemBox"));
  // Closing again with no deduction: the stock is down by 2 only, and the cash ledger holds one
  // entry, not one for each closing.
  close(QStringLiteral("0"), QStringLiteral("8"));
  EXPECT_DOUBLE_EQ(stock(apple), before - 2);
  EXPECT_EQ(number(QStringLiteral(R"(SELECT count(*) FROM "Cash_Transection")")), 1);

  // A closed return previews.
  returnWindow->button(QStringLiteral("Print"))->click();
  const std::vector<reports::ui::ReportPreview*> previews = reports::testing::shownPreviews();
  // A closed return gives exactly one preview, of one page, whose text includes the title.
  ASSERT_EQ(previews.size(), 1u);
  EXPECT_EQ(previews[0]->pageCount(), 1);
  EXPECT_TRUE(previews[0]->document().pages[0].lines().contains(QStringLiteral("Purchase Return")));
  previews[0]->close();
}

TEST_P(PurchaseReturnWindowTest, LinesComeFromTheChosenPurchaseInvoice) {
  openReturns();
  createReturn();
  PurchaseReturnSources* sources = returnWindow->sources();
  // The supplier search takes quotes as typed.
  sources->searchBox()->setFocus();
  type(QStringLiteral("Zed's"));
  // The apostrophe in the search is matched as typed, leaving the seeded invoice as the one row.
  EXPECT_EQ(sources->invoiceGrid()->model()->rowCount(), 1);
  sources->numberBox()->setFocus();
  // A number with no invoice behind it shows the not-found message.
  type(QStringLiteral("999"), Qt::Key_Return);
  EXPECT_TRUE(shown(QStringLiteral("Purchase Invoice Not Found")));
  sources->numberBox()->clear();
  // The real invoice number lists both of its lines.
  type(QString::number(invoice), Qt::Key_Return);
  EXPECT_EQ(sources->lineGrid()->model()->rowCount(), 2);

  // Enter on a line of the invoice returns its whole quantity; the user lowers it.
  sources->lineGrid()->setFocus();
  sources->lineGrid()->setCurrentIndex(sources->lineGrid()->model()->index(0, 0));
  press(Qt::Key_Return);
  EXPECT_EQ(returnLines().text(u"Sub_Catagory_Name"), QStringLiteral("Bob's pear"));
  EXPECT_DOUBLE_EQ(returnLines().number(u"Qty"), 6);
  // Quantity 6 at the invoice's price of 50, not the stock cost, gives 300; DELEVERNO records
  // which invoice the line came from.
  EXPECT_DOUBLE_EQ(returns().number(u"Total_Amount"), 300);
  EXPECT_EQ(returns().integer(u"DELEVERNO"), invoice);

  // The supplier is picked in the supplier window, as "pur_return".
  returnWindow->supplierButton()->click();
  QWidget* suppliers = registry.window(QStringLiteral("Suppliers"));
  ASSERT_NE(suppliers, nullptr);
  ASSERT_TRUE(suppliers->isVisible());
  activate(suppliers);
  auto* list = suppliers->findChild<QTableView*>(QStringLiteral("list"));
  ASSERT_NE(list, nullptr);
  list->setFocus();
  // Row 1 of the supplier list is the second seeded supplier, whose id 2 is then copied onto the
  // return's line.
  list->setCurrentIndex(list->model()->index(1, 0));
  press(Qt::Key_Return);
  EXPECT_FALSE(suppliers->isVisible());
  EXPECT_EQ(returns().text(u"Suplier_Name"), QStringLiteral("Zed's Farm"));
  EXPECT_EQ(
      ofReturn(QStringLiteral(R"(SELECT count(*) FROM "Purchase_Detial_Return" )"
                              R"(WHERE "Purchase_Main_Return_ID" = %1 AND "Suplier_ID" = 2)")),
      1);

  // "Del" asks, deletes the line and brings the total down; a saved return takes no line.
  activate(returnWindow);
  // Del on the only line; the prompt is answered yes, so the total drops to 0.
  returnWindow->button(QStringLiteral("Del"))->click();
  EXPECT_TRUE(shown(QStringLiteral("Are you sure to Delete ")));
  EXPECT_DOUBLE_EQ(returns().number(u"Total_Amount"), 0);
  sources->lineGrid()->setFocus();
  // Enter on the source line adds it again, so the return has a line to save.
  press(Qt::Key_Return);
  returnWindow->button(QStringLiteral("Save"))->click();
  returnWindow->closingPanel()->saveButton()->click();
  ASSERT_EQ(returns().integer(u"Save1"), 1);
  sources->lineGrid()->setFocus();
  // Once the return is saved, Enter on the same source line adds nothing, and the count stays at
  // 1.
  press(Qt::Key_Return);
  EXPECT_EQ(ofReturn(QStringLiteral(R"(SELECT count(*) FROM "Purchase_Detial_Return" )"
                                    R"(WHERE "Purchase_Main_Return_ID" = %1)")),
            1);
}

TEST_P(PurchaseReturnWindowTest, EscapeLeavesTheDropListAndTheClosingPanel) {
  openReturns();
  createReturn();
  type(QStringLiteral("pear"));
  press(Qt::Key_Down);
  // Escape from the drop list hides it and goes back to the item box without adding a line.
  press(Qt::Key_Escape);
  EXPECT_FALSE(returnWindow->dropList()->isVisible());
  EXPECT_EQ(focusName(), QStringLiteral("itemBox"));
  // "Save" on a return without lines does nothing; with a line it opens the panel.
  returnWindow->button(QStringLiteral("Save"))->click();
  EXPECT_FALSE(returnWindow->closingPanel()->isVisible());
  returnWindow->itemBox()->setFocus();
  returnWindow->itemBox()->clear();
  type(QStringLiteral("pear"));
  press(Qt::Key_Down);
  press(Qt::Key_Return);
  // A quantity of 1 committed by Escape gives the return its line.
  type(QStringLiteral("1"), Qt::Key_Escape);
  returnWindow->button(QStringLiteral("Save"))->click();
  ASSERT_TRUE(returnWindow->closingPanel()->isVisible());
  // Escape closes the panel without saving: Save1 stays 0 and nothing is asked.
  press(Qt::Key_Escape);
  EXPECT_FALSE(returnWindow->closingPanel()->isVisible());
  EXPECT_EQ(returns().integer(u"Save1"), 0);
  EXPECT_TRUE(answers.shown.isEmpty());
}

TEST_P(PurchaseReturnWindowTest, PurchaseReturnOpensOnlyForItsRightOnTheLastReturn) {
  // Two open returns are added, so the window has to open on the higher id.
  for (int n = 0; n < 2; ++n)
    sql(QStringLiteral(R"(INSERT INTO "Purchase_Main_Return" ("Suplier_Name", "Save1") )"
                       R"(VALUES ('Cash Supplier', 0))"));
  // Without the right, triggering the action leaves the registered window hidden.
  setRight(shell::rights::purchaseReturn, false);
  mainWindow->setCommandsEnabled(true);
  mainWindow->toolBarAction(QStringLiteral("Purchase Return"))->trigger();
  EXPECT_EQ(registry.window<PurchaseReturnWindow>(QStringLiteral("Purchase Return"))->isVisible(),
            false);
  setRight(shell::rights::purchaseReturn, true);
  openReturns();
  // With the right, the window opens on the last return by id.
  EXPECT_EQ(returns().integer(u"Purchase_Main_Return_Id"),
            int(number(QStringLiteral(
                R"(SELECT MAX("Purchase_Main_Return_Id") FROM "Purchase_Main_Return")"))));
}

// Every test above runs once for each native backend.
INSTANTIATE_TEST_SUITE_P(Backends, PurchaseReturnWindowTest,
                         testing::ValuesIn(test::nativeBackends()), test::backendTestName);

} // namespace
} // namespace veltra::stock::ui
