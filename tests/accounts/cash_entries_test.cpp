/*
 * Tests saveCashEntry through the CashShop helper, once for each native backend. Entries are built
 * by CashShop::entry and varied by party, direction, journal (counter or bank) and adjustment. The
 * checks cover the journal row each entry writes, the party's ledger row, the salesman's
 * collection commission, Ref No numbering, and the party and bank balances. Other tests check the
 * order in which refusals are chosen, and that a cancelled, refused or failed save writes nothing.
 * For this, footprint() snapshots the counts of the tables an entry writes and the parties' and
 * bank's totals, for comparison before and after.
 */
#include "accounts/cash_messages.h"
#include "cash/cash_entries.h"
#include "tests/accounts/cash_shop.h"

#include <gtest/gtest.h>

#include <functional>

namespace veltra::accounts {
namespace {

// Ali opens at 1000 and has no salesman. Zaid is tied to Sami, who earns 2 on collections. Meezan
// Bank opens at 5000.
class CashEntriesTest : public testing::TestWithParam<test::Backend> {
protected:
  void SetUp() override {
    // The 1000 is Ali's starting balance: a 120 adjustment paid to him later leaves 1120.
    ali = shop.addCustomer(QStringLiteral("Ali"), 1000);
    noor = shop.addSupplier(QStringLiteral("Noor"));
    sami = shop.addSalesman(QStringLiteral("Sami"), 2);
    zaid = shop.addCustomer(QStringLiteral("Zaid"), 0, sami);
    meezan = shop.addBankAccount(QStringLiteral("Meezan Bank"), 5000);
  }
  // Everything an entry may write, to compare before and after.
  QVariantList footprint() {
    // Holds six table counts, then each party's three totals, then the bank's DR + CR + Balance,
    // so any written row or moved total shows up as a difference.
    QVariantList all;
    for (const char* table : {"Cash_Transection", "cashacounttransaction", "Sales_Transection",
                              "Purchase_Transection", "SalesMan_Transection", "Posted_Effects"})
      all << shop.count(table);
    all << shop.totals("Costumers", "Costumer_id", ali)
        << shop.totals("Costumers", "Costumer_id", zaid)
        << shop.totals("Supliers", "Suplier_id", noor)
        << shop.totals("Salesmane", "Salesmane_id", sami)
        << shop.number(QStringLiteral(R"(SELECT "DR" + "CR" + "Balance" FROM "Cash_Accounts")"));
    return all;
  }
  // The third total is the balance. Other parties have no ledger, so their balance is taken as 0.
  double balanceOf(CashParty party, int id) {
    switch (party) {
    case CashParty::Customer:
      return shop.totals("Costumers", "Costumer_id", id)[2].toDouble();
    case CashParty::Supplier:
      return shop.totals("Supliers", "Suplier_id", id)[2].toDouble();
    case CashParty::Salesman:
      return shop.totals("Salesmane", "Salesmane_id", id)[2].toDouble();
    case CashParty::Other:
      break;
    }
    return 0;
  }
  // The shop has one bank account, so the query's single row is Meezan's.
  double bankBalance() {
    return shop.number(QStringLiteral(R"(SELECT "Balance" FROM "Cash_Accounts")"));
  }
  // The last row of a table, with its amounts read as numbers.
  QVariantList lastRow(const char* table, const QStringList& columns) {
    // Sorting by Lineno in descending order puts the newest row at row 0.
    QStringList quoted;
    for (const QString& column : columns)
      quoted << store::SqlDialect::quote(column);
    const store::QueryResult row =
        shop.main().query(QStringLiteral(R"(SELECT %1 FROM "%2" ORDER BY "Lineno" DESC)")
                              .arg(quoted.join(QStringLiteral(", ")), QLatin1String(table)));
    QVariantList values;
    for (qsizetype column = 0; column < columns.size(); ++column) {
      const QString& name = columns[column];
      // Amount columns are read through asNumber and the rest through asText, the forms the
      // expected lists are written in.
      const bool amount = name == QLatin1String("DR") || name == QLatin1String("CR") ||
                          name == QLatin1String("pbalance") || name == QLatin1String("fdr") ||
                          name == QLatin1String("fcr");
      values << (amount ? QVariant(store::asNumber(row.value(0, column)))
                        : QVariant(store::asText(row.value(0, column))));
    }
    return values;
  }
  // Moves an entry to the bank journal, against Meezan.
  CashEntry bank(CashEntry entry) {
    entry.journal = CashJournal::Bank;
    entry.bankAccount = meezan;
    return entry;
  }

  CashShop shop{GetParam()};
  int ali = 0, noor = 0, sami = 0, zaid = 0, meezan = 0;
};

// Each case saves one entry: the journal row it writes (description, DR, CR, type), the
// party's ledger row (description, DR, CR, and whether its Refno is the journal row's line
// number), and how the party's and the bank account's balances move.
TEST_P(CashEntriesTest, EachKindOfEntryWritesItsJournalAndLedgerRows) {
  using enum CashParty;
  using enum CashDirection;
  // One entry kind with the rows and balance changes it should produce.
  struct Case {
    const char* name;
    std::function<CashEntry()> entry;
    const char* journal; // nullptr: none
    QVariantList journalRow;
    const char* ledger; // nullptr: none
    QVariantList ledgerRow;
    // How far the party's balance moves. A receipt from a customer lowers it, for example 300
    // gives -300.
    double balanceChange;
    // How far the bank balance moves: 0 for counter and adjustment entries.
    double bankChange;
  };
  // The expected reading of the journal amount column an entry leaves empty.
  const QVariant none = 0.0;
  // The cases run in order on one shop, so each one's "before" is the last one's "after". The bank
  // rows add up in the final totals check.
  const Case cases[] = {
      {"receipt from a customer in cash",
       [&] { return CashShop::entry(Customer, Receive, ali, QStringLiteral("Ali"), 300); },
       "Cash_Transection",
       {QStringLiteral("Recive from Ali-March"), 300.0, none, QStringLiteral("CUS")},
       "Sales_Transection",
       {QStringLiteral("Recive to A/c User Cash March"), 300.0, 0.0},
       -300,
       0},
      {"payment to a customer in cash",
       [&] { return CashShop::entry(Customer, Paid, ali, QStringLiteral("Ali"), 40); },
       "Cash_Transection",
       {QStringLiteral("Paid to Ali-March"), none, 40.0, QStringLiteral("CUS")},
       "Sales_Transection",
       {QStringLiteral("Paid from A/C User Cash March"), 0.0, 40.0},
       40,
       0},
      {"receipt from a customer through a bank",
       [&] { return bank(CashShop::entry(Customer, Receive, ali, QStringLiteral("Ali"), 25)); },
       "cashacounttransaction",
       {QStringLiteral("Recive from Ali-March"), 25.0, none, QStringLiteral("CUS")},
       "Sales_Transection",
       {QStringLiteral("Meezan Bank March"), 25.0, 0.0},
       -25,
       25},
      {"payment to a customer from a bank",
       [&] { return bank(CashShop::entry(Customer, Paid, ali, QStringLiteral("Ali"), 15)); },
       "cashacounttransaction",
       {QStringLiteral("Paid To Ali-March"), none, 15.0, QStringLiteral("CUS")},
       "Sales_Transection",
       {QStringLiteral("Paid from A/C Meezan Bank March"), 0.0, 15.0},
       15,
       -15},
      {"payment to a supplier from a bank",
       [&] { return bank(CashShop::entry(Supplier, Paid, noor, QStringLiteral("Noor"), 200)); },
       "cashacounttransaction",
       {QStringLiteral("Paid To Noor-March"), none, 200.0, QStringLiteral("SUP")},
       "Purchase_Transection",
       {QStringLiteral("Paid from Meezan Bank March"), 200.0, 0.0},
       -200,
       -200},
      {"receipt from a supplier through a bank",
       [&] { return bank(CashShop::entry(Supplier, Receive, noor, QStringLiteral("Noor"), 80)); },
       "cashacounttransaction",
       {QStringLiteral("Recive from Noor-March"), 80.0, none, QStringLiteral("SUP")},
       "Purchase_Transection",
       {QStringLiteral("Receive to A/C Meezan Bank March"), 0.0, 80.0},
       80,
       80},
      {"payment to a supplier in cash",
       [&] { return CashShop::entry(Supplier, Paid, noor, QStringLiteral("Noor"), 12.5); },
       "Cash_Transection",
       {QStringLiteral("Paid to Noor-March"), none, 12.5, QStringLiteral("SUP")},
       "Purchase_Transection",
       {QStringLiteral("Paid from User Cash March"), 12.5, 0.0},
       -12.5,
       0},
      {"receipt from a supplier in cash",
       [&] { return CashShop::entry(Supplier, Receive, noor, QStringLiteral("Noor"), 7); },
       "Cash_Transection",
       {QStringLiteral("Recive from Noor-March"), 7.0, none, QStringLiteral("SUP")},
       "Purchase_Transection",
       {QStringLiteral("Receive to A/C User cash March"), 0.0, 7.0},
       7,
       0},
      {"payment to a salesman",
       [&] { return CashShop::entry(Salesman, Paid, sami, QStringLiteral("Sami"), 60); },
       "Cash_Transection",
       {QStringLiteral("Paid to Sami-March"), none, 60.0, QStringLiteral("SMA")},
       "SalesMan_Transection",
       {QStringLiteral("Commisionn Paid to Sami"), 60.0, 0.0},
       -60,
       0},
      {"receipt from a salesman",
       [&] { return CashShop::entry(Salesman, Receive, sami, QStringLiteral("Sami"), 9); },
       "Cash_Transection",
       {QStringLiteral("Recive from Sami-March"), 9.0, none, QStringLiteral("SMA")},
       "SalesMan_Transection",
       {QStringLiteral("Commisionn Paid to Sami"), 0.0, 9.0},
       9,
       0},
      {"other payment",
       [&] { return CashShop::entry(Other, Paid, 0, QStringLiteral("Electricity"), 33); },
       "Cash_Transection",
       {QStringLiteral("Paid to Electricity-March"), none, 33.0, QStringLiteral("OTH")},
       nullptr,
       {},
       0,
       0},
      {"customer adjustment",
       [&] {
         // An adjustment keeps its journal here, yet the case expects no journal row to be
         // written.
         CashEntry entry = CashShop::entry(Customer, Receive, ali, QStringLiteral("Ali"), 5);
         entry.adjustment = true;
         return entry;
       },
       nullptr,
       {},
       "Sales_Transection",
       {QStringLiteral("Recive to A/c User Cash March"), 5.0, 0.0},
       -5,
       0},
      {"supplier adjustment",
       [&] {
         CashEntry entry = CashShop::entry(Supplier, Paid, noor, QStringLiteral("Noor"), 3);
         entry.adjustment = true;
         entry.journal.reset(); // no cash account is needed for an adjustment
         return entry;
       },
       nullptr,
       {},
       "Purchase_Transection",
       {QStringLiteral("Paid from User Cash March"), 3.0, 0.0},
       -3,
       0},
  };
  // Each case records the party balance, bank balance and journal counts before saving, then
  // compares them after.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CashEntry entry = c.entry();
    const double before = balanceOf(*entry.party, entry.partyId);
    const double bankBefore = bankBalance();
    const QVariantList untouched = {shop.count("Cash_Transection"),
                                    shop.count("cashacounttransaction")};
    const std::optional<SavedCashEntry> saved = shop.save(entry);
    ASSERT_TRUE(saved);

    if (c.journal) {
      ASSERT_TRUE(saved->journalRow);
      // The two journals name their calculated balance column differently, Newbalance and
      // newbalance.
      const bool counter = QLatin1String(c.journal) == QLatin1String("Cash_Transection");
      const QString newBalance =
          counter ? QStringLiteral("Newbalance") : QStringLiteral("newbalance");
      EXPECT_EQ(lastRow(c.journal, {QStringLiteral("Description"), QStringLiteral("DR"),
                                    QStringLiteral("CR"), QStringLiteral("TranType")}),
                c.journalRow);
      // pbalance holds the party's balance before the entry, and 0 for Other. Refno is the Ref No
      // the save reports back.
      EXPECT_EQ(lastRow(c.journal, {QStringLiteral("Lineno"), QStringLiteral("Refno"),
                                    QStringLiteral("pbalance"), QStringLiteral("User_Id"),
                                    QStringLiteral("targetacountname")}),
                (QVariantList{QString::number(*saved->journalRow), saved->refNo,
                              entry.party == Other ? 0.0 : before, QStringLiteral("1"),
                              entry.partyName}));
      // The calculated balance after the row, as the journal's record set reads it.
      store::RecordSet& journal = shop.sdata().recordSet(QString::fromLatin1(c.journal));
      // The record set is reopened so it reads the new row; last() moves to that row.
      journal.reopen();
      journal.last();
      // Only customer and supplier rows get a calculated balance; salesman and other rows leave it
      // null.
      if (entry.party == Customer || entry.party == Supplier)
        EXPECT_DOUBLE_EQ(journal.number(newBalance), before + c.balanceChange);
      else
        EXPECT_TRUE(journal.value(newBalance).isNull());
    } else {
      // With no journal, neither journal gains a row.
      EXPECT_FALSE(saved->journalRow);
      EXPECT_EQ((QVariantList{shop.count("Cash_Transection"), shop.count("cashacounttransaction")}),
                untouched);
    }
    if (c.ledger) {
      EXPECT_EQ(lastRow(c.ledger, {QStringLiteral("Description"), QStringLiteral("DR"),
                                   QStringLiteral("CR")}),
                c.ledgerRow);
      const bool salesman = QLatin1String(c.ledger) == QLatin1String("SalesMan_Transection");
      // A customer's or supplier's row refers to its journal row (an adjustment's to none); a
      // salesman's keeps the Ref No.
      const QString refno =
          salesman ? saved->refNo : QString::number(saved->journalRow.value_or(0));
      EXPECT_EQ(lastRow(c.ledger, {QStringLiteral("Refno")}), QVariantList{refno});
      // A customer's or supplier's ledger row has type CA.
      if (!salesman) {
        EXPECT_EQ(lastRow(c.ledger, {QStringLiteral("TranType")}),
                  QVariantList{QStringLiteral("CA")});
      }
      // The balance the save reports matches the party's totals after it.
      EXPECT_DOUBLE_EQ(*saved->partyBalance, before + c.balanceChange);
    }
    EXPECT_DOUBLE_EQ(balanceOf(*entry.party, entry.partyId), before + c.balanceChange);
    EXPECT_DOUBLE_EQ(bankBalance(), bankBefore + c.bankChange);
  }
  // The account's running totals are the sums of its journal rows.
  EXPECT_EQ(shop.main().query(QStringLiteral(R"(SELECT "DR", "CR" FROM "Cash_Accounts")")).row(0),
            (QVariantList{105.0, 215.0}));
}

// The foreign amount goes to the supplier ledger's fdr on a payment and to fcr on a receipt. The
// other column stays null.
TEST_P(CashEntriesTest, TheSupplierLedgerKeepsTheForeignAmount) {
  CashEntry paid = bank(
      CashShop::entry(CashParty::Supplier, CashDirection::Paid, noor, QStringLiteral("Noor"), 200));
  paid.foreignAmount = 55;
  ASSERT_TRUE(shop.save(paid));
  CashEntry received = CashShop::entry(CashParty::Supplier, CashDirection::Receive, noor,
                                       QStringLiteral("Noor"), 10);
  received.foreignAmount = 3;
  ASSERT_TRUE(shop.save(received));
  const store::QueryResult rows = shop.main().query(QStringLiteral(
      R"(SELECT "fdr", "fcr", "Suplier_id" FROM "Purchase_Transection" ORDER BY "Lineno")"));
  ASSERT_EQ(rows.rowCount(), 2);
  EXPECT_EQ(store::asNumber(rows.value(0, 0)), 55);
  EXPECT_TRUE(rows.value(0, 1).isNull());
  EXPECT_TRUE(rows.value(1, 0).isNull());
  EXPECT_EQ(store::asNumber(rows.value(1, 1)), 3);
  EXPECT_EQ(rows.value(1, 2).toInt(), noor);
}

// A customer whose salesman earns 2 % on collections pays 500: the salesman is credited 10,
// with the Ref No as the row's number.
TEST_P(CashEntriesTest, ACustomersPaymentEarnsItsSalesmanTheCollectionCommission) {
  CashEntry entry = CashShop::entry(CashParty::Customer, CashDirection::Receive, zaid,
                                    QStringLiteral("Zaid"), 500);
  entry.refNo = QStringLiteral("77");
  ASSERT_TRUE(shop.save(entry));
  const store::QueryResult commission = shop.main().query(QStringLiteral(
      R"(SELECT "salesman_id", "Costumer_id", "Description", "Refno", "CR", "DR" FROM "SalesMan_Transection")"));
  ASSERT_EQ(commission.rowCount(), 1);
  EXPECT_EQ(commission.row(0),
            (QVariantList{sami, zaid, QStringLiteral("Recury Commision - Zaid"), 77, 10.0, 0.0}));
  EXPECT_EQ(shop.totals("Salesmane", "Salesmane_id", sami), (QVariantList{10.0, 0.0, 10.0}));
  EXPECT_EQ(lastRow("Cash_Transection", {QStringLiteral("Refno")}),
            QVariantList{QStringLiteral("77")});

  // A Ref No that is not a whole number (a cheque's) is kept on the receipt; the commission
  // row takes the receipt's journal row as its number.
  entry.refNo = QStringLiteral("CHQ-55");
  // The same receipt is saved again, this time with a cheque's Ref No.
  ASSERT_TRUE(shop.save(entry));
  const QVariantList receipt = lastRow("Cash_Transection", {QStringLiteral("Refno"),
                                                            QStringLiteral("Lineno")});
  EXPECT_EQ(receipt.at(0), QVariant(QStringLiteral("CHQ-55")));
  EXPECT_EQ(shop.count("SalesMan_Transection"), 2);
  // The second commission row, the one not numbered 77, carries the receipt's Lineno.
  EXPECT_EQ(shop.number(QStringLiteral(
                R"(SELECT "Refno" FROM "SalesMan_Transection" WHERE "Refno" <> 77)")),
            receipt.at(1).toDouble());
  // Two commissions: 10 + 10 = 20.
  EXPECT_EQ(shop.totals("Salesmane", "Salesmane_id", sami), (QVariantList{20.0, 0.0, 20.0}));
  // Ali has no salesman: any Ref No will do, and no commission is written.
  entry =
      CashShop::entry(CashParty::Customer, CashDirection::Receive, ali, QStringLiteral("Ali"), 1);
  entry.refNo = QStringLiteral("R-12");
  ASSERT_TRUE(shop.save(entry));
  EXPECT_EQ(lastRow("Cash_Transection", {QStringLiteral("Refno")}),
            QVariantList{QStringLiteral("R-12")});
  // Ali has no salesman, so the commission count stays at 2.
  EXPECT_EQ(shop.count("SalesMan_Transection"), 2);
}

// Although it names the bank, an adjustment writes no journal row and leaves Meezan's balance at
// 5000.
TEST_P(CashEntriesTest, AnAdjustmentChangesTheAccountAndLeavesBothJournalsAlone) {
  CashEntry entry = bank(
      CashShop::entry(CashParty::Customer, CashDirection::Paid, ali, QStringLiteral("Ali"), 120));
  entry.adjustment = true;
  const std::optional<SavedCashEntry> saved = shop.save(entry);
  ASSERT_TRUE(saved);
  EXPECT_EQ(shop.count("Cash_Transection"), 0);
  EXPECT_EQ(shop.count("cashacounttransaction"), 0);
  EXPECT_EQ(shop.number(QStringLiteral(R"(SELECT "Balance" FROM "Cash_Accounts")")), 5000);
  // With no journal row to point to, the ledger row's Refno is "0".
  EXPECT_EQ(lastRow("Sales_Transection",
                    {QStringLiteral("Description"), QStringLiteral("CR"), QStringLiteral("Refno")}),
            (QVariantList{QStringLiteral("Paid from A/C Meezan Bank March"), 120.0,
                          QStringLiteral("0")}));
  // Paying Ali 120 raises his balance from 1000 to 1120.
  EXPECT_EQ(shop.totals("Costumers", "Costumer_id", ali), (QVariantList{120.0, 0.0, 1120.0}));
  EXPECT_EQ(saved->partyBalance, 1120.0);
}

// The shop's station is 1. The rows are laid out so that the last station-1 line and the last line
// overall differ.
TEST_P(CashEntriesTest, AZeroRefNoIsTheJournalsLastLineNumberPlusOne) {
  // Rows of another station come first, then two of this one (station 1).
  for (int station : {2, 2, 1})
    shop.main().execute(
        QStringLiteral(R"(INSERT INTO "Cash_Transection" ("POSId", "DR") VALUES (:s, 1))"),
        {{QStringLiteral("s"), station}});
  // `last` is the station-1 row, written after the two station-2 rows.
  const int last =
      shop.main().scalar(QStringLiteral(R"(SELECT MAX("Lineno") FROM "Cash_Transection")")).toInt();
  shop.main().execute(
      QStringLiteral(R"(INSERT INTO "Cash_Transection" ("POSId", "DR") VALUES (2, 1))"));
  CashEntry entry =
      CashShop::entry(CashParty::Other, CashDirection::Receive, 0, QStringLiteral("Rent"), 10);
  // With no Ref No of its own, the entry is numbered from this station's last row: last + 1.
  EXPECT_EQ(shop.save(entry)->refNo, QString::number(last + 1)); // this station's journal
  entry.journalShowsAllStations = true;
  // Every station counts now. The later station-2 row is last + 1 and the save just made is last +
  // 2, so the next number is last + 3.
  EXPECT_EQ(shop.save(entry)->refNo, QString::number(last + 3)); // every station's
  entry.refNo = QStringLiteral("Bill 7");
  // A Ref No the user entered is kept as written.
  EXPECT_EQ(shop.save(entry)->refNo, QStringLiteral("Bill 7"));
  entry = bank(entry);
  entry.refNo = QStringLiteral("0");
  // The bank journal has no rows yet, so a "0" there becomes 1.
  EXPECT_EQ(shop.save(entry)->refNo, QStringLiteral("1")); // the bank journal's
  EXPECT_EQ(lastRow("cashacounttransaction", {QStringLiteral("Refno")}),
            QVariantList{QStringLiteral("1")});
}

// The checks of "Save" in their order: each case breaks one check and every check after it,
// so the first broken one speaks. Nothing is asked or written.
TEST_P(CashEntriesTest, EachRefusedEntryNamesTheFirstFailingCheckAndWritesNothing) {
  using enum CashParty;
  using enum CashDirection;
  // A right to take away for the case (empty for none), a change to the base entry, and the
  // refusal message expected.
  struct Case {
    const char* name;
    QString right; // taken away
    std::function<void(CashEntry&)> change;
    QString message;
  };
  // Every case starts from a 300 receipt from Ali in the counter journal.
  const Case cases[] = {
      {"other without the right", shell::rights::cashOther,
       [](CashEntry& e) {
         e.party = Other;
         e.direction = Paid;
         e.adjustment = true;
         e.journal.reset();
       },
       cashTexts::otherNotAllowed},
      {"payment without the right", shell::rights::cashPaid,
       [](CashEntry& e) {
         e.direction = Paid;
         e.adjustment = true;
         e.journal.reset();
       },
       cashTexts::paymentNotAllowed},
      {"adjustment without the right", shell::rights::cashAdjust,
       [](CashEntry& e) {
         e.adjustment = true;
         e.journal.reset();
         e.party.reset();
       },
       cashTexts::adjustmentNotAllowed},
      {"no cash account",
       {},
       [](CashEntry& e) {
         e.journal.reset();
         e.party.reset();
       },
       cashTexts::chooseCashAccount},
      {"a bank without an account",
       {},
       [](CashEntry& e) {
         e.journal = CashJournal::Bank;
         e.party.reset();
       },
       cashTexts::chooseCashAccount},
      {"no transaction to",
       {},
       [](CashEntry& e) {
         e.party.reset();
         e.direction.reset();
       },
       cashTexts::chooseTransactionTo},
      {"no payment type",
       {},
       [](CashEntry& e) {
         e.direction.reset();
         e.amount.reset();
       },
       cashTexts::choosePaymentType},
      {"no amount",
       {},
       [](CashEntry& e) {
         e.amount.reset();
         e.partyId = 0;
       },
       cashTexts::enterAmount},
      {"an amount of 0", {}, [](CashEntry& e) { e.amount = 0.001; }, cashTexts::enterAmount},
      {"a negative amount", {}, [](CashEntry& e) { e.amount = -5; }, cashTexts::amountBelowZero},
      {"no customer chosen", {}, [](CashEntry& e) { e.partyId = 0; }, cashTexts::chooseParty},
      {"an adjustment of other",
       {},
       [](CashEntry& e) {
         e.party = Other;
         e.adjustment = true;
       },
       cashTexts::adjustmentNeedsParty},
      {"a customer deleted since",
       {},
       [](CashEntry& e) { e.partyId = 999; },
       cashTexts::chooseParty},
      {"a bank account deleted since",
       {},
       [](CashEntry& e) {
         e.journal = CashJournal::Bank;
         e.bankAccount = 999;
       },
       cashTexts::chooseCashAccount},
      {"a salesman's Ref No that is no number",
       {},
       [this](CashEntry& e) {
         e.party = Salesman;
         e.partyId = sami;
         e.refNo = QStringLiteral("x");
       },
       cashTexts::refNoNotWhole},
  };
  // Snapshot taken before any case runs, to show that the whole sequence writes nothing.
  const QVariantList before = footprint();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The right is taken away only for this case and given back after it, so later cases keep it.
    if (!c.right.isEmpty())
      shop.grant(c.right, false);
    CashEntry entry = CashShop::entry(Customer, Receive, ali, QStringLiteral("Ali"), 300);
    c.change(entry);
    QStringList asked;
    try {
      saveCashEntry(shop.session(), entry, [&asked](const QString& question) {
        asked << question;
        return true;
      });
      ADD_FAILURE() << "saved";
    } catch (const store::Refusal& refusal) {
      EXPECT_EQ(refusal.message(), c.message);
    }
    // The cases named "since" pass every check made before the question. They are confirmed first
    // and then refused by a lookup in the database. All other cases are refused before anything is
    // asked.
    const bool checkedInTheDatabase = QByteArray(c.name).contains("since");
    EXPECT_EQ(asked, checkedInTheDatabase ? QStringList{cashTexts::confirmSave} : QStringList{});
    if (!c.right.isEmpty())
      shop.grant(c.right, true);
  }
  EXPECT_EQ(footprint(), before);

  // Cancel stops silently.
  EXPECT_FALSE(saveCashEntry(shop.session(),
                             CashShop::entry(Customer, Receive, ali, QStringLiteral("Ali"), 300),
                             [](const QString&) { return false; }));
  EXPECT_EQ(footprint(), before);
}

// A bank receipt from Zaid writes the journal row, the account totals, the ledger row and lastly
// Sami's commission.
TEST_P(CashEntriesTest, ADatabaseErrorMidwayLeavesNothingWritten) {
  CashEntry entry = bank(CashShop::entry(CashParty::Customer, CashDirection::Receive, zaid,
                                         QStringLiteral("Zaid"), 500));
  const QVariantList before = footprint();
  // The commission row cannot be written: the journal row, the account and the customer's
  // ledger row are in by then.
  shop.main().execute(QStringLiteral(
      R"(ALTER TABLE "SalesMan_Transection" RENAME TO "SalesMan_Transection_away")"));
  // The failed commission write undoes everything before it, so footprint() matches again.
  EXPECT_THROW(shop.save(entry), store::DatabaseError);
  shop.main().execute(QStringLiteral(
      R"(ALTER TABLE "SalesMan_Transection_away" RENAME TO "SalesMan_Transection")"));
  EXPECT_EQ(footprint(), before);
  // The retry writes each row once, so no half-written rows remain from the failed attempt.
  ASSERT_TRUE(shop.save(entry)); // and saving again writes it once
  EXPECT_EQ(shop.count("cashacounttransaction"), 1);
  EXPECT_EQ(shop.count("SalesMan_Transection"), 1);
  // 5000 + 500 = 5500.
  EXPECT_EQ(bankBalance(), 5500);
}

// Runs every test once for each backend in nativeBackends, named by backendTestName.
INSTANTIATE_TEST_SUITE_P(Backends, CashEntriesTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::accounts
