/*
 * Drives the sales return window through key presses and clicks, once for each native database
 * backend, and checks what gets stored. The fixture seeds two items, one customer and a posted
 * sales invoice. Each test first calls openReturns, which triggers the toolbar command and waits
 * until the window is active. It then uses newReturn, chooseCustomer, retrieve and saveAndPay,
 * each of which expects the focus where the previous step left it. Results are read from the
 * Sales_Main_Return record set and by SQL on stock, customers and cash transactions. Shown
 * messages land in answers.shown, and answers.ok, when set, answers the confirmations.
 */
#include "purchasing/ui/purchase_entry_bar.h"
#include "sales/sales_return_messages.h"
#include "sales/sales_return_rules.h"
#include "sales/ui/customer_panel.h"
#include "sales/ui/return_payment_panel.h"
#include "sales/ui/sales_return_search_window.h"
#include "sales/ui/sales_return_texts.h"
#include "sales/ui/sales_return_window.h"
#include "stock/item_rules.h"
#include "tests/reports/pdf_text.h"
#include "tests/reports/ui/shown_previews.h"
#include "tests/sales/ui/sales_window_shop.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

namespace veltra::sales::ui {
namespace {

// The sales shop with two items, a customer and a saved sales invoice of 3 Tea at 50 and
// 1 Sugar at 2 to the customer; the return rules in place and the right to "Sales Return".
class SalesReturnWindowTest : public SalesWindowShop {
protected:
  // Item 1 starts with 10 in stock at price 50 and cost 30, and item 2 with 5 at price 2 and cost
  // 1.25. A full retrieval of the invoice brings back 3 × 50 + 1 × 2 = 152, and saving a return
  // adds to the starting quantities 10 and 5.
  void SetUp() override {
    SalesWindowShop::SetUp();
    stock::installItemRules(*sdata);
    installSalesReturnRules(*session);
    setRight(shell::rights::salesReturn, true);
    // The stored item name carries quotes, doubled as SQL needs, while the invoice line below
    // names it plain "Sugar".
    sql(QStringLiteral(
        R"(INSERT INTO "Stock" ("Sub_Catagory_id", "Arabic_Name", "Barcode", "Qty", "Sales_Price", )"
        R"("Unit_Prince") VALUES (1, 'Green tea', '111', 10, 50, 30), (2, 'Sugar ''fine''', '222', 5, 2, 1.25))"));
    sql(QStringLiteral(
        R"(INSERT INTO "Costumers" ("Costumer_name", "cr", "dr", "netbalance") VALUES ('Ahmad', 0, 0, 0))"));
    // Ids are assigned by the database, so each is read back as the column's maximum right after
    // its insert.
    customer = int(number(QStringLiteral(R"(SELECT MAX("Costumer_id") FROM "Costumers")")));
    sql(QStringLiteral(R"(INSERT INTO "Sales_Main" ("Costumer_Id", "Costumer_Name", "Save1") )"
                       R"(VALUES (%1, 'Ahmad', 0))")
            .arg(customer));
    // The invoice id is read the same way; the lines and the retrieval tests use it.
    sold = int(number(QStringLiteral(R"(SELECT MAX("Sales_Main_Id") FROM "Sales_Main")")));
    sql(QStringLiteral(
            R"(INSERT INTO "Sales_Detial" ("Sales_Main_Id", "Sub_Catagory_id", "Sub_Catagory_Name", )"
            R"("Qty", "Unit_Prince", "T_Prince", "Costumer_Id") VALUES )"
            R"((%1, 1, 'Green tea', 3, 50, 150, %2), (%1, 2, 'Sugar', 1, 2, 2, %2))")
            .arg(sold)
            .arg(customer));
    // Posted once its lines are in: a posted invoice takes no more lines.
    sql(QStringLiteral(R"(UPDATE "Sales_Main" SET "Save1" = 1)"));
  }

  // Commands are enabled before the toolbar action fires.
  SalesReturnWindow* openReturns() {
    mainWindow->setCommandsEnabled(true);
    mainWindow->toolBarAction(returnTexts::caption)->trigger();
    returns = registry.window<SalesReturnWindow>(returnTexts::caption);
    // A null result means the command showed no window, which the test without the right relies
    // on.
    if (!returns || !returns->isVisible())
      return nullptr;
    // Waiting for exposure and activation makes the simulated key presses that follow reach this
    // window.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(returns));
    QApplication::setActiveWindow(returns);
    EXPECT_TRUE(QTest::qWaitForWindowActive(returns));
    return returns;
  }
  store::RecordSet& returnHeader() { return sdata->recordSet(QStringLiteral("Sales_Main_Return")); }
  double returned(const char* field) { return returnHeader().number(QString::fromLatin1(field)); }
  // Counts the lines stored in the database for the current return header, not the rows shown in
  // the grid.
  double lineCount() {
    return number(QStringLiteral(R"(SELECT count(*) FROM "Sales_Detial_Return" )"
                                 R"(WHERE "Sales_Main_Return_Id" = %1)")
                      .arg(returnHeader().integer(u"Sales_Main_Return_ID")));
  }
  double stock(int item) {
    return number(
        QStringLiteral(R"(SELECT "Qty" FROM "Stock" WHERE "Sub_Catagory_id" = %1)").arg(item));
  }
  // There is no WHERE clause: the fixture has one customer, so the single row's column is read.
  // The column name is put into the quoted identifier as given.
  double customerTotal(const char* column) {
    return number(QStringLiteral(R"(SELECT "%1" FROM "Costumers")").arg(QLatin1String(column)));
  }
  // A mnemonic, which clicks its button once the press has been shown.
  void pressAlt(Qt::Key key, const std::function<bool()>& done) {
    press(key, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor(done));
  }
  // Alt+C: a new return, the customer panel open on it.
  void newReturn() {
    // The count taken before the press lets the wait end as soon as one header row has been added.
    const int before = int(returnHeader().recordCount());
    pressAlt(Qt::Key_C, [&] { return returnHeader().recordCount() == before + 1; });
    ASSERT_EQ(focusName(), QStringLiteral("customerSearch"));
  }
  // The typed text filters the customer panel, Down moves into its grid, and Enter picks the row
  // and sends the focus back to the name box.
  void chooseCustomer(const QString& typed) {
    type(typed);
    press(Qt::Key_Down);
    ASSERT_EQ(focusName(), QStringLiteral("customerGrid"));
    press(Qt::Key_Return);
    ASSERT_EQ(focusName(), QStringLiteral("nameBox"));
  }
  // Alt+S, then Enter through "Deduction" and "Paid" (each typed when given) to "Save".
  void saveAndPay(const QString& deduction, const QString& paid) {
    pressAlt(Qt::Key_S, [&] { return returns->paymentPanel()->isVisible(); });
    ASSERT_EQ(focusName(), QStringLiteral("deductionBox"));
    // An empty value skips the typing, so Enter keeps the box's proposed amount. selectAll makes a
    // given value replace that amount rather than append to it.
    for (const QString& typed : {deduction, paid}) {
      if (!typed.isEmpty()) {
        // The cast assumes the focused widget is a QLineEdit.
        qobject_cast<QLineEdit*>(QApplication::focusWidget())->selectAll();
        type(typed);
      }
      press(Qt::Key_Return);
    }
    ASSERT_EQ(focusName(), QStringLiteral("postButton"));
    press(Qt::Key_Return);
  }
  // Clearing first keeps the number from an earlier retrieval from prefixing the new one; Enter
  // starts the retrieval.
  void retrieve(int invoice) {
    returns->retrieveBox()->setFocus();
    returns->retrieveBox()->clear();
    type(QString::number(invoice), Qt::Key_Return);
  }
  // Looks the text up among all the recorded messages, so it also finds a message shown earlier in
  // the test, not only the last.
  bool shown(const QString& text) { return answers.shown.contains(text); }

  int customer = 0;
  int sold = 0;
  SalesReturnWindow* returns = nullptr;
};

// The window opens on the name box with Print off. Alt+C, a customer, two lines and Alt+S then
// give a saved return whose totals can be traced by hand.
TEST_P(SalesReturnWindowTest, AReturnIsTypedSavedAndReopenedFromTheKeyboard) {
  ASSERT_NE(openReturns(), nullptr);
  EXPECT_EQ(focusName(), QStringLiteral("nameBox"));
  EXPECT_FALSE(returns->button(returnTexts::print)->isEnabled()); // nothing saved to print
  newReturn();
  EXPECT_TRUE(returns->button(returnTexts::allSalesInvoices)->isEnabled());
  chooseCustomer(QStringLiteral("hma"));
  EXPECT_EQ(returnHeader().integer(u"Costumer_Id"), customer);

  // With the customer chosen, the focus is back in the name box, so typing "tea" opens its drop
  // list.
  type(QStringLiteral("tea"));
  ASSERT_TRUE(returns->entryBar()->dropList()->isVisible());
  press(Qt::Key_Down);
  press(Qt::Key_Return);
  ASSERT_EQ(focusName(), QStringLiteral("lineGrid"));
  EXPECT_EQ(returns->lineGrid()->currentIndex().column(), 3); // "Qty"
  EXPECT_EQ(returns->historyList()->rowCount(), 1);           // the customer bought it once
  // 2.5 at the price 48 makes the line total 2.5 × 48 = 120.
  type(QStringLiteral("2.5"), Qt::Key_Return);
  type(QStringLiteral("48"), Qt::Key_Return); // "Price"
  press(Qt::Key_Return);                      // from "Total" back to the name box
  EXPECT_EQ(focusName(), QStringLiteral("nameBox"));
  EXPECT_DOUBLE_EQ(returned("Total_Amount"), 120);

  returns->entryBar()->barcodeBox()->setFocus();
  // The sugar goes in at its sales price 2, giving 120 + 1 × 2 = 122.
  type(QStringLiteral("222"), Qt::Key_Return);
  type(QStringLiteral("1"), Qt::Key_Return);
  EXPECT_DOUBLE_EQ(returned("Total_Amount"), 122);

  // Deduction is 2 and 70.5 is paid. The customer's dr takes the net 122 − 2 = 120, cr takes 70.5,
  // and 120 − 70.5 = 49.5 remains. Stock goes to 10 + 2.5 = 12.5 and 5 + 1 = 6.
  saveAndPay(QStringLiteral("2"), QStringLiteral("70.5"));
  EXPECT_EQ(returnHeader().integer(u"Save1"), 1);
  EXPECT_FALSE(returns->paymentPanel()->isVisible());
  EXPECT_DOUBLE_EQ(stock(1), 12.5);
  EXPECT_DOUBLE_EQ(stock(2), 6);
  EXPECT_DOUBLE_EQ(customerTotal("dr"), 120);
  EXPECT_DOUBLE_EQ(customerTotal("cr"), 70.5);
  EXPECT_DOUBLE_EQ(returned("remainingamount"), 49.5);
  EXPECT_FALSE(returns->button(returnTexts::save)->isEnabled());
  EXPECT_TRUE(returns->button(returnTexts::editInvoice)->isEnabled());

  // A saved return takes no lines, from any box.
  returns->entryBar()->barcodeBox()->setFocus();
  // Neither the barcode 111 nor the name list adds a line; the refusal is shown and the count
  // stays at the two saved lines.
  type(QStringLiteral("111"), Qt::Key_Return);
  returns->entryBar()->nameBox()->setFocus();
  type(QStringLiteral("sugar"));
  press(Qt::Key_Down);
  press(Qt::Key_Return);
  EXPECT_TRUE(shown(returnMessages::savedNoEdit));
  EXPECT_EQ(lineCount(), 2);

  // "Edit Invoice" needs its right; then everything goes back.
  returns->button(returnTexts::editInvoice)->click();
  EXPECT_EQ(returnHeader().integer(u"Save1"), 1);
  setRight(shell::rights::salesReturnEdit, true);
  // With the right and the confirmation accepted, the save is undone: Save1 goes to 0, stock back
  // to 10, dr back to 0, and no cash transaction is left.
  returns->button(returnTexts::editInvoice)->click();
  EXPECT_TRUE(shown(returnMessages::confirmEdit));
  EXPECT_EQ(returnHeader().integer(u"Save1"), 0);
  EXPECT_DOUBLE_EQ(stock(1), 10);
  EXPECT_DOUBLE_EQ(customerTotal("dr"), 0);
  EXPECT_DOUBLE_EQ(number(QStringLiteral(R"(SELECT count(*) FROM "Cash_Transection")")), 0);
}

TEST_P(SalesReturnWindowTest, AnInvoiceIsRetrievedTwiceButNeverIntoASavedReturn) {
  ASSERT_NE(openReturns(), nullptr);
  newReturn();
  // Escape leaves the customer panel without choosing anyone.
  press(Qt::Key_Escape);
  // A declined confirmation retrieves nothing.
  answers.ok = [](const QString&) { return false; };
  retrieve(sold);
  EXPECT_TRUE(shown(returnMessages::confirmRetrieve));
  EXPECT_EQ(lineCount(), 0);
  // With the hook cleared, the confirmation goes through and both sold lines come in.
  answers.ok = {};
  retrieve(sold);
  EXPECT_EQ(lineCount(), 2);
  // Everything sold is on the return: a second retrieval takes nothing.
  retrieve(sold);
  EXPECT_TRUE(shown(returnMessages::invoiceReturnedAlready.arg(sold)));
  EXPECT_EQ(lineCount(), 2);
  // The retrieval also gives the return the invoice's customer and its total 3 × 50 + 1 × 2 = 152.
  EXPECT_EQ(returnHeader().integer(u"Costumer_Id"), customer);
  EXPECT_DOUBLE_EQ(returned("Total_Amount"), 152);
  // No invoice has this number.
  retrieve(sold + 40);
  EXPECT_TRUE(shown(returnMessages::returnNotFound));

  // "Delete One" takes the current line; "Delet All" asks first.
  returns->button(returnTexts::deleteOne)->click();
  EXPECT_EQ(lineCount(), 1);
  answers.ok = [](const QString&) { return false; };
  returns->button(returnTexts::deleteAll)->click();
  EXPECT_TRUE(shown(returnMessages::confirmDeleteAll));
  EXPECT_EQ(lineCount(), 1);
  answers.ok = {};
  returns->button(returnTexts::deleteAll)->click();
  EXPECT_EQ(lineCount(), 0);
  EXPECT_DOUBLE_EQ(returned("Total_Amount"), 0);

  // Nothing to save: refused.
  pressAlt(Qt::Key_S, [&] { return shown(returnMessages::noItemEntered); });
  EXPECT_FALSE(returns->paymentPanel()->isVisible());

  // Deleted lines no longer count as returned, so the same invoice can be retrieved again in full.
  retrieve(sold);
  returns->entryBar()->nameBox()->setFocus();
  // Deduction and paid are both left as proposed.
  saveAndPay({}, {});
  ASSERT_EQ(returnHeader().integer(u"Save1"), 1);
  // A saved return refuses the retrieval, and its two lines stay as they were.
  retrieve(sold);
  EXPECT_TRUE(shown(returnMessages::savedNoInsert));
  EXPECT_EQ(lineCount(), 2);
}

// Skipping the customer leaves the cash customer. Paid is preset to the whole net and nothing
// remains; on save the money goes to Cash_Transection as CR and the customer's cr stays 0.
TEST_P(SalesReturnWindowTest, TheCashCustomerIsPaidBackTheWholeNetAmount) {
  ASSERT_NE(openReturns(), nullptr);
  newReturn();
  press(Qt::Key_Escape);
  // The code box takes the item id: item 1, quantity 1, at 50.
  returns->entryBar()->codeBox()->setFocus();
  type(QStringLiteral("1"), Qt::Key_Return);
  type(QStringLiteral("1"), Qt::Key_Return);
  pressAlt(Qt::Key_S, [&] { return returns->paymentPanel()->isVisible(); });
  EXPECT_DOUBLE_EQ(returned("paid"), 50);
  EXPECT_DOUBLE_EQ(returned("remainingamount"), 0);
  returns->paymentPanel()->saveButton()->click();
  EXPECT_EQ(returnHeader().integer(u"Save1"), 1);
  EXPECT_DOUBLE_EQ(number(QStringLiteral(R"(SELECT SUM("CR") FROM "Cash_Transection")")), 50);
  EXPECT_DOUBLE_EQ(customerTotal("cr"), 0);
}

TEST_P(SalesReturnWindowTest, ASavedReturnIsPrintedAndSentToTheCustomersWhatsApp) {
  // HOME points at a temporary folder, so the PDF is written under its Documents folder; the old
  // value is put back before the PDF is read.
  QTemporaryDir home;
  const QByteArray ownHome = qgetenv("HOME");
  qputenv("HOME", QFile::encodeName(home.path()));
  ASSERT_NE(openReturns(), nullptr);
  newReturn();
  chooseCustomer(QStringLiteral("hma"));
  returns->entryBar()->barcodeBox()->setFocus();
  type(QStringLiteral("111"), Qt::Key_Return);
  type(QStringLiteral("2"), Qt::Key_Return);
  // Before the save, neither printing nor sending is offered.
  EXPECT_FALSE(returns->button(returnTexts::print)->isEnabled());
  EXPECT_FALSE(returns->whatsAppButton()->isEnabled());
  saveAndPay(QString(), QStringLiteral("30"));
  ASSERT_EQ(returnHeader().integer(u"Save1"), 1);
  const int number = returnHeader().integer(u"Sales_Main_Return_ID");

  // Types 1 and 4 preview the A4 and A5 receipts; 3 prints nothing.
  for (const auto& [invoiceType, previews] : {std::pair{1, 1u}, {3, 1u}}) {
    // Type 1 shows one preview; type 3 leaves the count at one, so that wait is met with no new
    // window.
    setCompany(QStringLiteral("SalesInvoiceType"), invoiceType);
    pressAlt(Qt::Key_P, [&] { return reports::testing::shownPreviews().size() == previews; });
  }
  // "Invoice Type" chooses type 4 from the return window itself.
  QTimer::singleShot(0, [] {
    // The zero-delay timer runs once the dialog opened by the click below is up. It walks the
    // combo down to the "Use A5 Size " entry and closes the dialog, which stores type 4 in the
    // company row.
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    auto* types = dialog->findChild<QComboBox*>(QStringLiteral("SalesInvoiceType"));
    ASSERT_NE(types, nullptr);
    types->setFocus();
    while (types->currentIndex() < types->findText(QStringLiteral("Use A5 Size ")))
      QTest::keyClick(types, Qt::Key_Down);
    dialog->close();
  });
  QTest::mouseClick(returns->button(returnTexts::invoiceType), Qt::LeftButton);
  EXPECT_EQ(sdata->companyRow().value(0, u"SalesInvoiceType").toInt(), 4);
  // The dialog took the activation, so the return window is made active again before the next
  // Alt+P.
  QApplication::setActiveWindow(returns);
  ASSERT_TRUE(QTest::qWaitForWindowActive(returns));
  pressAlt(Qt::Key_P, [&] { return reports::testing::shownPreviews().size() == 2u; });
  QList<double> paperWidths;
  // Paper widths are in millimetres: 148 comes from the type 4 preview and 210 from the type 1
  // preview.
  for (reports::ui::ReportPreview* preview : reports::testing::shownPreviews())
    paperWidths << preview->document().paper.width();
  // Sorted, the widths no longer depend on the order the previews were shown in.
  std::sort(paperWidths.begin(), paperWidths.end());
  EXPECT_EQ(paperWidths, (QList<double>{148, 210})); // A5 and A4

  // Reads the WhatsApp send queue from the company database.
  const auto queued = [&] {
    return sdata->companyAdo().query(
        QStringLiteral(R"(SELECT "WhatsAppNo", "fliename", "sendtype" FROM "WhatsAppSend")"));
  };
  const QString pdf =
      home.filePath(QStringLiteral("Documents/Sales Return Invoice # %1.pdf").arg(number));
  // The queue switched off: the PDF only.
  returns->whatsAppButton()->click();
  // With smssystem not set, the click only writes the PDF: no prompt and no queue row.
  EXPECT_TRUE(QFile::exists(pdf));
  EXPECT_FALSE(shown(QStringLiteral("Send to Customer WhatsApp ")));
  EXPECT_EQ(queued().rowCount(), 0);

  // With the queue switched on, the window asks first and then checks the customer's number. '
  // 030012 ', one digit shorter than the number accepted below, is refused and nothing is queued.
  setCompany(QStringLiteral("smssystem"), 1);
  sql(QStringLiteral(R"(UPDATE "Costumers" SET "WhatsAppNo" = ' 030012 ')"));
  returns->whatsAppButton()->click();
  EXPECT_TRUE(shown(QStringLiteral("Send to Customer WhatsApp ")));
  EXPECT_TRUE(shown(QStringLiteral("WhtatApp Number not define then customer data")));
  EXPECT_EQ(queued().rowCount(), 0);

  sql(QStringLiteral(R"(UPDATE "Costumers" SET "WhatsAppNo" = ' 0300123 ')"));
  returns->whatsAppButton()->click();
  EXPECT_TRUE(shown(QStringLiteral("Sended to WhatsApp")));
  const store::QueryResult rows = queued();
  ASSERT_EQ(rows.rowCount(), 1);
  // The number is stripped of its spaces and given the "@c.us" suffix. The file name is the PDF
  // path written above, and sendtype stays null.
  EXPECT_EQ(rows.value(0, 0).toString(), QStringLiteral("0300123@c.us"));
  EXPECT_EQ(rows.value(0, 1).toString(), pdf);
  EXPECT_TRUE(rows.value(0, 2).isNull());
  // HOME is restored before the PDF is read back.
  qputenv("HOME", ownHome);
  const std::vector<QStringList> pages = reports::testing::pdfPageLines(pdf);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_TRUE(pages[0].contains(QStringLiteral("Sales Return"))) << pages[0].join(u'\n').toStdString();
  EXPECT_TRUE(pages[0].contains(QStringLiteral("Page 1 of 1"))); // type 4: the A5 receipt
  // Closing the previews leaves no window open for the next test.
  for (reports::ui::ReportPreview* preview : reports::testing::shownPreviews())
    preview->close();
}

TEST_P(SalesReturnWindowTest, TheSearchWindowFindsAReturnByNumberAndFiltersByCustomer) {
  ASSERT_NE(openReturns(), nullptr);
  newReturn();
  chooseCustomer(QStringLiteral("Ahmad"));
  // The first return has the customer; the second is left with Escape, so no customer is chosen.
  const int first = returnHeader().integer(u"Sales_Main_Return_ID");
  newReturn();
  press(Qt::Key_Escape);
  returns->button(returnTexts::invoiceSearch)->click();
  auto* search = registry.window<SalesReturnSearchWindow>(returnTexts::searchCaption);
  ASSERT_NE(search, nullptr);
  ASSERT_TRUE(search->isVisible());
  // Each change of the customer text filters the return headers at once. The quoted text matches
  // none, and "hma" matches only the first return.
  search->customerBox()->setText(QStringLiteral("O'B"));
  EXPECT_EQ(returnHeader().recordCount(), 0);
  search->customerBox()->setText(QStringLiteral("hma"));
  EXPECT_EQ(returnHeader().recordCount(), 1);
  search->customerBox()->clear();
  // Enter in the number box makes that return current, while a number with a letter in it finds
  // nothing.
  search->numberBox()->setText(QString::number(first));
  QTest::keyClick(search->numberBox(), Qt::Key_Return);
  EXPECT_EQ(returnHeader().integer(u"Sales_Main_Return_ID"), first);
  search->numberBox()->setText(QStringLiteral("x1"));
  QTest::keyClick(search->numberBox(), Qt::Key_Return);
  EXPECT_TRUE(shown(returnMessages::returnNotFound));
  search->close();
}

TEST_P(SalesReturnWindowTest, TheCommandNeedsItsRight) {
  // With the right off, the toolbar command shows no window, so openReturns returns null.
  setRight(shell::rights::salesReturn, false);
  EXPECT_EQ(openReturns(), nullptr);
}

// Every test runs once per native backend, named by backendTestName.
INSTANTIATE_TEST_SUITE_P(Backends, SalesReturnWindowTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::sales::ui
