/*
 * Checks the cash journal rules. The balance after a journal row must come out the same from a C++
 * function, from a SQL expression and from a computed record-set field. A saved entry's receipt
 * must carry the right title, reference, description and balances. A customer receipt is queued
 * for WhatsApp only once the company turns the queue on and the customer has a number. Amounts are
 * written with no needless digits. Each parameterized test runs per backend on a fresh CashShop.
 */
#include "accounts/cash_journal.h"
#include "accounts/cash_messages.h"
#include "cash/cash_receipt.h"
#include "tests/accounts/cash_shop.h"

#include <gtest/gtest.h>

namespace veltra::accounts {
namespace {

class CashJournalTest : public testing::TestWithParam<test::Backend> {
protected:
  CashShop shop{GetParam()};
};

// The balance after a journal row, as C++ computes it for the record set and as SQL does for
// its filters, against the rule: type, balance before, DR, CR (nothing: empty) and the result.
TEST_P(CashJournalTest, TheBalanceAfterARowIsTheSameInCppAndSql) {
  struct Case {
    // QVariant fields let a case hold null for an absent type, balance, DR or CR, and a null
    // result where the rule gives no balance.
    QVariant type, before, dr, cr, after;
  };
  const QVariant empty;
  // A customer row loses DR and gains CR (1000 less 300 is 700), while a supplier row does the
  // opposite (0 less 200 is -200). When DR is non-zero it alone counts (100 less 10 is 90), and a
  // zero DR falls through to CR. A padded "CUS  " still counts as a customer, and a missing
  // balance before counts as 0. Both amounts zero, a DR of -5 with no CR, or any other type gives
  // null.
  const Case cases[] = {
      {QStringLiteral("CUS"), 1000.0, 300.0, empty, 700.0},
      {QStringLiteral("CUS"), 1000.0, empty, 40.0, 1040.0},
      {QStringLiteral("CUS"), 100.0, 10.0, 20.0, 90.0}, // DR decides
      {QStringLiteral("CUS  "), 100.0, 0.0, 20.0, 120.0},
      {QStringLiteral("CUS"), 100.0, 0.0, 0.0, empty},
      {QStringLiteral("CUS"), 100.0, -5.0, empty, empty},
      {QStringLiteral("CUS"), empty, 5.0, empty, -5.0},
      {QStringLiteral("SUP"), 0.0, empty, 200.0, -200.0},
      {QStringLiteral("SUP"), 50.0, 30.0, empty, 80.0},
      {QStringLiteral("SUP"), 50.0, 30.0, 10.0, 80.0},
      {QStringLiteral("SMA"), 10.0, 5.0, empty, empty},
      {QStringLiteral("OTH"), 10.0, empty, 5.0, empty},
      {QStringLiteral("SI"), 10.0, 5.0, empty, empty},
      {empty, 10.0, 5.0, empty, empty},
  };
  // The rows are read back ordered by Lineno, which the loop below takes as the order of these
  // inserts, so row i belongs to cases[i].
  for (const Case& c : cases)
    shop.main().execute(
        QStringLiteral(R"(INSERT INTO "Cash_Transection" ("TranType", "pbalance", "DR", "CR") )"
                       R"(VALUES (:t, :b, :d, :c))"),
        {{QStringLiteral("t"), c.type},
         {QStringLiteral("b"), c.before},
         {QStringLiteral("d"), c.dr},
         {QStringLiteral("c"), c.cr}});
  const store::QueryResult sql =
      shop.main().query(QStringLiteral(R"(SELECT %1 FROM "Cash_Transection" t ORDER BY t."Lineno")")
                            .arg(balanceAfterJournalRowSql()));
  // The counter-cash journal's record set gives the third answer through its new-balance field.
  store::RecordSet& journal = shop.sdata().recordSet(journalTable(CashJournal::CounterCash));
  journal.open();
  journal.first();
  // journal.next() runs with ++row, keeping the record set on the same row as the case and the SQL
  // result.
  for (qsizetype row = 0; row < qsizetype(std::size(cases)); ++row, journal.next()) {
    const Case& c = cases[row];
    SCOPED_TRACE(row);
    const QVariant cpp = balanceAfterJournalRow(store::asText(c.type), store::asNumber(c.before),
                                                store::asNumber(c.dr), store::asNumber(c.cr));
    // Nullness is compared for all three answers first, because a null QVariant converts to 0 and
    // would hide a missing balance.
    EXPECT_EQ(cpp.isNull(), c.after.isNull());
    EXPECT_EQ(sql.value(row, 0).isNull(), c.after.isNull());
    EXPECT_EQ(journal.value(newBalanceField(CashJournal::CounterCash)).isNull(), c.after.isNull());
    if (!c.after.isNull()) {
      EXPECT_DOUBLE_EQ(cpp.toDouble(), c.after.toDouble());
      EXPECT_DOUBLE_EQ(store::asNumber(sql.value(row, 0)), c.after.toDouble());
      EXPECT_DOUBLE_EQ(journal.number(newBalanceField(CashJournal::CounterCash)),
                       c.after.toDouble());
    }
  }
}

TEST_P(CashJournalTest, AReceiptShowsTheRowItsReferenceAndTheBalances) {
  const int ali = shop.addCustomer(QStringLiteral("Ali"), 1000);
  const int bank = shop.addBankAccount(QStringLiteral("Meezan Bank"), 0);
  CashEntry entry =
      CashShop::entry(CashParty::Customer, CashDirection::Receive, ali, QStringLiteral("Ali"), 300);
  entry.refNo = QStringLiteral("R-9");
  // One entry is saved three times, changed in between: a receipt of 300 with Ref No R-9, a
  // payment of 12.5, then that payment on the bank journal.
  const int received = *shop.save(entry)->journalRow;
  entry.direction = CashDirection::Paid;
  entry.amount = 12.5;
  const int paid = *shop.save(entry)->journalRow;
  entry.journal = CashJournal::Bank;
  entry.bankAccount = bank;
  const int banked = *shop.save(entry)->journalRow;

  // Balances go through asNumber so they compare as plain doubles whatever type the store
  // returned.
  const auto shown = [&](CashJournal journal, int row) {
    const CashReceipt receipt = cashReceipt(shop.main(), journal, row);
    return QVariantList{receipt.title,
                        receipt.date,
                        receipt.reference,
                        receipt.party,
                        receipt.description,
                        receipt.amount,
                        store::asNumber(receipt.oldBalance),
                        store::asNumber(receipt.balance)};
  };
  const QDateTime date(QDate(2026, 3, 14), QTime(0, 0));
  // Receiving 300 takes the opening 1000 to 700 and shows the typed Ref No. The description joins
  // the direction text, party name and the entry's description with a hyphen, and paying 12.5 then
  // raises 700 to 712.5.
  EXPECT_EQ(
      shown(CashJournal::CounterCash, received),
      (QVariantList{cashTexts::receivedReceipt, date, QStringLiteral("R-9"), QStringLiteral("Ali"),
                    QStringLiteral("Recive from Ali-March"), 300.0, 1000.0, 700.0}));
  // A payment shows its line number, as a bank row does.
  EXPECT_EQ(
      shown(CashJournal::CounterCash, paid),
      (QVariantList{cashTexts::paidReceipt, date, QString::number(paid), QStringLiteral("Ali"),
                    QStringLiteral("Paid to Ali-March"), 12.5, 700.0, 712.5}));
  EXPECT_EQ(shown(CashJournal::Bank, banked)[2], QString::number(banked));
  // A row past the last bank row has no receipt, and cashReceipt refuses instead of returning an
  // empty one.
  EXPECT_THROW(cashReceipt(shop.main(), CashJournal::Bank, banked + 1), store::Refusal);
}

TEST_P(CashJournalTest, AReceiptIsQueuedForTheCustomersWhatsAppWhenTheQueueIsOn) {
  const int ali = shop.addCustomer(QStringLiteral("Ali"), 1000);
  const int noor = shop.addSupplier(QStringLiteral("Noor"));
  CashEntry entry = CashShop::entry(CashParty::Customer, CashDirection::Receive, ali,
                                    QStringLiteral("Ali"), 300.5);
  const SavedCashEntry saved = *shop.save(entry);
  EXPECT_FALSE(offersWhatsApp(shop.sdata(), entry)); // the queue is off
  // The company flag smssystem set to 1 turns the queue on, yet a supplier payment is still not
  // offered.
  shop.setCompany(QStringLiteral("smssystem"), 1);
  shop.setCompany(QStringLiteral("Compnayname"), QStringLiteral("Bright Traders"));
  EXPECT_TRUE(offersWhatsApp(shop.sdata(), entry));
  EXPECT_FALSE(
      offersWhatsApp(shop.sdata(), CashShop::entry(CashParty::Supplier, CashDirection::Paid, noor,
                                                   QStringLiteral("Noor"), 1)));

  // With no number on the customer, queueing refuses with noWhatsAppNumber; reaching ADD_FAILURE
  // means it queued anyway.
  try {
    queueReceiptForWhatsApp(shop.sdata(), entry, saved);
    ADD_FAILURE() << "queued without a number";
  } catch (const store::Refusal& refusal) {
    EXPECT_EQ(refusal.message(), cashTexts::noWhatsAppNumber);
  }
  // The update has no WHERE, so every customer row gets the number; this test has one customer.
  shop.main().execute(QStringLiteral(R"(UPDATE "Costumers" SET "WhatsAppNo" = '923001234567')"));
  queueReceiptForWhatsApp(shop.sdata(), entry, saved);
  const store::QueryResult queued = shop.sdata().companyAdo().query(QStringLiteral(
      R"(SELECT "WhatsAppNo", "Test", "sendtype", "date1", "fliename" FROM "WhatsAppSend")"));
  ASSERT_EQ(queued.rowCount(), 1);
  // The queued row holds the number with "@c.us" appended, a text naming the amount, the net
  // balance (1000 less 300.5 is 699.5) and the company name, send type 1, today's date and no file
  // name.
  EXPECT_EQ(queued.value(0, 0).toString(), QStringLiteral("923001234567@c.us"));
  EXPECT_EQ(queued.value(0, 1).toString(),
            QStringLiteral("Dear Ali We Recived 300.5 and your Net Balance is 699.5 Thanks from "
                           "Bright Traders"));
  EXPECT_EQ(queued.value(0, 2).toInt(), 1);
  EXPECT_EQ(queued.value(0, 3).toDate(), QDate::currentDate());
  EXPECT_TRUE(store::asText(queued.value(0, 4)).isEmpty());
}

// Float noise is dropped, so 0.1 + 0.2, not exactly 0.3 in binary, prints as 0.3. Likewise 2.675,
// stored just under itself, still rounds up to 2.68.
TEST(ShortestAmount, WritesNoNeedlessDigits) {
  EXPECT_EQ(shortestAmount(1500), QStringLiteral("1500"));
  EXPECT_EQ(shortestAmount(12.5), QStringLiteral("12.5"));
  EXPECT_EQ(shortestAmount(0.1 + 0.2), QStringLiteral("0.3"));
  EXPECT_EQ(shortestAmount(-700), QStringLiteral("-700"));
  EXPECT_EQ(shortestAmount(2.675), QStringLiteral("2.68"));
}

INSTANTIATE_TEST_SUITE_P(Backends, CashJournalTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::accounts
