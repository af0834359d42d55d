#include "sales/invoice_entry.h"
#include "tests/sales/sales_shop.h"

#include <gtest/gtest.h>

namespace veltra::sales {
namespace {

class InvoiceEntryTest : public testing::TestWithParam<test::Backend> {
protected:
  void SetUp() override {
    shop.addItem(1, 20, 150, 130, 100);
    shop.main().execute(QStringLiteral(
        R"(UPDATE "Stock" SET "SalesPrice1" = 120, "SalesPrice2" = 115 WHERE "Sub_Catagory_id" = 1)"));
    shop.sdata().items().open();
  }
  int addSalesman(const QString& name) {
    shop.main().execute(QStringLiteral(R"(INSERT INTO "Salesmane" ("name") VALUES (:n))"),
                        {{QStringLiteral("n"), name}});
    return int(shop.number(QStringLiteral(R"(SELECT MAX("Salesmane_id") FROM "Salesmane")")));
  }
  void setHeader(const char* field, const QVariant& value) {
    shop.headers().edit();
    shop.headers().setValue(QString::fromLatin1(field), value);
    shop.headers().save();
  }
  double newLinePrice() {
    EXPECT_TRUE(shop.sdata().items().locate(QStringLiteral("Sub_Catagory_id"), 1));
    EXPECT_EQ(addItemLine(shop.session()), LineAdded::Added);
    return shop.lines().number(u"Unit_Prince");
  }

  SalesShop shop{GetParam()};
};

TEST_P(InvoiceEntryTest, ANewLineTakesThePriceOfThePriceTypeMarkUpOrLastSale) {
  struct Case {
    int priceType;
    double profitPercent;
    bool lastSalePrice;
    bool soldToThisCustomer; // an earlier line of the item at 95
    double price;
  };
  const Case cases[] = {
      {0, 0, false, false, 150}, {1, 0, false, false, 130}, {2, 0, false, false, 100},
      {3, 0, false, false, 120}, {4, 0, false, false, 115}, {3, 10, false, false, 110},
      {0, 0, true, true, 95},    {0, 0, true, false, 150},  {0, 0, false, true, 150},
  };
  const int customer = shop.addCustomer(QStringLiteral("Acme"));
  const int other = shop.addCustomer(QStringLiteral("Other"));
  shop.main().execute(
      QStringLiteral(
          R"(INSERT INTO "Sales_Detial" ("Sales_Main_Id", "Sub_Catagory_id", "Costumer_Id", "Qty", "Unit_Prince") )"
          R"(VALUES (900, 1, :c, 1, 90), (901, 1, :c, 1, 95), (902, 1, :o, 1, 70))"),
      {{QStringLiteral("c"), customer}, {QStringLiteral("o"), other}});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.priceType << " " << c.profitPercent << " "
                                    << c.lastSalePrice << " " << c.soldToThisCustomer);
    shop.setCompany(QStringLiteral("lastsalesprice"), c.lastSalePrice);
    const int buyer = c.soldToThisCustomer ? customer : shop.addCustomer(QStringLiteral("New"));
    shop.newInvoice(buyer, QStringLiteral("buyer"));
    setHeader("pricetype", c.priceType);
    setHeader("ProfitPer", c.profitPercent);
    EXPECT_EQ(newLinePrice(), c.price);
    EXPECT_EQ(shop.lines().number(u"p_price"), 100);
    EXPECT_EQ(shop.lines().text(u"Sub_Catagory_Name"), QStringLiteral("item 1"));
  }
}

TEST_P(InvoiceEntryTest, ANewInvoiceBelongsToTheStationAndTheUsersSalesman) {
  shop.setCompany(QStringLiteral("POSID"), 3);
  // A salesman whose number is the user's id: a user who is no salesman gives him nothing.
  ASSERT_EQ(addSalesman(QStringLiteral("Other")), shop.session().userId());
  startNewInvoice(shop.session());
  EXPECT_EQ(shop.headers().text(u"Costumer_Name"), QStringLiteral("Cash Costumer "));
  EXPECT_EQ(shop.headers().integer(u"POSID"), 3);
  EXPECT_EQ(shop.headers().integer(u"salesman_id"), 0);
  EXPECT_EQ(shop.headers().text(u"salesmanname"), QString());
  EXPECT_EQ(shop.headers().filter(), QStringLiteral("POSID=3"));

  const int salesman = addSalesman(QStringLiteral("Sam"));
  shop.session().signedIn(QStringLiteral("Veltra Admin"), 1, salesman);
  startNewInvoice(shop.session());
  EXPECT_EQ(shop.headers().integer(u"salesman_id"), salesman);
  EXPECT_EQ(shop.headers().text(u"salesmanname"), QStringLiteral("Sam"));
  EXPECT_EQ(shop.headers().recordCount(), 2);
}

TEST_P(InvoiceEntryTest, TheChosenCustomerBringsHisSalesmanAndXReturnsToTheCashCustomer) {
  const int own = addSalesman(QStringLiteral("Own"));
  const int his = addSalesman(QStringLiteral("His"));
  shop.session().signedIn(QStringLiteral("Veltra Admin"), 1, own);
  const int customer = shop.addCustomer(QStringLiteral("Acme"), 3, 0, 40);
  shop.main().execute(
      QStringLiteral(R"(UPDATE "Costumers" SET "salesmanid" = :s, "Costumer_Phone" = '555')"),
      {{QStringLiteral("s"), his}});
  startNewInvoice(shop.session());
  store::RecordSet& customers = shop.sdata().recordSet(QStringLiteral("Costumers"));
  customers.open();
  ASSERT_TRUE(customers.locate(QStringLiteral("Costumer_id"), customer));
  chooseCustomer(shop.session(), customers);
  EXPECT_EQ(shop.headers().integer(u"Costumer_Id"), customer);
  EXPECT_EQ(shop.headers().integer(u"pricetype"), 3);
  EXPECT_EQ(shop.headers().text(u"Phone"), QStringLiteral("555"));
  EXPECT_EQ(shop.headers().number(u"pbalance"), 40);
  EXPECT_EQ(shop.headers().integer(u"salesman_id"), his);

  returnToCashCustomer(shop.session());
  EXPECT_EQ(shop.headers().integer(u"Costumer_Id"), 0);
  EXPECT_EQ(shop.headers().text(u"Costumer_Name"), QStringLiteral("Cash Customer"));
  EXPECT_EQ(shop.headers().integer(u"salesman_id"), own);
  EXPECT_EQ(shop.headers().text(u"salesmanname"), QStringLiteral("Own"));
}

TEST_P(InvoiceEntryTest, DeletingEveryLineLeavesZeroTotals) {
  shop.addItem(2, 20, 10);
  shop.newInvoice();
  shop.addLine(1, 2);
  shop.addLine(2, 3);
  updateTotal(shop.session());
  ASSERT_EQ(shop.headers().number(u"Total_Amount"), 330);
  deleteAllLines(shop.session());
  EXPECT_TRUE(shop.lines().isEmpty());
  EXPECT_EQ(shop.headers().number(u"Total_Amount"), 0);
  EXPECT_EQ(shop.headers().number(u"Net_Amount"), 0);
}

TEST_P(InvoiceEntryTest, AnInvoiceAnotherStationRemovedIsNeitherPaidNorGivenACustomer) {
  const int customer = shop.addCustomer(QStringLiteral("Acme"));
  store::RecordSet& customers = shop.sdata().recordSet(QStringLiteral("Costumers"));
  customers.open();
  ASSERT_TRUE(customers.locate(QStringLiteral("Costumer_id"), customer));
  shop.newInvoice(); // an open invoice without lines, which must stay as it is
  const int untouched = shop.headers().integer(u"Sales_Main_Id");
  const auto removeANewInvoice = [&] {
    shop.newInvoice();
    shop.addLine(1, 2);
    shop.main().execute(QStringLiteral(R"(DELETE FROM "Sales_Detial" WHERE "Sales_Main_Id" = :i)"),
                        {{QStringLiteral("i"), shop.headers().value(u"Sales_Main_Id")}});
    shop.main().execute(QStringLiteral(R"(DELETE FROM "Sales_Main" WHERE "Sales_Main_Id" = :i)"),
                        {{QStringLiteral("i"), shop.headers().value(u"Sales_Main_Id")}});
  };

  removeANewInvoice();
  EXPECT_EQ(prepareForPayment(shop.session()), PaymentReadiness::NotOpen);
  removeANewInvoice();
  chooseCustomer(shop.session(), customers);
  EXPECT_EQ(shop.number(QStringLiteral(
                            R"(SELECT "Costumer_Id" FROM "Sales_Main" WHERE "Sales_Main_Id" = :i)"),
                        {{QStringLiteral("i"), untouched}}),
            0);
  EXPECT_EQ(shop.count("Sales_Main"), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, InvoiceEntryTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::sales
