// The point-of-sale screen driven as a cashier drives it: scanner and keyboard, on every
// native database kind.
#include "sales/ui/quick_item_tiles.h"
#include "sales/ui/touch_keyboard.h"
#include "stock/ui/item_search_window.h"
#include "tests/reports/ui/shown_previews.h"
#include "tests/sales/ui/pos_window_shop.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QToolButton>

namespace veltra::sales::ui {
namespace {

using PosWindowTest = PosWindowShop;

// Print nothing: the receipt printers have tests of their own.
bool notPrinting(const QString& question) { return question != pos_texts::printInvoice; }

TEST_P(PosWindowTest, AWholeSaleFromTheKeyboardPostsAndLeavesTheNextSaleReady) {
  answers.ok = notPrinting;
  ASSERT_TRUE(openPos());
  const QString firstSale = shown("posInvoiceNumber");
  EXPECT_EQ(shown("posState"), pos_texts::open);
  scan(QStringLiteral("111"));
  scan(QStringLiteral("111")); // the same barcode again: one line of 2
  scan(QStringLiteral("222"));
  EXPECT_EQ(pos->lineGrid()->model()->rowCount(), 2);
  EXPECT_EQ(shown("posNetAmount"), QStringLiteral("55.00"));
  press(Qt::Key_F12);
  EXPECT_EQ(focusName(), QStringLiteral("posQuantityBox"));
  type(QStringLiteral("3"), Qt::Key_Return); // the current line, "222"
  EXPECT_EQ(focusName(), QStringLiteral("posBarcodeBox"));
  EXPECT_EQ(shown("posNetAmount"), QStringLiteral("115.00"));

  press(Qt::Key_F2);
  ASSERT_TRUE(pos->paymentGroup()->isVisible());
  EXPECT_EQ(focusName(), QStringLiteral("cashBox"));
  EXPECT_EQ(shown("cashBox"), QStringLiteral("115.00"));
  EXPECT_EQ(shown("changeBox"), QStringLiteral("0.00"));
  type(QStringLiteral("200"));
  EXPECT_EQ(shown("changeBox"), QStringLiteral("85.00"));
  press(Qt::Key_Return);
  EXPECT_EQ(focusName(), QStringLiteral("saveAndPrintButton"));
  press(Qt::Key_Return);

  EXPECT_TRUE(answers.shown.contains(pos_texts::printInvoice));
  EXPECT_EQ(stock(1), 18);
  EXPECT_EQ(stock(2), 17);
  EXPECT_EQ(count("Cash_Transection"), 1);
  EXPECT_EQ(number(QStringLiteral(R"(SELECT "DR" FROM "Cash_Transection")")), 115);
  // The next sale, open and empty, with the focus on the barcode box.
  EXPECT_FALSE(pos->paymentGroup()->isVisible());
  EXPECT_NE(shown("posInvoiceNumber"), firstSale);
  EXPECT_EQ(shown("posState"), pos_texts::open);
  EXPECT_EQ(pos->lineGrid()->model()->rowCount(), 0);
  EXPECT_EQ(focusName(), QStringLiteral("posBarcodeBox"));
  // F2 and F1 on it do nothing until a line is added.
  const double invoices = count("Sales_Main");
  press(Qt::Key_F2);
  EXPECT_FALSE(pos->paymentGroup()->isVisible());
  press(Qt::Key_F1);
  EXPECT_EQ(count("Sales_Main"), invoices);
}

// A till with no printer installed offers the receipt on the screen, in front of the window.
TEST_P(PosWindowTest, WithoutAPrinterTheReceiptIsOfferedOnTheScreen) {
  ASSERT_TRUE(openPos());
  scan(QStringLiteral("111"));
  press(Qt::Key_F2);
  press(Qt::Key_Return);
  press(Qt::Key_Return);
  EXPECT_EQ(answers.shown, (QStringList{pos_texts::printInvoice, pos_texts::noPrinterShowReceipt}));
  const std::vector<reports::ui::ReportPreview*> previews = reports::testing::shownPreviews();
  ASSERT_EQ(previews.size(), 1u);
  EXPECT_EQ(previews.front()->parentWidget(), pos);
  EXPECT_TRUE(previews.front()->isVisible());
  previews.front()->close();
}

// With a sales tax the screen asks for what the customer pays, tax included, and the cash row
// books it.
TEST_P(PosWindowTest, TheNetCashAndChangeIncludeTheTax) {
  answers.ok = notPrinting;
  setCompany(QStringLiteral("salestax"), 10);
  ASSERT_TRUE(openPos());
  scan(QStringLiteral("111"));
  scan(QStringLiteral("111"));
  scan(QStringLiteral("222")); // 2 x 12.5 + 30 = 55, tax 5.5
  EXPECT_EQ(shown("posNetAmount"), QStringLiteral("60.50"));
  press(Qt::Key_F2);
  EXPECT_EQ(shown("dueBox"), QStringLiteral("60.50"));
  EXPECT_EQ(shown("cashBox"), QStringLiteral("60.50"));
  type(QStringLiteral("100"));
  EXPECT_EQ(shown("changeBox"), QStringLiteral("39.50"));
  press(Qt::Key_Return);
  press(Qt::Key_Return);
  ASSERT_EQ(count("Cash_Transection"), 1);
  EXPECT_EQ(number(QStringLiteral(R"(SELECT "DR" FROM "Cash_Transection")")), 60.5);
}

TEST_P(PosWindowTest, TheEntryBoxesTakeWhatTheCashierTypes) {
  ASSERT_TRUE(openPos());
  QSignalSpy searches(pos, &PosWindow::itemSearchWanted);
  const struct {
    const char* box;
    const char* typed;
    const char* message; // nullptr: none
    int lines;
  } cases[] = {
      {"posBarcodeBox", ".milk", nullptr, 0}, // the item search, nothing added yet
      {"posBarcodeBox", "999", "Item not found", 0},
      {"posBarcodeBox", "it's \"long\" and not a barcode at all, longer than fifty letters",
       "Item not found", 0},
      {"posCodeBox", "99", "Item Not Found", 0},
      {"posCodeBox", "abc", "Item Not Found", 0},
      {"posCodeBox", "2", nullptr, 1},
      {"posCodeBox", "2", nullptr, 1}, // raises the line's quantity
      {"posBarcodeBox", "111", nullptr, 2},
  };
  for (const auto& c : cases) {
    answers.shown.clear();
    pos->findChild<QLineEdit*>(QString::fromLatin1(c.box))->setFocus();
    type(QString::fromUtf8(c.typed), Qt::Key_Return);
    EXPECT_EQ(answers.shown,
              c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList())
        << c.box << " " << c.typed;
    EXPECT_EQ(pos->lineGrid()->model()->rowCount(), c.lines) << c.typed;
    // The item search a case opened is closed, and the screen made active again.
    if (auto* search = registry.window<stock::ui::ItemSearchWindow>(QStringLiteral("Item Search "));
        search && search->isVisible()) {
      search->close();
      QApplication::setActiveWindow(pos);
      ASSERT_TRUE(QTest::qWaitForWindowActive(pos));
    }
  }
  ASSERT_EQ(searches.count(), 1);
  EXPECT_EQ(searches.at(0).at(0).toString(), QStringLiteral("milk"));
  EXPECT_EQ(
      number(QStringLiteral(R"(SELECT "Qty" FROM "Sales_Detial" WHERE "Sub_Catagory_id" = 2)")), 2);
  // A fraction is no quantity: refused, and the line keeps its own.
  press(Qt::Key_F12);
  answers.shown.clear();
  type(QStringLiteral("2.5"), Qt::Key_Return);
  EXPECT_EQ(answers.shown.size(), 1);
  EXPECT_EQ(number(QStringLiteral(R"(SELECT SUM("Qty") FROM "Sales_Detial")")), 3);
  pos->button(pos_texts::searchItem)->click(); // as Enter in an empty code box
  ASSERT_EQ(searches.count(), 2);
  EXPECT_EQ(searches.at(1).at(0).toString(), QString());
}

TEST_P(PosWindowTest, SearchOpensTheItemSearchWhoseChosenItemBecomesALine) {
  addItem(3, QStringLiteral("333"), 4);
  sql(QStringLiteral(
      R"(UPDATE "Stock" SET "Arabic_Name" = 'Fish ''n'' chips' WHERE "Sub_Catagory_id" = 3)"));
  ASSERT_TRUE(openPos());
  scan(QStringLiteral(".fish"));
  auto* search = registry.window<stock::ui::ItemSearchWindow>(QStringLiteral("Item Search "));
  ASSERT_NE(search, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(search));
  EXPECT_EQ(search->nameBox()->text(), QStringLiteral("fish"));
  QApplication::setActiveWindow(search);
  ASSERT_TRUE(QTest::qWaitForWindowActive(search));
  search->grid()->setFocus();
  press(Qt::Key_Return);
  EXPECT_EQ(number(QStringLiteral(
                R"(SELECT SUM("Qty") FROM "Sales_Detial" WHERE "Sub_Catagory_id" = 3)")),
            1);
}

TEST_P(PosWindowTest, TheNameBoxFindsItemsAndItsListAddsOne) {
  addItem(3, QStringLiteral("333"), 4);
  ASSERT_TRUE(openPos());
  PosEntryStrip* entry = pos->entryStrip();
  entry->nameBox()->setFocus();
  type(QStringLiteral("tem 3"));
  EXPECT_TRUE(entry->itemList()->isVisible());
  EXPECT_EQ(entry->itemList()->model()->rowCount(), 0); // names begin with "item"
  entry->partialTick()->setChecked(true);
  EXPECT_EQ(entry->itemList()->model()->rowCount(), 1);
  press(Qt::Key_Down);
  EXPECT_EQ(focusName(), QStringLiteral("posItemList"));
  press(Qt::Key_Return);
  EXPECT_EQ(pos->lineGrid()->model()->rowCount(), 1);
  EXPECT_TRUE(entry->nameBox()->text().isEmpty());
  EXPECT_FALSE(entry->itemList()->isVisible());
  EXPECT_EQ(focusName(), QStringLiteral("posBarcodeBox"));
  // A quote is only text to look for.
  entry->nameBox()->setFocus();
  type(QStringLiteral("it'em"));
  EXPECT_EQ(entry->itemList()->model()->rowCount(), 0);
}

TEST_P(PosWindowTest, CashEmptiedShowsNoughtAndTheChangeFollowsTheNet) {
  addItem(3, QStringLiteral("333"), 120);
  ASSERT_TRUE(openPos());
  scan(QStringLiteral("333"));
  press(Qt::Key_F2);
  type(QStringLiteral("200"));
  EXPECT_EQ(shown("changeBox"), QStringLiteral("80.00"));
  for (int i = 0; i < 3; ++i)
    press(Qt::Key_Backspace);
  EXPECT_EQ(shown("cashBox"), QStringLiteral("0"));
  EXPECT_EQ(shown("changeBox"), QStringLiteral("-120.00"));
  // Up to "O-Discount": 20 off, saved by Enter, and back in "Cash".
  press(Qt::Key_Up);
  EXPECT_EQ(focusName(), QStringLiteral("otherDiscountBox"));
  type(QStringLiteral("20"), Qt::Key_Return);
  EXPECT_EQ(focusName(), QStringLiteral("cashBox"));
  EXPECT_EQ(header("Net_Amount"), 100);
  EXPECT_EQ(shown("changeBox"), QStringLiteral("-100.00"));
  press(Qt::Key_Escape);
  EXPECT_FALSE(pos->paymentGroup()->isVisible());
  EXPECT_EQ(count("Cash_Transection"), 0);
}

TEST_P(PosWindowTest, DeletingTheOnlyLineFromTheGridLeavesTheTotalsAtNought) {
  ASSERT_TRUE(openPos());
  scan(QStringLiteral("222"));
  press(Qt::Key_Down);
  EXPECT_EQ(focusName(), QStringLiteral("posLineGrid"));
  press(Qt::Key_Delete);
  EXPECT_EQ(answers.shown, QStringList{pos_texts::confirmDeleteOne});
  EXPECT_EQ(count("Sales_Detial"), 0);
  EXPECT_EQ(header("Total_Amount"), 0);
  EXPECT_EQ(shown("posNetAmount"), QStringLiteral("0.00"));
  EXPECT_EQ(focusName(), QStringLiteral("posBarcodeBox"));
}

TEST_P(PosWindowTest, AQuantityTypedInTheGridIsSavedWithTheHeaderTotals) {
  ASSERT_TRUE(openPos());
  scan(QStringLiteral("222"));
  press(Qt::Key_Down);
  QTableView* grid = pos->lineGrid();
  grid->setCurrentIndex(grid->model()->index(0, 2)); // "Qty"
  type(QStringLiteral("1.55"));
  press(Qt::Key_Backspace);
  press(Qt::Key_Delete); // in the cell editor it edits the text, not the line
  press(Qt::Key_Return);
  EXPECT_TRUE(answers.shown.isEmpty()) << answers.shown.join(u'|').toStdString();
  EXPECT_EQ(number(QStringLiteral(R"(SELECT "Qty" FROM "Sales_Detial")")), 1.5);
  EXPECT_EQ(header("Net_Amount"), 45);
  EXPECT_EQ(shown("posNetAmount"), QStringLiteral("45.00"));
  EXPECT_EQ(focusName(), QStringLiteral("posBarcodeBox"));
}

TEST_P(PosWindowTest, APostedSaleIsClosedUntilEditInvReopensIt) {
  setRight(shell::rights::salesEdit, true);
  answers.ok = notPrinting;
  ASSERT_TRUE(openPos());
  scan(QStringLiteral("111"));
  press(Qt::Key_F2);
  press(Qt::Key_Return);
  press(Qt::Key_Return);
  ASSERT_EQ(stock(1), 19);
  pos->button(QStringLiteral("<"))->click(); // back to the posted sale
  EXPECT_EQ(shown("posState"), pos_texts::closed);
  EXPECT_FALSE(pos->lineGrid()->isEnabled());
  EXPECT_FALSE(pos->button(pos_texts::save)->isEnabled());
  EXPECT_TRUE(pos->button(pos_texts::print)->isEnabled());
  scan(QStringLiteral("222")); // nothing for a posted sale
  EXPECT_EQ(count("Sales_Detial"), 1);

  answers.shown.clear();
  pos->button(pos_texts::editInvoice)->click();
  EXPECT_EQ(answers.shown, (QStringList{QStringLiteral("Are you sure to Edit this Invoice"),
                                        QStringLiteral("Invoice is ready for Editting")}));
  EXPECT_EQ(stock(1), 20);
  EXPECT_EQ(count("Cash_Transection"), 0);
  EXPECT_EQ(shown("posState"), pos_texts::open);
  EXPECT_TRUE(pos->lineGrid()->isEnabled());
}

TEST_P(PosWindowTest, F3GoesToTheQuickItemsWhoseTileAddsItsItem) {
  addItem(5, QStringLiteral("555"), 2, true);
  ASSERT_TRUE(openPos());
  ASSERT_EQ(pos->quickItems()->tiles().size(), 1);
  EXPECT_EQ(pos->quickItems()->tiles().first()->text(), QStringLiteral("item 5"));
  press(Qt::Key_F3);
  EXPECT_EQ(focusName(), QStringLiteral("tile5"));
  press(Qt::Key_Return);
  EXPECT_EQ(number(QStringLiteral(R"(SELECT "Sub_Catagory_id" FROM "Sales_Detial")")), 5);
  EXPECT_EQ(focusName(), QStringLiteral("posBarcodeBox"));
}

TEST_P(PosWindowTest, OpeningSalesTwiceMakesAtMostOneNewSale) {
  ASSERT_TRUE(openPos());
  const double invoices = count("Sales_Main");
  pos->close();
  ASSERT_TRUE(openPos());
  EXPECT_EQ(count("Sales_Main"), invoices);
  EXPECT_TRUE(headers().filter().isEmpty() || headers().filter().contains(QStringLiteral("POSID")));
}

TEST_P(PosWindowTest, TheTouchKeyboardTypesIntoTheFocusedBox) {
  ASSERT_TRUE(openPos());
  pos->button(pos_texts::keyboard)->click();
  ASSERT_TRUE(pos->touchKeyboard()->isVisible());
  pos->entryStrip()->barcodeBox()->setFocus();
  for (const char* key : {"2", "2", "2", "Enter"})
    for (QPushButton* button : pos->touchKeyboard()->findChildren<QPushButton*>())
      if (button->text() == QString::fromLatin1(key)) {
        button->click();
        break;
      }
  EXPECT_EQ(count("Sales_Detial"), 1);
  EXPECT_FALSE(pos->touchKeyboard()->isVisible()); // hidden once a line is added
}

INSTANTIATE_TEST_SUITE_P(Backends, PosWindowTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::sales::ui
