/*
 * Tests the purchase window end to end on every native backend, on top of the purchase shop
 * fixture. Each test opens the window from the tool bar and creates an invoice. It adds lines by
 * barcode, code, name search or the new item window, then goes through the payment panel to post;
 * the helpers wrap these keyboard sequences and assert where the focus lands at each step. The
 * checks read the header and line record sets, the Stock, Supliers and ledger tables, grid cells
 * and the messages in answers.shown; a test declines a prompt by setting answers.ok.
 */
#include "accounts/ui/party_search_panel.h"
#include "purchasing/ui/purchase_header_panel.h"
#include "purchasing/ui/purchase_payment_panel.h"
#include "purchasing/ui/purchase_totals_panel.h"
#include "stock/stock_messages.h"
#include "tests/stock/ui/purchase_window_shop.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace veltra::stock::ui {
namespace {

// The quantity column of the purchase line grid; the price is the next column and the line amount
// is three columns past it.
constexpr int kQtyColumn = 3;

class PurchaseWindowTest : public PurchaseWindowShop {
protected:
  // "Create Invoice", then the focus back in "Item Name".
  void createInvoice() {
    window->button(QStringLiteral("Create Invoice"))->click();
    // A new invoice puts the focus on the supplier's invoice number, so tests that only add lines
    // move it to the name box.
    ASSERT_EQ(focusName(), QStringLiteral("invoiceno"));
    window->entryBar()->nameBox()->setFocus();
  }
  void scan(const QString& barcode) {
    window->entryBar()->barcodeBox()->clear(); // an unknown barcode stays in the box
    window->entryBar()->barcodeBox()->setFocus();
    type(barcode, Qt::Key_Return);
  }
  // On a new line's quantity: the quantity typed, then Escape back to the entry box.
  void enterQuantity(const QString& quantity) {
    // If the check fails, the recorded messages are printed to show why no line was added.
    ASSERT_EQ(focusName(), QStringLiteral("lineGrid")) << answers.shown.join(u'|').toStdString();
    ASSERT_EQ(window->lineGrid()->currentIndex().column(), kQtyColumn);
    // Escape commits the quantity and goes back to the entry box used last.
    type(quantity, Qt::Key_Escape);
  }
  void chooseSupplier(const QString& typed) {
    // Opens the supplier search; Down, then Return picks the first match.
    window->headerPanel()->supplierButton()->click();
    ASSERT_EQ(focusName(), QStringLiteral("supplierSearch"));
    type(typed);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
  }
  QLineEdit* paymentBox(const char* field) {
    return window->paymentPanel()->findChild<QLineEdit*>(QString::fromLatin1(field));
  }
  // Alt+S ("&Save"), then Enter through "Discount" and "Paid" (typed when given) to "Save".
  // Alt+S: the mnemonic of "&Save", which clicks the button once its press has been shown.
  void pressAltS() {
    press(Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return window->paymentPanel()->isVisible(); }));
  }
  void finishAndPost(const QString& paid = {}) {
    pressAltS();
    ASSERT_TRUE(window->paymentPanel()->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), paymentBox("discount"));
    press(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), paymentBox("paid"));
    // Without a paid amount, the box keeps the value the panel filled in; with one, the old text
    // is selected and replaced.
    if (!paid.isEmpty()) {
      paymentBox("paid")->selectAll();
      type(paid);
    }
    press(Qt::Key_Return);
    // Enter from Paid lands on the post button, and Enter there posts.
    ASSERT_EQ(focusName(), QStringLiteral("postButton"));
    press(Qt::Key_Return);
  }
  // Counts the current invoice's stored lines and returns the count as a double from number().
  double lineCount() {
    return ofInvoice(
        QStringLiteral(R"(SELECT count(*) FROM "Purchase_Detial" WHERE "Purchase_Main_ID" = %1)"));
  }
  QString totalQuantity() { return child("totalQuantity")->text(); }
};

TEST_P(PurchaseWindowTest, AnInvoiceIsEnteredPostedReopenedAndPostedAgainFromTheKeyboard) {
  openPurchasing();
  EXPECT_EQ(focusName(), QStringLiteral("nameBox"));
  window->button(QStringLiteral("Create Invoice"))->click();
  ASSERT_EQ(focusName(), QStringLiteral("invoiceno"));
  EXPECT_EQ(headers().text(u"Suplier_Name"), QStringLiteral("Cash Supplier"));
  // The supplier's invoice number; Return then moves on to the date and after that to the supplier
  // search.
  type(QStringLiteral("4711"), Qt::Key_Return);
  ASSERT_EQ(focusName(), QStringLiteral("Date"));
  press(Qt::Key_Return);
  ASSERT_EQ(focusName(), QStringLiteral("supplierSearch"));
  type(QStringLiteral("acme"));
  press(Qt::Key_Down);
  press(Qt::Key_Return);
  EXPECT_EQ(focusName(), QStringLiteral("nameBox"));
  EXPECT_FALSE(window->supplierPanel()->isVisible());
  EXPECT_EQ(headers().text(u"Suplier_Name"), QStringLiteral("Acme Supplies"));
  EXPECT_EQ(header("invoiceno"), 4711);
  EXPECT_EQ(header("Pbalance"), 100); // the balance of its ledger, recomputed on opening
  // The supplier's currency id 2 is EUR, whose rate is 4.
  EXPECT_EQ(header("CurrencyRat"), 4);
  EXPECT_EQ(window->headerPanel()->currencyBox()->currentText(), QStringLiteral("EUR"));

  // The same barcode twice gives two lines of the item.
  press(Qt::Key_Right);
  press(Qt::Key_Up);
  ASSERT_EQ(focusName(), QStringLiteral("barcodeBox"));
  // Item 1 costs 4, so the first line is 5 × 4 = 20.
  type(QStringLiteral("111"), Qt::Key_Return);
  enterQuantity(QStringLiteral("5"));
  EXPECT_EQ(focusName(), QStringLiteral("barcodeBox")); // the last entry box
  type(QStringLiteral("111"), Qt::Key_Return);
  ASSERT_EQ(window->lineGrid()->currentIndex().column(), kQtyColumn);
  type(QStringLiteral("2.5"), Qt::Key_Return); // saved, on to the price
  EXPECT_EQ(window->lineGrid()->currentIndex().column(), kQtyColumn + 1);
  // A price of 8 typed on the second line replaces the cost: 2.5 × 8 = 20, so the total is 40 over
  // 7.5 units.
  type(QStringLiteral("8"), Qt::Key_Escape);
  EXPECT_EQ(lineCount(), 2);
  EXPECT_EQ(header("Total_Amount"), 40);
  EXPECT_EQ(totalQuantity(), QStringLiteral("7.5"));

  // Paying 30 of 40 leaves 10 outstanding. Posting adds the 7.5 units to the 10 in stock and
  // credits the supplier 40 on top of its 100, with the 30 paid as a debit.
  finishAndPost(QStringLiteral("30"));
  EXPECT_FALSE(window->paymentPanel()->isVisible());
  EXPECT_EQ(header("Save1"), 1);
  EXPECT_EQ(header("paid"), 30);
  EXPECT_EQ(header("outstanding"), 10);
  EXPECT_EQ(stock(1), 17.5);
  EXPECT_EQ(supplier("cr"), 140);
  EXPECT_EQ(supplier("dr"), 30);
  // The invoice's own ledger entry nets to the 10 outstanding, and the cash ledger holds the 30
  // paid.
  EXPECT_EQ(ofInvoice(QStringLiteral(
                R"(SELECT "CR" - "DR" FROM "Purchase_Transection" WHERE "purchase_main_id" = %1)")),
            10);
  EXPECT_EQ(ofInvoice(QStringLiteral(
                R"(SELECT "CR" FROM "Cash_Transection" WHERE "PurchaseMainID" = %1)")),
            30);
  EXPECT_TRUE(window->button(QStringLiteral("Edit Invoice"))->isEnabled());
  EXPECT_FALSE(window->button(QStringLiteral("&Save"))->isEnabled());

  // Edit asks first, then reopens the invoice: the stock and the supplier's credit return to their
  // values from before posting.
  window->button(QStringLiteral("Edit Invoice"))->click();
  EXPECT_TRUE(shown(QStringLiteral("Are you sure to Edit this Invoice")));
  EXPECT_EQ(header("Save1"), 0);
  EXPECT_EQ(stock(1), 10);
  EXPECT_EQ(supplier("cr"), 100);
  EXPECT_FALSE(window->button(QStringLiteral("Edit Invoice"))->isEnabled());

  // The first line's quantity edited, then posted again.
  window->lineGrid()->setFocus();
  window->lineGrid()->setCurrentIndex(window->lineGrid()->model()->index(0, kQtyColumn));
  // The first line at 6 gives 6 × 4 + 20 = 44 over 8.5 units.
  type(QStringLiteral("6"), Qt::Key_Escape);
  EXPECT_EQ(header("Total_Amount"), 44);
  EXPECT_EQ(totalQuantity(), QStringLiteral("8.5"));
  // Posting again with the paid amount the panel fills in gives stock 10 + 8.5 = 18.5, credit 100
  // + 44 = 144, and still a single cash entry.
  finishAndPost();
  EXPECT_EQ(header("Save1"), 1);
  EXPECT_EQ(stock(1), 18.5);
  EXPECT_EQ(supplier("cr"), 144);
  EXPECT_EQ(number(QStringLiteral(R"(SELECT count(*) FROM "Cash_Transection")")), 1);
}

// The supplier's invoice number is kept as printed, letters and leading zeros too, and
// reaches the supplier's ledger; amounts show their cents, quantities as typed.
TEST_P(PurchaseWindowTest, TheSuppliersInvoiceNumberIsKeptAsPrintedAndAmountsShowTheirCents) {
  openPurchasing();
  // One number with letters and a dash and one with leading zeros; both must keep their text as
  // printed.
  for (const char* printed : {"KT-7781", "00123"}) {
    SCOPED_TRACE(printed);
    window->button(QStringLiteral("Create Invoice"))->click();
    ASSERT_EQ(focusName(), QStringLiteral("invoiceno"));
    type(QString::fromLatin1(printed), Qt::Key_Return);
    ASSERT_EQ(focusName(), QStringLiteral("Date"));
    press(Qt::Key_Return);
    ASSERT_EQ(focusName(), QStringLiteral("supplierSearch"));
    type(QStringLiteral("acme"));
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    // Both the box and the stored header keep the text unchanged.
    EXPECT_EQ(child("invoiceno")->text(), QString::fromLatin1(printed));
    EXPECT_EQ(headers().text(u"invoiceno"), QString::fromLatin1(printed));

    window->entryBar()->barcodeBox()->setFocus();
    type(QStringLiteral("111"), Qt::Key_Return);
    ASSERT_EQ(window->lineGrid()->currentIndex().column(), kQtyColumn);
    type(QStringLiteral("2.5"), Qt::Key_Return);
    // 2.5 units at a price of 10.1 make 25.25.
    type(QStringLiteral("10.1"), Qt::Key_Escape);
    const QAbstractItemModel* grid = window->lineGrid()->model();
    const auto cell = [grid](int column) { return grid->index(0, column).data().toString(); };
    // Quantities show as typed, while money is shown with two decimals.
    EXPECT_EQ(cell(kQtyColumn), QStringLiteral("2.5"));
    EXPECT_EQ(cell(kQtyColumn + 1), QStringLiteral("10.10")); // the price
    EXPECT_EQ(cell(kQtyColumn + 3), QStringLiteral("25.25")); // the amount

    // A paid amount of 20.5 is shown as 20.50 afterwards.
    finishAndPost(QStringLiteral("20.5"));
    EXPECT_EQ(header("Save1"), 1);
    EXPECT_EQ(paymentBox("paid")->text(), QStringLiteral("20.50"));
    // The ledger's Refno carries the printed number and is found through the bound invoice id.
    EXPECT_EQ(main()
                  .scalar(QStringLiteral(R"(SELECT "Refno" FROM "Purchase_Transection" )"
                                         R"(WHERE "purchase_main_id" = :invoice)"),
                          {{QStringLiteral("invoice"), invoice()}})
                  .toString(),
              QString::fromLatin1(printed));
  }
  EXPECT_TRUE(answers.shown.isEmpty()) << answers.shown.join(u'|').toStdString();
}

// The item information shows the current line's item, whichever way the line became current.
TEST_P(PurchaseWindowTest, TheItemInformationFollowsTheCurrentLine) {
  openPurchasing();
  createInvoice();
  // Three lines, in this order: item 1 (stock 10, sale price 6), item 2 (stock 5, sale price 100)
  // and the apple pie (stock 20, sale price 500).
  for (const char* barcode : {"111", "222", "pie"}) {
    scan(QString::fromLatin1(barcode));
    enterQuantity(QStringLiteral("1"));
  }
  // These boxes show the item's stock and sale price, not the line's quantity or price.
  const auto shownStock = [this] { return child("Qty")->text(); };
  const auto shownPrice = [this] { return child("Sales_Price")->text(); };
  EXPECT_EQ(shownStock(), QStringLiteral("20")); // the line just added: apple pie
  QTableView* grid = window->lineGrid();
  grid->setFocus();
  struct Step {
    Qt::Key key;
    const char* stock;
    const char* price;
  };
  // From the last line, Up twice reaches the first line, Down goes back to the second, and
  // Ctrl+End jumps to the last.
  for (const Step& step : {Step{Qt::Key_Up, "5", "100.00"}, Step{Qt::Key_Up, "10", "6.00"},
                           Step{Qt::Key_Down, "5", "100.00"}, Step{Qt::Key_End, "20", "500.00"}}) {
    // Ctrl is added only for End, since Ctrl+End moves the table view to its bottom row.
    QTest::keyClick(grid, step.key, step.key == Qt::Key_End ? Qt::ControlModifier : Qt::NoModifier);
    EXPECT_EQ(shownStock(), QString::fromLatin1(step.stock));
    EXPECT_EQ(shownPrice(), QString::fromLatin1(step.price));
  }
  EXPECT_TRUE(answers.shown.isEmpty()) << answers.shown.join(u'|').toStdString();
}

TEST_P(PurchaseWindowTest, TheNameBoxFindsNamesFromTheirStartOrAnywhereWhenPartial) {
  struct Case {
    const char* typed;
    bool partial;
    int rows;
  };
  // Without partial, a name must start with the typed text, but an equal barcode also matches;
  // with partial, the text may appear anywhere in the name.
  const Case cases[] = {
      {"apple", false, 1},                    // "apple pie", not "Red apple"
      {"apple", true, 2},  {"abc", false, 2}, // "abc crackers" by name, "fish cake" by its barcode
      {"Bob's", false, 1}, {"crack", false, 0}, {"crack", true, 1},
  };
  openPurchasing();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + (c.partial ? " partial" : ""));
    window->entryBar()->nameBox()->clear();
    // The partial box is set before typing, so each search runs with the case's setting.
    window->entryBar()->partialBox()->setChecked(c.partial);
    window->entryBar()->nameBox()->setFocus();
    type(QString::fromUtf8(c.typed));
    EXPECT_TRUE(window->entryBar()->dropList()->isVisible());
    EXPECT_EQ(window->entryBar()->dropList()->model()->rowCount(), c.rows);
  }
  // Emptying the name box hides the drop list.
  window->entryBar()->nameBox()->clear();
  EXPECT_FALSE(window->entryBar()->dropList()->isVisible());
  // Searching leaves the items record set holding all five seeded items.
  EXPECT_EQ(sdata->items().recordCount(), 5);
  EXPECT_TRUE(answers.shown.isEmpty()) << answers.shown.join(u'|').toStdString();
}

TEST_P(PurchaseWindowTest, AnItemChosenFromTheDropListBecomesALineAtItsQuantity) {
  openPurchasing();
  createInvoice();
  // The typed prefix matches only the pear.
  type(QStringLiteral("Bob"));
  press(Qt::Key_Down);
  ASSERT_EQ(focusName(), QStringLiteral("dropList"));
  // Return on the drop list adds the item as a line and clears the name box.
  press(Qt::Key_Return);
  EXPECT_EQ(lineCount(), 1);
  EXPECT_TRUE(window->entryBar()->nameBox()->text().isEmpty());
  EXPECT_EQ(focusName(), QStringLiteral("lineGrid"));
  EXPECT_EQ(window->lineGrid()->currentIndex().column(), kQtyColumn);
  EXPECT_EQ(lines().text(u"Sub_Catagory_Name"), QStringLiteral("Bob's pear"));
  // The line copies the item's cost, sale price and wholesale price.
  EXPECT_EQ(lines().number(u"Unit_Prince"), 60);
  EXPECT_EQ(lines().number(u"sale_price"), 100);
  EXPECT_EQ(lines().number(u"wholesaleprice"), 80);
  EXPECT_EQ(lines().number(u"T_Prince"), 0); // until the quantity is typed
  // Three at the cost of 60 give the total of 180, and Escape goes back to the name box the item
  // came from.
  type(QStringLiteral("3"), Qt::Key_Escape);
  EXPECT_EQ(focusName(), QStringLiteral("nameBox"));
  EXPECT_EQ(header("Total_Amount"), 180);
}

TEST_P(PurchaseWindowTest, EnterWalksTheLineAndLeavesItsLastColumnForItemName) {
  openPurchasing();
  createInvoice();
  scan(QStringLiteral("222"));
  enterQuantity(QStringLiteral("1"));
  scan(QStringLiteral("111"));
  QTableView* grid = window->lineGrid();
  const int last = grid->model()->columnCount() - 1;
  // Past the last column of a line left unchanged: the next line's first column.
  grid->setCurrentIndex(grid->model()->index(0, last));
  // Return moves to the next line's first column, and Shift+Return moves back to the previous
  // line's last column.
  press(Qt::Key_Return);
  EXPECT_EQ(grid->currentIndex().row(), 1);
  EXPECT_EQ(grid->currentIndex().column(), 0);
  press(Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(grid->currentIndex().row(), 0);
  EXPECT_EQ(grid->currentIndex().column(), last);
  // On the last line: "Item Name".
  grid->setCurrentIndex(grid->model()->index(1, last));
  press(Qt::Key_Return);
  EXPECT_EQ(focusName(), QStringLiteral("nameBox"));
  // Right saves the typed quantity and leaves the cell editor.
  grid->setFocus();
  grid->setCurrentIndex(grid->model()->index(1, kQtyColumn));
  // 4 × 4 = 16 plus 60 gives 76 once Right saves the edit.
  type(QStringLiteral("4"));
  press(Qt::Key_Right);
  EXPECT_EQ(focusName(), QStringLiteral("lineGrid"));
  EXPECT_FALSE(lines().isEditing());
  EXPECT_EQ(header("Total_Amount"), 76);
  // Ctrl+Delete in the grid leaves both lines.
  press(Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(lineCount(), 2);
}

TEST_P(PurchaseWindowTest, AnUnknownBarcodeOrCodeIsNotFoundAndAPostedInvoiceTakesNoItem) {
  openPurchasing();
  createInvoice();
  // Three misses (the barcode, the code 99 and the code x) each show the not-found message.
  scan(QStringLiteral("nothing"));
  window->entryBar()->codeBox()->setFocus();
  type(QStringLiteral("99"), Qt::Key_Return);
  EXPECT_EQ(window->entryBar()->codeBox()->text(), QStringLiteral("99")); // to be mended
  window->entryBar()->codeBox()->clear();
  type(QStringLiteral("x"), Qt::Key_Return);
  EXPECT_EQ(answers.shown, QStringList(3, QStringLiteral("Item not found ")));
  EXPECT_EQ(lineCount(), 0);

  answers.shown.clear();
  // Finishing an invoice with no lines shows a message and keeps the payment panel hidden.
  window->finishInvoice();
  EXPECT_EQ(answers.shown, QStringList{QStringLiteral("You not enter any item")});
  EXPECT_FALSE(window->paymentPanel()->isVisible());

  answers.shown.clear();
  scan(QStringLiteral("111"));
  enterQuantity(QStringLiteral("1"));
  // Once the invoice is posted, a scan and a code entry add no line and show nothing.
  finishAndPost();
  scan(QStringLiteral("111"));
  window->entryBar()->codeBox()->clear();
  window->entryBar()->codeBox()->setFocus();
  type(QStringLiteral("1"), Qt::Key_Return);
  EXPECT_EQ(lineCount(), 1);
  EXPECT_TRUE(answers.shown.isEmpty()) << answers.shown.join(u'|').toStdString();
}

TEST_P(PurchaseWindowTest, DelOneRecomputesTheTotalsEvenWhenCancelledAndDelAllEmptiesTheInvoice) {
  openPurchasing();
  createInvoice();
  scan(QStringLiteral("111"));
  enterQuantity(QStringLiteral("5"));
  scan(QStringLiteral("pie"));
  enterQuantity(QStringLiteral("1"));
  // 5 × 4 + 1 × 300 = 320.
  ASSERT_EQ(header("Total_Amount"), 320);
  // The stored totals are overwritten and read back, to see whether Del One recomputes them.
  sql(QStringLiteral(R"(UPDATE "Purchase_Main" SET "Total_Amount" = 999, "Net_Amount" = 999)"));
  headers().refresh();

  // Declined: the answer hook returns false for the prompt.
  answers.ok = [](const QString&) { return false; };
  window->button(QStringLiteral("Del One"))->click();
  EXPECT_TRUE(shown(QStringLiteral("Are you sure to delete")));
  // The lines stay, yet both totals are recomputed back to 320.
  EXPECT_EQ(lineCount(), 2);
  EXPECT_EQ(header("Total_Amount"), 320);
  EXPECT_EQ(header("Net_Amount"), 320);

  // With the hook cleared, the prompt is accepted.
  answers.ok = nullptr;
  window->button(QStringLiteral("Del One"))->click();
  EXPECT_EQ(lineCount(), 1);
  EXPECT_EQ(header("Total_Amount"),
            ofInvoice(QStringLiteral(
                R"(SELECT SUM("T_Prince") FROM "Purchase_Detial" WHERE "Purchase_Main_ID" = %1)")));

  // Del All removes every line and zeroes each amount in the header.
  window->button(QStringLiteral("Del All"))->click();
  EXPECT_TRUE(shown(QStringLiteral("Are you sure to delete all items ")));
  EXPECT_EQ(lineCount(), 0);
  for (const char* amount : {"Total_Amount", "discount", "Net_Amount", "paid", "outstanding"})
    EXPECT_EQ(header(amount), 0) << amount;
  EXPECT_EQ(totalQuantity(), QStringLiteral("0"));
}

TEST_P(PurchaseWindowTest, SuppliersPassToTheLinesAndXReturnsToTheCashSupplier) {
  openPurchasing();
  createInvoice();
  scan(QStringLiteral("111"));
  enterQuantity(QStringLiteral("1"));
  // The supplier's currency 2 gives the rate of 4.
  chooseSupplier(QStringLiteral("acme"));
  ASSERT_EQ(header("CurrencyRat"), 4);
  // A supplier whose currency is not in the list keeps the rate.
  chooseSupplier(QStringLiteral("Zed's"));
  EXPECT_EQ(headers().text(u"Suplier_Name"), QStringLiteral("Zed's Farm"));
  EXPECT_EQ(header("CurrencyRat"), 4);
  // The new supplier is copied onto the existing line.
  EXPECT_EQ(lines().text(u"Suplier_Name"), QStringLiteral("Zed's Farm"));

  // The first cash supplier request is declined and changes nothing; the second is accepted.
  answers.ok = [](const QString&) { return false; };
  window->headerPanel()->cashButton()->click();
  EXPECT_EQ(headers().text(u"Suplier_Name"), QStringLiteral("Zed's Farm"));
  answers.ok = nullptr;
  window->headerPanel()->cashButton()->click();
  EXPECT_EQ(answers.shown, QStringList(2, QStringLiteral("Are you sure ")));
  EXPECT_EQ(header("Supler_id"), 0);
  EXPECT_EQ(headers().text(u"Suplier_Name"), QStringLiteral("Cash Supplier"));
  // The line follows the header back to supplier id 0 and the cash supplier's name.
  EXPECT_EQ(ofInvoice(QStringLiteral(R"(SELECT count(*) FROM "Purchase_Detial" )"
                                     R"(WHERE "Purchase_Main_ID" = %1 AND "Suplier_ID" = 0 )"
                                     R"(AND "Suplier_Name" = 'Cash Supplier')")),
            1);

  // The currency chosen in the header brings its rate.
  QComboBox* currency = window->headerPanel()->currencyBox();
  // Setting the index alone does not emit activated, so the signal is emitted by hand.
  currency->setCurrentIndex(currency->findText(QStringLiteral("USD")));
  Q_EMIT currency->activated(currency->currentIndex());
  EXPECT_EQ(header("currencyid"), 1);
  EXPECT_EQ(header("CurrencyRat"), 3.5);

  // The cash supplier pays the whole invoice.
  finishAndPost();
  // The one item at a cost of 4 is paid in full, and the ledger still holds only its seeded row,
  // so the cash supplier gets no ledger entry.
  EXPECT_EQ(header("paid"), 4);
  EXPECT_EQ(number(QStringLiteral(R"(SELECT count(*) FROM "Purchase_Transection")")), 1);
}

TEST_P(PurchaseWindowTest, AForeignPriceIsPricedAtTheInvoicesRate) {
  openPurchasing();
  createInvoice();
  chooseSupplier(QStringLiteral("acme")); // rate 4
  scan(QStringLiteral("111"));
  // Quantity 2, then Return twice reaches the foreign price column.
  type(QStringLiteral("2"), Qt::Key_Return);
  press(Qt::Key_Return);
  ASSERT_EQ(window->lineGrid()->model()->headerData(window->lineGrid()->currentIndex().column(),
                                                    Qt::Horizontal),
            QStringLiteral("FPrice"));
  // A foreign price of 3.5 at rate 4 becomes a cost of 14; two units make 28, or 7 in the foreign
  // currency.
  type(QStringLiteral("3.5"), Qt::Key_Escape);
  EXPECT_EQ(lines().number(u"Unit_Prince"), 14);
  EXPECT_EQ(lines().number(u"costprice"), 14);
  EXPECT_EQ(header("Total_Amount"), 28);
  EXPECT_EQ(header("FAmount"), 7);
  EXPECT_EQ(child("FAmount")->text(), QStringLiteral("7.00"));
  // Deleting the line takes its foreign amount off the invoice too.
  window->button(QStringLiteral("Del One"))->click();
  EXPECT_EQ(header("FAmount"), 0);
}

TEST_P(PurchaseWindowTest, ThePaymentPanelPostsOnlyTheInvoiceItWasOpenedFor) {
  openPurchasing();
  createInvoice();
  const int first = invoice();
  scan(QStringLiteral("111"));
  enterQuantity(QStringLiteral("1"));
  createInvoice();
  // Back to the first invoice, the one with a line, and its payment panel is opened.
  window->button(QStringLiteral("|<"))->click();
  ASSERT_EQ(invoice(), first);
  pressAltS();
  ASSERT_TRUE(window->paymentPanel()->isVisible());
  // Moving to the last invoice hides the panel.
  window->button(QStringLiteral(">|"))->click();
  QCoreApplication::processEvents();
  EXPECT_FALSE(window->paymentPanel()->isVisible());
  // Posting now posts nothing: the panel was opened for the first invoice, and no header ends up
  // with Save1 = 1.
  window->post();
  EXPECT_EQ(number(QStringLiteral(R"(SELECT count(*) FROM "Purchase_Main" WHERE "Save1" = 1)")), 0);
}

TEST_P(PurchaseWindowTest, APostedInvoiceIsLockedAndEditInvoiceNeedsItsRight) {
  openPurchasing();
  createInvoice();
  scan(QStringLiteral("111"));
  enterQuantity(QStringLiteral("1"));
  // Cancel in the payment panel posts nothing.
  pressAltS();
  ASSERT_TRUE(window->paymentPanel()->isVisible());
  // Cancel hides the panel with nothing posted: Save1 stays 0 and the stock stays at 10.
  window->paymentPanel()->findChild<QPushButton*>(QStringLiteral("cancelPaymentButton"))->click();
  EXPECT_FALSE(window->paymentPanel()->isVisible());
  EXPECT_EQ(header("Save1"), 0);
  EXPECT_EQ(stock(1), 10);

  finishAndPost();
  ASSERT_EQ(header("Save1"), 1);
  // A posted invoice takes no cell edits, header changes, line buttons or amount changes, while
  // Edit Invoice and Stores Qty stay enabled.
  EXPECT_EQ(window->lineGrid()->editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_FALSE(window->headerPanel()->isEnabled());
  for (const char* caption : {"Del One", "Del All", "&Save", "Creat New Item", "Stock List"})
    EXPECT_FALSE(window->button(QString::fromLatin1(caption))->isEnabled()) << caption;
  for (const char* amount : {"discount", "tax", "paid"})
    EXPECT_FALSE(
        window->totalsPanel()->findChild<QLineEdit*>(QString::fromLatin1(amount))->isEnabled())
        << amount;
  EXPECT_TRUE(child("OtherCost")->isReadOnly());
  EXPECT_TRUE(window->button(QStringLiteral("Edit Invoice"))->isEnabled());
  // Waiting for its window: never a button that pretends.
  EXPECT_FALSE(window->button(QStringLiteral("&Print"))->isEnabled());
  EXPECT_TRUE(window->button(QStringLiteral("Stores Qty"))->isEnabled());

  // Reopened without the edit right, Edit Invoice is hidden rather than just disabled.
  window->close();
  setRight(shell::rights::purchaseEdit, false);
  openPurchasing();
  EXPECT_FALSE(window->button(QStringLiteral("Edit Invoice"))->isVisible());
}

TEST_P(PurchaseWindowTest, TheReferenceBoxAndTheListFindInvoices) {
  openPurchasing();
  // Two invoices: the first gets the chosen supplier, and the second keeps the cash supplier.
  window->button(QStringLiteral("Create Invoice"))->click();
  const int first = invoice();
  chooseSupplier(QStringLiteral("acme"));
  window->button(QStringLiteral("Create Invoice"))->click();
  const int second = invoice();
  ASSERT_NE(first, second);

  QLineEdit* reference = window->referenceBox();
  // The box shows a hint as its text until it gets focus.
  EXPECT_EQ(reference->text(), QStringLiteral("Search by Refno"));
  reference->setFocus();
  EXPECT_TRUE(reference->text().isEmpty());
  type(QString::number(first), Qt::Key_Return);
  EXPECT_EQ(invoice(), first);
  reference->clear();
  // A number with no invoice shows one message and keeps the current invoice.
  type(QStringLiteral("99999"), Qt::Key_Return);
  EXPECT_EQ(answers.shown, QStringList{QStringLiteral("Record Not found")});
  EXPECT_EQ(invoice(), first);
  window->entryBar()->nameBox()->setFocus();
  // Leaving the box puts the hint back.
  EXPECT_EQ(reference->text(), QStringLiteral("Search by Refno"));
  window->button(QStringLiteral(">|"))->click();
  EXPECT_EQ(invoice(), second);

  window->findChild<QAbstractButton*>(QStringLiteral("purchaseListButton"))->click();
  QWidget* list = registry.window(QStringLiteral("Purchase List"));
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(list->isVisible());
  activate(list);
  auto* grid = list->findChild<QTableView*>(QStringLiteral("purchaseList"));
  // The list shows both invoices, and the typed search keeps only the first, whose supplier it
  // matches.
  EXPECT_EQ(grid->model()->rowCount(), 2);
  ASSERT_EQ(focusName(), QStringLiteral("supplierNameSearch"));
  type(QStringLiteral("acm"));
  EXPECT_EQ(grid->model()->rowCount(), 1);
  // A title clicked sorts by its column and turns bold.
  Q_EMIT grid->horizontalHeader()->sectionClicked(2);
  EXPECT_TRUE(grid->model()->headerData(2, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
  // The sorted rows, as the grid reads them again.
  ASSERT_TRUE(QTest::qWaitFor([grid] { return grid->model()->rowCount() == 1; }));
  grid->setFocus();
  grid->setCurrentIndex(grid->model()->index(0, 0));
  // Return on the row opens that invoice and closes the list.
  press(Qt::Key_Return);
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(invoice(), first);
}

TEST_P(PurchaseWindowTest, CreatNewItemComesBackAsALineOfTheOpenInvoice) {
  openPurchasing();
  createInvoice();
  window->button(QStringLiteral("Creat New Item"))->click();
  QWidget* create = registry.window(QStringLiteral("Creat New Item"));
  ASSERT_NE(create, nullptr);
  ASSERT_TRUE(create->isVisible());
  activate(create);
  press(Qt::Key_Return); // from the barcode (blank: the automatic one) to the name
  // F2 saves the new item, closes the window and adds the item to the open invoice.
  type(QStringLiteral("Plum"), Qt::Key_F2);
  EXPECT_FALSE(create->isVisible());
  // No category was chosen: the window says which one the item took.
  EXPECT_EQ(answers.shown, QStringList{messages::categoryTaken.arg(QStringLiteral("Fruit"))});
  EXPECT_EQ(ofInvoice(QStringLiteral(
                R"(SELECT count(*) FROM "Purchase_Detial" )"
                R"(WHERE "Purchase_Main_ID" = %1 AND "Sub_Catagory_Name" = 'Plum')")),
            1);
  // The new line waits at its quantity.
  EXPECT_EQ(window->lineGrid()->currentIndex().column(), kQtyColumn);
}

TEST_P(PurchaseWindowTest, ItemHistoryShowsTheItemsPurchasesAndSalesNewestFirst) {
  // Two sales of item 1 by different customers on different days, plus one sale of item 2 that the
  // history must leave out.
  sql(QStringLiteral(
      R"(INSERT INTO "Sales_Detial" ("Sales_Main_Id", "Sub_Catagory_id", "Costumer_Name", "Qty", "Unit_Prince", "date") )"
      R"(VALUES (1, 1, 'Ann', 1, 6, '2026-01-02'), (2, 1, 'Bob', 2, 6, '2026-03-04'), (3, 2, 'Ann', 1, 100, '2026-03-04'))"));
  openPurchasing();
  createInvoice();
  scan(QStringLiteral("111"));
  enterQuantity(QStringLiteral("3"));
  window->button(QStringLiteral("Item &History"))->click();
  auto* history = registry.window(QStringLiteral("Sales List"));
  ASSERT_NE(history, nullptr);
  ASSERT_TRUE(history->isVisible());
  auto* purchases = history->findChild<QTableView*>(QStringLiteral("purchaseHistory"));
  auto* sales = history->findChild<QTableView*>(QStringLiteral("salesHistory"));
  // The only purchase row is the line of the open invoice.
  EXPECT_EQ(purchases->model()->rowCount(), 1);
  ASSERT_EQ(sales->model()->rowCount(), 2);
  // The later sale is listed first.
  EXPECT_EQ(sales->model()->index(0, 2).data().toString(), QStringLiteral("Bob"));
  EXPECT_EQ(history->findChild<QLabel*>(QStringLiteral("itemName"))->text(),
            QStringLiteral("Red apple"));

  activate(history);
  history->findChild<QLineEdit*>(QStringLiteral("customerSearch"))->setFocus();
  // The customer filter keeps one sale, and Show All brings both back.
  type(QStringLiteral("an"));
  EXPECT_EQ(sales->model()->rowCount(), 1);
  history->findChild<QPushButton*>(QStringLiteral("showAll"))->click();
  EXPECT_EQ(sales->model()->rowCount(), 2);
  // Escape closes the history window.
  press(Qt::Key_Escape);
  EXPECT_FALSE(history->isVisible());
}

TEST_P(PurchaseWindowTest, PurchaseOpensOnlyForItsRightOnTheLastInvoice) {
  // Two posted invoices, so the window must open on the newer one.
  sql(QStringLiteral(R"(INSERT INTO "Purchase_Main" ("Supler_id", "Suplier_Name", "Save1") )"
                     R"(VALUES (0, 'Cash Supplier', 1), (0, 'Cash Supplier', 1))"));
  const int last =
      int(number(QStringLiteral(R"(SELECT MAX("Purchase_Main_Id") FROM "Purchase_Main")")));
  setRight(shell::rights::purchase, false);
  mainWindow->setCommandsEnabled(true);
  mainWindow->toolBarAction(QStringLiteral("Purchase"))->trigger();
  const auto* refused = registry.window<PurchaseWindow>(QStringLiteral("Purchasing Entry"));
  // Without the right, the window is either never created or stays hidden.
  EXPECT_TRUE(refused == nullptr || !refused->isVisible());

  setRight(shell::rights::purchase, true);
  openPurchasing();
  // With the right, the window opens on the invoice with the highest id.
  EXPECT_EQ(invoice(), last);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Purchasing Entry"));
}

// Every test above runs once for each native backend.
INSTANTIATE_TEST_SUITE_P(Backends, PurchaseWindowTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::stock::ui
