#include "accounts/party_ledger.h"
#include "sales/sales_messages.h"
#include "sales/sales_posting.h"
#include "tests/sales/sales_shop.h"

#include <gtest/gtest.h>

namespace veltra::sales {
namespace {

class SalesPostingTest : public testing::TestWithParam<test::Backend> {
protected:
  void SetUp() override {
    shop.addItem(1, 20, 10, 0, 6, 7);
    shop.addItem(2, 20, 5, 0, 2, 8);
  }
  // Everything a posting may write, to compare before and after.
  QVariantList footprint() {
    return {shop.itemQuantity(1),
            shop.itemQuantity(2),
            shop.count("Sales_Transection"),
            shop.count("SalesMan_Transection"),
            shop.count("Cash_Transection"),
            shop.number(QStringLiteral(
                R"(SELECT SUM(COALESCE("cr", 0) + COALESCE("dr", 0)) FROM "Costumers")")),
            shop.number(QStringLiteral(R"(SELECT SUM(COALESCE("cr", 0)) FROM "Salesmane")")),
            shop.number(QStringLiteral(R"(SELECT MAX("Save1") FROM "Sales_Main")"))};
  }
  int addSalesman(double invoicePercent, bool byQuantity, double collectionPercent) {
    shop.main().execute(
        QStringLiteral(
            R"(INSERT INTO "Salesmane" ("name", "com_invoice_profit", "comesionaqty", "com_recowry", "cr") )"
            R"(VALUES ('Sami', :i, :q, :c, 0))"),
        {{QStringLiteral("i"), invoicePercent},
         {QStringLiteral("q"), byQuantity ? 1 : 0},
         {QStringLiteral("c"), collectionPercent}});
    return int(shop.number(QStringLiteral(R"(SELECT MAX("Salesmane_id") FROM "Salesmane")")));
  }
  void setSalesman(int salesman) {
    shop.headers().edit();
    shop.headers().setValue(QStringLiteral("salesman_id"), salesman);
    shop.headers().setValue(QStringLiteral("salesmanname"), QStringLiteral("Sami"));
    shop.headers().save();
  }

  SalesShop shop{GetParam()};
};

TEST_P(SalesPostingTest, ACreditInvoiceTakesStockChargesTheCustomerAndRecordsTheCash) {
  const int customer = shop.addCustomer(QStringLiteral("Ali"), 0, 0, 100);
  shop.newInvoice(customer, QStringLiteral("Ali"));
  shop.addLine(1, 5, 10, 1);
  shop.addLine(2, 2);
  updateTotal(shop.session());
  shop.setPaid(20);
  ASSERT_TRUE(postInvoice(shop.session()));

  EXPECT_EQ(shop.itemQuantity(1), 14); // quantity plus free quantity
  EXPECT_EQ(shop.itemQuantity(2), 18);
  store::RecordSet& header = shop.headers();
  EXPECT_EQ(header.integer(u"Save1"), 1);
  EXPECT_EQ(header.number(u"pbalance"), 100);
  EXPECT_EQ(header.text(u"username"), QStringLiteral("Veltra Admin"));
  EXPECT_FALSE(header.value(u"time").isNull());
  const int invoice = header.integer(u"Sales_Main_Id");
  const store::QueryResult ledger = shop.main().query(QStringLiteral(
      R"(SELECT "Description", "Refno", "sales_main_id", "CR", "DR", "TranType" FROM "Sales_Transection")"));
  ASSERT_EQ(ledger.rowCount(), 1);
  EXPECT_EQ(ledger.row(0), (QVariantList{QStringLiteral("Sales Invoice - Ref No%1 ").arg(invoice),
                                         invoice, invoice, 60.0, 20.0, QStringLiteral("SI")}));
  EXPECT_EQ(shop.number(QStringLiteral(R"(SELECT "netbalance" FROM "Costumers")")), 140);
  const store::QueryResult cash = shop.main().query(QStringLiteral(
      R"(SELECT "Description", "Refno", "DR", "POSId", "TranType", "targetacountname" FROM "Cash_Transection")"));
  ASSERT_EQ(cash.rowCount(), 1);
  EXPECT_EQ(cash.row(0), (QVariantList{QStringLiteral("Sales Invoice "), QString::number(invoice),
                                       20.0, 1, QStringLiteral("SI"), QStringLiteral("Ali")}));
  EXPECT_EQ(shop.number(QStringLiteral(R"(SELECT MIN("Area_id") FROM "Sales_Detial")")), 3);
  EXPECT_EQ(shop.lines().integer(u"Costumer_Id"), customer);

  const QVariantList posted = footprint();
  EXPECT_FALSE(postInvoice(shop.session())); // a second press does nothing
  EXPECT_EQ(footprint(), posted);
}

TEST_P(SalesPostingTest, ReopeningUndoesExactlyWhatThePostingDid) {
  const int customer = shop.addCustomer(QStringLiteral("Ali"));
  const int salesman = addSalesman(2, false, 0);
  const QVariantList before = footprint();
  shop.newInvoice(customer, QStringLiteral("Ali"));
  setSalesman(salesman);
  shop.addLine(1, 5, 100, 1);
  updateTotal(shop.session());
  shop.setPaid(100);
  EXPECT_FALSE(reopenInvoice(shop.session())); // an open invoice: nothing to undo
  ASSERT_TRUE(postInvoice(shop.session()));
  EXPECT_EQ(shop.headers().number(u"salesmancommisiona"), 10);
  EXPECT_EQ(shop.number(QStringLiteral(R"(SELECT "cr" FROM "Salesmane")")), 10);
  EXPECT_EQ(
      shop.main()
          .scalar(QStringLiteral(R"(SELECT "Description" FROM "SalesMan_Transection")"))
          .toString(),
      QStringLiteral("Invoice Profit Commision  %1").arg(shop.headers().integer(u"Sales_Main_Id")));

  ASSERT_TRUE(reopenInvoice(shop.session()));
  EXPECT_EQ(footprint(), before);
  EXPECT_EQ(shop.headers().integer(u"Save1"), 0);
  EXPECT_EQ(shop.headers().number(u"salesmancommisiona"), 0);
  ASSERT_TRUE(postInvoice(shop.session())); // posted afresh
  EXPECT_EQ(shop.count("Sales_Transection"), 1);
  EXPECT_EQ(shop.itemQuantity(1), 14);
}

TEST_P(SalesPostingTest, TheCreditLimitRefusesAtOrAboveTheLimitInCentsAndChangesNothing) {
  struct Case {
    double limit, balance, outstanding;
    bool refused;
  };
  for (const Case& c :
       {Case{1000, 900, 100, true}, Case{1000, 900, 99.99, false}, Case{0, 900, 5000, false},
        // 698.16 + 301.84 is 999.9999999999999 in floating point
        Case{1000, 698.16, 301.84, true}, Case{1000, 698.16, 301.83, false}}) {
    const int customer = shop.addCustomer(QStringLiteral("limit"), 0, c.limit, c.balance);
    shop.newInvoice(customer, QStringLiteral("limit"));
    shop.addLine(2, 1, c.outstanding);
    updateTotal(shop.session());
    const QVariantList before = footprint();
    if (c.refused) {
      try {
        postInvoice(shop.session());
        ADD_FAILURE() << "the posting should be refused: " << c.outstanding;
      } catch (const store::Refusal& refusal) {
        EXPECT_EQ(refusal.message(),
                  QStringLiteral("Cannot sale to this customer due to Balance limetation"));
      }
      EXPECT_EQ(footprint(), before);
      EXPECT_EQ(shop.number(QStringLiteral(
                                R"(SELECT "Save1" FROM "Sales_Main" WHERE "Sales_Main_Id" = :i)"),
                            {{QStringLiteral("i"), shop.headers().value(u"Sales_Main_Id")}}),
                0);
    } else {
      EXPECT_TRUE(postInvoice(shop.session())) << c.outstanding;
    }
  }
}

// A cash receipt's commission row carries the receipt's own Ref No, which may be the
// number of an invoice: reopening that invoice leaves it and its amount alone.
TEST_P(SalesPostingTest, ReopeningLeavesOtherDocumentsRowsThatShareTheNumber) {
  const int customer = shop.addCustomer(QStringLiteral("Ali"));
  const int salesman = addSalesman(2, false, 5);
  shop.newInvoice(customer, QStringLiteral("Ali"));
  setSalesman(salesman);
  shop.addLine(1, 1, 100);
  updateTotal(shop.session());
  shop.setPaid(40);
  ASSERT_TRUE(postInvoice(shop.session()));
  const int invoice = shop.headers().integer(u"Sales_Main_Id");
  accounts::postPartyEntry(shop.main(), accounts::PartyKind::Salesman,
                           {salesman,
                            QDateTime::currentDateTime(),
                            QStringLiteral("Recury Commision - Ali"),
                            invoice,
                            0,
                            3,
                            {{QStringLiteral("Costumer_id"), customer}}});
  shop.main().execute(
      QStringLiteral(
          R"(INSERT INTO "Cash_Transection" ("Refno", "DR", "sales_main_id", "TranType") VALUES (:n, 7, :n, 'SI'))"),
      {{QStringLiteral("n"), invoice}});

  ASSERT_TRUE(reopenInvoice(shop.session()));
  EXPECT_EQ(shop.count("SalesMan_Transection"), 1);
  EXPECT_EQ(shop.number(QStringLiteral(R"(SELECT "CR" FROM "SalesMan_Transection")")), 3);
  EXPECT_EQ(shop.number(QStringLiteral(R"(SELECT "cr" FROM "Salesmane")")), 3);
  EXPECT_EQ(shop.count("Cash_Transection"), 1);
  EXPECT_EQ(shop.number(QStringLiteral(R"(SELECT "DR" FROM "Cash_Transection")")), 7);
}

// Reopening undoes what the posting recorded; a posted invoice with no such record is left
// as it is rather than undone by guesswork.
TEST_P(SalesPostingTest, AnInvoicePostedWithoutARecordIsNotReopened) {
  shop.newInvoice();
  shop.addLine(1, 2, 10);
  shop.main().execute(QStringLiteral(R"(UPDATE "Sales_Main" SET "Save1" = 1)"));
  shop.headers().refresh();
  const QVariantList before = footprint();
  EXPECT_THROW(reopenInvoice(shop.session()), store::Refusal);
  EXPECT_EQ(footprint(), before);
}

TEST_P(SalesPostingTest, ACashInvoiceWritesNoLedgerRowAndNoCashRowWhenNothingIsPaid) {
  shop.newInvoice();
  shop.addLine(2, 1);
  updateTotal(shop.session());
  ASSERT_TRUE(postInvoice(shop.session()));
  EXPECT_EQ(shop.count("Sales_Transection"), 0);
  EXPECT_EQ(shop.count("Cash_Transection"), 1); // the cash customer pays the whole amount

  shop.newInvoice();
  ASSERT_TRUE(postInvoice(shop.session())); // an empty invoice pays nothing
  EXPECT_EQ(shop.count("Cash_Transection"), 1);
}

TEST_P(SalesPostingTest, SalesmenEarnByInvoiceByQuantityAndByCollection) {
  const int salesman = addSalesman(0, true, 5);
  shop.main().execute(
      QStringLiteral(
          R"(INSERT INTO "Main_Catagory_Salesman" ("Salesmanid", "Main_Catagory_Id", "Commision") )"
          R"(VALUES (:s, 7, 2))"),
      {{QStringLiteral("s"), salesman}});
  const int customer = shop.addCustomer(QStringLiteral("Ali"));
  shop.newInvoice(customer, QStringLiteral("Ali"));
  setSalesman(salesman);
  shop.addLine(1, 3, 10); // category 7: 3 x 2
  shop.addLine(2, 4, 5);  // category 8 has no commission
  updateTotal(shop.session());
  shop.setPaid(40);
  ASSERT_TRUE(postInvoice(shop.session()));
  const int invoice = shop.headers().integer(u"Sales_Main_Id");
  const store::QueryResult rows = shop.main().query(QStringLiteral(
      R"(SELECT "Description", "CR", "salesman_id", "Refno" FROM "SalesMan_Transection" ORDER BY "Lineno")"));
  ASSERT_EQ(rows.rowCount(), 2);
  EXPECT_EQ(rows.row(0), (QVariantList{QStringLiteral("QTY - Commisionn %1").arg(invoice), 6.0,
                                       salesman, invoice}));
  EXPECT_EQ(rows.row(1),
            (QVariantList{QStringLiteral("Recury Commision - Ali"), 2.0, salesman, invoice}));
  EXPECT_EQ(shop.headers().number(u"salesmancommisiona"), 8);
  EXPECT_EQ(shop.number(QStringLiteral(R"(SELECT "balance" FROM "Salesmane")")), 8);
}

TEST_P(SalesPostingTest, ADatabaseErrorMidwayLeavesEverythingAsItWas) {
  const int customer = shop.addCustomer(QStringLiteral("Ali"));
  shop.newInvoice(customer, QStringLiteral("Ali"));
  shop.addLine(1, 2, 10);
  updateTotal(shop.session());
  shop.setPaid(5);
  const QVariantList before = footprint();
  // The customer-ledger insert fails: the table cannot take the row.
  shop.main().execute(
      QStringLiteral(R"(ALTER TABLE "Sales_Transection" RENAME TO "Sales_Transection_away")"));
  try {
    postInvoice(shop.session());
    FAIL() << "the posting should fail";
  } catch (const store::DatabaseError& error) {
    EXPECT_TRUE(error.message().contains(QStringLiteral("Sales_Transection"))) << error.what();
  }
  shop.main().execute(
      QStringLiteral(R"(ALTER TABLE "Sales_Transection_away" RENAME TO "Sales_Transection")"));
  EXPECT_EQ(footprint(), before);
  EXPECT_EQ(shop.headers().integer(u"Save1"), 0); // the header record set shows the database
  EXPECT_EQ(shop.headers().state(), store::RecordSetState::Browsing);
  ASSERT_TRUE(postInvoice(shop.session())); // and a second press posts once
  EXPECT_EQ(shop.count("Sales_Transection"), 1);
  EXPECT_EQ(shop.itemQuantity(1), 18);
}

INSTANTIATE_TEST_SUITE_P(Backends, SalesPostingTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::sales
