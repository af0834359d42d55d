/*
 * Checks the purchase invoice rules on each native backend. It covers what saving a line fills in
 * and the header totals and tax recomputed at every save. It also covers how discount, mark-up,
 * cost and foreign prices are chosen, and how finishing spreads other costs and settles cash
 * purchases. Further tests cover how empty invoices, posted invoices and lines still being added
 * are handled. Every test starts from item 1 with 10 in stock at a cost of 4 and a company tax of
 * 10 percent.
 */
#include "purchasing/purchase_entry.h"
#include "purchasing/purchase_messages.h"
#include "purchasing/purchase_posting.h"
#include "tests/stock/purchase_shop.h"

#include <gtest/gtest.h>

namespace veltra::stock {
namespace {

class PurchaseRulesTest : public testing::TestWithParam<test::Backend> {
protected:
  void SetUp() override {
    shop.addItem(1, 10, 4, 0);
    shop.setCompany(QStringLiteral("salestax"), 10);
  }
  // Adds a category whose percentages set the retail and wholesale mark-ups on a line's cost, as
  // the mark-up cases below show.
  int addCategory(double retailPercent, double wholesalePercent) {
    return shop.main()
        .scalar(QStringLiteral(
                    R"(INSERT INTO "Main_Catagory" ("Name_Arabic", "saleprice", "wholsaleprice") )"
                    R"(VALUES ('tools', :r, :w) RETURNING "Main_Catagory_Id")"),
                {{QStringLiteral("r"), retailPercent}, {QStringLiteral("w"), wholesalePercent}})
        .toInt();
  }

  PurchaseShop shop{GetParam()};
};

TEST_P(PurchaseRulesTest, ALineIsCompletedAndTheHeaderTotalledAndTaxedAtEverySave) {
  const int supplier = shop.addSupplier(QStringLiteral("Noor"));
  shop.newInvoice(supplier, QStringLiteral("Noor"));
  EXPECT_EQ(shop.headers().value(u"Date").toDateTime().date(), QDate::currentDate());
  EXPECT_EQ(shop.headers().integer(u"Save1"), 0);
  shop.setHeader(QStringLiteral("Pbalance"), 30);
  // 4 at 25 with a discount of 10 gives a line total of 100 and a net of 90. The expected units_id
  // of 4 matches the Unit_Id that addItem writes.
  shop.addLine(1, 4, 25, {{QStringLiteral("discountamount"), 10}});
  store::RecordSet& line = shop.lines();
  EXPECT_EQ(line.number(u"T_Prince"), 100);
  EXPECT_EQ(line.number(u"costprice"), 25); // follows the price
  EXPECT_EQ(line.number(u"Net_Amount"), 90);
  EXPECT_EQ(line.integer(u"units_id"), 4);
  EXPECT_EQ(line.integer(u"Suplier_ID"), supplier);
  EXPECT_EQ(line.text(u"Suplier_Name"), QStringLiteral("Noor"));
  EXPECT_EQ(line.text(u"User_Name"), QStringLiteral("Veltra Admin"));
  EXPECT_EQ(line.value(u"date"), shop.headers().value(u"Date"));

  shop.setHeader(QStringLiteral("paid"), 20);
  store::RecordSet& header = shop.headers();
  const auto amounts = [&header] {
    return QList<double>{header.number(u"Total_Amount"), header.number(u"discount"),
                         header.number(u"tax"),          header.number(u"Net_Amount"),
                         header.number(u"outstanding"),  header.number(u"netmaount2"),
                         header.number(u"TotalBalance")};
  };
  // Total 100, discount 10, tax of 10% on the 90 left = 9, and net 99. Outstanding is 99 − 20 paid
  // = 79, and TotalBalance adds Pbalance: 79 + 30 = 109.
  const QList<double> expected{100, 10, 9, 99, 79, 80, 109};
  EXPECT_EQ(amounts(), expected);
  header.edit();
  header.setValue(QStringLiteral("tax"), 50); // replaced at the save
  header.save();
  EXPECT_EQ(amounts(), expected);
}

TEST_P(PurchaseRulesTest, ASavedLineTakesDiscountPricesAndCurrencyByItsRules) {
  struct Case {
    const char* name;
    bool perUnitDiscount;
    double retailPercent, wholesalePercent;
    store::SqlParameters typed;
    QList<double> expected; // Unit_Prince, costprice, discountamount, sale_price, wholesaleprice,
                            // FAmount, Net_Amount
  };
  const QString discount = QStringLiteral("discountamount");
  const QString perUnit = QStringLiteral("disc%");
  // Each case is 10 at 80, or 800. A per-unit supplier turns disc% 0.5 into 10 × 0.5 = 5 off;
  // otherwise the typed 3 stays. Mark-ups of 25 and 10 give 100 and 88, and a typed sale price of
  // 90 is kept. A typed cost of 60 gives 60 × 1.25 = 75, with no wholesale price at 0%. A foreign
  // price of 2 at a rate of 3 gives a unit price of 6 and FAmount of 10 × 2 = 20.
  const Case cases[] = {
      {"per-unit discount", true, 0, 0, {{discount, 3}, {perUnit, 0.5}}, {80, 80, 5, 0, 0, 0, 795}},
      {"typed discount", false, 0, 0, {{discount, 3}, {perUnit, 0.5}}, {80, 80, 3, 0, 0, 0, 797}},
      {"category mark-up", false, 25, 10, {}, {80, 80, 0, 100, 88, 0, 800}},
      {"typed sale price",
       false,
       25,
       10,
       {{QStringLiteral("sale_price"), 90}},
       {80, 80, 0, 90, 88, 0, 800}},
      {"typed cost price",
       false,
       25,
       0,
       {{QStringLiteral("costprice"), 60}},
       {80, 60, 0, 75, 0, 0, 800}},
      {"foreign price", false, 0, 0, {{QStringLiteral("FPrice"), 2}}, {6, 6, 0, 0, 0, 20, 60}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own supplier, invoice and category, so one case's discount type and
    // mark-ups do not carry into the next.
    const int supplier = shop.addSupplier(QStringLiteral("Noor"), c.perUnitDiscount);
    shop.newInvoice(supplier, QStringLiteral("Noor"));
    shop.setHeader(QStringLiteral("CurrencyRat"), 3);
    const int category = addCategory(c.retailPercent, c.wholesalePercent);
    shop.lines().insert();
    shop.lines().setValue(QStringLiteral("Sub_Catagory_id"), 1);
    shop.lines().setValue(QStringLiteral("Main_Catagory_id"), category);
    shop.lines().setValue(QStringLiteral("Qty"), 10);
    shop.lines().setValue(QStringLiteral("Unit_Prince"), 80);
    for (auto it = c.typed.cbegin(); it != c.typed.cend(); ++it)
      shop.lines().setValue(it.key(), it.value());
    shop.lines().save();
    store::RecordSet& line = shop.lines();
    EXPECT_EQ((QList<double>{line.number(u"Unit_Prince"), line.number(u"costprice"),
                             line.number(u"discountamount"), line.number(u"sale_price"),
                             line.number(u"wholesaleprice"), line.number(u"FAmount"),
                             line.number(u"Net_Amount")}),
              c.expected);
    // The line total is the quantity times the final unit price, so the foreign case totals 60,
    // and the header's FAmount follows its one line.
    EXPECT_EQ(line.number(u"T_Prince"), 10 * c.expected[0]);
    EXPECT_EQ(shop.headers().number(u"FAmount"), c.expected[5]);
  }
}

TEST_P(PurchaseRulesTest, FinishingSpreadsTheOtherCostsInProportionToPrice) {
  // With no tax, the outstanding amount equals the line's net.
  shop.setCompany(QStringLiteral("salestax"), 0);
  struct Case {
    const char* name;
    double otherCost, discount, foreignPrice;
    double rateAfterLines; // the currency's rate changed once the line is in (0: kept at 4)
    double expectedCost;   // of a line of 50 at 20 (1000)
    double expectedNet;
  };
  // A line of 50 at 20 is 1000, and finishing adds its share of the other costs: 20 + 20 × 50 /
  // 1000 = 21. A discount of 1000 leaves a net of 0 and spreads nothing, keeping the typed cost of
  // 25. A foreign price of 5 gives 5 × 4 = 20, or 25 once the rate is 5, and then 25 + 25 × 50 /
  // 1250 = 26.
  for (const Case& c :
       {Case{"other costs", 50, 0, 0, 0, 21, 1000}, Case{"none", 0, 0, 0, 0, 20, 1000},
        Case{"no net amount", 50, 1000, 0, 0, 25, 0},
        // the foreign price gives 20 at a rate of 4
        Case{"foreign price", 50, 0, 5, 0, 21, 1000},
        // 25 at the new rate of 5, and 50 spread over 1250
        Case{"rate changed", 50, 0, 5, 5, 26, 1250}}) {
    SCOPED_TRACE(c.name);
    const int supplier = shop.addSupplier(QStringLiteral("Noor"));
    shop.newInvoice(supplier, QStringLiteral("Noor"));
    shop.setHeader(QStringLiteral("CurrencyRat"), 4);
    shop.setHeader(QStringLiteral("OtherCost"), c.otherCost);
    shop.addLine(1, 50, 20,
                 {{QStringLiteral("costprice"), 25},
                  {QStringLiteral("discountamount"), c.discount},
                  {QStringLiteral("FPrice"), c.foreignPrice}});
    // A rate changed after the line is saved still reaches that line by the time finishing runs.
    if (c.rateAfterLines != 0)
      shop.setHeader(QStringLiteral("CurrencyRat"), c.rateAfterLines);
    ASSERT_TRUE(finishPurchase(shop.session()));
    // The cost is read from the stored row that this line's Lineno names.
    EXPECT_EQ(shop.number(QStringLiteral(
                              R"(SELECT "costprice" FROM "Purchase_Detial" WHERE "Lineno" = :l)"),
                          {{QStringLiteral("l"), shop.lines().value(u"Lineno")}}),
              c.expectedCost);
    EXPECT_EQ(shop.headers().number(u"paid"), 0); // a supplier's invoice stays on account
    EXPECT_EQ(shop.headers().number(u"outstanding"), c.expectedNet);
  }
}

TEST_P(PurchaseRulesTest, FinishingForTheCashSupplierPaysTheWholeNetAmount) {
  // 5 at 20 is 100, or 110 with 10% tax. The cash supplier is paid all of it, and the stored
  // header holds the same amount.
  shop.newInvoice();
  shop.addLine(1, 5, 20);
  ASSERT_TRUE(finishPurchase(shop.session()));
  EXPECT_EQ(shop.headers().number(u"Net_Amount"), 110);
  EXPECT_EQ(shop.headers().number(u"paid"), 110);
  EXPECT_EQ(shop.headers().number(u"outstanding"), 0);
  EXPECT_EQ(shop.number(QStringLiteral(
                            R"(SELECT "paid" FROM "Purchase_Main" WHERE "Purchase_Main_Id" = :i)"),
                        {{QStringLiteral("i"), shop.headers().value(u"Purchase_Main_Id")}}),
            110);

  // A discount typed in the payment panel afterwards lowers what the cash supplier is paid,
  // and the cash journal gets that.
  shop.setHeader(QStringLiteral("discount"), 10);
  // The discount comes off before tax, (100 − 10) × 1.1 = 99, and paid follows it.
  EXPECT_EQ(shop.headers().number(u"Net_Amount"), 99);
  EXPECT_EQ(shop.headers().number(u"paid"), 99);
  EXPECT_EQ(shop.headers().number(u"outstanding"), 0);
  ASSERT_TRUE(postPurchase(shop.session()));
  EXPECT_EQ(shop.number(QStringLiteral(R"(SELECT SUM("CR") FROM "Cash_Transection")")), 99);
}

TEST_P(PurchaseRulesTest, FinishingRefusesAnEmptyInvoiceAndLeavesAPostedOneAlone) {
  shop.newInvoice();
  try {
    // An empty invoice is refused with a store::Refusal carrying the message, not with a false
    // return.
    finishPurchase(shop.session());
    FAIL() << "an invoice without lines should be refused";
  } catch (const store::Refusal& refusal) {
    EXPECT_EQ(refusal.message(), QStringLiteral("You not enter any item"));
  }
  shop.addLine(1, 1, 20);
  // Marks the invoice posted directly in the table, and refresh lets the record set see the
  // change. After that, header edits are refused and finishing returns false, leaving the cost at
  // 20 with nothing spread.
  shop.main().execute(QStringLiteral(R"(UPDATE "Purchase_Main" SET "Save1" = 1)"));
  shop.headers().refresh();
  EXPECT_THROW(shop.setHeader(QStringLiteral("OtherCost"), 10), store::Refusal);
  EXPECT_FALSE(finishPurchase(shop.session()));
  EXPECT_EQ(shop.number(QStringLiteral(R"(SELECT "costprice" FROM "Purchase_Detial")")), 20);
}

// "Del One" on a line still being added drops that line: cancelling the insert moves the
// record set to another line, which must not be the one deleted.
TEST_P(PurchaseRulesTest, DeletingALineStillBeingAddedDropsOnlyIt) {
  shop.newInvoice();
  shop.addLine(1, 1, 20);
  shop.addLine(1, 2, 20);
  shop.lines().insert();
  shop.lines().setValue(QStringLiteral("Sub_Catagory_id"), 1);
  // Cancelling the insert drops the unsaved third line. The two saved lines, 20 and 40, stay, and
  // the stored total remains 60.
  deletePurchaseLine(shop.session(), true);
  EXPECT_EQ(shop.count("Purchase_Detial"), 2);
  EXPECT_EQ(shop.number(QStringLiteral(R"(SELECT "Total_Amount" FROM "Purchase_Main")")), 60);
  deletePurchaseLine(shop.session(), true); // a saved line goes
  EXPECT_EQ(shop.count("Purchase_Detial"), 1);
}

// Runs every test above once for each backend in test::nativeBackends.
INSTANTIATE_TEST_SUITE_P(Backends, PurchaseRulesTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::stock
