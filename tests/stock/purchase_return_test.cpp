/*
 * Runs the purchase return rules against each native backend. It checks the arithmetic a saved
 * line and header carry, how a new return starts, and how lines come from a purchase line or from
 * the item list. It also checks how closing moves stock, the supplier's totals and the ledger and
 * cash journals. Further tests show that reopening undoes a closing exactly, that a database
 * failure midway leaves nothing behind, and that two stations working at once post each return
 * only once and lose no quantity.
 */
#include "purchasing/purchase_posting.h"
#include "purchasing/purchase_return_entry.h"
#include "purchasing/purchase_return_messages.h"
#include "purchasing/purchase_return_posting.h"
#include "tests/stock/purchase_return_shop.h"
#include "tests/support/station.h"

#include <gtest/gtest.h>

namespace veltra::stock {
namespace {

// A Confirm answer that always says OK, for reopen calls where the question itself is not under
// test.
const Confirm ok = [](const QString&) { return true; };

class PurchaseReturnTest : public testing::TestWithParam<test::Backend> {
protected:
  // A supplier of 0 keeps the header as startPurchaseReturn left it, which the next test shows is
  // the cash supplier.
  void newReturn(int supplier) {
    startPurchaseReturn(shop.session());
    if (supplier != 0)
      shop.setReturn({{QStringLiteral("Supler_id"), supplier},
                      {QStringLiteral("Suplier_Name"), QStringLiteral("Noor")}});
  }

  PurchaseReturnShop shop{GetParam()};
};

TEST_P(PurchaseReturnTest, TheLinesAndHeaderCarryTheReturnsArithmetic) {
  struct Case {
    double taxRate;
    double deduction;
    double received;
    double net;
    double remaining;
  };
  // A line of 3 at 40 gives a total of 120. In row two, (120 − 20) × 1.10 = 110 net, and 110 − 50
  // received leaves 60. Row three shows the remaining amount going negative when more is received
  // than the net: 120 − 130.5 = −10.5.
  const Case cases[] = {
      {0, 20, 0, 100, 100},  // 3 × 40 − 20
      {10, 20, 50, 110, 60}, // the tax on what is left after the deduction
      {0, 0, 130.5, 120, -10.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taxRate);
    // Each case changes the company tax rate before starting its return, so the rate is in place
    // before any line or header is saved.
    shop.setCompany(QStringLiteral("salestax"), c.taxRate);
    newReturn(shop.supplier);
    shop.addReturnLine(1, 3, 40);
    shop.setReturn(
        {{QStringLiteral("deduction"), c.deduction}, {QStringLiteral("recive"), c.received}});
    EXPECT_DOUBLE_EQ(shop.returns().number(u"Total_Amount"), 120);
    EXPECT_DOUBLE_EQ(shop.returns().number(u"netamount"), c.net);
    EXPECT_DOUBLE_EQ(shop.returns().number(u"remainingamount"), c.remaining);
    EXPECT_DOUBLE_EQ(shop.returnLines().number(u"T_Prince"), 120);
    // The line takes the header's supplier and date.
    EXPECT_EQ(shop.returnLines().integer(u"Suplier_ID"), shop.supplier);
    EXPECT_EQ(shop.returnLines().value(u"date"), shop.returns().value(u"Date"));
  }
}

TEST_P(PurchaseReturnTest, ANewReturnIsTodaysOpenReturnOfTheCashSupplier) {
  startPurchaseReturn(shop.session());
  EXPECT_EQ(shop.returns().value(u"Date").toDateTime().date(), QDate::currentDate());
  EXPECT_EQ(shop.returns().integer(u"Save1"), 0);
  EXPECT_EQ(shop.returns().integer(u"Supler_id"), 0);
  EXPECT_EQ(shop.returns().text(u"Suplier_Name"), QStringLiteral("Cash Supplier"));
  EXPECT_FALSE(purchaseReturnIsSaved(shop.session()));
}

TEST_P(PurchaseReturnTest, LinesComeFromAPurchaseLineOrFromTheItemList) {
  // A posted purchase of item 2: 6 at 1.5.
  shop.newInvoice(shop.supplier, QStringLiteral("Noor"));
  shop.addLine(2, 6, 1.5,
               {{QStringLiteral("Main_Catagory_id"), 7},
                {QStringLiteral("Main_Catagory_Name"), QStringLiteral("spices")}});
  const int invoice = shop.headers().integer(u"Purchase_Main_Id");
  newReturn(shop.supplier);
  // Takes the current row of the purchase lines, the one addLine just saved. Its 6 at 1.5 gives 9,
  // and the header records the source invoice in DELEVERNO.
  ASSERT_TRUE(addPurchaseLineToReturn(shop.session(), shop.lines()));
  EXPECT_DOUBLE_EQ(shop.returnLines().number(u"Qty"), 6); // the whole purchased quantity
  EXPECT_DOUBLE_EQ(shop.returnLines().number(u"T_Prince"), 9);
  EXPECT_EQ(shop.returnLines().text(u"Main_Catagory_Name"), QStringLiteral("spices"));
  EXPECT_EQ(shop.returns().integer(u"DELEVERNO"), invoice);

  store::RecordSet& items = shop.sdata().items();
  items.open();
  ASSERT_TRUE(items.locate(QStringLiteral("Sub_Catagory_id"), 1));
  // Copies the item at the items record set's cursor, so locate must succeed first. The new line's
  // quantity starts at 0, which is why the header total stays at 9.
  ASSERT_TRUE(addItemToReturn(shop.session()));
  EXPECT_EQ(shop.returnLines().text(u"Sub_Catagory_Name"), QStringLiteral("item 1"));
  EXPECT_DOUBLE_EQ(shop.returnLines().number(u"Unit_Prince"), 4); // the item's cost
  EXPECT_DOUBLE_EQ(shop.returnLines().number(u"Qty"), 0);
  EXPECT_DOUBLE_EQ(shop.returns().number(u"Total_Amount"), 9);

  // Choosing a supplier gives it to every line; "X" takes it back.
  shop.sdata().recordSet(QStringLiteral("Supliers")).open();
  // Supliers is opened first and holds only Noor, so that is the row choosePurchaseReturnSupplier
  // receives. Setting the cash supplier beforehand makes the change back to Noor visible on both
  // lines.
  returnPurchaseToCashSupplier(shop.session());
  EXPECT_EQ(shop.countWhere("Purchase_Detial_Return", QStringLiteral(R"("Suplier_ID" = 0)")), 2);
  choosePurchaseReturnSupplier(shop.session(), shop.sdata().recordSet(QStringLiteral("Supliers")));
  EXPECT_EQ(shop.returns().text(u"Suplier_Name"), QStringLiteral("Noor"));
  EXPECT_EQ(shop.countWhere("Purchase_Detial_Return",
                            QStringLiteral(R"("Suplier_ID" = %1)").arg(shop.supplier)),
            2);

  // Deleting a line asks first, then brings the total to the lines left.
  EXPECT_FALSE(deletePurchaseReturnLine(shop.session(), [](const QString&) { return false; }));
  // After the refused first call left both lines, this accepted call removes the current line.
  // That line is worth 0, so the total stays at the purchase line's 9.
  QString asked;
  ASSERT_TRUE(deletePurchaseReturnLine(shop.session(), [&](const QString& question) {
    asked = question;
    return true;
  }));
  EXPECT_EQ(asked, returnMessages::confirmDelete);
  EXPECT_EQ(shop.count("Purchase_Detial_Return"), 1);
  EXPECT_DOUBLE_EQ(shop.returns().number(u"Total_Amount"), 9);
}

TEST_P(PurchaseReturnTest, ClosingSendsTheGoodsOutDebitsTheSupplierAndRecordsTheCash) {
  newReturn(shop.supplier);
  // The lines come to 3 × 4 = 12 and 0.5 × 2 = 1, a total of 13. The supplier is debited 13 less
  // the deduction of 1, that is 12, and credited the 5 received. The netbalance is therefore 5 −
  // 12 = −7.
  shop.addReturnLine(1, 3, 4);
  shop.addReturnLine(2, 0.5, 2);
  shop.setReturn({{QStringLiteral("deduction"), 1}, {QStringLiteral("recive"), 5}});
  // Preparing needs an unsaved return with lines. Closing then writes the stock, the ledger row
  // and the cash row and marks the return saved.
  ASSERT_TRUE(prepareReturnClosing(shop.session()));
  ASSERT_TRUE(closePurchaseReturn(shop.session()));
  const int number = shop.returns().integer(u"Purchase_Main_Return_Id");

  // Stock drops by the returned quantities: 10 − 3 and 5 − 0.5.
  EXPECT_DOUBLE_EQ(shop.itemQuantity(1), 7);
  EXPECT_DOUBLE_EQ(shop.itemQuantity(2), 4.5);
  EXPECT_DOUBLE_EQ(shop.itemCost(1), 4); // a return leaves the cost alone
  EXPECT_DOUBLE_EQ(shop.supplierTotal("dr"), 12);
  EXPECT_DOUBLE_EQ(shop.supplierTotal("cr"), 5);
  EXPECT_DOUBLE_EQ(shop.supplierTotal("netbalance"), -7);
  EXPECT_EQ(shop.countWhere("Purchase_Transection",
                            QStringLiteral(R"("TranType" = 'PR' AND "DR" = 12 AND "CR" = 5 AND )"
                                           R"("Refno" = '%1' AND "Description" = )"
                                           R"('Purchase Return Ref No %1')")
                                .arg(number)),
            1);
  EXPECT_EQ(shop.countWhere("Cash_Transection",
                            QStringLiteral(R"("TranType" = 'PR' AND "DR" = 5 AND "Refno" = '%1' )"
                                           R"(AND "Description" = 'Purchase return ' AND )"
                                           R"("targetacountname" = 'Noor' AND "User_Id" = 1)")
                                .arg(number)),
            1);
  EXPECT_TRUE(purchaseReturnIsSaved(shop.session()));
  // Once the return is saved, both calls return false, and the checks below show no second stock
  // change and no second ledger row.
  EXPECT_FALSE(prepareReturnClosing(shop.session())); // nothing more to close
  EXPECT_FALSE(closePurchaseReturn(shop.session()));  // a second press writes nothing
  EXPECT_DOUBLE_EQ(shop.itemQuantity(1), 7);
  EXPECT_EQ(shop.count("Purchase_Transection"), 1);
}

TEST_P(PurchaseReturnTest, TheCashSupplierGivesTheNetAmountBackAndNoAccountChanges) {
  newReturn(0);
  shop.addReturnLine(1, 3, 40);
  ASSERT_TRUE(prepareReturnClosing(shop.session()));
  // For the cash supplier, preparing sets the received amount to the whole net, 3 × 40 = 120, so
  // nothing stays on account.
  EXPECT_DOUBLE_EQ(shop.returns().number(u"recive"), 120);
  // The deduction typed once the closing panel is open lowers what comes back.
  shop.setReturn({{QStringLiteral("deduction"), 20}});
  EXPECT_DOUBLE_EQ(shop.returns().number(u"recive"), 100);
  EXPECT_DOUBLE_EQ(shop.returns().number(u"remainingamount"), 0);
  ASSERT_TRUE(closePurchaseReturn(shop.session()));
  // With the cash supplier, no ledger row is written and the supplier totals stay 0; only the cash
  // journal gets the 100.
  EXPECT_EQ(shop.count("Purchase_Transection"), 0);
  EXPECT_EQ(shop.countWhere("Cash_Transection", QStringLiteral(R"("DR" = 100)")), 1);
  EXPECT_DOUBLE_EQ(shop.supplierTotal("cr"), 0);
  EXPECT_DOUBLE_EQ(shop.supplierTotal("dr"), 0);
}

TEST_P(PurchaseReturnTest, AReturnWithoutLinesOrSavedIsNotClosed) {
  newReturn(shop.supplier);
  // An empty return cannot be prepared. The items record set has not been opened in this test, so
  // there is no item to add.
  EXPECT_FALSE(prepareReturnClosing(shop.session()));
  EXPECT_FALSE(addItemToReturn(shop.session())); // no current item
}

// Quantities are not held to what was bought or is in stock: the stock may go negative.
TEST_P(PurchaseReturnTest, AReturnMayExceedTheStockAndLinesOfDeletedItemsAreSkipped) {
  newReturn(shop.supplier);
  shop.addReturnLine(1, 12, 4);
  shop.addReturnLine(99, 1, 4); // no such item
  // Item 99 has no Stock row, so its line moves no stock and no row is made for it, yet its 1 × 4
  // still counts. The supplier is debited 12 × 4 + 4 = 52, while item 1 goes to 10 − 12 = −2.
  ASSERT_TRUE(closePurchaseReturn(shop.session()));
  EXPECT_DOUBLE_EQ(shop.itemQuantity(1), -2);
  EXPECT_DOUBLE_EQ(shop.supplierTotal("dr"), 52);
  // Reopening adds the 12 back and still leaves only the two Stock rows.
  ASSERT_TRUE(reopenPurchaseReturn(shop.session(), ok));
  EXPECT_DOUBLE_EQ(shop.itemQuantity(1), 10);
  EXPECT_EQ(shop.count("Stock"), 2);
}

TEST_P(PurchaseReturnTest, EditingAndClosingAgainLeavesExactlyOneClosing) {
  newReturn(shop.supplier);
  shop.addReturnLine(1, 3, 4);
  shop.setReturn({{QStringLiteral("recive"), 5}});
  // This footprint is taken while the return is open, so a full reopen must bring every figure
  // back to it.
  const QVariantList open = shop.footprint();
  EXPECT_FALSE(reopenPurchaseReturn(shop.session(), ok)); // not saved: nothing to edit
  ASSERT_TRUE(closePurchaseReturn(shop.session()));
  const QVariantList closed = shop.footprint();

  QString asked;
  // Declining the confirmEdit question leaves the closing in place.
  EXPECT_FALSE(reopenPurchaseReturn(shop.session(), [&](const QString& question) {
    asked = question;
    return false;
  }));
  EXPECT_EQ(asked, returnMessages::confirmEdit);
  EXPECT_EQ(shop.footprint(), closed);

  // Accepting undoes the closing completely. Closing again then gives the same figures as the
  // first time, not a doubled effect.
  ASSERT_TRUE(reopenPurchaseReturn(shop.session(), ok));
  EXPECT_EQ(shop.footprint(), open);
  EXPECT_FALSE(purchaseReturnIsSaved(shop.session()));
  ASSERT_TRUE(closePurchaseReturn(shop.session()));
  EXPECT_EQ(shop.footprint(), closed);
}

TEST_P(PurchaseReturnTest, ADatabaseErrorMidwayLeavesEverythingAsItWas) {
  newReturn(shop.supplier);
  shop.addReturnLine(1, 3, 4);
  shop.setReturn({{QStringLiteral("recive"), 5}});
  const QVariantList before = shop.footprint();
  // The cash row cannot be written, after the stock and the ledger were.
  shop.main().execute(QStringLiteral(R"(ALTER TABLE "Cash_Transection" RENAME TO "Cash_away")"));
  // The throw comes from the cash insert. The unchanged footprint after the table is restored
  // shows that the earlier stock and ledger writes were rolled back with it, and a normal close
  // still works.
  EXPECT_THROW(closePurchaseReturn(shop.session()), store::DatabaseError);
  shop.main().execute(QStringLiteral(R"(ALTER TABLE "Cash_away" RENAME TO "Cash_Transection")"));
  EXPECT_EQ(shop.footprint(), before);
  EXPECT_TRUE(closePurchaseReturn(shop.session()));
}

// Readies a station's own session the way the shop constructor does, leaving out the items and
// supplier the shop already added.
void openReturns(shell::Session& session) {
  installPurchaseReturnRules(session);
  purchaseReturnHeaders(session.sdata()).open();
  purchaseReturnLines(session.sdata()).open();
}

TEST_P(PurchaseReturnTest, TwoStationsClosingAndEditingOneReturnDoEachOnce) {
  newReturn(shop.supplier);
  shop.addReturnLine(1, 3, 4);
  shop.setReturn({{QStringLiteral("recive"), 5}});
  const test::TwoStationsOutcome outcome = test::postAndReopenFromTwoStations(
      shop.sdata().dataFolder(),
      [](shell::Session& session) {
        openReturns(session);
        // Moves to the last header, the return this test entered, so the station closes that one.
        purchaseReturnHeaders(session.sdata()).last();
        return closePurchaseReturn(session);
      },
      [](shell::Session& session) { return reopenPurchaseReturn(session, ok); },
      [&] {
        // Expects the state one closing leaves: 10 − 3 = 7 in stock, one ledger row and one cash
        // row.
        EXPECT_DOUBLE_EQ(shop.itemQuantity(1), 7);
        EXPECT_EQ(shop.count("Purchase_Transection"), 1);
        EXPECT_EQ(shop.count("Cash_Transection"), 1);
      });
  ASSERT_TRUE(outcome.errors[0].isEmpty()) << outcome.errors[0].toStdString();
  ASSERT_TRUE(outcome.errors[1].isEmpty()) << outcome.errors[1].toStdString();
  // Each station's action went through once. The end state is the reopened one: stock back to 10,
  // no journal rows and zero supplier totals.
  EXPECT_EQ(outcome.posted, 1);
  EXPECT_EQ(outcome.reopened, 1);
  EXPECT_DOUBLE_EQ(shop.itemQuantity(1), 10);
  EXPECT_EQ(shop.count("Purchase_Transection"), 0);
  EXPECT_EQ(shop.count("Cash_Transection"), 0);
  EXPECT_DOUBLE_EQ(shop.supplierTotal("dr"), 0);
  EXPECT_DOUBLE_EQ(shop.supplierTotal("cr"), 0);
}

// Two workstations send back the same items, their lines in opposite orders, many times: the
// quantities and the supplier's totals come out exact and neither waits forever.
TEST_P(PurchaseReturnTest, TwoStationsReturningTheSameItemsInOppositeOrdersLoseNothing) {
  constexpr int kReturnsPerStation = 60;
  // Builds a station action that enters and closes kReturnsPerStation returns. Each return
  // receives 1 and has a line of 0.5 at 4 for each item, in the given order. The two stations use
  // opposite orders.
  const auto returning = [supplier = shop.supplier](std::vector<int> items) {
    return [supplier, items](shell::Session& session) {
      openReturns(session);
      store::RecordSet& headers = purchaseReturnHeaders(session.sdata());
      store::RecordSet& lines = purchaseReturnLines(session.sdata());
      for (int n = 0; n < kReturnsPerStation; ++n) {
        headers.insert();
        headers.setValue(QStringLiteral("Supler_id"), supplier);
        headers.setValue(QStringLiteral("recive"), 1);
        headers.save();
        for (int item : items) {
          lines.insert();
          lines.setValue(QStringLiteral("Sub_Catagory_id"), item);
          lines.setValue(QStringLiteral("Qty"), 0.5);
          lines.setValue(QStringLiteral("Unit_Prince"), 4);
          lines.save();
        }
        // Throws rather than carrying on, so a missed closing fails the test instead of going
        // uncounted.
        if (!closePurchaseReturn(session))
          throw std::runtime_error("an open return was not closed");
      }
    };
  };
  test::Station first(shop.sdata().dataFolder(), returning({1, 2}));
  test::Station second(shop.sdata().dataFolder(), returning({2, 1}));
  first.start();
  second.start();
  first.wait();
  second.wait();
  ASSERT_TRUE(first.error.isEmpty()) << first.error.toStdString();
  ASSERT_TRUE(second.error.isEmpty()) << second.error.toStdString();
  // Each item is returned 2 × 60 times at 0.5, giving 10 − 60 = −50 and 5 − 60 = −55. Each return
  // debits 2 × 0.5 × 4 = 4, 480 in all, and credits 1, 120 in all.
  EXPECT_DOUBLE_EQ(shop.itemQuantity(1), 10 - 2 * kReturnsPerStation * 0.5);
  EXPECT_DOUBLE_EQ(shop.itemQuantity(2), 5 - 2 * kReturnsPerStation * 0.5);
  EXPECT_DOUBLE_EQ(shop.supplierTotal("dr"), 2 * kReturnsPerStation * 4);
  EXPECT_DOUBLE_EQ(shop.supplierTotal("cr"), 2 * kReturnsPerStation * 1);
}

// Runs every test above once for each backend in test::nativeBackends, named by
// test::backendTestName.
INSTANTIATE_TEST_SUITE_P(Backends, PurchaseReturnTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::stock
