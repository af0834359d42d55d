#include "sales/sales_posting.h"
#include "tests/sales/sales_shop.h"

#include <QThread>

#include <gtest/gtest.h>

namespace veltra::sales {
namespace {

constexpr int kInvoicesPerStation = 120;

// A second workstation on the same database: its own data module, connections, record sets
// and rules, posting invoices that sell the same items to the same customer.
class Station : public QThread {
public:
  Station(const QString& dataFolder, int customer) : dataFolder_(dataFolder), customer_(customer) {}
  QString error;

protected:
  void run() override {
    try {
      store::DataModule sdata(dataFolder_);
      sdata.openCompanyDatabase();
      sdata.openMainDatabase();
      shell::Session session(sdata);
      session.users().open();
      session.signedIn(QStringLiteral("Veltra Admin"), 1, 0);
      accounts::installBalanceRules(sdata);
      installSalesRules(session);
      store::RecordSet& headers = sdata.recordSet(QStringLiteral("Sales_Main"));
      store::RecordSet& lines = sdata.recordSet(QStringLiteral("Sales_Detial"));
      headers.open();
      lines.open();
      for (int invoice = 0; invoice < kInvoicesPerStation; ++invoice) {
        headers.insert();
        headers.setValue(QStringLiteral("Costumer_Id"), customer_);
        headers.setValue(QStringLiteral("Costumer_Name"), QStringLiteral("Ali"));
        headers.save();
        for (int item : {1, 2}) {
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
    } catch (const std::exception& failure) {
      error = QString::fromUtf8(failure.what());
    }
  }

private:
  QString dataFolder_;
  int customer_;
};

class ConcurrentPostingTest : public testing::TestWithParam<test::Backend> {
protected:
  SalesShop shop{GetParam()};
};

TEST_P(ConcurrentPostingTest, TwoStationsSellingTheSameItemsToTheSameCustomerLoseNothing) {
  shop.addItem(1, 10000, 3.5);
  shop.addItem(2, 10000, 1.25);
  const int customer = shop.addCustomer(QStringLiteral("Ali"));
  Station first(shop.sdata().dataFolder(), customer), second(shop.sdata().dataFolder(), customer);
  first.start();
  second.start();
  first.wait();
  second.wait();
  ASSERT_TRUE(first.error.isEmpty()) << first.error.toStdString();
  ASSERT_TRUE(second.error.isEmpty()) << second.error.toStdString();

  EXPECT_EQ(shop.number(QStringLiteral(R"(SELECT count(*) FROM "Sales_Main" WHERE "Save1" = 1)")), 2 * kInvoicesPerStation);
  for (int item : {1, 2})
    EXPECT_DOUBLE_EQ(shop.itemQuantity(item),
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

INSTANTIATE_TEST_SUITE_P(Backends, ConcurrentPostingTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::sales
