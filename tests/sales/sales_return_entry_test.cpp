/*
 * Tests how a sales return is entered: starting it, choosing its customer, bringing lines in from
 * a saved sales invoice, from the sales search or from the item list, deleting lines, and
 * searching past returns. Each test runs once per native backend on a ReturnShop, whose session
 * holds the current return header and its lines; the free functions under test act on that
 * session. The fixture writes sales invoices straight into the database with SQL, so retrieval has
 * something to take back. The refusal helper turns a thrown store::Refusal into its message, so
 * each rejection can be compared with the text in returnMessages. Most tests call startSalesReturn
 * first, since the other commands work on the current return.
 */
#include "sales/sales_record_sets.h"
#include "sales/sales_return_entry.h"
#include "sales/sales_return_messages.h"
#include "sales/sales_return_posting.h"
#include "tests/sales/return_shop.h"

#include <gtest/gtest.h>

namespace veltra::sales {
namespace {

// Answers no to any question asked through the callback; given to retrieveSalesInvoice, it makes
// the call report Retrieval::Cancelled.
const auto cancel = [](const QString&) { return false; };

// A return shop with two sales invoices of the customer: a saved one of 3 Tea at 50 and
// 1 Sugar at 2, and one still open.
class SalesReturnEntryTest : public testing::TestWithParam<test::Backend> {
protected:
  // Runs before each test: sold is a posted invoice of two lines, and unsaved is a single Tea line
  // left with Save1 at 0, which retrieval and the search refuse.
  void SetUp() override {
    sold = sale(1, {{1, 3, 50}, {2, 1, 2}});
    unsaved = sale(0, {{1, 1, 50}});
  }
  // One invoice line: the item's Sub_Catagory_id, the quantity and the price per unit; the line
  // total is written as quantity times price.
  struct Sold {
    int item;
    double quantity;
    double price;
  };
  // Writes a sales invoice for shop.customer straight into Sales_Main and Sales_Detial and returns
  // its id; saved becomes Save1 only after the lines are in.
  int sale(int saved, std::vector<Sold> lines) {
    // The header goes in with Save1 at 0 so its lines can follow; RETURNING hands back the new id.
    const int invoice =
        shop.main()
            .scalar(QStringLiteral(R"(INSERT INTO "Sales_Main" ("Costumer_Id", "Costumer_Name", )"
                                   R"("Save1", "Date") VALUES (:c, 'Ahmad', 0, :d) )"
                                   R"(RETURNING "Sales_Main_Id")"),
                    {{QStringLiteral("c"), shop.customer},
                     {QStringLiteral("d"), QDateTime(QDate(2026, 3, 1), QTime())}})
            .toInt();
    // Each line is dated one day after the one before, so the first line of every invoice falls on
    // the header's day; the history test relies on that for item 1.
    int day = 0;
    for (const Sold& line : lines)
      shop.main().execute(
          QStringLiteral(
              R"(INSERT INTO "Sales_Detial" ("Sales_Main_Id", "Sub_Catagory_id", "Sub_Catagory_Name", )"
              R"("Qty", "Unit_Prince", "T_Prince", "Costumer_Id", "date") )"
              R"(VALUES (:i, :item, 'sold', :q, :p, :t, :c, :d))"),
          {{QStringLiteral("i"), invoice},
           {QStringLiteral("item"), line.item},
           {QStringLiteral("q"), line.quantity},
           {QStringLiteral("p"), line.price},
           {QStringLiteral("t"), line.quantity * line.price},
           {QStringLiteral("c"), shop.customer},
           {QStringLiteral("d"), QDateTime(QDate(2026, 3, 1 + day++), QTime())}});
    // Posted once its lines are in, as a posted invoice takes no more lines.
    shop.main().execute(
        QStringLiteral(R"(UPDATE "Sales_Main" SET "Save1" = :saved WHERE "Sales_Main_Id" = :i)"),
        {{QStringLiteral("saved"), saved}, {QStringLiteral("i"), invoice}});
    return invoice;
  }
  // The return headers of the shop's session; its current row is the return being entered.
  store::RecordSet& headers() { return shop.headers(); }
  // Counts the Sales_Detial_Return rows of the current return header by its Sales_Main_Return_ID,
  // so lines of other returns made in the same test are left out.
  int lineCount() {
    return int(
        shop.count("Sales_Detial_Return", QStringLiteral(R"("Sales_Main_Return_Id" = %1)")
                                              .arg(headers().integer(u"Sales_Main_Return_ID"))));
  }
  // Runs the command and returns the message of the store::Refusal it throws, or an empty string
  // if it completes; any other exception passes through.
  QString refusal(const std::function<void()>& command) {
    try {
      command();
    } catch (const store::Refusal& refused) {
      return refused.message();
    }
    return {};
  }
  // Saving takes two steps in this order: the payment is prepared, then the return is posted, and
  // both must report success.
  void saveReturn() {
    ASSERT_TRUE(prepareReturnPayment(shop.session()));
    ASSERT_TRUE(postSalesReturn(shop.session()));
  }

  // Built for each test from the backend the suite was instantiated with.
  ReturnShop shop{GetParam()};
  int sold = 0;
  int unsaved = 0;
};

// Starting twice creates two headers, and the latest one (the highest id) becomes current: dated
// today, for customer 0 under the cash customer's name, not yet saved.
TEST_P(SalesReturnEntryTest, ANewReturnIsTheCashCustomersOfTodayAndBecomesCurrent) {
  startSalesReturn(shop.session());
  startSalesReturn(shop.session());
  EXPECT_EQ(shop.count("Sales_Main_Return"), 2);
  EXPECT_EQ(headers().integer(u"Sales_Main_Return_ID"),
            shop.number(
                QStringLiteral(R"(SELECT MAX("Sales_Main_Return_ID") FROM "Sales_Main_Return")")));
  EXPECT_EQ(headers().value(u"Date").toDate(), QDate::currentDate());
  EXPECT_EQ(headers().integer(u"Costumer_Id"), 0);
  EXPECT_EQ(headers().text(u"Costumer_Name"), returnMessages::cashCustomer);
  EXPECT_FALSE(salesReturnIsSaved(shop.session()));
}

TEST_P(SalesReturnEntryTest, TheChosenCustomerBringsTheBalanceAsPreviousBalance) {
  // Sets the balance on every Costumers row, so the chosen customer has it whatever its id.
  shop.main().execute(QStringLiteral(R"(UPDATE "Costumers" SET "cr" = 70.5, "netbalance" = 70.5)"));
  startSalesReturn(shop.session());
  store::RecordSet& customers = shop.sdata().recordSet(QStringLiteral("Costumers"));
  // Opened so that it stands on a row, which chooseReturnCustomer takes; the test expects that row
  // to be shop.customer.
  customers.open();
  chooseReturnCustomer(shop.session(), customers);
  EXPECT_EQ(headers().integer(u"Costumer_Id"), shop.customer);
  EXPECT_EQ(headers().text(u"Costumer_Name"), QStringLiteral("Ahmad"));
  EXPECT_DOUBLE_EQ(headers().number(u"pbalance"), 70.5);
}

// ":::" brings what is left to return of each line of the invoice, at the price per unit the
// customer paid before tax: 3 Tea at 50 less 15 on the line and 1 Sugar at 2, with 13.70 off
// the invoice (a tenth of the lines' 137) give 40.50 and 1.80. The customer's balance comes
// with the customer.
TEST_P(SalesReturnEntryTest, RetrievingAnInvoiceTakesBackWhatIsLeftAtThePriceCharged) {
  // Only netbalance is set here, so the pbalance of 70.5 checked below comes from it.
  shop.main().execute(QStringLiteral(R"(UPDATE "Costumers" SET "netbalance" = 70.5)"));
  // The discounts the invoice was posted with.
  shop.main().execute(QStringLiteral(R"(UPDATE "Sales_Main" SET "Save1" = 0)"));
  // Save1 was set to 0 on every invoice just above so the Tea line's discount of 15 can be
  // written; only sold is posted again below, so unsaved stays open.
  shop.main().execute(
      QStringLiteral(R"(UPDATE "Sales_Detial" SET "discamount" = 15 WHERE "Sales_Main_Id" = :i )"
                     R"(AND "Sub_Catagory_id" = 1)"),
      {{QStringLiteral("i"), sold}});
  // Header amounts matching the trace above: the lines come to 150 + 2 = 152 before the line
  // discount of 15, and 13.7 is the other discount.
  shop.main().execute(
      QStringLiteral(R"(UPDATE "Sales_Main" SET "Total_Amount" = 152, )"
                     R"("discount" = 15, "otherdiscount" = 13.7 WHERE "Sales_Main_Id" = :i)"),
      {{QStringLiteral("i"), sold}});
  shop.main().execute(
      QStringLiteral(R"(UPDATE "Sales_Main" SET "Save1" = 1 WHERE "Sales_Main_Id" = :i)"),
      {{QStringLiteral("i"), sold}});
  startSalesReturn(shop.session());
  shop.addLine(2, 1, 2); // typed before: it stays
  EXPECT_EQ(retrieveSalesInvoice(shop.session(), sold, ok), Retrieval::Retrieved);
  EXPECT_EQ(headers().integer(u"Costumer_Id"), shop.customer);
  EXPECT_DOUBLE_EQ(headers().number(u"pbalance"), 70.5);
  // The typed line and the invoice's two lines make three; the total is the typed 2, plus 3 × 40.5
  // = 121.5, plus 1.8.
  EXPECT_EQ(lineCount(), 3);
  EXPECT_NEAR(headers().number(u"Total_Amount"), 2 + 3 * 40.5 + 1.8, 1e-9);

  // Nothing is left to retrieve again, and a line takes back no more than was sold.
  EXPECT_EQ(refusal([&] { retrieveSalesInvoice(shop.session(), sold, ok); }),
            returnMessages::invoiceReturnedAlready.arg(sold));
  // The Tea line already holds all 3 sold, yet the refusal names 3 as the limit, so the line's own
  // quantity is not counted against it; 4 is refused.
  ASSERT_TRUE(shop.lines().locate(QStringLiteral("Sub_Catagory_id"), 1));
  shop.lines().edit();
  shop.lines().setValue(QStringLiteral("Qty"), 4);
  EXPECT_EQ(refusal([&] { shop.lines().save(); }),
            returnMessages::moreThanLeftToReturn.arg(QStringLiteral("sold"), QStringLiteral("3")));
  // After the refusal the line is edited again; at 1 it saves, which leaves 2 Tea still to take
  // back.
  shop.lines().edit();
  shop.lines().setValue(QStringLiteral("Qty"), 1);
  shop.lines().save();
  // Retrieving again adds only the 2 Tea left: one new line, and 1 + 2 = 3 Tea on the return.
  EXPECT_EQ(retrieveSalesInvoice(shop.session(), sold, ok), Retrieval::Retrieved);
  EXPECT_EQ(lineCount(), 4); // the 2 Tea left
  EXPECT_DOUBLE_EQ(shop.number(QStringLiteral(R"(SELECT SUM("Qty") FROM "Sales_Detial_Return" )"
                                              R"(WHERE "Sub_Catagory_id" = 1)")),
                   3);
}

// The sales search opened from the return hands over the invoice line it stands on, one line
// per call, only to an open return and only from a saved invoice.
TEST_P(SalesReturnEntryTest, AnInvoiceLineFromTheSalesSearchJoinsTheOpenReturn) {
  // The sales search's record sets; the lines set follows the header located below, and next moves
  // from its first line to its second.
  store::RecordSet& invoices = salesHeaders(shop.sdata());
  store::RecordSet& invoiceLines = salesLines(shop.sdata());
  invoices.open();
  invoiceLines.open();
  startSalesReturn(shop.session());
  ASSERT_TRUE(invoices.locate(QStringLiteral("Sales_Main_Id"), sold));
  invoiceLines.next(); // the second line: 1 of item 2 at 2
  // Copies the sales line the search stands on into the current return and reports true.
  EXPECT_TRUE(addInvoiceLineToReturn(shop.session()));
  // The one Sugar sold is back: a second double-click takes nothing.
  EXPECT_EQ(refusal([&] { addInvoiceLineToReturn(shop.session()); }),
            returnMessages::nothingLeftToReturn.arg(QStringLiteral("sold")));
  // Only one line came in, for item 2, and the return's total is its 1 × 2.
  EXPECT_EQ(lineCount(), 1);
  EXPECT_EQ(shop.lines().integer(u"Sub_Catagory_id"), 2);
  EXPECT_DOUBLE_EQ(headers().number(u"Total_Amount"), 2);

  // Standing on the unsaved invoice, the same call is refused with that invoice's id.
  ASSERT_TRUE(invoices.locate(QStringLiteral("Sales_Main_Id"), unsaved));
  EXPECT_EQ(refusal([&] { addInvoiceLineToReturn(shop.session()); }),
            returnMessages::invoiceNotSaved.arg(unsaved));
  ASSERT_TRUE(invoices.locate(QStringLiteral("Sales_Main_Id"), sold));
  // Once the return is posted, the call returns false without a refusal and adds nothing.
  saveReturn();
  EXPECT_FALSE(addInvoiceLineToReturn(shop.session()));
  EXPECT_EQ(lineCount(), 1);
}

TEST_P(SalesReturnEntryTest, RetrievalStopsWithoutChangingTheReturn) {
  // One way a retrieval can stop: invoice -1 stands for sold, 0 for unsaved, and any other number
  // is used as it is; refused is the expected message, empty when the call returns normally.
  struct Case {
    const char* name;
    bool saveFirst;
    int invoice; // 0: the unsaved one
    std::function<bool(const QString&)> answer;
    QString refused;
    Retrieval outcome;
  };
  const Case cases[] = {
      {"cancelled", false, -1, cancel, {}, Retrieval::Cancelled},
      {"no such invoice", false, 999, ok, {}, Retrieval::NotFound},
      {"invoice never saved", false, 0, ok, returnMessages::invoiceNotSaved, Retrieval::NotFound},
      {"return saved", true, -1, ok, returnMessages::savedNoInsert, Retrieval::NotFound},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts its own return with one typed line, so the checks after the call concern
    // only that return.
    startSalesReturn(shop.session());
    shop.addLine(2, 1, 2);
    if (c.saveFirst)
      saveReturn();
    const int invoice = c.invoice == -1 ? sold : c.invoice == 0 ? unsaved : c.invoice;
    // Left at NotFound and compared only when no refusal was thrown, since a refused call never
    // assigns it.
    Retrieval outcome = Retrieval::NotFound;
    const QString refused =
        refusal([&] { outcome = retrieveSalesInvoice(shop.session(), invoice, c.answer); });
    // Messages with a % placeholder are compared after the invoice id is filled in.
    EXPECT_EQ(refused, c.refused.contains(u'%') ? c.refused.arg(invoice) : c.refused);
    if (refused.isEmpty()) {
      EXPECT_EQ(outcome, c.outcome);
    }
    // The typed line is still the only one and the customer is still 0: stopping changed neither.
    EXPECT_EQ(lineCount(), 1);
    EXPECT_EQ(headers().integer(u"Costumer_Id"), 0);
  }
}

TEST_P(SalesReturnEntryTest, AnItemComesInAtItsSalePriceAndNotOnASavedReturn) {
  startSalesReturn(shop.session());
  // The item list, opened and set on item 2; addItemAsReturnLine copies that row.
  store::RecordSet& items = shop.sdata().items();
  items.open();
  ASSERT_TRUE(items.locate(QStringLiteral("Sub_Catagory_id"), 2));
  addItemAsReturnLine(shop.session());
  EXPECT_EQ(shop.lines().integer(u"Sub_Catagory_id"), 2);
  // The name arrives with its single quotes unchanged; the price is the item's sale price of 2,
  // and the line takes the header's cash customer name.
  EXPECT_EQ(shop.lines().text(u"Sub_Catagory_Name"), QStringLiteral("Sugar 'fine'"));
  EXPECT_DOUBLE_EQ(shop.lines().number(u"Unit_Prince"), 2);
  EXPECT_EQ(shop.lines().text(u"Costumer_Name"), returnMessages::cashCustomer);
  shop.lines().edit();
  shop.lines().setValue(QStringLiteral("Qty"), 4);
  shop.lines().save();
  // The total follows the saved quantity: 4 × 2 = 8.
  EXPECT_DOUBLE_EQ(headers().number(u"Total_Amount"), 8);
  saveReturn();
  // On a posted return the command is refused and the line count stays at 1.
  EXPECT_EQ(refusal([&] { addItemAsReturnLine(shop.session()); }), returnMessages::savedNoEdit);
  EXPECT_EQ(lineCount(), 1);
}

TEST_P(SalesReturnEntryTest, DeletingLinesBringsTheTotalsDownOnAnOpenReturnOnly) {
  // With a sales tax of 10 per cent, the net amount is (total − deduction) × 1.1.
  shop.setCompany(QStringLiteral("salestax"), 10);
  startSalesReturn(shop.session());
  shop.addLine(1, 2, 50);
  shop.addLine(2, 1, 2);
  shop.setHeader({{QStringLiteral("deduction"), 2}});
  // Removes the current line, the Sugar added last: 100 remains, and the net is (100 − 2) × 1.1 =
  // 107.8.
  deleteReturnLine(shop.session());
  EXPECT_EQ(lineCount(), 1);
  EXPECT_DOUBLE_EQ(headers().number(u"Total_Amount"), 100);
  EXPECT_DOUBLE_EQ(headers().number(u"netamount"), (100 - 2) * 1.1);
  deleteAllReturnLines(shop.session());
  EXPECT_EQ(lineCount(), 0);
  EXPECT_DOUBLE_EQ(headers().number(u"Total_Amount"), 0);

  // A new line on the same return, which is then posted; after that neither delete command removes
  // anything.
  shop.addLine(1, 1, 50);
  saveReturn();
  deleteReturnLine(shop.session());
  deleteAllReturnLines(shop.session());
  EXPECT_EQ(lineCount(), 1);
}

TEST_P(SalesReturnEntryTest, TheHistoryListsTheCustomersSalesOfTheItemNewestFirst) {
  // A third invoice, posted, whose only line sells 7 Tea at 45; with the two from SetUp, the
  // customer has three lines of item 1, the unsaved invoice's line included.
  sale(1, {{1, 7, 45}});
  const store::QueryResult history = customerItemSales(shop.main(), 1, shop.customer);
  ASSERT_EQ(history.rowCount(), 3);
  // All of one day: the one sold last comes first.
  EXPECT_DOUBLE_EQ(store::asNumber(history.value(0, 2)), 7);
  EXPECT_DOUBLE_EQ(store::asNumber(history.value(0, 3)), 45);
  // Another customer id finds no rows.
  EXPECT_EQ(customerItemSales(shop.main(), 1, shop.customer + 1).rowCount(), 0);
}

TEST_P(SalesReturnEntryTest, TheSearchFiltersSelectByDateAndCustomerAndTheNumberFindsOne) {
  // Two returns: the first stays at today's date under the name O'Brien, and the second is moved
  // to an earlier day at 15:30, still under the cash customer.
  startSalesReturn(shop.session());
  const int first = headers().integer(u"Sales_Main_Return_ID");
  shop.setHeader({{QStringLiteral("Costumer_Name"), QStringLiteral("O'Brien")}});
  startSalesReturn(shop.session());
  shop.setHeader({{QStringLiteral("Date"), QDateTime(QDate(2026, 1, 5), QTime(15, 30))}});
  const QDate today = QDate::currentDate();
  struct Case {
    QString filter;
    int rows;
  };
  // Today alone finds the first return; the earlier day alone finds the second despite its time of
  // day, so the end date covers the whole day; the wide range finds both. Customer text matches
  // part of a name, quote included; text full of quotes is matched as text and finds nothing;
  // empty text sets no condition.
  const Case cases[] = {
      {returnDateFilter(today, today), 1},
      {returnDateFilter(QDate(2026, 1, 5), QDate(2026, 1, 5)), 1},
      {returnDateFilter(QDate(2025, 1, 1), today), 2},
      {returnCustomerFilter(QStringLiteral("'Bri")), 1},
      {returnCustomerFilter(QStringLiteral("x' or '1'='1")), 0},
      {returnCustomerFilter({}), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filter.toStdString());
    headers().setFilter(c.filter);
    EXPECT_EQ(headers().recordCount(), c.rows);
  }
  // The filter is cleared so goToSalesReturn sees every return: it makes the first one current and
  // returns true, and returns false for a number it cannot find.
  headers().setFilter({});
  EXPECT_TRUE(goToSalesReturn(shop.session(), first));
  EXPECT_EQ(headers().integer(u"Sales_Main_Return_ID"), first);
  EXPECT_FALSE(goToSalesReturn(shop.session(), first + 100));
}

// One instance of the suite per native backend, named by backendTestName.
INSTANTIATE_TEST_SUITE_P(Backends, SalesReturnEntryTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::sales
