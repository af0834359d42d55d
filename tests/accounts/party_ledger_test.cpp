#include "accounts/party_ledger.h"
#include "store/transaction.h"
#include "tests/support/signed_in_shop.h"

#include <QThread>

#include <gtest/gtest.h>

namespace veltra::accounts {
namespace {

class PartyLedgerTest : public testing::TestWithParam<test::Backend> {
protected:
  void SetUp() override {
    installBalanceRules(shop.sdata());
    shop.main().execute(QStringLiteral(
        R"(INSERT INTO "Costumers" ("Costumer_name", "Start_balance_cr", "Start_balance_dr", "cr", "dr") VALUES ('a', 100, 0, 0, 0))"));
    shop.main().execute(QStringLiteral(R"(INSERT INTO "Salesmane" ("name") VALUES ('s'))"));
  }
  test::SignedInShop shop{GetParam()};
};

TEST_P(PartyLedgerTest, SavingAPartyRowAppliesTheBalanceRule) {
  store::RecordSet& customers = shop.sdata().recordSet(QStringLiteral("Costumers"));
  customers.open();
  customers.edit();
  customers.setValue(QStringLiteral("cr"), 250);
  customers.setValue(QStringLiteral("dr"), 300);
  customers.setValue(QStringLiteral("netbalance"), 999); // never survives a save
  EXPECT_EQ(customers.number(u"balance"), 50);
  customers.save();
  EXPECT_EQ(customers.number(u"netbalance"), 50);
  customers.setFilter(QStringLiteral("balance = 50"));
  EXPECT_EQ(customers.recordCount(), 1);

  store::RecordSet& salesmen = shop.sdata().recordSet(QStringLiteral("Salesmane"));
  salesmen.open();
  salesmen.edit();
  salesmen.setValue(QStringLiteral("Start_balance_cr"), 20);
  salesmen.save();
  EXPECT_EQ(salesmen.number(u"balance"), 20);
}

TEST_P(PartyLedgerTest, APartyEntryAppendsItsRowAndAddsToTheTotals) {
  LedgerEntry entry{
      1, QDateTime(QDate(2026, 5, 1), QTime(9, 0)),           QStringLiteral("Receipt"), 77, 40,
      0, {{QStringLiteral("TranType"), QStringLiteral("CA")}}};
  postPartyEntry(shop.main(), PartyKind::Customer, entry);
  entry.dr = 0;
  entry.cr = 15.5;
  postPartyEntry(shop.main(), PartyKind::Customer, entry);
  const store::QueryResult customer = shop.main().query(QStringLiteral(
      R"(SELECT "cr", "dr", "netbalance" FROM "Costumers" WHERE "Costumer_id" = 1)"));
  EXPECT_EQ(customer.value(0, 0).toDouble(), 15.5);
  EXPECT_EQ(customer.value(0, 1).toDouble(), 40);
  EXPECT_EQ(customer.value(0, 2).toDouble(), 100 + 15.5 - 40);
  const store::QueryResult rows = shop.main().query(QStringLiteral(
      R"(SELECT "Costumer_id", "Refno", "TranType", "Description" FROM "Sales_Transection" ORDER BY "Lineno")"));
  ASSERT_EQ(rows.rowCount(), 2);
  EXPECT_EQ(rows.row(0), (QVariantList{1, 77, QStringLiteral("CA"), QStringLiteral("Receipt")}));

  entry.partyId = 42; // no such customer: the row stays, no total changes
  postPartyEntry(shop.main(), PartyKind::Customer, entry);
  EXPECT_EQ(shop.number(QStringLiteral(R"(SELECT count(*) FROM "Sales_Transection")")), 3);

  postPartyEntry(shop.main(), PartyKind::Salesman,
                 {1, entry.date, QStringLiteral("Commission"), 5, 0, 10, {}});
  EXPECT_EQ(shop.number(QStringLiteral(R"(SELECT "balance" FROM "Salesmane")")), 10);
  EXPECT_EQ(shop.number(QStringLiteral(R"(SELECT "salesman_id" FROM "SalesMan_Transection")")), 1);
}

// Each thread posts through its own connection, a transaction per entry, as two
// workstations do.
class Poster : public QThread {
public:
  Poster(const test::TestDatabase& database, int entries)
      : database_(database), entries_(entries) {}
  QString error;

protected:
  void run() override {
    try {
      auto connection = database_.connect(test::uniqueConnectionName());
      for (int i = 0; i < entries_; ++i) {
        store::Transaction transaction(*connection);
        postPartyEntry(*connection, PartyKind::Customer,
                       {1, QDateTime::currentDateTime(), QStringLiteral("load"), i, 0.25, 1.5, {}});
        transaction.commit();
      }
    } catch (const std::exception& failure) {
      error = QString::fromUtf8(failure.what());
    }
  }

private:
  const test::TestDatabase& database_;
  int entries_;
};

TEST_P(PartyLedgerTest, TwoWorkstationsPostingAtOnceLoseNothing) {
  test::TestDatabase& database = shop.database();
  Poster first(database, 300), second(database, 300);
  first.start();
  second.start();
  first.wait();
  second.wait();
  EXPECT_TRUE(first.error.isEmpty()) << first.error.toStdString();
  EXPECT_TRUE(second.error.isEmpty()) << second.error.toStdString();
  EXPECT_EQ(shop.number(QStringLiteral(R"(SELECT count(*) FROM "Sales_Transection")")), 600);
  EXPECT_DOUBLE_EQ(shop.number(QStringLiteral(R"(SELECT "cr" FROM "Costumers")")),
                   shop.number(QStringLiteral(R"(SELECT SUM("CR") FROM "Sales_Transection")")));
  EXPECT_DOUBLE_EQ(shop.number(QStringLiteral(R"(SELECT "dr" FROM "Costumers")")), 150);
  EXPECT_DOUBLE_EQ(shop.number(QStringLiteral(R"(SELECT "netbalance" FROM "Costumers")")),
                   100 + 900 - 150);
}

INSTANTIATE_TEST_SUITE_P(Backends, PartyLedgerTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::accounts
