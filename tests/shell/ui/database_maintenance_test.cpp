// "Database Setup"'s check and rebuilds, and "Update Profit", as the user drives them.
#include "maintenance/totals_check_report.h"
#include "maintenance/ui/totals_check_window.h"
#include "sales/ui/update_profit_window.h"
#include "session/setup_texts.h"
#include "shell/ui/database_setup_window.h"
#include "store/recompute_messages.h"
#include "store/row_insert.h"
#include "tests/shell/ui/setup_user.h"
#include "tests/shell/ui/shop_with_main_window.h"
#include "widgets/report_preview.h"

#include <QDateEdit>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>

namespace veltra::shell {
namespace {

using namespace Qt::StringLiterals;
namespace texts = store::recomputeMessages;

class DatabaseMaintenanceTest : public ShopWithMainWindow, protected SetupUser {
protected:
  void SetUp() override {
    ShopWithMainWindow::SetUp();
    // Signs in with the usersAdmin and setup rights before the setup window is built, since the
    // window is built on the signed-in session.
    signInWith({rights::usersAdmin, rights::setup});
    databaseSetup = std::make_unique<DatabaseSetupWindow>(*session);
    databaseSetup->show();
    // The clicks below go to real widgets, so this waits until the window is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(databaseSetup.get()));
    // The item's name holds double quotes so that the check list must show it exactly as stored.
    // Its Qty of 9 is the stored value that the purchase line below contradicts. item keeps the
    // new row's key for quantity().
    item = add("Stock", {{u"Sub_Catagory_id"_s, 5}, {u"Arabic_Name"_s, u"Chai \"Gold\" 1kg"_s},
                         {u"Qty"_s, 9}, {u"LesQty"_s, 2}});
    // The header's key ties the detail line to it. That line gives sub-category 5 a purchased
    // quantity of 4, against the 9 stored in Stock.
    const int purchase = add("Purchase_Main", {{u"Save1"_s, 0}});
    add("Purchase_Detial", {{u"Purchase_Main_ID"_s, purchase}, {u"Sub_Catagory_id"_s, 5}, {u"Qty"_s, 4}});
    // Posted once its line is in: a posted purchase takes no more lines.
    sdata->markitingAdo().execute(u"UPDATE \"Purchase_Main\" SET \"Save1\" = 1"_s);
  }
  // Print previews are top-level widgets that the fixture does not own, so any left open by the
  // print button are deleted here. The setup window goes next, before the base class runs its own
  // teardown, because the window was built on *session.
  void TearDown() override {
    for (QWidget* shown : QApplication::topLevelWidgets())
      if (qobject_cast<reports::ui::ReportPreview*>(shown))
        delete shown;
    databaseSetup.reset();
    ShopWithMainWindow::TearDown();
  }

  // Returns the new row's key, which is insertRow's result read as an int. The table name comes as
  // a Latin-1 C string.
  int add(const char* table, const store::SqlParameters& values) {
    return store::insertRow(sdata->markitingAdo(), QString::fromLatin1(table), values).toInt();
  }
  // Reads the seeded item's current Qty by its Lineno key, so every check sees the value as it
  // stands in the database.
  double quantity() {
    return store::asNumber(sdata->markitingAdo().scalar(
        u"SELECT \"Qty\" FROM \"Stock\" WHERE \"Lineno\" = :row"_s, {{u"row"_s, item}}));
  }
  // Finds the push button by object name anywhere under the window. If no button is found, the
  // failure message names it and the ASSERT returns before any click.
  void click(QWidget* window, const char* name) {
    auto* button = window->findChild<QPushButton*>(QLatin1String(name));
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
  }

  // Built in SetUp and reset in TearDown before the base fixture tears down.
  std::unique_ptr<DatabaseSetupWindow> databaseSetup;
  // Key of the seeded Stock row. It stays 0 until SetUp inserts that row.
  int item = 0;
};

// The check window is modal, so the click at the end does not return until the window closes. The
// zero-delay timer runs inside that window's event loop and drives it, and looked shows that the
// timer ran at all.
TEST_F(DatabaseMaintenanceTest, CheckListsPrintsAndRepairsWhatIsOutOfStep) {
  bool looked = false;
  QTimer::singleShot(0, [&] {
    looked = true;
    auto* check = qobject_cast<TotalsCheckWindow*>(QApplication::activeModalWidget());
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->windowTitle(), u"Check"_s);
    auto* list = check->findChild<QTableWidget*>(u"checkList"_s);
    // Only the seeded item is out of step, so the list holds exactly one row.
    ASSERT_EQ(list->rowCount(), 1);
    QStringList row;
    for (int column = 0; column < list->columnCount(); ++column)
      row << list->item(0, column)->text();
    // The stored 9 and the purchased 4 come with two decimals each, and the difference is -5.00,
    // which is 4 − 9.
    EXPECT_EQ(row, (QStringList{u"item"_s, u"5"_s, u"Chai \"Gold\" 1kg"_s, u"Qty"_s, u"9.00"_s,
                                u"4.00"_s, u"-5.00"_s}));
    // The print button must leave a visible report preview. TearDown deletes that preview.
    click(check, "printButton");
    EXPECT_TRUE(std::ranges::any_of(QApplication::topLevelWidgets(), [](QWidget* shown) {
      return qobject_cast<reports::ui::ReportPreview*>(shown) && shown->isVisible();
    }));
    // The preview may have taken activation, so the check window is made active again before its
    // next buttons are clicked.
    check->activateWindow();
    // A handler that returns false declines the confirmation. The repair then writes nothing, and
    // Qty stays 9.
    answers.ok = [](const QString&) { return false; };
    click(check, "repairButton");
    EXPECT_EQ(quantity(), 9);
    // With no handler the confirmation is taken as accepted. The second repair then sets Qty to
    // the purchased 4, empties the list and reports that everything is in step.
    answers.ok = {};
    click(check, "repairButton");
    EXPECT_EQ(quantity(), 4);
    EXPECT_EQ(list->rowCount(), 0);
    EXPECT_EQ(check->findChild<QLabel*>(u"checkSummary"_s)->text(), texts::allInStep);
    click(check, "exitButton");
  });
  click(databaseSetup.get(), "checkButton");
  EXPECT_TRUE(looked);
  // Each repair asked once; the first was declined and the second accepted. The accepted repair
  // showed no further message.
  EXPECT_EQ(answers.shown, (QStringList{texts::confirmRepair, texts::confirmRepair}));
}

// Both confirmations are declined first, and Qty stays at 9. After that, update brings Qty to the
// purchased 4 and zero brings it to 0. An accepted action adds a completion message right after
// its confirmation.
TEST_F(DatabaseMaintenanceTest, UpdateQtyAndZeroQtyAskFirstAndSayWhatTheyDid) {
  answers.ok = [](const QString&) { return false; };
  click(databaseSetup.get(), "updateQuantitiesButton");
  click(databaseSetup.get(), "zeroQuantitiesButton");
  EXPECT_EQ(quantity(), 9);
  answers.ok = {};
  click(databaseSetup.get(), "updateQuantitiesButton");
  EXPECT_EQ(quantity(), 4);
  click(databaseSetup.get(), "zeroQuantitiesButton");
  EXPECT_EQ(quantity(), 0);
  EXPECT_EQ(answers.shown,
            (QStringList{texts::confirmLocalQuantities, texts::confirmZeroQuantities,
                         texts::confirmLocalQuantities, texts::localQuantitiesUpdated,
                         texts::confirmZeroQuantities, texts::quantitiesZero}));
}

// Each of the first four rows has one bad box: "12a", "0", a text that is not a number, and an
// empty box. Every row gets the same refusal.
TEST_F(DatabaseMaintenanceTest, DocumentNumbersTakeWholeNumbersOnly) {
  const char* boxes[] = {"documentNumber0", "documentNumber1", "documentNumber2", "documentNumber3"};
  const QString typed[][4] = {{u"10"_s, u"20"_s, u"12a"_s, u"7"_s},
                              {u"10"_s, u"20"_s, u"0"_s, u"7"_s},
                              {u"10"_s, u"'; DROP TABLE x"_s, u"30"_s, u"7"_s},
                              {u"10"_s, u"20"_s, u"5000"_s, u""_s}};
  for (const auto& numbers : typed) {
    for (int i = 0; i < 4; ++i)
      typeInto(databaseSetup.get(), boxes[i], numbers[i]);
    click(databaseSetup.get(), "documentNumbersButton");
  }
  // Four refusals and nothing else, so no bad row reached the confirmation.
  EXPECT_EQ(answers.shown, QStringList(4, texts::documentNumberBelowOne));
  for (int i = 0; i < 4; ++i)
    typeInto(databaseSetup.get(), boxes[i], (QStringList{u"10"_s, u"20"_s, u" 5000 "_s, u"7"_s})[i]);
  click(databaseSetup.get(), "documentNumbersButton");
  EXPECT_EQ(answers.shown.last(), texts::confirmDocumentNumbers);
  // The confirmation was accepted, so the next new sales invoice takes number 5000 from the third
  // box. The next sales return takes 7 from the fourth box.
  EXPECT_EQ(add("Sales_Main", {{u"Save1"_s, 0}}), 5000);
  EXPECT_EQ(add("Sales_Main_Return", {{u"Save1"_s, 0}}), 7);
}

// The invoice of 10/03/2026 sells 2 at a unit price of 10, and the stock unit price is then set to
// 6. The expected profit of 8 matches 2 × (10 − 6).
TEST_F(DatabaseMaintenanceTest, UpdateProfitOverTheDaysTyped) {
  const QDate day(2026, 3, 10);
  const int invoice = add("Sales_Main", {{u"Date"_s, day.startOfDay()}});
  add("Sales_Detial", {{u"Sales_Main_Id"_s, invoice}, {u"date"_s, day.startOfDay()},
                       {u"Sub_Catagory_id"_s, 5}, {u"Qty"_s, 2}, {u"Unit_Prince"_s, 10}});
  sdata->markitingAdo().execute(u"UPDATE \"Stock\" SET \"Unit_Prince\" = 6"_s);
  sales::ui::UpdateProfitWindow window(*session);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  // Selecting the day section makes typing start at the day. The slashes are dropped, so
  // "09/03/2026" is typed as the digits 09032026, and the Tab commits the date.
  const auto typeDate = [](QDateEdit* box, const char* date) {
    box->setFocus();
    box->setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClicks(box, QString::fromLatin1(date).remove(u'/'));
    QTest::keyClick(box, Qt::Key_Tab);
  };
  // Takes the first row's profit. Sales_Main holds only the one invoice.
  const auto profit = [&] {
    return store::asNumber(sdata->markitingAdo().scalar(u"SELECT \"profit\" FROM \"Sales_Main\""_s));
  };
  typeDate(window.findChild<QDateEdit*>(u"from"_s), "09/03/2026");
  typeDate(window.findChild<QDateEdit*>(u"to"_s), "10/03/2026");
  // The update is declined, so profit stays at its starting 0.
  answers.ok = [](const QString&) { return false; };
  click(&window, "updateButton");
  EXPECT_EQ(profit(), 0);
  answers.ok = {};
  click(&window, "updateButton");
  EXPECT_EQ(profit(), 8);
  EXPECT_EQ(answers.shown,
            (QStringList{texts::confirmProfits, texts::confirmProfits, texts::profitsUpdated}));
  // A range without sales changes nothing and says the same.
  typeDate(window.findChild<QDateEdit*>(u"from"_s), "01/01/2020");
  typeDate(window.findChild<QDateEdit*>(u"to"_s), "02/01/2020");
  // With a unit price of 1, recomputing the 10 March invoice would give 2 × (10 − 1) = 18. Profit
  // stays at 8, which shows that the 2020 range leaves that invoice alone.
  sdata->markitingAdo().execute(u"UPDATE \"Stock\" SET \"Unit_Prince\" = 1"_s);
  click(&window, "updateButton");
  EXPECT_EQ(profit(), 8);
  EXPECT_EQ(answers.shown.last(), texts::profitsUpdated);
}

} // namespace
} // namespace veltra::shell
