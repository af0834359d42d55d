#include "sales/ui/payment_panel.h"
#include "shell/rights.h"
#include "tests/sales/ui/sales_window_shop.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace veltra::sales::ui {
namespace {

// The display rules and the line grid's keys.
class SalesWindowRulesTest : public SalesWindowShop {
protected:
  void SetUp() override {
    SalesWindowShop::SetUp();
    sql(QStringLiteral(
        R"(INSERT INTO "Stock" ("Sub_Catagory_id", "Arabic_Name", "barcode", "Qty", "Sales_Price", "Unit_Prince") )"
        R"(VALUES (1, 'Red apple', '111', 10, 50, 30), (2, 'Pear', '222', 10, 20, 10))"));
    openSales();
    window->newInvoice();
    window->entryBar()->barcodeBox()->setFocus();
  }
  QTableView* grid() { return window->lineGrid(); }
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
  // The caption beside a field of the totals panel.
  bool oldBalanceShown() {
    return widget("totalsPanel")->findChild<QWidget*>(QStringLiteral("pbalance"))->isVisible();
  }
};

TEST_F(SalesWindowRulesTest, EnterWalksTheLineStaysOnAZeroQuantityAndEscFinishesIt) {
  type(QStringLiteral("111"), Qt::Key_Return);
  ASSERT_EQ(grid()->currentIndex().column(), 2);
  press(Qt::Key_Return); // no quantity yet
  EXPECT_EQ(grid()->currentIndex().column(), 2);
  type(QStringLiteral("4"), Qt::Key_Return);
  EXPECT_EQ(grid()->currentIndex().column(), 3);
  press(Qt::Key_Return);
  EXPECT_EQ(grid()->currentIndex().column(), 4);
  press(Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(grid()->currentIndex().column(), 3);
  EXPECT_EQ(header("Total_Amount"), 0); // not before the net amount or Esc
  press(Qt::Key_Escape);
  EXPECT_EQ(focusName(), QStringLiteral("barcodeBox"));
  EXPECT_EQ(header("Total_Amount"), 200);
  EXPECT_EQ(header("TotalQty"), 4);
}

TEST_F(SalesWindowRulesTest, F12UpdatesTheTotalsAndDeleteAllAsksFirst) {
  type(QStringLiteral("111"), Qt::Key_Return);
  type(QStringLiteral("1"), Qt::Key_Return);
  window->entryBar()->barcodeBox()->setFocus();
  type(QStringLiteral("222"), Qt::Key_Return);
  type(QStringLiteral("2"), Qt::Key_Return);
  press(Qt::Key_F12);
  EXPECT_EQ(header("Total_Amount"), 90);

  answers.ok = [](const QString&) { return false; };
  window->deleteAllLines();
  EXPECT_EQ(answers.shown, QStringList{QStringLiteral("Are you sure to Delete ")});
  EXPECT_EQ(header("Total_Amount"), 90);
  answers.ok = nullptr;
  window->deleteAllLines();
  EXPECT_EQ(header("Total_Amount"), 0);
  EXPECT_EQ(grid()->model()->rowCount(), 0);
}

TEST_F(SalesWindowRulesTest, ACustomerShowsTheOldBalanceAndLocksTheNameUntilX) {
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
  EXPECT_TRUE(oldBalanceShown());
  EXPECT_TRUE(name->isReadOnly());
  EXPECT_EQ(header("pbalance"), 70);

  button("X")->click();
  EXPECT_FALSE(oldBalanceShown());
  EXPECT_FALSE(name->isReadOnly());
  EXPECT_EQ(name->text(), QStringLiteral("Cash Customer"));
}

TEST_F(SalesWindowRulesTest, ASavedInvoiceIsLockedAndOnlyEditInvoiceIsOffered) {
  EXPECT_TRUE(widget("headerGroup")->isEnabled());
  EXPECT_FALSE(button("Edit Invoice")->isEnabled());
  type(QStringLiteral("111"), Qt::Key_Return);
  type(QStringLiteral("1"), Qt::Key_Escape);
  press(Qt::Key_F2);
  window->paymentPanel()->saveButton()->setFocus();
  press(Qt::Key_Return);
  ASSERT_EQ(header("Save1"), 1);

  EXPECT_FALSE(widget("headerGroup")->isEnabled());
  EXPECT_FALSE(widget("stockStrip")->isEnabled());
  EXPECT_FALSE(button("F2: &Save Invoice")->isEnabled());
  EXPECT_FALSE(button("Delete one Row")->isEnabled());
  EXPECT_TRUE(button("Edit Invoice")->isEnabled());
  EXPECT_EQ(grid()->editTriggers(), QAbstractItemView::NoEditTriggers);
  window->entryBar()->barcodeBox()->setFocus();
  type(QStringLiteral("222"), Qt::Key_Return); // no line on a saved invoice
  EXPECT_EQ(grid()->model()->rowCount(), 1);
  // The later parts' buttons are there, and off until their windows arrive.
  for (const char* later : {"Stock List", "F10 Print", "Invoics Search", "Export"})
    EXPECT_FALSE(button(later)->isEnabled()) << later;
}

TEST_F(SalesWindowRulesTest,
       CostPricesShowOnlyWithCapsLockAndQuantitiesOnlyForThePurchasePriceRight) {
  for (const bool right : {false, true}) {
    SCOPED_TRACE(right);
    setRight(shell::rights::purchasePrice, right);
    press(Qt::Key_CapsLock);
    EXPECT_EQ(widget("costPrice")->isVisible(), right);
    EXPECT_EQ(!window->entryBar()->itemList()->isColumnHidden(3), right);
    press(Qt::Key_CapsLock);
    EXPECT_FALSE(widget("costPrice")->isVisible());
    // The item list's quantity column too is for this right only.
    window->entryBar()->nameBox()->setFocus();
    EXPECT_EQ(!window->entryBar()->itemList()->isColumnHidden(2), right);
    window->entryBar()->barcodeBox()->setFocus();
  }
}

} // namespace
} // namespace veltra::sales::ui
