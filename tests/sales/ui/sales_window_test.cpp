/*
 * Drives the sales window from the keyboard and its buttons on each native backend, checking what
 * it shows and what it writes. SetUp adds two categories and five stock items; the tests rely on
 * their prices, quantities and barcodes. The helpers follow the usual key path: F1 to start an
 * invoice, a barcode or code, a quantity entered along the line, then F2 to pay and save. At each
 * step they check the focus by object name. Each test then checks headers, lines, stock, cash and
 * customer balances, the messages collected in answers, and the windows opened through the shared
 * registry.
 */
#include "sales/ui/customer_panel.h"
#include "sales/ui/payment_panel.h"
#include "sales/ui/sales_screen_messages.h"
#include "session/rights.h"
#include "stock/stock_messages.h"
#include "stock/ui/stock_captions.h"
#include "tests/reports/pdf_text.h"
#include "tests/reports/ui/shown_previews.h"
#include "tests/reports/workbook_text.h"
#include "tests/sales/ui/sales_window_shop.h"
#include "tests/support/opened_urls.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QUrl>

#include <QPushButton>
#include <QTableView>
#include <QTime>

#include <functional>

namespace veltra::sales::ui {
namespace {

// Stands in for the desktop's program: records what it was asked to open.
class SalesWindowTest : public SalesWindowShop {
protected:
  void SetUp() override {
    SalesWindowShop::SetUp();
    sql(QStringLiteral(
        R"(INSERT INTO "Main_Catagory" ("Main_Catagory_Id", "Name_Arabic") VALUES (1, 'Fruit'), (2, 'Bakery'))"));
    // Red apple (barcode 111, stock 10, sales price 50) drives most tests. Bob's pear doubles its
    // apostrophe for SQL and has wholesale price 80. Apple pie is in Bakery at 500. Fish cake has
    // the barcode 'ab', and crab stick has 'ab' inside its name, for the search test.
    sql(QStringLiteral(
        R"(INSERT INTO "Stock" ("Sub_Catagory_id", "Arabic_Name", "Barcode", "Qty", "Sales_Price", )"
        R"("wholesaleprice", "Unit_Prince", "Main_Catagory_id") VALUES )"
        R"((1, 'Red apple', '111', 10, 50, 40, 30, 1), (2, 'Bob''s pear', '222', 5, 100, 80, 60, 1), )"
        R"((3, 'apple pie', 'pie', 20, 500, 400, 300, 2), (4, 'fish cake', 'ab', 20, 7, 6, 5, 2), (5, 'crab stick', '555', 20, 7, 6, 5, 1))"));
  }
  // The id of the current Sales_Main record.
  int invoice() { return headers().integer(u"Sales_Main_Id"); }
  // The %1 in the query becomes the current invoice id.
  double scalarOf(const QString& sql) { return number(sql.arg(invoice())); }
  // Rows in the item list that drops down under the name box.
  int itemListRows() { return window->entryBar()->itemList()->model()->rowCount(); }
  // True when answers collected a message with exactly this text.
  bool shown(const QString& text) { return answers.shown.contains(text); }

  // F1, then the customer panel dismissed: the focus is in the name box.
  void startInvoice() {
    // F1 opens the customer panel, and Escape leaves the cash customer on the invoice.
    press(Qt::Key_F1);
    ASSERT_EQ(focusName(), QStringLiteral("customerSearch"));
    press(Qt::Key_Escape);
    ASSERT_EQ(focusName(), QStringLiteral("nameBox"));
  }
  // A quantity typed on the new line, then Enter up to the net amount.
  void enterQuantity(const QString& quantity) {
    ASSERT_EQ(focusName(), QStringLiteral("lineGrid"));
    EXPECT_EQ(window->lineGrid()->currentIndex().column(), 2);
    type(quantity);
    // Five Returns, one for each of columns 2 to 6. After the last one, the tests expect the focus
    // back in the entry box used last, barcode or code.
    for (int column = 2; column < 7; ++column)
      press(Qt::Key_Return);
  }
  void scan(const QString& barcode) {
    // The barcode box gets the focus first, so a scan works wherever the focus was.
    window->entryBar()->barcodeBox()->setFocus();
    type(barcode, Qt::Key_Return);
  }
  // F2, then Enter through "Other Discount" and "Received" to "Save".
  void payAndSave(const QString& received = {}) {
    press(Qt::Key_F2);
    ASSERT_TRUE(window->paymentPanel()->isVisible());
    ASSERT_EQ(focusName(), QStringLiteral("otherdiscount"));
    press(Qt::Key_Return);
    ASSERT_EQ(focusName(), QStringLiteral("Paid"));
    if (!received.isEmpty()) {
      // Selecting all first makes the typed amount replace what Paid holds instead of adding
      // digits to it. Without an amount, Paid keeps what the panel put there, which in the cash
      // sale is the full 150.
      qobject_cast<QLineEdit*>(QApplication::focusWidget())->selectAll();
      type(received);
    }
    press(Qt::Key_Return);
    ASSERT_EQ(focusName(), QStringLiteral("postButton"));
    // Return on the focused postButton saves the invoice.
    press(Qt::Key_Return);
  }
};

TEST_P(SalesWindowTest, ACashSaleIsMadePostedReopenedAndPostedAgainFromTheKeyboard) {
  openSales();
  ASSERT_EQ(focusName(), QStringLiteral("nameBox"));
  EXPECT_EQ(headers().recordCount(), 1); // "Sales" starts the shop's first invoice
  startInvoice();
  EXPECT_EQ(headers().text(u"Costumer_Name"), QStringLiteral("Cash Costumer "));
  // From the name box, one Right reaches the code box and a second reaches the barcode box.
  press(Qt::Key_Right);
  press(Qt::Key_Right);
  ASSERT_EQ(focusName(), QStringLiteral("barcodeBox"));
  type(QStringLiteral("111"), Qt::Key_Return);
  enterQuantity(QStringLiteral("3"));
  EXPECT_EQ(focusName(), QStringLiteral("barcodeBox")); // the last entry box
  // 3 at the sales price 50 gives 150.
  EXPECT_EQ(header("Total_Amount"), 150);
  EXPECT_EQ(header("TotalQty"), 3);

  payAndSave();
  EXPECT_TRUE(shown(QStringLiteral("Print Invoice ")));
  EXPECT_FALSE(window->paymentPanel()->isVisible());
  EXPECT_EQ(focusName(), QStringLiteral("nameBox"));
  EXPECT_EQ(header("Save1"), 1);
  EXPECT_EQ(header("Paid"), 150);
  EXPECT_EQ(header("Net_Amount"), 150);
  EXPECT_EQ(header("outstanding"), 0);
  // Posting takes the 3 sold off the stock of 10.
  EXPECT_EQ(number(QStringLiteral(R"(SELECT "Qty" FROM "Stock" WHERE "Sub_Catagory_id" = 1)")), 7);
  EXPECT_EQ(scalarOf(QStringLiteral(
                R"(SELECT SUM("DR") FROM "Cash_Transection" WHERE "sales_main_id" = %1)")),
            150);
  // A cash sale writes no customer transaction.
  EXPECT_EQ(number(QStringLiteral(R"(SELECT COUNT(*) FROM "Sales_Transection")")), 0);
  EXPECT_FALSE(window->button(QStringLiteral("F2: &Save Invoice"))->isEnabled());
  // The posting's time, as hours:minutes am/pm.
  EXPECT_TRUE(QTime::fromString(window->findChild<QLineEdit*>(QStringLiteral("time"))->text(),
                                QStringLiteral("h:mm ap"))
                  .isValid());

  // With the salesEdit right, editInvoice asks before unposting; both messages show it went ahead.
  setRight(shell::rights::salesEdit, true);
  window->editInvoice();
  EXPECT_TRUE(shown(QStringLiteral("Are you sure to Edit this Invoice")));
  EXPECT_TRUE(shown(QStringLiteral("Invoice is ready for Editting")));
  EXPECT_EQ(header("Save1"), 0);
  // Unposting clears Save1 and puts the 3 back, so stock is 10 again.
  EXPECT_EQ(number(QStringLiteral(R"(SELECT "Qty" FROM "Stock" WHERE "Sub_Catagory_id" = 1)")), 10);
  window->entryBar()->nameBox()->setFocus();
  payAndSave();
  EXPECT_EQ(header("Save1"), 1);
  EXPECT_EQ(number(QStringLiteral(R"(SELECT "Qty" FROM "Stock" WHERE "Sub_Catagory_id" = 1)")), 7);
  // Posting again leaves one cash row, not two.
  EXPECT_EQ(number(QStringLiteral(R"(SELECT COUNT(*) FROM "Cash_Transection")")), 1);
}

TEST_P(SalesWindowTest, ACreditSaleToAChosenCustomerTakesHisPriceTypeAndSalesman) {
  sql(QStringLiteral(R"(INSERT INTO "Salesmane" ("Salesmane_id", "name") VALUES (4, 'Sam'))"));
  // Acme Store has salesman 4 and price type 1; Other Shop is there so the search has to choose
  // between them.
  sql(QStringLiteral(
      R"(INSERT INTO "Costumers" ("Costumer_name", "salesmanid", "pricetype", "cr", "dr", "netbalance") )"
      R"(VALUES ('Other Shop', 0, 0, 0, 0, 0), ('Acme Store', 4, 1, 0, 0, 0))"));
  openSales();
  press(Qt::Key_F1);
  ASSERT_EQ(focusName(), QStringLiteral("customerSearch"));
  type(QStringLiteral("Acme"));
  // Down moves into the results and Return takes Acme Store.
  press(Qt::Key_Down);
  press(Qt::Key_Return);
  EXPECT_EQ(focusName(), QStringLiteral("nameBox"));
  EXPECT_EQ(headers().text(u"Costumer_Name"), QStringLiteral("Acme Store"));
  EXPECT_EQ(header("salesman_id"), 4);
  EXPECT_EQ(headers().text(u"salesmanname"), QStringLiteral("Sam"));

  press(Qt::Key_Right);
  ASSERT_EQ(focusName(), QStringLiteral("codeBox"));
  // Code 2 is Bob's pear.
  type(QStringLiteral("2"), Qt::Key_Return);
  enterQuantity(QStringLiteral("2"));
  EXPECT_EQ(focusName(), QStringLiteral("codeBox"));
  // Two pears at 80 make 160, not the 200 they cost at the sales price.
  EXPECT_EQ(header("Total_Amount"), 160); // the wholesale price of price type 1
  payAndSave(QStringLiteral("100"));

  EXPECT_EQ(header("Save1"), 1);
  // 160 owed less the 100 received leaves 60.
  EXPECT_EQ(header("outstanding"), 60);
  // The customer transaction credits the total and debits what was paid, so the customer's cr
  // minus dr also ends at 60.
  EXPECT_EQ(scalarOf(QStringLiteral(
                R"(SELECT "CR" FROM "Sales_Transection" WHERE "sales_main_id" = %1)")),
            160);
  EXPECT_EQ(scalarOf(QStringLiteral(
                R"(SELECT "DR" FROM "Sales_Transection" WHERE "sales_main_id" = %1)")),
            100);
  EXPECT_EQ(number(QStringLiteral(
                R"(SELECT "cr" - "dr" FROM "Costumers" WHERE "Costumer_name" = 'Acme Store')")),
            60);
  // The line takes the customer's salesman as well.
  EXPECT_EQ(number(QStringLiteral(
                R"(SELECT "salesman_id" FROM "Sales_Detial" WHERE "Sub_Catagory_id" = 2)")),
            4);
}

TEST_P(SalesWindowTest, TheNameBoxSearchesNamesAndBarcodesOrNamesInTheTickedCategory) {
  struct Case {
    const char* category; // typed into the category box and chosen; none when empty
    const char* typed;
    int rows;
  };
  const Case cases[] = {
      {"", "apple", 2},    // names holding the text
      {"", "ab", 2},       // "crab stick" by name, "fish cake" by its barcode
      {"", "Bob's", 1},    // an apostrophe is only a letter
      {"Bak", "apple", 1}, // names beginning with the text in the category
      {"Bak", "pie", 0},   // the category filter asks for the beginning of the name
      {"Fru", "Bob's", 1},
  };
  openSales();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.category) + " / " + c.typed);
    window->entryBar()->nameBox()->clear();
    // An empty category means none: Escape in the category box leaves no category chosen and the
    // focus moves to the name box.
    if (*c.category) {
      window->entryBar()->findChild<QLineEdit*>(QStringLiteral("categoryBox"))->setFocus();
      // Part of the category name, then Down and Return, chooses it and moves on to the name box.
      type(QString::fromLatin1(c.category));
      press(Qt::Key_Down);
      press(Qt::Key_Return);
    } else {
      window->entryBar()->findChild<QLineEdit*>(QStringLiteral("categoryBox"))->setFocus();
      press(Qt::Key_Escape);
    }
    ASSERT_EQ(focusName(), QStringLiteral("nameBox"));
    type(QString::fromUtf8(c.typed));
    EXPECT_TRUE(window->entryBar()->itemList()->isVisible());
    EXPECT_EQ(itemListRows(), c.rows);
    // No search raises a message, not even the one with an apostrophe.
    EXPECT_TRUE(answers.shown.isEmpty()) << answers.shown.join(u'|').toStdString();
  }
}

TEST_P(SalesWindowTest, AnItemAlreadyOnTheInvoiceIsRefusedOnlyWhenOneLinePerItemIsSet) {
  // One window serves both passes, first with salesiteminsert on and then off; newInvoice gives
  // each pass an empty invoice.
  for (const bool oneLine : {true, false}) {
    SCOPED_TRACE(oneLine);
    setCompany(QStringLiteral("salesiteminsert"), oneLine);
    answers.shown.clear();
    // Only the first pass opens the window.
    if (!window)
      openSales();
    window->newInvoice();
    scan(QStringLiteral("111"));
    enterQuantity(QStringLiteral("1"));
    scan(QStringLiteral("111"));
    // With the setting on, the second scan of 111 is refused and adds no line. Either way the
    // focus ends on the quantity column.
    EXPECT_EQ(shown(QStringLiteral("Item Allrady found")), oneLine);
    EXPECT_EQ(scalarOf(QStringLiteral(
                  R"(SELECT COUNT(*) FROM "Sales_Detial" WHERE "Sales_Main_Id" = %1)")),
              oneLine ? 1 : 2);
    EXPECT_EQ(focusName(), QStringLiteral("lineGrid"));
    EXPECT_EQ(window->lineGrid()->currentIndex().column(), 2);
  }
}

TEST_P(SalesWindowTest, AnUnknownBarcodeOrCodeIsNotFound) {
  openSales();
  scan(QStringLiteral("nothing"));
  window->entryBar()->codeBox()->setFocus();
  type(QStringLiteral("99"), Qt::Key_Return);
  // Each miss shows the message once, and the barcode box is emptied for the next scan.
  EXPECT_EQ(answers.shown,
            QStringList({QStringLiteral("Item not found"), QStringLiteral("Item not found")}));
  EXPECT_TRUE(window->entryBar()->barcodeBox()->text().isEmpty());
}

// F4 in the line grid shows the line's item history, only to users who may see purchase
// prices; "Invoics Search" shows the search window on the same invoices.
TEST_P(SalesWindowTest, F4ShowsTheItemsHistoryAndInvoicsSearchTheSearchWindow) {
  openSales();
  startInvoice();
  scan(QStringLiteral("111"));
  ASSERT_EQ(focusName(), QStringLiteral("lineGrid"));
  // The history window is already registered under its caption, so it can be checked while still
  // hidden.
  QWidget* history = registry.window(stock::ui::captions::itemHistory);
  ASSERT_NE(history, nullptr);
  // Without the purchasePrice right, F4 shows nothing.
  press(Qt::Key_F4);
  EXPECT_FALSE(history->isVisible());

  setRight(shell::rights::purchasePrice, true);
  // The grid needs the focus again before F4 is pressed.
  window->lineGrid()->setFocus();
  press(Qt::Key_F4);
  EXPECT_TRUE(history->isVisible());
  EXPECT_EQ(history->findChild<QLabel*>(QStringLiteral("itemName"))->text(),
            QStringLiteral("Red apple"));
  history->close();

  QPushButton* search = window->button(texts::invoiceSearchButton);
  // The search button is enabled on an open, unsaved invoice.
  ASSERT_TRUE(search->isEnabled());
  search->click();
  QWidget* searchWindow = registry.window(texts::salesSearchCaption);
  EXPECT_TRUE(searchWindow->isVisible());
  searchWindow->close();
}

TEST_P(SalesWindowTest, F2RefusesAnEmptyInvoiceAndDoesNothingOnASavedOne) {
  openSales();
  window->newInvoice();
  // A new invoice with no lines is refused before the panel opens.
  press(Qt::Key_F2);
  EXPECT_EQ(answers.shown, QStringList{QStringLiteral("Cannot be save empty invoice")});
  EXPECT_FALSE(window->paymentPanel()->isVisible());

  scan(QStringLiteral("111"));
  enterQuantity(QStringLiteral("1"));
  payAndSave();
  answers.shown.clear();
  // On a saved invoice, F2 neither opens the panel nor raises a message.
  press(Qt::Key_F2);
  EXPECT_TRUE(answers.shown.isEmpty());
  EXPECT_FALSE(window->paymentPanel()->isVisible());
}

TEST_P(SalesWindowTest, ThePaymentPanelClosesWhenTheUserMovesToAnotherInvoice) {
  // Acme is the only customer, so the second case's search finds it as Costumer_Id 1.
  sql(QStringLiteral(R"(INSERT INTO "Costumers" ("Costumer_name") VALUES ('Acme'))"));
  openSales();
  window->newInvoice();
  scan(QStringLiteral("111"));
  enterQuantity(QStringLiteral("1"));
  // The invoice with the one line. The lambda checks that the window has moved off it, then steps
  // back to it.
  const int withALine = invoice();
  QPushButton* save = window->paymentPanel()->saveButton();
  // A "Save" left behind, clicked or run, posts nothing.
  const auto saveLeftBehindPostsNothing = [&] {
    // Runs queued events, so the move to another invoice and the closing of the panel are done
    // before the checks.
    QCoreApplication::processEvents();
    EXPECT_NE(invoice(), withALine);
    EXPECT_FALSE(window->paymentPanel()->isVisible());
    // Both the old Save button and a direct post() are tried while another invoice is current.
    save->click();
    window->post();
    // No invoice at all ends up saved.
    EXPECT_EQ(number(QStringLiteral(R"(SELECT count(*) FROM "Sales_Main" WHERE "Save1" = 1)")), 0);
    // '<' steps back to the invoice with the line, ready for the next case.
    window->button(QStringLiteral("<"))->click();
    ASSERT_EQ(invoice(), withALine);
  };

  // F1 while paying a cash sale.
  press(Qt::Key_F2);
  ASSERT_TRUE(window->paymentPanel()->isVisible());
  // F1 starts another invoice while the panel is still open.
  press(Qt::Key_F1);
  saveLeftBehindPostsNothing();

  // The navigator while paying a customer's invoice.
  window->button(QStringLiteral("C&ustomer"))->click();
  type(QStringLiteral("Ac"));
  press(Qt::Key_Down);
  press(Qt::Key_Return);
  ASSERT_EQ(header("Costumer_Id"), 1);
  press(Qt::Key_F2);
  ASSERT_TRUE(window->paymentPanel()->isVisible());
  // '>' moves to the next invoice.
  window->button(QStringLiteral(">"))->click();
  saveLeftBehindPostsNothing();
  // Stock is still 10, because neither case sold anything.
  EXPECT_EQ(number(QStringLiteral(R"(SELECT "Qty" FROM "Stock" WHERE "Sub_Catagory_id" = 1)")), 10);

  // On its own invoice the panel still posts.
  payAndSave();
  EXPECT_EQ(number(QStringLiteral(R"(SELECT "Save1" FROM "Sales_Main" WHERE "Sales_Main_Id" = %1)")
                       .arg(withALine)),
            1);
  // The one apple sold leaves 9.
  EXPECT_EQ(number(QStringLiteral(R"(SELECT "Qty" FROM "Stock" WHERE "Sub_Catagory_id" = 1)")), 9);
}

TEST_P(SalesWindowTest, ClosingTheScreenTakesItsSearchesOffTheSharedLists) {
  sql(QStringLiteral(R"(INSERT INTO "Costumers" ("Costumer_name") VALUES ('Acme'), ('Zed'))"));
  openSales();
  press(Qt::Key_F1);
  ASSERT_EQ(focusName(), QStringLiteral("customerSearch"));
  // Typing narrows the shared Costumers record set to Zed.
  type(QStringLiteral("Ze"));
  store::RecordSet& customers = sdata->recordSet(QStringLiteral("Costumers"));
  ASSERT_EQ(customers.recordCount(), 1);
  press(Qt::Key_Escape);
  // After Escape the focus is in the name box, and 'apple' narrows the items to 2.
  type(QStringLiteral("apple"));
  ASSERT_EQ(itemListRows(), 2);
  window->button(QStringLiteral("E&xit"))->click();

  // After Exit, the shared item and customer sets hold all their rows again, and the Stock
  // window's grid shows all 5 items.
  EXPECT_EQ(sdata->items().recordCount(), 5);
  EXPECT_EQ(customers.recordCount(), 2);
  registry.show(QStringLiteral("Stock"), veltra::ui::WindowRegistry::Mode::Modal);
  auto* allItems =
      registry.window(QStringLiteral("Stock"))->findChild<QTableView*>(QStringLiteral("allItems"));
  ASSERT_NE(allItems, nullptr);
  EXPECT_EQ(allItems->model()->rowCount(), 5);
  registry.window(QStringLiteral("Stock"))->close();

  // The customer search starts empty every time the panel opens.
  openSales();
  press(Qt::Key_F1);
  ASSERT_EQ(focusName(), QStringLiteral("customerSearch"));
  type(QStringLiteral("Ac"));
  press(Qt::Key_Escape);
  press(Qt::Key_F1);
  // A search typed earlier is not kept: the box is empty and the customers are not narrowed.
  EXPECT_TRUE(qobject_cast<QLineEdit*>(QApplication::focusWidget())->text().isEmpty());
  EXPECT_EQ(customers.recordCount(), 2);
}

TEST_P(SalesWindowTest, CreatNewItemComesBackAsALineOfTheOpenInvoice) {
  openSales();
  startInvoice();
  window->button(QStringLiteral("Creat New Item"))->click();
  QWidget* create = registry.window(QStringLiteral("Creat New Item"));
  ASSERT_NE(create, nullptr);
  ASSERT_TRUE(create->isVisible());
  QApplication::setActiveWindow(create);
  ASSERT_TRUE(QTest::qWaitForWindowActive(create));
  press(Qt::Key_Return); // from the barcode (blank: the automatic one) to the name
  // F2 saves the new item and closes the window.
  type(QStringLiteral("Plum"), Qt::Key_F2);
  EXPECT_FALSE(create->isVisible());
  // No category was chosen: the window says which one the item took.
  EXPECT_EQ(answers.shown,
            QStringList{stock::messages::categoryTaken.arg(QStringLiteral("Fruit"))});
  // The item is stored under a new code.
  const QVariant code = main().scalar(
      QStringLiteral(R"(SELECT "Sub_Catagory_id" FROM "Stock" WHERE "Arabic_Name" = 'Plum')"));
  ASSERT_FALSE(code.isNull());
  // The item comes back as a line named Plum on the open invoice.
  EXPECT_EQ(
      scalarOf(QStringLiteral(
          R"(SELECT count(*) FROM "Sales_Detial" WHERE "Sales_Main_Id" = %1 AND "Sub_Catagory_Name" = 'Plum')")),
      1);
  EXPECT_EQ(window->lineGrid()->currentIndex().column(), 2); // on to its quantity

  // A saved invoice takes no new item.
  QApplication::setActiveWindow(window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  // enterQuantity checks that the focus is in the grid.
  window->lineGrid()->setFocus();
  enterQuantity(QStringLiteral("1"));
  payAndSave();
  // On the saved invoice the button opens nothing.
  window->button(QStringLiteral("Creat New Item"))->click();
  EXPECT_FALSE(create->isVisible());
}

TEST_P(SalesWindowTest, APercentDiscountOf10On500GivesAnOtherDiscountOf50) {
  openSales();
  window->newInvoice();
  scan(QStringLiteral("pie"));
  enterQuantity(QStringLiteral("1"));
  press(Qt::Key_F2);
  window->paymentPanel()->findChild<QLineEdit*>(QStringLiteral("percentDiscount"))->setFocus();
  // 10 percent of the 500 pie gives 50 as the other discount and 450 net.
  type(QStringLiteral("10"), Qt::Key_Return);
  EXPECT_EQ(header("otherdiscount"), 50);
  EXPECT_EQ(header("Net_Amount"), 450);
  // Escape closes the panel without saving.
  press(Qt::Key_Escape);
  EXPECT_FALSE(window->paymentPanel()->isVisible());
}

TEST_P(SalesWindowTest, DeletingTheLastLineLeavesZeroTotals) {
  openSales();
  window->newInvoice();
  scan(QStringLiteral("111"));
  enterQuantity(QStringLiteral("2"));
  // 2 at 50.
  ASSERT_EQ(header("Total_Amount"), 100);
  // deleteOneLine asks first; once the only line is gone, every total is back to 0.
  window->deleteOneLine();
  EXPECT_TRUE(shown(QStringLiteral("Are you sure to delete ")));
  EXPECT_EQ(header("Total_Amount"), 0);
  EXPECT_EQ(header("Net_Amount"), 0);
  EXPECT_EQ(header("TotalQty"), 0);
}

TEST_P(SalesWindowTest, TheHeaderViewShowsOnlyThisStationsInvoices) {
  // Saved invoices 10, 12 and 14 belong to station 1, and 11 and 13 to station 2.
  sql(QStringLiteral(R"(INSERT INTO "Sales_Main" ("Sales_Main_Id", "POSID", "Save1") VALUES )"
                     R"((10, 1, 1), (11, 2, 1), (12, 1, 1), (13, 2, 1), (14, 1, 1))"));
  // This workstation is station 2.
  setCompany(QStringLiteral("POSID"), 2);
  openSales();
  // The window opens on the station's last invoice, 13.
  EXPECT_EQ(invoice(), 13);
  // '|<' goes to 11 and '>' back to 13; only the station's 2 headers are loaded.
  window->button(QStringLiteral("|<"))->click();
  EXPECT_EQ(invoice(), 11);
  window->button(QStringLiteral(">"))->click();
  EXPECT_EQ(invoice(), 13);
  EXPECT_EQ(headers().recordCount(), 2);

  auto* box = window->findChild<QLineEdit*>(QStringLiteral("invoiceBox"));
  box->setFocus();
  // Invoice 12 exists but belongs to station 1, so it is not found; 11 is.
  type(QStringLiteral("12"), Qt::Key_Return);
  EXPECT_EQ(answers.shown, QStringList{QStringLiteral("Invoice Not Found")});
  box->clear();
  type(QStringLiteral("11"), Qt::Key_Return);
  EXPECT_EQ(invoice(), 11);
}

TEST_P(SalesWindowTest, AStationWithoutInvoicesStartsItsFirstOne) {
  sql(QStringLiteral(
      R"(INSERT INTO "Sales_Main" ("Sales_Main_Id", "POSID", "Save1") VALUES (10, 1, 1))"));
  // Station 5 has no invoices, so opening starts one stamped with POSID 5, and it is the only
  // header.
  setCompany(QStringLiteral("POSID"), 5);
  openSales();
  EXPECT_NE(invoice(), 10); // a new one, not the other station's
  EXPECT_EQ(header("POSID"), 5);
  EXPECT_EQ(headers().recordCount(), 1);
}

// On a point-of-sale workstation "Sales" opens the point-of-sale screen instead.
TEST_P(SalesWindowTest, SalesOnAPointOfSaleStationOpensThePointOfSaleScreen) {
  // SalesScreenType 1 makes the Sales command show the window registered as VeltraSoft-POS.
  setCompany(QStringLiteral("SalesScreenType"), 1);
  mainWindow->setCommandsEnabled(true);
  mainWindow->toolBarAction(QStringLiteral("Sales"))->trigger();
  const auto* sales = registry.window<SalesWindow>(QStringLiteral("VeltraSoft"));
  // The sales window may not exist at all, or may exist but stay hidden.
  EXPECT_TRUE(sales == nullptr || !sales->isVisible());
  const QWidget* pointOfSale = registry.window(QStringLiteral("VeltraSoft-POS"));
  ASSERT_NE(pointOfSale, nullptr);
  EXPECT_TRUE(pointOfSale->isVisible());
  EXPECT_TRUE(answers.shown.isEmpty());
}

// F10 on an open invoice refuses; once saved, the question after saving and F10 with
// "Preview" ticked show the company's layout; the PDF icon writes it to the documents folder.
TEST_P(SalesWindowTest, ASavedInvoiceIsPreviewedFromTheQuestionAndF10AndSavedAsPdf) {
  setCompany(QStringLiteral("SalesInvoiceType"), 4);
  openSales();
  startInvoice();
  scan(QStringLiteral("111"));
  enterQuantity(QStringLiteral("3"));
  // F10 before saving is refused with a message, but the Preview box stays usable.
  press(Qt::Key_F10);
  EXPECT_TRUE(shown(QStringLiteral("Invoice not save")));
  EXPECT_TRUE(window->previewTick()->isEnabled());
  window->previewTick()->setChecked(true);

  // Counts the previews shown so far in this test.
  const auto previews = [] { return reports::testing::shownPreviews().size(); };
  payAndSave();
  EXPECT_TRUE(shown(QStringLiteral("Print Invoice ")));
  // With Preview ticked, saving and then the print question give one preview. F10 on the saved
  // invoice gives a second, with no further refusal.
  EXPECT_EQ(previews(), 1u);
  QApplication::setActiveWindow(window);
  window->entryBar()->nameBox()->setFocus();
  press(Qt::Key_F10);
  EXPECT_EQ(previews(), 2u);
  EXPECT_EQ(answers.shown.count(QStringLiteral("Invoice not save")), 1);

  // "Export" opens the lines' workbook with the desktop's program (caught here).
  test::OpenedUrls opened;
  window->button(QStringLiteral("Export"))->click();
  ASSERT_EQ(opened.urls.size(), 1);
  EXPECT_EQ(QFileInfo(opened.urls[0].toLocalFile()).fileName(),
            QStringLiteral("SalesInvoiceTMP.xlsx"));
  // The workbook's shared strings hold the item name.
  EXPECT_TRUE(reports::testing::workbookPart(opened.urls[0].toLocalFile(), "xl/sharedStrings.xml")
                  .contains(QStringLiteral("Red apple")));

  // HOME points at a temporary folder only for the click, so the PDF lands in its Documents
  // folder; the real HOME is then restored.
  QTemporaryDir home;
  const QByteArray ownHome = qgetenv("HOME");
  qputenv("HOME", QFile::encodeName(home.path()));
  window->button(QStringLiteral("PDF"))->click();
  qputenv("HOME", ownHome);
  const QString pdf =
      home.filePath(QStringLiteral("Documents/Sales Invoice # %1.pdf").arg(invoice()));
  const std::vector<QStringList> pages = reports::testing::pdfPageLines(pdf);
  ASSERT_EQ(pages.size(), 1u) << pdf.toStdString();
  // The only page holds the line: quantity 3, the name, price 50.00 and amount 150.00.
  EXPECT_TRUE(pages[0].contains(QStringLiteral("3 Red apple 50.00 150.00")))
      << pages[0].join(u'\n').toStdString();
  EXPECT_TRUE(pages[0].contains(QStringLiteral("Page 1 of 1")));
}

// Each test runs once per native backend and is named by backendTestName.
INSTANTIATE_TEST_SUITE_P(Backends, SalesWindowTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::sales::ui

