#include "sales/sales_posting.h"
#include "sales/sales_record_sets.h"
#include "tests/sales/sales_shop.h"
#include "tests/support/station.h"

#include <gtest/gtest.h>

#include <barrier>
#include <functional>

namespace veltra::sales {
namespace {

constexpr int kInvoicesPerStation = 120;

using test::Station;

// The sales rules and record sets of a station.
void openSales(shell::Session& session) {
  installSalesRules(session);
  salesHeaders(session.sdata()).open();
  salesLines(session.sdata()).open();
}

// Posts invoices to the customer, each with one line per item in the order given.
Station::Work sell(int customer, std::vector<int> items) {
  return [customer, items](shell::Session& session) {
    openSales(session);
    store::RecordSet& headers = session.sdata().recordSet(QStringLiteral("Sales_Main"));
    store::RecordSet& lines = session.sdata().recordSet(QStringLiteral("Sales_Detial"));
    for (int invoice = 0; invoice < kInvoicesPerStation; ++invoice) {
      headers.insert();
      headers.setValue(QStringLiteral("Costumer_Id"), customer);
      headers.setValue(QStringLiteral("Costumer_Name"), QStringLiteral("Ali"));
      headers.save();
      for (int item : items) {
        lines.insert();
        lines.setValue(QStringLiteral("Sub_Catagory_id"), item);
        lines.setValue(QStringLiteral("Qty"), item);
        lines.setValue(QStringLiteral("freeqty"), invoice % 2);
        lines.save();
      }
      updateTotal(session);
      headers.edit();
      headers.setValue(QStringLiteral("Paid"), invoice % 7);
      headers.save();
      if (!postInvoice(session))
        throw std::runtime_error("an open invoice was not posted");
    }
  };
}

class ConcurrentPostingTest : public testing::TestWithParam<test::Backend> {
protected:
  SalesShop shop{GetParam()};
};

// The stations sell the same items in opposite orders: a server that locked the items in
// line order would deadlock them.
TEST_P(ConcurrentPostingTest, TwoStationsSellingTheSameItemsToTheSameCustomerLoseNothing) {
  shop.addItem(1, 10000, 3.5);
  shop.addItem(2, 10000, 1.25);
  const int customer = shop.addCustomer(QStringLiteral("Ali"));
  std::barrier opened(2);
  Station first(shop.sdata().dataFolder(), sell(customer, {1, 2}), &opened);
  Station second(shop.sdata().dataFolder(), sell(customer, {2, 1}), &opened);
  first.start();
  second.start();
  first.wait();
  second.wait();
  ASSERT_TRUE(first.error.isEmpty()) << first.error.toStdString();
  ASSERT_TRUE(second.error.isEmpty()) << second.error.toStdString();

  EXPECT_EQ(shop.number(QStringLiteral(R"(SELECT count(*) FROM "Sales_Main" WHERE "Save1" = 1)")),
            2 * kInvoicesPerStation);
  for (int item : {1, 2})
    EXPECT_DOUBLE_EQ(
        shop.itemQuantity(item),
        10000 - shop.number(QStringLiteral(R"(SELECT SUM("Qty" + "freeqty") FROM "Sales_Detial" )"
                                           R"(WHERE "Sub_Catagory_id" = :item)"),
                            {{QStringLiteral("item"), item}}))
        << item;
  EXPECT_DOUBLE_EQ(shop.number(QStringLiteral(R"(SELECT "cr" FROM "Costumers")")),
                   shop.number(QStringLiteral(R"(SELECT SUM("Net_Amount") FROM "Sales_Main")")));
  EXPECT_DOUBLE_EQ(shop.number(QStringLiteral(R"(SELECT "dr" FROM "Costumers")")),
                   shop.number(QStringLiteral(R"(SELECT SUM("Paid") FROM "Sales_Main")")));
  EXPECT_EQ(shop.count("Sales_Transection"), 2 * kInvoicesPerStation);
}

// Two workstations on the same open invoice (every new workstation opens the last one)
// press "Save" together, then "Edit Invoice" together: each happens once.
TEST_P(ConcurrentPostingTest, TwoStationsPostingAndReopeningOneInvoiceDoEachOnce) {
  shop.addItem(1, 10, 4);
  const int customer = shop.addCustomer(QStringLiteral("Ali"));
  shop.newInvoice(customer, QStringLiteral("Ali"));
  shop.addLine(1, 1);
  updateTotal(shop.session());
  shop.setPaid(4);

  std::barrier step(3);
  struct Outcome {
    bool posted = false, reopened = false;
  };
  Outcome outcomes[2];
  const auto onTheLastInvoice = [&step](Outcome& outcome) {
    return [&step, &outcome](shell::Session& session) {
      openSales(session);
      const auto inStep = [&step](const std::function<void()>& action) {
        step.arrive_and_wait();
        try {
          action();
        } catch (...) {
          step.arrive_and_drop();
          throw;
        }
      };
      inStep([&] {
        salesHeaders(session.sdata()).last();
        outcome.posted = postInvoice(session);
      });
      step.arrive_and_wait(); // the posting is looked at
      inStep([&] { outcome.reopened = reopenInvoice(session); });
    };
  };
  Station first(shop.sdata().dataFolder(), onTheLastInvoice(outcomes[0]));
  Station second(shop.sdata().dataFolder(), onTheLastInvoice(outcomes[1]));
  first.start();
  second.start();
  step.arrive_and_wait(); // both post
  step.arrive_and_wait();
  EXPECT_EQ(outcomes[0].posted + outcomes[1].posted, 1);
  EXPECT_EQ(shop.itemQuantity(1), 9);
  EXPECT_EQ(shop.count("Cash_Transection"), 1);
  EXPECT_EQ(shop.count("Sales_Transection"), 1);
  step.arrive_and_wait(); // both reopen
  first.wait();
  second.wait();
  ASSERT_TRUE(first.error.isEmpty()) << first.error.toStdString();
  ASSERT_TRUE(second.error.isEmpty()) << second.error.toStdString();
  EXPECT_EQ(outcomes[0].reopened + outcomes[1].reopened, 1);
  EXPECT_EQ(shop.itemQuantity(1), 10);
  EXPECT_EQ(shop.count("Cash_Transection"), 0);
  EXPECT_EQ(shop.count("Sales_Transection"), 0);
  EXPECT_EQ(shop.number(QStringLiteral(R"(SELECT "cr" - "dr" FROM "Costumers")")), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, ConcurrentPostingTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::sales
