/*
 * Checks the party balance rule two ways. First, the C++ partyBalance is run on a fixed table of
 * cases. Second, on each native database engine, the SQL text that partyBalanceSql builds is run
 * over values the engine stored, and its result is compared with partyBalance on those same stored
 * values. The SQL test opens the company database, writes the main database settings into it and
 * only then opens the main database. It then replaces the single customer row for each case and
 * compares the two results.
 */
#include "accounts/party_balance.h"
#include "session/first_user.h"
#include "store/data_module.h"
#include "tests/support/test_databases.h"

#include <gtest/gtest.h>

namespace veltra::store {
namespace {

struct BalanceCase {
  double openingCredit, credits, openingDebit, debits, balance;
};

// Every expected balance is the opening credit plus credits, less the opening debit and debits;
// for example -3.5 + 10 - 2.5 - 1 = 3. The fractional rows check that cents survive.
const BalanceCase kCases[] = {
    {12.75, 0, 0, 0, 12.75}, {12.75, 10, 0, 0, 22.75}, {100, 250, 0, 300, 50},
    {-3.5, 10, 2.5, 1, 3},   {0, 0, 0, 0, 0},          {0, 0.1, 0, 0.2, -0.1},
};

TEST(BalanceRule, TakesTheOpeningCreditWithItsCents) {
  for (const BalanceCase& c : kCases)
    EXPECT_DOUBLE_EQ(partyBalance(c.openingCredit, c.credits, c.openingDebit, c.debits), c.balance)
        << c.openingCredit;
}

class BalanceRuleSqlTest : public testing::TestWithParam<test::Backend> {
protected:
  test::TestDatabase database{GetParam()};
};

// The SQL form, run by the database on the values it stored, gives what the C++ form gives
// on the same values.
TEST_P(BalanceRuleSqlTest, GivesWhatTheRuleGivesOnTheStoredValues) {
  DataModule sdata(database.dataFolder());
  sdata.openCompanyDatabase();
  writeMainDatabaseSettings(sdata.companyAdo(), database.mainSettings());
  veltra::shell::openMainDatabase(sdata);
  Connection& main = sdata.markitingAdo();
  for (const BalanceCase& c : kCases) {
    // Emptying the table each round leaves exactly one row, so row 0 of the query below is always
    // the case just inserted.
    main.execute(QStringLiteral(R"(DELETE FROM "Costumers")"));
    main.execute(
        QStringLiteral(
            R"(INSERT INTO "Costumers" ("Start_balance_cr", "cr", "Start_balance_dr", "dr") VALUES (:oc, :c, :od, :d))"),
        {{QStringLiteral("oc"), c.openingCredit},
         {QStringLiteral("c"), c.credits},
         {QStringLiteral("od"), c.openingDebit},
         {QStringLiteral("d"), c.debits}});
    // The stored columns are selected beside the SQL balance so the C++ rule sees the values as
    // the engine kept them. The COALESCE wraps make an empty credit or debit count as 0.
    const QueryResult row = main.query(
        QStringLiteral(
            R"(SELECT "Start_balance_cr", "cr", "Start_balance_dr", "dr", %1 FROM "Costumers")")
            .arg(partyBalanceSql(QString(), QStringLiteral(R"(COALESCE("cr", 0))"),
                                 QStringLiteral(R"(COALESCE("dr", 0))"))));
    // Both sides work on the same stored row, so any difference comes from the two forms of the
    // rule and not from how the values were written.
    EXPECT_DOUBLE_EQ(asNumber(row.value(0, 4)),
                     partyBalance(asNumber(row.value(0, 0)), asNumber(row.value(0, 1)),
                                  asNumber(row.value(0, 2)), asNumber(row.value(0, 3))))
        << c.openingCredit << " " << c.credits;
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, BalanceRuleSqlTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::store
