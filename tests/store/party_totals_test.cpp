/*
 * Checks that recomputing customer and supplier totals rebuilds each party's stored cr, dr and
 * netbalance from its ledger table, on every native engine. SetUp seeds both party tables with two
 * parties whose stored cr and dr (999 and 7) disagree with their ledgers. Only party 1 gets ledger
 * rows, one of them with an empty DR. totals() reads back a party's three stored columns. The last
 * test ties the rebuild to partyBalance, the rule the postings use.
 */
#include "accounts/party_balance.h"
#include "accounts/party_totals.h"
#include "session/first_user.h"
#include "store/data_module.h"
#include "tests/support/test_databases.h"

#include <gtest/gtest.h>

namespace veltra::store {
namespace {

class PartyTotalsTest : public testing::TestWithParam<test::Backend> {
protected:
  // Opened in this order: the company database, then the main settings written into it, then the
  // main database.
  void SetUp() override {
    sdata.openCompanyDatabase();
    writeMainDatabaseSettings(sdata.companyAdo(), database.mainSettings());
    veltra::shell::openMainDatabase(sdata);
    Connection& main = sdata.markitingAdo();
    // Party 1 has ledger rows (one with an empty amount), party 2 has none; both start out
    // of step with their ledgers and carry opening balances.
    for (const char* table : {"Costumers", "Supliers"})
      main.execute(
          QStringLiteral(R"(INSERT INTO "%1" ("Start_balance_cr", "Start_balance_dr", "cr", "dr") )"
                         R"(VALUES (12, 2.5, 999, 999), (40, 0, 7, 7))")
              .arg(QLatin1String(table)));
    // Party 1's ledger sums to CR 150 and DR 30, the NULL DR counting as nothing. Its expected
    // netbalance is 12 + 150 - 2.5 - 30 = 129.5.
    main.execute(QStringLiteral(R"(INSERT INTO "Sales_Transection" ("Costumer_id", "CR", "DR") )"
                                R"(VALUES (1, 100, 30), (1, 50, NULL))"));
    main.execute(QStringLiteral(R"(INSERT INTO "Purchase_Transection" ("Suplier_id", "CR", "DR") )"
                                R"(VALUES (1, 100, 30), (1, 50, NULL))"));
  }

  // Reads the first matching row. Numbers become doubles so integer and real columns compare equal
  // to double literals, while nulls stay invalid QVariants so an empty total can be told apart
  // from 0.
  QVariantList totals(const char* table, const char* key, int id) {
    const QueryResult row = sdata.markitingAdo().query(
        QStringLiteral(R"(SELECT "cr", "dr", "netbalance" FROM "%1" WHERE "%2" = :id)")
            .arg(QLatin1String(table), QLatin1String(key)),
        {{QStringLiteral("id"), id}});
    QVariantList values;
    for (const QVariant& value : row.row(0))
      values << (value.isNull() ? QVariant() : QVariant(value.toDouble()));
    return values;
  }

  test::TestDatabase database{GetParam()};
  // Declared after database because members are built in declaration order and sdata needs the
  // test database's folder.
  DataModule sdata{database.dataFolder()};
};

TEST_P(PartyTotalsTest, SuppliersFollowTheirLedgerAndGetZeroWithoutRows) {
  recomputeSupplierTotals(sdata);
  EXPECT_EQ(totals("Supliers", "Suplier_id", 1), (QVariantList{150.0, 30.0, 12 + 150 - 2.5 - 30}));
  // Party 2 has no ledger rows: its stale 7s become 0 and its netbalance is just its opening
  // credit, 40.
  EXPECT_EQ(totals("Supliers", "Suplier_id", 2), (QVariantList{0.0, 0.0, 40.0}));
}

TEST_P(PartyTotalsTest, CustomersFollowTheirLedgerAsTheDatabaseKindDoes) {
  // The customers set is open under a filter when the rebuild runs. The last two checks show that
  // the filter is gone and that the set shows party 1's rebuilt cr of 150.
  RecordSet& customers = sdata.recordSet(QStringLiteral("Costumers"));
  customers.open();
  customers.setFilter(QStringLiteral("Costumer_id = 2"));
  recomputeCustomerTotals(sdata);
  EXPECT_EQ(totals("Costumers", "Costumer_id", 1), (QVariantList{150.0, 30.0, 129.5}));
  // The server form leaves a customer without ledger rows with empty totals.
  const bool server = database.mainSettings().kind == DatabaseKind::Server;
  EXPECT_EQ(totals("Costumers", "Costumer_id", 2),
            server ? (QVariantList{QVariant(), QVariant(), 40.0}) : (QVariantList{0.0, 0.0, 40.0}));
  EXPECT_EQ(customers.filter(), QString());
  EXPECT_EQ(customers.number(u"cr"), 150);
}

// The rebuild and the postings share one balance rule: an opening credit counts with its
// cents in both.
TEST_P(PartyTotalsTest, CountsTheOpeningCreditsCentsAsThePostingsDo) {
  // Every party in both tables gets an opening credit of 12.75, so a rule that dropped the cents
  // would be off by 0.75.
  for (const char* table : {"Costumers", "Supliers"})
    sdata.markitingAdo().execute(
        QStringLiteral(R"(UPDATE "%1" SET "Start_balance_cr" = 12.75)").arg(QLatin1String(table)));
  recomputeCustomerTotals(sdata);
  recomputeSupplierTotals(sdata);
  for (const char* table : {"Costumers", "Supliers"}) {
    const QueryResult row = sdata.markitingAdo().query(
        QStringLiteral(
            R"(SELECT "Start_balance_cr", "cr", "Start_balance_dr", "dr", "netbalance" FROM "%1" ORDER BY 1)")
            .arg(QLatin1String(table)));
    // Each row's netbalance must equal partyBalance of that row's own stored columns, for both
    // parties in both tables.
    for (qsizetype i = 0; i < row.rowCount(); ++i)
      EXPECT_DOUBLE_EQ(asNumber(row.value(i, 4)),
                       partyBalance(asNumber(row.value(i, 0)), asNumber(row.value(i, 1)),
                                    asNumber(row.value(i, 2)), asNumber(row.value(i, 3))))
          << table << " " << i;
  }
  // Party 1: 12.75 + 150 - 2.5 - 30 = 130.25.
  EXPECT_EQ(totals("Costumers", "Costumer_id", 1).at(2), 130.25);
}

INSTANTIATE_TEST_SUITE_P(Backends, PartyTotalsTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::store
