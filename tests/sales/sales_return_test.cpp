/*
 * Tests what posting a sales return does: the arithmetic its lines and header carry, the stock,
 * customer ledger and cash rows written on posting, the cash customer's case, refusal of an empty
 * return, reopening under its right, rollback after a database error, and two workstations working
 * at once. Each test runs once per native backend on a ReturnShop. newReturn, addLine and
 * setHeader fill the current return, and prepareReturnPayment and postSalesReturn are then called
 * on the session. shop.footprint is compared before and after, to show that a reopen or a failed
 * post brings back the earlier state.
 */
#include "sales/sales_return_messages.h"
#include "sales/sales_return_posting.h"
#include "session/rights.h"
#include "tests/sales/return_shop.h"
#include "tests/support/station.h"

#include <gtest/gtest.h>

namespace veltra::sales {
namespace {

// A fresh shop per test, on the backend the suite is instantiated with.
class SalesReturnTest : public testing::TestWithParam<test::Backend> {
protected:
  ReturnShop shop{GetParam()};
};

TEST_P(SalesReturnTest, TheLinesAndHeaderCarryTheReturnsArithmetic) {
  // The tax rate, deduction and amount paid that are set, with the net and remaining amounts the
  // rules must give on a return of 2 × 50 = 100.
  struct Case {
    double taxRate;
    double deduction;
    double paid;
    double net;
    double remaining;
  };
  const Case cases[] = {
      {0, 10, 40, 90, 50},      // 2 × 50 − 10
      {10, 10, 0, 99, 99},      // tax on what is left after the deduction
      {0, 0, 100.5, 100, -0.5}, // more paid back than owed stays visible
  };
  // Each case makes its own return for shop.customer at its own tax rate; remaining is net less
  // paid: 90 − 40 = 50, 99 − 0 = 99 and 100 − 100.5 = −0.5.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taxRate);
    shop.setCompany(QStringLiteral("salestax"), c.taxRate);
    shop.newReturn(shop.customer);
    shop.addLine(1, 2, 50);
    shop.setHeader({{QStringLiteral("deduction"), c.deduction}, {QStringLiteral("paid"), c.paid}});
    EXPECT_DOUBLE_EQ(shop.headers().number(u"Total_Amount"), 100);
    EXPECT_DOUBLE_EQ(shop.headers().number(u"netamount"), c.net);
    EXPECT_DOUBLE_EQ(shop.headers().number(u"remainingamount"), c.remaining);
    // The profit is taken on the item's cost at the time: 2 × (50 − 30).
    EXPECT_DOUBLE_EQ(shop.headers().number(u"profit"), 40);
    // Pprice is copied onto the line from the item's cost, and the line takes the header's
    // customer.
    EXPECT_DOUBLE_EQ(shop.lines().number(u"Pprice"), 30);
    EXPECT_EQ(shop.lines().integer(u"Costumer_Id"), shop.customer);
  }
}

TEST_P(SalesReturnTest, SavingTakesTheGoodsBackCreditsTheCustomerAndPaysOut) {
  // Lines of 2 × 50 and 0.5 × 2 make 101; less the deduction of 11, the net is 90, of which 40 is
  // paid back.
  shop.newReturn(shop.customer);
  shop.addLine(1, 2, 50);
  shop.addLine(2, 0.5, 2);
  shop.setHeader({{QStringLiteral("deduction"), 11}, {QStringLiteral("paid"), 40}});
  ASSERT_TRUE(prepareReturnPayment(shop.session()));
  ASSERT_TRUE(postSalesReturn(shop.session()));

  // Stock rises by the quantities returned: item 1 by 2 to 12, item 2 by 0.5 to 5.5.
  EXPECT_DOUBLE_EQ(shop.item(1), 12);
  EXPECT_DOUBLE_EQ(shop.item(2), 5.5);
  // The customer gets one SR row of the net 90 as DR and one of the 40 paid out as CR; the cash
  // book gets one SR row of 40 whose description ends in a space.
  EXPECT_DOUBLE_EQ(shop.customerTotal("dr"), 90);
  EXPECT_DOUBLE_EQ(shop.customerTotal("cr"), 40);
  EXPECT_EQ(shop.count("Sales_Transection",
                       QStringLiteral(R"("TranType" = 'SR' AND "DR" = 90 AND "CR" = 0)")),
            1);
  EXPECT_EQ(shop.count("Sales_Transection", QStringLiteral(R"("TranType" = 'SR' AND "CR" = 40)")),
            1);
  EXPECT_EQ(
      shop.count(
          "Cash_Transection",
          QStringLiteral(R"("TranType" = 'SR' AND "CR" = 40 AND "Description" = 'Sales Return ')")),
      1);
  // The post sets both Save1 and print; a second post returns false and writes no more stock or
  // ledger rows.
  EXPECT_EQ(shop.headers().integer(u"Save1"), 1);
  EXPECT_EQ(shop.headers().integer(u"print"), 1);
  EXPECT_FALSE(postSalesReturn(shop.session())); // a second press writes nothing
  EXPECT_DOUBLE_EQ(shop.item(1), 12);
  EXPECT_EQ(shop.count("Sales_Transection"), 2);
}

// The deduction is typed once the payment panel is open, as its cursor invites: the cash
// customer gets the net amount after it.
TEST_P(SalesReturnTest, TheCashCustomerIsPaidTheWholeNetAmountAndNoAccountChanges) {
  shop.newReturn(0);
  shop.addLine(1, 2, 50);
  // For the cash customer, preparing the payment sets paid to the whole amount of 100; a deduction
  // typed afterwards brings net and paid down together to 90, leaving 0.
  ASSERT_TRUE(prepareReturnPayment(shop.session()));
  EXPECT_DOUBLE_EQ(shop.headers().number(u"paid"), 100);
  shop.setHeader({{QStringLiteral("deduction"), 10}});
  EXPECT_DOUBLE_EQ(shop.headers().number(u"netamount"), 90);
  EXPECT_DOUBLE_EQ(shop.headers().number(u"paid"), 90);
  EXPECT_DOUBLE_EQ(shop.headers().number(u"remainingamount"), 0);
  ASSERT_TRUE(postSalesReturn(shop.session()));
  // Only the payout is written, to the ledger under customer 0 and to the cash book;
  // shop.customer's totals stay at 0.
  EXPECT_EQ(shop.count("Sales_Transection"), 1); // the paid amount, for customer 0
  EXPECT_EQ(shop.count("Sales_Transection", QStringLiteral(R"("Costumer_id" = 0 AND "CR" = 90)")),
            1);
  EXPECT_EQ(shop.count("Cash_Transection", QStringLiteral(R"("CR" = 90)")), 1);
  EXPECT_DOUBLE_EQ(shop.customerTotal("cr"), 0);
  EXPECT_DOUBLE_EQ(shop.customerTotal("dr"), 0);
}

TEST_P(SalesReturnTest, AReturnWithoutLinesIsRefused) {
  shop.newReturn(shop.customer);
  // The missing lines are caught when the payment is prepared, before anything is posted.
  try {
    prepareReturnPayment(shop.session());
    FAIL() << "a return without lines should be refused";
  } catch (const store::Refusal& refusal) {
    EXPECT_EQ(refusal.message(), returnMessages::noItemEntered);
  }
}

TEST_P(SalesReturnTest, EditingAndSavingAgainLeavesExactlyOneSave) {
  shop.newReturn(shop.customer);
  shop.addLine(1, 2, 50);
  shop.setHeader({{QStringLiteral("deduction"), 10}, {QStringLiteral("paid"), 40}});
  // Taken before posting, so the reopened state can be compared with it.
  const QVariantList open = shop.footprint();
  ASSERT_TRUE(postSalesReturn(shop.session()));
  const QVariantList saved = shop.footprint();

  // Without the right, or cancelled, nothing happens.
  EXPECT_FALSE(reopenSalesReturn(shop.session(), ok));
  // The salesReturnEdit right is granted to every user, and refresh makes the session see it.
  shop.main().execute(
      QStringLiteral(R"(UPDATE "Users" SET "%1" = :yes)").arg(shell::rights::salesReturnEdit),
      {{QStringLiteral("yes"), true}});
  shop.session().users().refresh();
  // With the right but the question declined, reopen still returns false and the footprint stays
  // the saved one.
  EXPECT_FALSE(reopenSalesReturn(shop.session(), [](const QString&) { return false; }));
  EXPECT_EQ(shop.footprint(), saved);

  // Reopening undoes the post entirely, back to the footprint from before it; posting again gives
  // the same saved footprint, with nothing counted twice.
  ASSERT_TRUE(reopenSalesReturn(shop.session(), ok));
  QVariantList reopened = shop.footprint();
  EXPECT_EQ(reopened, open);
  ASSERT_TRUE(postSalesReturn(shop.session()));
  EXPECT_EQ(shop.footprint(), saved);
}

TEST_P(SalesReturnTest, ADatabaseErrorMidwayLeavesEverythingAsItWas) {
  shop.newReturn(shop.customer);
  shop.addLine(1, 2, 50);
  shop.setHeader({{QStringLiteral("paid"), 40}});
  const QVariantList before = shop.footprint();
  // The cash row cannot be written, after the stock and the ledger were.
  shop.main().execute(QStringLiteral(R"(ALTER TABLE "Cash_Transection" RENAME TO "Cash_away")"));
  EXPECT_THROW(postSalesReturn(shop.session()), store::DatabaseError);
  shop.main().execute(QStringLiteral(R"(ALTER TABLE "Cash_away" RENAME TO "Cash_Transection")"));
  EXPECT_EQ(shop.footprint(), before);
  // The same return still posts once the table is back.
  EXPECT_TRUE(postSalesReturn(shop.session()));
}

TEST_P(SalesReturnTest, TwoStationsSavingAndEditingOneReturnDoEachOnce) {
  // Reopening needs salesReturnEdit, so it is granted to all users here.
  shop.main().execute(
      QStringLiteral(R"(UPDATE "Users" SET "%1" = :yes)").arg(shell::rights::salesReturnEdit),
      {{QStringLiteral("yes"), true}});
  shop.newReturn(shop.customer);
  shop.addLine(1, 2, 50);
  shop.setHeader({{QStringLiteral("paid"), 40}});
  // One station moves to the last header, the return just made, and posts it; the other reopens
  // it. The third function checks the posted state: stock 12, two ledger rows and one cash row.
  const test::TwoStationsOutcome outcome = test::postAndReopenFromTwoStations(
      shop.sdata().dataFolder(),
      [](shell::Session& session) {
        openReturns(session);
        returnHeaders(session.sdata()).last();
        return postSalesReturn(session);
      },
      [](shell::Session& session) { return reopenSalesReturn(session, ok); },
      [&] {
        EXPECT_DOUBLE_EQ(shop.item(1), 12);
        EXPECT_EQ(shop.count("Sales_Transection"), 2);
        EXPECT_EQ(shop.count("Cash_Transection"), 1);
      });
  // Each command took effect once: after the post and the reopen, stock is back to 10 and no
  // ledger rows or balances remain.
  test::expectEachOnce(outcome);
  EXPECT_DOUBLE_EQ(shop.item(1), 10);
  EXPECT_EQ(shop.count("Sales_Transection"), 0);
  EXPECT_DOUBLE_EQ(shop.customerTotal("dr"), 0);
  EXPECT_DOUBLE_EQ(shop.customerTotal("cr"), 0);
}

// Two workstations take back the same items, their lines in opposite orders, many times: the
// quantities and the customer's totals come out exact and neither waits forever.
TEST_P(SalesReturnTest, TwoStationsReturningTheSameItemsInOppositeOrdersLoseNothing) {
  // Returns posted by each station.
  constexpr int kReturnsPerStation = 60;
  // Builds one station's work: 60 returns, each with 0.5 of each item at 4 and 1 paid; the
  // customer id and the items are captured by value in the function the station runs.
  const auto returning = [customer = shop.customer](std::vector<int> items) {
    return [customer, items](shell::Session& session) {
      openReturns(session);
      store::RecordSet& headers = returnHeaders(session.sdata());
      store::RecordSet& lines = returnLines(session.sdata());
      for (int n = 0; n < kReturnsPerStation; ++n) {
        // The header is saved before its lines go in, so the lines belong to it.
        headers.insert();
        headers.setValue(QStringLiteral("Costumer_Id"), customer);
        headers.setValue(QStringLiteral("paid"), 1);
        headers.save();
        for (int item : items) {
          lines.insert();
          lines.setValue(QStringLiteral("Sub_Catagory_id"), item);
          lines.setValue(QStringLiteral("Qty"), 0.5);
          lines.setValue(QStringLiteral("Unit_Prince"), 4);
          lines.save();
        }
        // A post that returns false is turned into an exception so the station reports it.
        if (!postSalesReturn(session))
          throw std::runtime_error("an open return was not saved");
      }
    };
  };
  // The stations list the same items in opposite orders, so their lines, and the stock they
  // return, come in opposite orders.
  test::Station first(shop.sdata().dataFolder(), returning({1, 2}));
  test::Station second(shop.sdata().dataFolder(), returning({2, 1}));
  test::runTogether({&first, &second});
  // 120 returns of 0.5 add 60 to each item; each return adds 4 to the debit (480 in all) and 1 to
  // the credit (120).
  EXPECT_DOUBLE_EQ(shop.item(1), 10 + 2 * kReturnsPerStation * 0.5);
  EXPECT_DOUBLE_EQ(shop.item(2), 5 + 2 * kReturnsPerStation * 0.5);
  EXPECT_DOUBLE_EQ(shop.customerTotal("dr"), 2 * kReturnsPerStation * 4);
  EXPECT_DOUBLE_EQ(shop.customerTotal("cr"), 2 * kReturnsPerStation * 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, SalesReturnTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::sales
