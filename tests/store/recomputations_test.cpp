// The rebuilds of stored totals from their documents, on each engine.
#include "accounts/cash_account_totals.h"
#include "maintenance/document_numbers.h"
#include "maintenance/invoice_balances.h"
#include "sales/line_profits.h"
#include "stock/item_quantity_totals.h"
#include "store/money.h"
#include "tests/store/recompute_shop.h"

#include <gtest/gtest.h>

namespace veltra::store {
namespace {

using test::Moved;
using test::Movement;

// A fixture over a RecomputeShop that writes documents straight into the tables. item() reads a
// Stock row's Qty, Qty_Enventory and LesqtyDef. storeQuantity() sums one store's Branch_stock
// quantity for one item code.
class RecomputationsTest : public testing::TestWithParam<test::Backend> {
protected:
  QVariantList item(int row) {
    return shop.row(QStringLiteral(
                        R"(SELECT "Qty", "Qty_Enventory", "LesqtyDef" FROM "Stock" WHERE "Lineno" = :row)"),
                    {{QStringLiteral("row"), row}});
  }
  double storeQuantity(int store, int code) {
    return shop.number(
        QStringLiteral(
            R"(SELECT SUM("Qty") FROM "Branch_stock" WHERE "branchid" = :store AND "Sub_Catagory_id" = :code)"),
        {{QStringLiteral("store"), store}, {QStringLiteral("code"), code}});
  }
  bool server() const { return GetParam() == test::Backend::PostgreSql; }

  test::RecomputeShop shop{GetParam()};
};

// One item's documents, with the Qty and Qty_Enventory the rebuild must give that item.
struct QuantityCase {
  const char* name;
  std::vector<Moved> documents;
  double quantity;
  double counted;
};

// The same on both kinds of database: only posted documents moved the stock, with their
// free goods, and transfers moved it between the main stock and the stores.
const QuantityCase kQuantityCases[] = {
    {"a count of 10, a purchase of 5, a sale of 3 and an open sale of 2",
     {{Movement::Count, 10}, {Movement::Purchase, 5}, {Movement::Sale, 3},
      {Movement::Sale, 2, 0, false}},
     12,
     10},
    {"open documents count for nothing",
     {{Movement::Count, 7, 0, false},
      {Movement::Purchase, 4, 0, false},
      {Movement::SalesReturn, 1, 0, false},
      {Movement::PurchaseReturn, 1, 0, false},
      {Movement::Transfer, 1, 0, false, 0, 1}},
     0,
     0},
    {"free goods come in and go out with the goods",
     {{Movement::Purchase, 5, 2}, {Movement::Sale, 1, 1}},
     5,
     0},
    {"returns", {{Movement::SalesReturn, 2}, {Movement::PurchaseReturn, 1}}, 1, 0},
    {"transfers to a store, back from one and between two",
     {{Movement::Transfer, 4, 0, true, 0, 1},
      {Movement::Transfer, 1, 0, true, 1, 0},
      {Movement::Transfer, 3, 0, true, 1, 2}},
     -3,
     0},
    {"no documents", {}, 0, 0},
};

// Worked from the cases. The first gives 10 counted + 5 bought - 3 sold = 12, with the open sale
// ignored. Free goods give (5 + 2) - (1 + 1) = 5. Returns give +2 - 1 = 1. For transfers, the main
// stock loses 4 to store 1, gets 1 back, and is untouched by the 3 moved between stores, giving
// -3.
TEST_P(RecomputationsTest, ItemQuantitiesComeFromPostedDocumentsOnly) {
  std::vector<int> rows;
  int code = 100;
  for (const QuantityCase& c : kQuantityCases) {
    // Each case gets its own item code, 101 upward, and starts from a stale quantity and count of
    // 999 that the rebuild must replace.
    rows.push_back(shop.addItem(++code, 999, 999));
    for (const Moved& moved : c.documents)
      shop.enter(code, moved);
  }
  recomputeItemQuantities(shop.sdata());
  for (size_t i = 0; i < rows.size(); ++i) {
    const QuantityCase& c = kQuantityCases[i];
    // addItem fixes LesQty at 5, and LesqtyDef is how far Qty falls short of it: 12 gives 0, 1
    // gives 4 and -3 gives 8.
    const double shortfall = c.quantity >= 5 ? 0 : 5 - c.quantity;
    EXPECT_EQ(item(rows[i]), (QVariantList{c.quantity, c.counted, shortfall})) << c.name;
  }
}

// Two Stock rows share code 7. The purchase of 10 lands on the first row only, and the second
// drops to 0 with a shortfall of 5.
TEST_P(RecomputationsTest, QuantitiesGoToTheFirstRowOfACode) {
  const int first = shop.addItem(7, 1);
  const int second = shop.addItem(7, 2);
  shop.enter(7, {Movement::Purchase, 10});
  recomputeItemQuantities(shop.sdata());
  EXPECT_EQ(item(first), (QVariantList{10.0, 0.0, 0.0}));
  EXPECT_EQ(item(second), (QVariantList{0.0, 0.0, 5.0}));
}

TEST_P(RecomputationsTest, StoreRowsFollowTheSavedTransfers) {
  shop.addItem(5, 0);
  shop.addStoreRow(1, 5, 99);
  shop.addStoreRow(1, 5, 98); // a second row of the item in store 1 moves with the first
  shop.addStoreRow(3, 5, 7);  // no transfer ever reached store 3
  // Posted: 4 from the main stock to store 1, then 3 from store 1 to store 2. The open transfer of
  // 50 counts for nothing.
  shop.enter(5, {Movement::Transfer, 4, 0, true, 0, 1});
  shop.enter(5, {Movement::Transfer, 3, 0, true, 1, 2});
  shop.enter(5, {Movement::Transfer, 50, 0, false, 0, 1});
  // Before the rebuild, exactly one store row that a transfer needs is missing: item 5 in store 2.
  EXPECT_EQ(missingStoreRows(shop.main()).size(), 1u);

  recomputeItemQuantities(shop.sdata());
  // Store 1 nets 4 - 3 = 1, written to each of its two rows, so their sum is 2. Store 3, which no
  // posted transfer reached, drops from 7 to 0.
  EXPECT_EQ(storeQuantity(1, 5), 2.0);
  EXPECT_EQ(storeQuantity(3, 5), 0.0);
  // Store 2 had no row: the transfer's row is added, with the item's name.
  EXPECT_EQ(storeQuantity(2, 5), 3.0);
  EXPECT_EQ(shop.main()
                .scalar(QStringLiteral(R"(SELECT "Arabic_Name" FROM "Branch_stock" WHERE "branchid" = 2)"))
                .toString(),
            u"Item 5"_qs);
  // The item's own row, the first Stock row added, shows -4: only the posted transfer out of the
  // main stock counts.
  EXPECT_EQ(item(1).at(0), -4.0);
  EXPECT_TRUE(missingStoreRows(shop.main()).empty());
}

// Only Qty is zeroed. The count of 6 and the store row's 4 stay, and LesqtyDef becomes 5 - 0 = 5.
TEST_P(RecomputationsTest, ZeroQuantitiesLeaveCountsAndStoresAlone) {
  const int row = shop.addItem(5, 8, 6);
  shop.addStoreRow(1, 5, 4);
  zeroItemQuantities(shop.sdata());
  EXPECT_EQ(item(row), (QVariantList{0.0, 6.0, 5.0}));
  EXPECT_EQ(storeQuantity(1, 5), 4.0);
}

// The used account's journal gives DR 100 and CR 30 (the NULL DR counting as 0), replacing the
// stale 1s. Its Balance is ODR 10 + DR 100 - OCR 5 - CR 30 = 75. The unused account has no journal
// rows, so it gets DR 0, CR 0 and a Balance of 10 from its opening debit.
TEST_P(RecomputationsTest, CashAccountsFollowTheirJournal) {
  const int used = shop.add("Cash_Accounts", {{QStringLiteral("ODR"), 10},
                                              {QStringLiteral("OCR"), 5},
                                              {QStringLiteral("DR"), 1},
                                              {QStringLiteral("CR"), 1}});
  const int unused = shop.add("Cash_Accounts", {{QStringLiteral("ODR"), 10},
                                                {QStringLiteral("DR"), 7},
                                                {QStringLiteral("CR"), 7}});
  for (const auto& [dr, cr] : {std::pair<QVariant, QVariant>{100, 0}, {QVariant(), 30}})
    shop.add("cashacounttransaction", {{QStringLiteral("cashacountid"), used},
                                       {QStringLiteral("DR"), dr},
                                       {QStringLiteral("CR"), cr}});
  recomputeCashAccountTotals(shop.sdata());
  const QString sql = QStringLiteral(R"(SELECT "DR", "CR", "Balance" FROM "Cash_Accounts" WHERE "ID" = :id)");
  EXPECT_EQ(shop.row(sql, {{QStringLiteral("id"), used}}), (QVariantList{100.0, 30.0, 75.0}));
  EXPECT_EQ(shop.row(sql, {{QStringLiteral("id"), unused}}), (QVariantList{0.0, 0.0, 10.0}));
}

// One customer whose balance is all opening credit, with invoice net amounts listed oldest first,
// and per invoice the expected Paid, outstanding and pbalance.
struct InvoiceCase {
  const char* name;
  double balance; // the customer's balance: opening credit, no ledger rows
  std::vector<double> netAmounts;
  // Per invoice: paid, outstanding, pbalance (pbalance -1: left as it was)
  std::vector<std::array<double, 3>> expected;
};

const InvoiceCase kInvoiceCases[] = {
    {"all paid", 0, {100, 50}, {{{100, 0, 0}}, {{50, 0, 0}}}},
    {"nothing paid", 150, {100, 50}, {{{0, 100, 0}}, {{0, 50, 100}}}},
    {"the oldest paid first", 80, {100, 50}, {{{70, 30, 0}}, {{0, 50, 30}}}},
    {"owes more than the invoices", 200, {100, 50}, {{{-50, 150, 0}}, {{0, 50, 150}}}},
    {"an invoice with nothing to pay keeps its previous balance",
     80,
     {100, 0, 50},
     {{{70, 30, 0}}, {{0, 0, -1}}, {{0, 50, 30}}}},
};

// Traced for "the oldest paid first": the 80 owed is placed from the newest invoice back. The 50
// invoice is wholly outstanding, and the remaining 30 falls on the 100 invoice, which then shows
// 70 paid. Each invoice's pbalance is what older invoices still owe: 30 for the newer one and 0
// for the oldest. With 200 owed, the oldest invoice carries 150 and shows -50 paid.
TEST_P(RecomputationsTest, InvoiceBalancesPayTheOldestInvoicesFirst) {
  std::vector<std::vector<int>> invoices;
  for (const InvoiceCase& c : kInvoiceCases) {
    const int customer = shop.add("Costumers", {{QStringLiteral("Start_balance_cr"), c.balance}});
    invoices.emplace_back();
    // Every case invoice starts posted with a stale Paid 1, outstanding 1 and pbalance -1, so an
    // expected -1 shows that pbalance was left alone.
    for (double net : c.netAmounts)
      invoices.back().push_back(shop.add("Sales_Main", {{QStringLiteral("Costumer_Id"), customer},
                                                        {QStringLiteral("Net_Amount"), net},
                                                        {QStringLiteral("Paid"), 1},
                                                        {QStringLiteral("outstanding"), 1},
                                                        {QStringLiteral("pbalance"), -1},
                                                        {QStringLiteral("Save1"), 1}}));
  }
  // Neither an open invoice nor one with nothing outstanding takes part.
  const int open = shop.add("Sales_Main", {{QStringLiteral("Costumer_Id"), 1},
                                           {QStringLiteral("Net_Amount"), 10},
                                           {QStringLiteral("outstanding"), 10},
                                           {QStringLiteral("Save1"), 0}});
  // Already settled: outstanding is 0 from the start.
  const int settled = shop.add("Sales_Main", {{QStringLiteral("Costumer_Id"), 1},
                                              {QStringLiteral("Net_Amount"), 10},
                                              {QStringLiteral("Paid"), 10},
                                              {QStringLiteral("outstanding"), 0},
                                              {QStringLiteral("Save1"), 1}});
  recomputeInvoiceBalances(shop.sdata());
  const QString sql = QStringLiteral(
      R"(SELECT "Paid", "outstanding", "pbalance" FROM "Sales_Main" WHERE "Sales_Main_Id" = :id)");
  for (size_t i = 0; i < std::size(kInvoiceCases); ++i)
    for (size_t n = 0; n < invoices[i].size(); ++n) {
      const auto& [paid, outstanding, previous] = kInvoiceCases[i].expected[n];
      EXPECT_EQ(shop.row(sql, {{QStringLiteral("id"), invoices[i][n]}}),
                (QVariantList{paid, outstanding, previous}))
          << kInvoiceCases[i].name << ", invoice " << n;
    }
  // Neither the open nor the settled invoice is touched: Paid and pbalance stay empty where they
  // were never set.
  EXPECT_EQ(shop.row(sql, {{QStringLiteral("id"), open}}), (QVariantList{QVariant(), 10.0, QVariant()}));
  EXPECT_EQ(shop.row(sql, {{QStringLiteral("id"), settled}}), (QVariantList{10.0, 0.0, QVariant()}));
}

TEST_P(RecomputationsTest, TheNumberTypedIsTheNextDocumentsOnEveryEngine) {
  // Before the reseed, one sale and two purchases take numbers, the purchases getting 1 and 2.
  shop.add("Sales_Main", {{QStringLiteral("Save1"), 0}});
  shop.add("Purchase_Main", {{QStringLiteral("Save1"), 0}});
  shop.add("Purchase_Main", {{QStringLiteral("Save1"), 0}});
  // The seeds go in the order purchase, purchase return, sale and sales return, as the checks
  // below bear out.
  reseedDocumentNumbers(shop.main(), {/*purchase*/ 1, /*purchase return*/ 300, 5000, 1});
  EXPECT_EQ(shop.add("Sales_Main", {{QStringLiteral("Save1"), 0}}), 5000);
  EXPECT_EQ(shop.add("Purchase_Main_Return", {{QStringLiteral("Save1"), 0}}), 300);
  // A purchase seeded at 1, when numbers 1 and 2 are taken, next gets 3.
  EXPECT_EQ(shop.add("Sales_Main_Return", {{QStringLiteral("Save1"), 0}}), 1);
  // A number already used is never given again.
  EXPECT_EQ(shop.add("Purchase_Main", {{QStringLiteral("Save1"), 0}}), 3);
  // A seed of 0 is refused with a Refusal.
  EXPECT_THROW(reseedDocumentNumbers(shop.main(), {1, 0, 1, 1}), Refusal);
}

TEST_P(RecomputationsTest, ProfitsTakeTheItemsCostOverTheDays) {
  shop.addItem(5, 0);
  // Every Stock row now costs 6, the cost the update takes for item 5.
  shop.main().execute(QStringLiteral(R"(UPDATE "Stock" SET "Unit_Prince" = 6)"));
  // Invoices start with profit and Total_Cost of 99, so an untouched invoice still shows 99.
  const auto invoice = [&](QDate day) {
    return shop.add("Sales_Main", {{QStringLiteral("Date"), day.startOfDay()},
                                   {QStringLiteral("profit"), 99},
                                   {QStringLiteral("Total_Cost"), 99}});
  };
  // Every line sells 3 at 10, with a discount of 2 and a recorded cost of 4.
  const auto line = [&](int header, QDate day, int code) {
    shop.add("Sales_Detial", {{QStringLiteral("Sales_Main_Id"), header},
                              {QStringLiteral("date"), day.startOfDay()},
                              {QStringLiteral("Sub_Catagory_id"), code},
                              {QStringLiteral("Qty"), 3},
                              {QStringLiteral("Unit_Prince"), 10},
                              {QStringLiteral("p_price"), 4},
                              {QStringLiteral("discamount"), 2}});
  };
  const QDate day(2026, 3, 10);
  const int inside = invoice(day);
  line(inside, day, 5);
  line(inside, day, 404); // its item is gone: keeps its cost
  const int outside = invoice(day.addDays(1));
  line(outside, day.addDays(1), 5);

  // A range ending the day before touches neither invoice, so their profits still sum to 99 + 99 =
  // 198.
  updateLineProfits(shop.sdata(), day.addDays(-5), day.addDays(-1));
  EXPECT_EQ(shop.number(QStringLiteral(R"(SELECT SUM("profit") FROM "Sales_Main")")), 198);

  // Covers only the first invoice's day. Item 5's line takes cost 6 and the other line keeps 4, so
  // p_price sums to 10 and Total_Cost to 6 x 3 + 4 x 3 = 30.
  updateLineProfits(shop.sdata(), day, day);
  const QString lines = QStringLiteral(
      R"(SELECT SUM("p_price"), SUM("profit"), SUM("Total_Cost") FROM "Sales_Detial" WHERE "Sales_Main_Id" = :id)");
  // (10 - 6) x 3 - 2 and (10 - 4) x 3 - 2
  EXPECT_EQ(shop.row(lines, {{QStringLiteral("id"), inside}}), (QVariantList{10.0, 26.0, 30.0}));
  const QString header = QStringLiteral(
      R"(SELECT "profit", "Total_Cost" FROM "Sales_Main" WHERE "Sales_Main_Id" = :id)");
  // The header takes the sums of its lines.
  EXPECT_EQ(shop.row(header, {{QStringLiteral("id"), inside}}), (QVariantList{26.0, 30.0}));
  // The next day's invoice lies outside the range and keeps its 99s.
  EXPECT_EQ(shop.row(header, {{QStringLiteral("id"), outside}}), (QVariantList{99.0, 99.0}));
}

// The line profit is one rule: the SQL the totals and "Update Profit" run gives what the line's
// own rule gives, to the cent, empty amounts counting as 0.
TEST_P(RecomputationsTest, TheLineProfitInSqlIsTheLineProfitOfTheRule) {
  // Any of the four values may be empty.
  struct Case {
    QVariant quantity, price, cost, discount;
  };
  // Covers mixed signs, fractions of a cent, a large quantity, a discount equal to the whole
  // margin, and one empty value in each position.
  const Case cases[] = {
      {3, 10, 4, 2},          {2.5, 19.99, 12.345, 0.75}, {1, 5, 8, 0},
      {-2, 30, 20, 0},        {4, 0.1, 0.07, 0.01},       {QVariant(), 10, 4, 1},
      {3, QVariant(), 4, 0},  {3, 10, QVariant(), 0},     {3, 10, 4, QVariant()},
      {1000000, 0.3, 0.1, 0}, {7, 100, 100, 100},
  };
  for (const Case& c : cases) {
    const int line = shop.add("Sales_Detial", {{QStringLiteral("Qty"), c.quantity},
                                               {QStringLiteral("Unit_Prince"), c.price},
                                               {QStringLiteral("p_price"), c.cost},
                                               {QStringLiteral("discamount"), c.discount}});
    // lineProfitSql is given the row prefix and the cost expression, and the database evaluates it
    // on the stored line.
    const double inSql = shop.number(
        QStringLiteral(R"(SELECT %1 FROM "Sales_Detial" d WHERE d."Sales_id" = :id)")
            .arg(lineProfitSql(QStringLiteral("d."), QStringLiteral(R"(d."p_price")"))),
        {{QStringLiteral("id"), line}});
    const double byRule = lineProfit(c.quantity.toDouble(), c.price.toDouble(), c.cost.toDouble(),
                                     c.discount.toDouble());
    // Compared after cents(), so the two forms must agree to the cent, not to the last bit.
    EXPECT_EQ(cents(inSql), cents(byRule))
        << c.quantity.toString().toStdString() << " x " << c.price.toString().toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, RecomputationsTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::store
