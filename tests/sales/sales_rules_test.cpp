/*
 * Tests the rules a sales invoice's header and lines apply as they are filled and saved. They
 * cover a new invoice's defaults, the cash customer's payment, the discounts, tax, outstanding
 * amount and due date of a credit invoice, and line amounts and profit. They also cover the price
 * chosen for an empty price, the stock check, and the totals from updateTotal and the
 * point-of-sale screen. Each test runs once per native backend on a SalesShop, whose headers and
 * lines record sets apply the rules when values are set or saved.
 */
#include "sales/sales_messages.h"
#include "tests/sales/sales_shop.h"

#include <QDate>

#include <gtest/gtest.h>

namespace veltra::sales {
namespace {

// A fresh shop per test, on the backend the suite is instantiated with.
class SalesRulesTest : public testing::TestWithParam<test::Backend> {
protected:
  SalesShop shop{GetParam()};
};

// Sets the header's amounts as "Update Total" and the payment panel would, and saves.
void setAmounts(store::RecordSet& header, double total, double discount, double other,
                double paid) {
  // Editing and then saving runs the header's saving rules on the amounts given.
  header.edit();
  header.setValue(QStringLiteral("Total_Amount"), total);
  header.setValue(QStringLiteral("discount"), discount);
  header.setValue(QStringLiteral("otherdiscount"), other);
  header.setValue(QStringLiteral("Paid"), paid);
  header.save();
}

TEST_P(SalesRulesTest, ANewHeaderIsAnOpenCashInvoiceOfToday) {
  // A new header starts as an open cash invoice dated today; the header and the line each take
  // their cash name with the spelling checked here.
  shop.headers().insert();
  EXPECT_EQ(shop.headers().value(u"Date").toDate(), QDate::currentDate());
  EXPECT_EQ(shop.headers().integer(u"Save1"), 0);
  EXPECT_EQ(shop.headers().integer(u"Costumer_Id"), 0);
  EXPECT_EQ(shop.headers().text(u"Costumer_Name"), QStringLiteral("Cash Costumer"));
  shop.lines().insert();
  EXPECT_EQ(shop.lines().text(u"Costumer_Name"), QStringLiteral("Cash Customer"));
}

TEST_P(SalesRulesTest, TheCashCustomerPaysTheTaxedAmountAtOnce) {
  struct Case {
    double taxRate, tax, paid, net;
  };
  // Whatever paid was given, saving sets the cash customer's paid to total plus tax: 100 + 10 =
  // 110 at 10 per cent, with nothing outstanding.
  for (const Case& c : {Case{0, 0, 100, 100}, Case{10, 10, 110, 100}}) {
    shop.setCompany(QStringLiteral("salestax"), c.taxRate);
    shop.newInvoice();
    for (int saves = 0; saves < 2; ++saves) // the rule gives the same result each time
      setAmounts(shop.headers(), 100, 0, 0, 0);
    EXPECT_EQ(shop.headers().number(u"tax"), c.tax);
    EXPECT_EQ(shop.headers().number(u"Paid"), c.paid);
    EXPECT_EQ(shop.headers().number(u"Net_Amount"), c.net);
    EXPECT_EQ(shop.headers().number(u"outstanding"), 0);
  }
}

TEST_P(SalesRulesTest, ACreditInvoiceCarriesDiscountsTaxAndItsDueDate) {
  shop.setCompany(QStringLiteral("salestax"), 10);
  const int customer = shop.addCustomer(QStringLiteral("Ali"));
  shop.newInvoice(customer, QStringLiteral("Ali"));
  shop.headers().edit();
  // The payment days are saved before the amounts, and the due date is that many days from today.
  shop.headers().setValue(QStringLiteral("InvoicePaymentDays"), 30);
  shop.headers().save();
  setAmounts(shop.headers(), 200, 20, 30, 50);
  // Discounts 20 + 30 = 50; tax is 10 per cent of 200 − 50 = 150, which is 15; net 165;
  // outstanding 165 − 50 paid = 115.
  EXPECT_EQ(shop.headers().number(u"totaldiscount"), 50);
  EXPECT_EQ(shop.headers().number(u"tax"), 15);
  EXPECT_EQ(shop.headers().number(u"Net_Amount"), 165);
  EXPECT_EQ(shop.headers().number(u"outstanding"), 115);
  EXPECT_EQ(shop.headers().value(u"DueDate").toDate(), QDate::currentDate().addDays(30));
  shop.headers().edit();
  // Totalbalance adds the previous balance to what is outstanding: 400 + 115 = 515.
  shop.headers().setValue(QStringLiteral("pbalance"), 400);
  shop.headers().save();
  EXPECT_EQ(shop.headers().number(u"Totalbalance"), 515);
}

TEST_P(SalesRulesTest, LinesComputeTheirAmountsAndDiscounts) {
  shop.addItem(10, 50, 8, 0, 6, 4);
  shop.newInvoice();
  shop.lines().insert();
  shop.lines().setValue(QStringLiteral("Sub_Catagory_id"), 10);
  shop.lines().setValue(QStringLiteral("Qty"), 10);
  shop.lines().setValue(QStringLiteral("Unit_Prince"), 8);
  EXPECT_EQ(shop.lines().number(u"T_Prince"), 80); // as the fields are typed
  // A cost of 6 and a discount of 5 on the line total of 80 give a net of 75.
  shop.lines().setValue(QStringLiteral("p_price"), 6);
  shop.lines().setValue(QStringLiteral("discamount"), 5);
  shop.lines().save();
  EXPECT_EQ(shop.lines().number(u"discamount"), 5);
  EXPECT_EQ(shop.lines().number(u"Netamount"), 75);
  EXPECT_EQ(shop.lines().number(u"profit"), 15); // 10 x (8 - 6), less the discount of 5
  EXPECT_EQ(shop.lines().integer(u"Main_Catagory_id"), 4);
  // User_Name is filled in on saving, from the session's user.
  EXPECT_EQ(shop.lines().text(u"User_Name"), QStringLiteral("Veltra Admin"));
  shop.lines().edit();
  // A percentage replaces the discount amount on saving: 10 per cent of 80 is 8, leaving a net of
  // 72.
  shop.lines().setValue(QStringLiteral("disc%"), 10);
  shop.lines().save();
  EXPECT_EQ(shop.lines().number(u"discamount"), 8);
  EXPECT_EQ(shop.lines().number(u"Netamount"), 72);
}

TEST_P(SalesRulesTest, AnEmptyPriceIsFilledByTheCustomersPriceTypeOrTheMarkUp) {
  shop.addItem(20, 50, 100, 70, 40);
  struct Case {
    int priceType;
    double profitPercent, price;
  };
  // Each case makes its own customer with that price type; a non-zero ProfitPer on the header wins
  // over the price type, giving 50 for type 1.
  for (const Case& c : {Case{0, 0, 100}, Case{1, 0, 70}, Case{2, 0, 40}, Case{1, 25, 50}}) {
    const int customer = shop.addCustomer(QStringLiteral("type %1").arg(c.priceType), c.priceType);
    shop.newInvoice(customer, QStringLiteral("c"));
    shop.headers().edit();
    shop.headers().setValue(QStringLiteral("ProfitPer"), c.profitPercent);
    shop.headers().save();
    // The line is added without a price, so the rules fill in Unit_Prince.
    shop.addLine(20, 1);
    EXPECT_EQ(shop.lines().number(u"Unit_Prince"), c.price)
        << c.priceType << " " << c.profitPercent;
  }
}

TEST_P(SalesRulesTest, ALineOverTheStockIsRefusedWhenTheSettingAsksSo) {
  shop.addItem(30, 3, 10);
  shop.newInvoice();
  shop.addLine(30, 4); // the setting is off: accepted
  // qtymsg turns the stock check on, and a refused line is removed from the lines set.
  shop.setCompany(QStringLiteral("qtymsg"), true);
  try {
    shop.addLine(30, 4);
    FAIL() << "the line should be refused";
  } catch (const store::Refusal& refusal) {
    EXPECT_EQ(refusal.message(), QStringLiteral("No more QTY available in Stock"));
  }
  EXPECT_EQ(shop.lines().recordCount(), 1); // the refused line is gone
  // A line of 3 passes although 4 are already on the invoice, so the earlier line does not count
  // against it.
  shop.addLine(30, 3);
  EXPECT_EQ(shop.lines().recordCount(), 2);
}

TEST_P(SalesRulesTest, UpdateTotalSumsTheLinesIntoTheHeader) {
  shop.addItem(40, 100, 10, 0, 6);
  shop.addItem(41, 100, 5, 0, 2);
  shop.newInvoice();
  shop.addLine(40, 3);
  // The first line is 3 × 10 with a cost of 6 and 10 per cent off, a discount of 3.
  shop.lines().edit();
  shop.lines().setValue(QStringLiteral("p_price"), 6);
  shop.lines().setValue(QStringLiteral("disc%"), 10);
  shop.lines().save();
  shop.addLine(41, 2);
  // Sums the lines into the header: 30 + 10 = 40, discount 3, quantity 5, and paid 40 − 3 = 37;
  // the second line, given no p_price, counts its whole 10 as profit.
  updateTotal(shop.session());
  EXPECT_EQ(shop.headers().number(u"Total_Amount"), 40);
  EXPECT_EQ(shop.headers().number(u"discount"), 3);
  EXPECT_EQ(shop.headers().number(u"TotalQty"), 5);
  EXPECT_EQ(shop.headers().number(u"profit"), 3 * 4 - 3 + 2 * 5); // net of the line discount
  EXPECT_EQ(shop.headers().number(u"Paid"), 37); // the cash customer's rule applied on saving
  EXPECT_EQ(shop.lines().integer(u"Sub_Catagory_id"), 41); // the current line stays
}

TEST_P(SalesRulesTest, ThePointOfSaleKeepsTheHeaderTotalAfterEachLine) {
  // Screen type 1 updates and saves the header after each saved line: 2 × 4 + 3 × 4 = 20, also
  // read back from Sales_Main; the lines set stays on the last line.
  shop.setCompany(QStringLiteral("SalesScreenType"), 1);
  shop.addItem(50, 100, 4);
  shop.newInvoice();
  shop.addLine(50, 2);
  shop.addLine(50, 3);
  EXPECT_EQ(shop.headers().number(u"Total_Amount"), 20);
  EXPECT_EQ(shop.headers().number(u"Paid"), 20);
  EXPECT_EQ(shop.number(QStringLiteral(R"(SELECT "Total_Amount" FROM "Sales_Main")")), 20);
  EXPECT_EQ(shop.lines().number(u"Qty"), 3);
}

// One instance of the suite per native backend, named by backendTestName.
INSTANTIATE_TEST_SUITE_P(Backends, SalesRulesTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::sales
