/*
 * Tests the payments entry window, where cash or bank receipts and payments are entered for a
 * customer, supplier, salesman or other party. The fixture grants every cash right, registers the
 * three party pickers the window opens, and seeds one customer, one supplier and one bank account.
 * Tests choose a party through pick(), type the description and amount with Enter moving the focus
 * on, and save. The boxes each save raises are read through shownAndCleared(), and the journal
 * rows, party balances and grids are checked afterwards. The window object lives across showWindow
 * calls, so closing and reshowing it checks what it resets.
 */
#include "accounts/cash_messages.h"
#include "accounts/ui/customers_window.h"
#include "accounts/ui/salesman_window.h"
#include "accounts/ui/suppliers_window.h"
#include "cash/ui/cash_journals_panel.h"
#include "cash/ui/payments_entry_window.h"
#include "session/rights.h"
#include "tests/accounts/ui/accounts_ui_shop.h"
#include "widgets/field_box.h"
#include "widgets/report_preview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace veltra::accounts {
namespace {

class PaymentsEntryWindowTest : public AccountsUiShop {
protected:
  void SetUp() override {
    AccountsUiShop::SetUp();
    // Every cash right the window checks is granted here, and some tests revoke one to see the
    // refusal.
    for (const QString& right :
         {shell::rights::cash, shell::rights::cashOther, shell::rights::cashPaid,
          shell::rights::cashAdjust, shell::rights::cashDelete})
      grant(right, true);
    // The party pickers are registered under the captions pick() looks up.
    registry.add(QStringLiteral("Customers"),
                 [this](QWidget*) { return new CustomersWindow(*session, registry); });
    registry.add(QStringLiteral("Suppliers"),
                 [this](QWidget*) { return new SuppliersWindow(*session, registry); });
    registry.add(QStringLiteral("Salesman File"),
                 [this](QWidget*) { return new SalesmanWindow(*session); });
    // The first customer starts at a net balance of 1000 and has a WhatsApp number; the second
    // starts at zero and has none.
    main().execute(QStringLiteral(
        R"(INSERT INTO "Costumers" ("Costumer_name", "Start_balance_cr", "cr", "dr", "netbalance", "WhatsAppNo") )"
        R"(VALUES ('Ali', 1000, 0, 0, 1000, '923001234567'), ('Bilal', 0, 0, 0, 0, NULL))"));
    main().execute(QStringLiteral(
        R"(INSERT INTO "Supliers" ("Suplier_name", "Start_balance_cr", "cr", "dr", "netbalance") )"
        R"(VALUES ('Noor', 400, 0, 0, 400))"));
    // One bank account, starting at a balance of 5000.
    main().execute(QStringLiteral(
        R"(INSERT INTO "Cash_Accounts" ("accountname", "ODR", "OCR", "DR", "CR", "Balance") )"
        R"(VALUES ('Meezan Bank', 5000, 0, 0, 0, 5000))"));
  }
  void TearDown() override {
    window.reset(); // while the test still answers the boxes
    AccountsUiShop::TearDown();
  }
  void showWindow() {
    // The window is kept between calls, so showing it again tests what it resets.
    if (!window)
      window = std::make_unique<PaymentsEntryWindow>(*session, registry);
    window->show();
    settle(window.get());
  }
  QRadioButton* radio(const QString& caption) {
    for (QRadioButton* found : window->findChildren<QRadioButton*>())
      if (found->text() == caption)
        return found;
    ADD_FAILURE() << "no choice " << caption.toStdString();
    return nullptr;
  }
  QLineEdit* box(const char* name) {
    return window->findChild<QLineEdit*>(QString::fromLatin1(name));
  }
  QAbstractItemView* grid(const char* name) {
    return window->findChild<QAbstractItemView*>(QString::fromLatin1(name));
  }
  // Chooses a party in its picker window from the keyboard: types into its search box and
  // presses Enter on the first row of the list.
  void pick(const QString& choice, const QString& pickerCaption, const QString& typed) {
    // Pressing the party choice opens its picker window through the registry.
    press(radio(choice));
    QWidget* picker = registry.window(pickerCaption);
    ASSERT_TRUE(picker->isVisible());
    settle(picker);
    // The typed text filters the picker's list so that its first row is the wanted party.
    QTest::keyClicks(picker->findChild<QLineEdit*>(QStringLiteral("search")), typed);
    auto* list = picker->findChild<QAbstractItemView*>(QStringLiteral("list"));
    list->setFocus();
    list->setCurrentIndex(list->model()->index(0, 0));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_FALSE(picker->isVisible());
    // Makes the payments window active again so keys reach it.
    settle(window.get());
  }
  // Types into the focused box, then presses Enter.
  void typeAndEnter(QLineEdit* edit, const QString& text) {
    ASSERT_TRUE(edit->hasFocus()) << edit->objectName().toStdString() << " lacks the focus";
    // Ctrl+A selects the box's text, so the typed text replaces it, for example a prefilled
    // description.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
  }
  // The newest cash row; an empty value reads as nothing, whatever its column's type.
  QVariantList lastCashRow() {
    // Ordering by Lineno descending puts the newest row first.
    QVariantList row =
        main()
            .query(QStringLiteral(
                R"(SELECT "Description", "DR", "CR", "pbalance", "TranType", "Refno" )"
                R"(FROM "Cash_Transection" ORDER BY "Lineno" DESC)"))
            .row(0);
    // Nulls of typed columns become plain invalid variants, so they compare equal to QVariant().
    for (QVariant& value : row)
      if (value.isNull())
        value = QVariant();
    return row;
  }
  QStringList shownAndCleared() {
    // Each call returns only the boxes shown since the last call.
    QStringList shown = answers.shown;
    answers.shown.clear();
    return shown;
  }

  ui::WindowRegistry registry;
  std::unique_ptr<PaymentsEntryWindow> window;
};

TEST_P(PaymentsEntryWindowTest, AReceiptFromACustomerIsEnteredFromTheKeyboard) {
  showWindow();
  // A fresh window shows no balance, reference 0 and today's date, with the focus on the first
  // party choice.
  EXPECT_EQ(box("balance")->text(), QStringLiteral("0.00"));
  EXPECT_EQ(box("refNo")->text(), QStringLiteral("0"));
  EXPECT_EQ(window->findChild<QDateEdit*>()->date(), QDate::currentDate());
  EXPECT_TRUE(radio(QStringLiteral("Customer"))->hasFocus());

  pick(QStringLiteral("Customer"), QStringLiteral("Customers"), QStringLiteral("Ali"));
  EXPECT_EQ(box("partyName")->text(), QStringLiteral("Ali"));
  EXPECT_EQ(box("balance")->text(), QStringLiteral("1000.00"));
  EXPECT_TRUE(radio(QStringLiteral("Customer"))->isChecked());
  // Picking a customer chooses Receive by itself and colours the amount label green.
  EXPECT_TRUE(radio(QStringLiteral("Receive"))->isChecked());
  auto* amountKind = window->findChild<QLabel*>(QStringLiteral("amountKind"));
  EXPECT_EQ(amountKind->text(), QStringLiteral("Receving Amount"));
  EXPECT_TRUE(amountKind->styleSheet().contains(QStringLiteral("green")));
  // The description is prefilled from the party; the typed text is later joined to it with a dash.
  EXPECT_EQ(box("description")->text(), QStringLiteral("Recive from Ali"));

  // The quotes check that such characters survive into the stored row.
  typeAndEnter(box("description"), QStringLiteral("Rent's \"March\""));
  // Letters never enter the amount box; a decimal does.
  typeAndEnter(box("amount"), QStringLiteral("x300.50y"));
  EXPECT_EQ(box("amount")->text(), QStringLiteral("300.50"));
  auto* save = button(window.get(), QStringLiteral("Save"));
  // Enter in the amount box moves the focus on to Save.
  ASSERT_TRUE(save->hasFocus());
  QTest::keyClick(save, Qt::Key_Return);

  // Saved, and the receipt of the new row offered and previewed.
  EXPECT_EQ(shownAndCleared(), (QStringList{cashTexts::confirmSave, cashTexts::askPrint}));
  auto* receipt = window->findChild<reports::ui::ReportPreview*>();
  ASSERT_NE(receipt, nullptr);
  EXPECT_EQ(receipt->pageCount(), 1);
  receipt->close();
  // The row keeps the amount as a debit with no credit, the balance before the receipt (1000), the
  // customer kind and reference 1.
  EXPECT_EQ(lastCashRow(),
            (QVariantList{QStringLiteral("Recive from Ali-Rent's \"March\""), 300.5, QVariant(),
                          1000.0, QStringLiteral("CUS"), QStringLiteral("1")}));
  // The new net balance is 1000 − 300.5 = 699.5.
  EXPECT_EQ(number(QStringLiteral(
                R"(SELECT "netbalance" FROM "Costumers" WHERE "Costumer_name" = 'Ali')")),
            699.5);
  // The window starts over, on the journal's new row.
  EXPECT_EQ(box("partyName")->text(), QString());
  EXPECT_EQ(box("description")->text(), QString());
  EXPECT_EQ(box("refNo")->text(), QStringLiteral("0"));
  EXPECT_EQ(box("balance")->text(), QStringLiteral("0.00"));
  EXPECT_FALSE(radio(QStringLiteral("Customer"))->isChecked());
  EXPECT_FALSE(radio(QStringLiteral("Receive"))->isChecked());
  // After saving, the window falls back to counter cash with no party and no kind chosen.
  EXPECT_TRUE(radio(QStringLiteral("Counter Cash "))->isChecked());
  // Column 7 of the journal shows the customer's new net balance.
  EXPECT_EQ(column(grid("cashGrid"), 7), QStringList{QStringLiteral("699.50")});
}

// "Current Balance" shows a party's balance to the cent, and the cash row keeps it as shown.
TEST_P(PaymentsEntryWindowTest, TheCurrentBalanceKeepsItsCents) {
  main().execute(QStringLiteral(
      R"(INSERT INTO "Costumers" ("Costumer_name", "Start_balance_cr", "cr", "dr", "netbalance") )"
      R"(VALUES ('Cents', 333.25, 0, 0, 333.25))"));
  showWindow();
  pick(QStringLiteral("Customer"), QStringLiteral("Customers"), QStringLiteral("Cents"));
  EXPECT_EQ(box("partyName")->text(), QStringLiteral("Cents"));
  EXPECT_EQ(box("balance")->text(), QStringLiteral("333.25"));
  typeAndEnter(box("description"), QStringLiteral("part payment"));
  typeAndEnter(box("amount"), QStringLiteral("100"));
  QTest::keyClick(button(window.get(), QStringLiteral("Save")), Qt::Key_Return);
  EXPECT_EQ(shownAndCleared(), (QStringList{cashTexts::confirmSave, cashTexts::askPrint}));
  // The stored balance before the payment keeps its cents, and the net balance becomes 333.25 −
  // 100 = 233.25.
  EXPECT_EQ(lastCashRow().at(3), 333.25);
  EXPECT_EQ(number(QStringLiteral(
                R"(SELECT "netbalance" FROM "Costumers" WHERE "Costumer_name" = 'Cents')")),
            233.25);
}

TEST_P(PaymentsEntryWindowTest, SaveNamesWhatIsMissingAndWritesNothing) {
  showWindow();
  QAbstractButton* save = button(window.get(), QStringLiteral("Save"));
  // Each press of Save names the first thing still missing, in a single box.
  press(save);
  EXPECT_EQ(shownAndCleared(), QStringList{cashTexts::chooseTransactionTo});
  press(radio(QStringLiteral("Other")));
  // Other has no party, so no picker opens.
  EXPECT_FALSE(registry.window(QStringLiteral("Customers"))->isVisible());
  press(save);
  EXPECT_EQ(shownAndCleared(), QStringList{cashTexts::choosePaymentType});
  press(radio(QStringLiteral("Paid")));
  EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("amountKind"))->text(),
            QStringLiteral("Paid Amount"));
  press(save);
  EXPECT_EQ(shownAndCleared(), QStringList{cashTexts::enterAmount});
  box("amount")->setFocus();
  // Letters never enter the amount box, so it stays empty.
  QTest::keyClicks(box("amount"), QStringLiteral("abc"));
  EXPECT_EQ(box("amount")->text(), QString());
  QTest::keyClicks(box("amount"), QStringLiteral("-"));
  press(save);
  // A lone minus sign reaches the number check, whose message names the Amount caption.
  EXPECT_EQ(shownAndCleared().value(0),
            ui::notANumberFor(QStringLiteral("-"), QStringLiteral("Amount"), false));
  // With every field filled, the missing right is what stops the save.
  grant(shell::rights::cashOther, false);
  QTest::keyClicks(box("amount"), QStringLiteral("5"));
  press(save);
  EXPECT_EQ(shownAndCleared(), QStringList{cashTexts::otherNotAllowed});
  EXPECT_EQ(number(QStringLiteral(R"(SELECT count(*) FROM "Cash_Transection")")), 0);

  // A long description stops at 50 characters; cancelling the question saves nothing.
  grant(shell::rights::cashOther, true);
  box("amount")->clear();
  QTest::keyClicks(box("amount"), QStringLiteral("5"));
  box("description")->setFocus();
  QTest::keyClicks(box("description"), QString(60, QLatin1Char('x')));
  EXPECT_EQ(box("description")->text().size(), 50);
  answers.ok = [](const QString&) { return false; };
  press(save);
  EXPECT_EQ(shownAndCleared(), QStringList{cashTexts::confirmSave});
  EXPECT_EQ(number(QStringLiteral(R"(SELECT count(*) FROM "Cash_Transection")")), 0);
  answers.ok = nullptr;
  press(save);
  // With no party, the stored description is the Other prefix, a dash and the 50 characters that
  // were kept.
  EXPECT_EQ(lastCashRow().value(0).toString(),
            QStringLiteral("Paid to -") + QString(50, QLatin1Char('x')));
}

TEST_P(PaymentsEntryWindowTest, ABankPaymentToASupplierGoesThroughTheChosenAccount) {
  showWindow();
  // Choosing Bank Account swaps the cash journal grid for the bank one.
  press(radio(QStringLiteral("Bank Account")));
  EXPECT_TRUE(grid("bankGrid")->isVisible());
  EXPECT_FALSE(grid("cashGrid")->isVisible());
  auto* accounts = window->findChild<QComboBox*>(QStringLiteral("bankAccount"));
  ASSERT_EQ(accounts->count(), 1);
  // The one account is listed but not chosen, so a bank save needs an explicit choice.
  EXPECT_EQ(accounts->currentIndex(), -1);

  pick(QStringLiteral("Supplier"), QStringLiteral("Suppliers"), QStringLiteral("No"));
  // Picking a supplier chooses Paid by itself.
  EXPECT_TRUE(radio(QStringLiteral("Paid"))->isChecked());
  EXPECT_EQ(box("balance")->text(), QStringLiteral("400.00"));
  EXPECT_EQ(box("description")->text(), QStringLiteral("payment to Noor"));
  typeAndEnter(box("description"), QStringLiteral("April"));
  typeAndEnter(box("amount"), QStringLiteral("200"));
  QAbstractButton* save = button(window.get(), QStringLiteral("Save"));
  QTest::keyClick(save, Qt::Key_Return);
  // The missing account is refused only at save time, after the other fields are filled.
  EXPECT_EQ(shownAndCleared(), QStringList{cashTexts::chooseCashAccount});

  accounts->setFocus();
  QTest::keyClick(accounts, Qt::Key_Down);
  EXPECT_EQ(accounts->currentText(), QStringLiteral("Meezan Bank"));
  press(save);
  EXPECT_EQ(shownAndCleared(), (QStringList{cashTexts::confirmSave, cashTexts::askPrint}));
  // The bank row holds the payment as a credit, with the supplier's balance before it. The account
  // drops to 5000 − 200 = 4800 and the supplier to 400 − 200 = 200.
  EXPECT_EQ(main()
                .query(QStringLiteral(
                    R"(SELECT "Description", "CR", "pbalance" FROM "cashacounttransaction")"))
                .row(0),
            (QVariantList{QStringLiteral("Paid To Noor-April"), 200.0, 400.0}));
  EXPECT_EQ(number(QStringLiteral(R"(SELECT "Balance" FROM "Cash_Accounts")")), 4800);
  EXPECT_EQ(number(QStringLiteral(R"(SELECT "netbalance" FROM "Supliers")")), 200);
  EXPECT_TRUE(grid("cashGrid")->isVisible()); // back to the counter cash
}

TEST_P(PaymentsEntryWindowTest, TheJournalShowsThisComputerSearchesAndDeletes) {
  // Three rows, two from POS 1 and one from POS 2; the last description holds an escaped quote.
  main().execute(QStringLiteral(
      R"(INSERT INTO "Cash_Transection" ("POSId", "Date", "Description", "DR", "TranType", "pbalance") VALUES )"
      R"((1, '2026-03-14 00:00:00', 'Sales Invoice ', 10, 'SI', 0), )"
      R"((2, '2026-03-14 00:00:00', 'other till', 20, 'OTH', 0), )"
      R"((1, '2026-03-15 09:30:00', 'Recive from Ali-o''clock', 30, 'CUS', 1000))"));
  showWindow();
  QAbstractItemView* cash = grid("cashGrid");
  EXPECT_EQ(column(cash, 0), (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
  press(button(window.get(), QStringLiteral("Show All")));
  EXPECT_EQ(column(cash, 0).size(), 3);
  press(button(window.get(), QStringLiteral("This Computer")));
  EXPECT_EQ(column(cash, 0).size(), 2);

  box("cashTextSearch")->setFocus();
  // The quote in the search text is matched literally.
  QTest::keyClicks(box("cashTextSearch"), QStringLiteral("o'c"));
  EXPECT_EQ(column(cash, 0), QStringList{QStringLiteral("3")});
  box("cashTextSearch")->clear();
  box("cashDateSearch")->setFocus();
  // Dates are typed as day/month/year.
  typeAndEnter(box("cashDateSearch"), QStringLiteral("15/03/2026"));
  EXPECT_EQ(column(cash, 0), QStringList{QStringLiteral("3")});
  // An impossible date is refused with a message that names it.
  typeAndEnter(box("cashDateSearch"), QStringLiteral("31/02/2026"));
  EXPECT_EQ(shownAndCleared(), QStringList{cashTexts::notADate.arg(QStringLiteral("31/02/2026"))});
  box("cashDateSearch")->clear();
  // Enter on an empty date box takes the date filter off.
  QTest::keyClick(box("cashDateSearch"), Qt::Key_Return);
  box("cashLineSearch")->setFocus();
  QTest::keyClicks(box("cashLineSearch"), QStringLiteral("1x"));
  EXPECT_EQ(column(cash, 0), QStringList{QStringLiteral("1")});
  box("cashLineSearch")->clear();

  // Clicking a row shows the balance after it.
  cash->setFocus();
  const QModelIndex third = cash->model()->index(1, 0);
  QTest::mouseClick(cash->viewport(), Qt::LeftButton, {}, cash->visualRect(third).center());
  // The balance after the clicked row is its pbalance less its debit: 1000 − 30 = 970.
  EXPECT_EQ(box("balance")->text(), QStringLiteral("970.00"));

  // A sales invoice's row stays; the unrecorded customer row is refused.
  cash->setCurrentIndex(cash->model()->index(0, 0));
  // The delete is called on the journals panel directly, acting on the grid's current row.
  window->journals()->deleteCurrentCashRow();
  EXPECT_EQ(shownAndCleared(), QStringList{cashTexts::confirmDelete});
  cash->setCurrentIndex(cash->model()->index(1, 0));
  window->journals()->deleteCurrentCashRow();
  // The refusal comes after the confirmation, so answering the question alone deletes nothing.
  EXPECT_EQ(shownAndCleared(),
            (QStringList{cashTexts::confirmDelete, cashTexts::deleteNotRecorded}));
  EXPECT_EQ(number(QStringLiteral(R"(SELECT count(*) FROM "Cash_Transection")")), 3);
}

TEST_P(PaymentsEntryWindowTest, ARowSavedHereIsDeletedFromItsPopUpCommand) {
  showWindow();
  pick(QStringLiteral("Customer"), QStringLiteral("Customers"), QStringLiteral("Ali"));
  typeAndEnter(box("description"), QStringLiteral("May"));
  typeAndEnter(box("amount"), QStringLiteral("250"));
  QTest::keyClick(button(window.get(), QStringLiteral("Save")), Qt::Key_Return);
  // Drops the save and print boxes, so the next expectation sees only the delete's boxes.
  shownAndCleared();
  grant(shell::rights::cashDelete, false);
  window->journals()->deleteCurrentCashRow();
  // Without the delete right, nothing is asked.
  EXPECT_EQ(shownAndCleared(), QStringList{cashTexts::deleteNotAllowed});
  grant(shell::rights::cashDelete, true);
  window->journals()->deleteCurrentCashRow();
  EXPECT_EQ(shownAndCleared(), (QStringList{cashTexts::confirmDelete, cashTexts::deleted}));
  EXPECT_EQ(number(QStringLiteral(R"(SELECT count(*) FROM "Sales_Transection")")), 0);
  // Deleting undoes the receipt, bringing the customer's net balance back to 1000 and emptying the
  // journal.
  EXPECT_EQ(number(QStringLiteral(
                R"(SELECT "netbalance" FROM "Costumers" WHERE "Costumer_name" = 'Ali')")),
            1000);
  EXPECT_EQ(grid("cashGrid")->model()->rowCount(), 0);
}

TEST_P(PaymentsEntryWindowTest, AReceiptIsOfferedToTheCustomersWhatsApp) {
  // Turning on the company's SMS flag adds the WhatsApp question after the print question.
  sdata->companyAdo().execute(QStringLiteral(R"(UPDATE "Company" SET "smssystem" = 1)"));
  showWindow();
  for (const char* customer : {"Ali", "Bilal"}) {
    pick(QStringLiteral("Customer"), QStringLiteral("Customers"), QString::fromLatin1(customer));
    typeAndEnter(box("description"), QStringLiteral("June"));
    typeAndEnter(box("amount"), QStringLiteral("100"));
    QTest::keyClick(button(window.get(), QStringLiteral("Save")), Qt::Key_Return);
  }
  // The second customer has no number, so that customer's WhatsApp answer ends in a message and
  // queues nothing.
  EXPECT_EQ(shownAndCleared(),
            (QStringList{cashTexts::confirmSave, cashTexts::askPrint, cashTexts::askWhatsApp,
                         cashTexts::confirmSave, cashTexts::askPrint, cashTexts::askWhatsApp,
                         cashTexts::noWhatsAppNumber}));
  const store::QueryResult queued = sdata->companyAdo().query(
      QStringLiteral(R"(SELECT "WhatsAppNo", "Test" FROM "WhatsAppSend")"));
  ASSERT_EQ(queued.rowCount(), 1);
  // The queued message carries the number with a "@c.us" suffix and the balance after the receipt,
  // 1000 − 100 = 900.
  EXPECT_EQ(queued.row(0),
            (QVariantList{QStringLiteral("923001234567@c.us"),
                          QStringLiteral("Dear Ali We Recived 100 and your Net Balance is 900 "
                                         "Thanks from VeltraSoft")}));
}

TEST_P(PaymentsEntryWindowTest, ASalesmanIsPaidWithAWholeNumberRefNo) {
  main().execute(
      QStringLiteral(R"(INSERT INTO "Salesmane" ("name", "cr", "dr") VALUES ('Sami', 0, 0))"));
  showWindow();
  // Paid is chosen before the salesman is picked.
  press(radio(QStringLiteral("Paid")));
  pick(QStringLiteral("Salesman"), QStringLiteral("Salesman File"), QStringLiteral("Sa"));
  EXPECT_EQ(box("partyName")->text(), QStringLiteral("Sami"));
  EXPECT_TRUE(radio(QStringLiteral("Salesman"))->isChecked());
  EXPECT_EQ(box("description")->text(), QStringLiteral("payment to Sami"));
  typeAndEnter(box("description"), QStringLiteral("July"));
  typeAndEnter(box("amount"), QStringLiteral("75"));
  // The reference is set directly, and Save refuses one that is not a whole number.
  box("refNo")->setText(QStringLiteral("A-1"));
  QAbstractButton* save = button(window.get(), QStringLiteral("Save"));
  press(save);
  EXPECT_EQ(shownAndCleared(), QStringList{cashTexts::refNoNotWhole});
  box("refNo")->setText(QStringLiteral("31"));
  press(save);
  EXPECT_EQ(shownAndCleared(), (QStringList{cashTexts::confirmSave, cashTexts::askPrint}));
  // The salesman's ledger gets the payment as a debit with the whole-number reference, and the
  // cash row keeps the typed description.
  EXPECT_EQ(main()
                .query(QStringLiteral(
                    R"(SELECT "Description", "DR", "Refno" FROM "SalesMan_Transection")"))
                .row(0),
            (QVariantList{QStringLiteral("Commisionn Paid to Sami"), 75.0, 31}));
  EXPECT_EQ(lastCashRow().value(0).toString(), QStringLiteral("Paid to Sami-July"));
}

TEST_P(PaymentsEntryWindowTest, F12ClosesTheWindowAndItOpensAfresh) {
  showWindow();
  press(radio(QStringLiteral("Other")));
  box("refNo")->setText(QStringLiteral("55"));
  // F12 closes the window without asking, even with a choice and a reference entered.
  QTest::keyClick(window.get(), Qt::Key_F12);
  EXPECT_FALSE(window->isVisible());
  showWindow();
  // Shown again, the same window has cleared its choice and reset the reference to 0.
  EXPECT_FALSE(radio(QStringLiteral("Other"))->isChecked());
  EXPECT_EQ(box("refNo")->text(), QStringLiteral("0"));
  QTest::keyClick(window.get(), Qt::Key_F12);
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(answers.shown.isEmpty()) << answers.shown.join(QLatin1Char('\n')).toStdString();
}

// Runs every test once for each native backend, each run named by its backend.
INSTANTIATE_TEST_SUITE_P(Backends, PaymentsEntryWindowTest,
                         testing::ValuesIn(test::nativeBackends()), test::backendTestName);

} // namespace
} // namespace veltra::accounts
