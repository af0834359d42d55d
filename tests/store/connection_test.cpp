/*
 * Runs Connection tests against every backend that test::allBackends lists. Each test gets a fresh
 * TestDatabase for its parameter, a uniquely named connection to it, and the main schema installed
 * before the test body runs. The tests cover binding named parameters, the row counts that execute
 * returns, error text, dates that make a round trip, nested and failed transactions, and
 * ServerAddress::parse on its own.
 */
#include "store/errors.h"
#include "store/schema_installer.h"
#include "store/transaction.h"
#include "tests/support/test_databases.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace veltra::store {
namespace {

using test::Backend;
using test::TestDatabase;

class ConnectionTest : public testing::TestWithParam<Backend> {
protected:
  // SetUp runs after the members below are built, so the connection is already open when the main
  // tables are installed.
  void SetUp() override { installSchema(*connection, DatabaseRole::Main); }

  int customerCount() {
    return connection->scalar(QStringLiteral(R"(SELECT count(*) FROM "Costumers")")).toInt();
  }
  void addCustomer(const QString& name) {
    connection->execute(
        QStringLiteral(R"(INSERT INTO "Costumers" ("Costumer_name") VALUES (:name))"),
        {{QStringLiteral("name"), name}});
  }

  // The database is declared before the connection, so it is built first and destroyed after the
  // connection that points at it.
  TestDatabase database{GetParam()};
  std::unique_ptr<Connection> connection = database.connect(test::uniqueConnectionName());
};

TEST_P(ConnectionTest, NamedParametersCarryQuotesAndSemicolonsAsPlainValues) {
  // Each value holds quotes, semicolons, backslashes or a ":name"-like token. If any value were
  // spliced into the SQL text instead of bound, the insert would fail or run extra statements, and
  // the count at the end would differ.
  const QStringList values{QStringLiteral(R"(O'Brien; DROP TABLE "Costumers"; --)"),
                           QStringLiteral("it''s"), QStringLiteral("semi;colon :name"),
                           QStringLiteral("back\\slash \"quoted\"")};
  // The statement uses :name twice, so one binding must fill both places.
  for (const QString& value : values)
    connection->execute(
        QStringLiteral(R"(INSERT INTO "Costumers" ("Costumer_name", "Costumer_address") )"
                       R"(VALUES (:name, :name))"),
        {{QStringLiteral("name"), value}});
  for (const QString& value : values) {
    const QueryResult row = connection->query(
        QStringLiteral(
            R"(SELECT "Costumer_name", "Costumer_address" FROM "Costumers" WHERE "Costumer_name" = :name)"),
        {{QStringLiteral("name"), value}});
    ASSERT_EQ(row.rowCount(), 1) << value.toStdString();
    EXPECT_EQ(row.value(0, 0).toString(), value);
    // The column is looked up by an all-lowercase name, so the test expects lookup by name to
    // ignore case.
    EXPECT_EQ(row.value(0, u"costumer_address").toString(), value);
  }
  // Only the four inserts above add rows, so the count must equal the number of values.
  EXPECT_EQ(customerCount(), values.size());
}

TEST_P(ConnectionTest, ExecuteReportsTheRowsItChanged) {
  addCustomer(QStringLiteral("a"));
  addCustomer(QStringLiteral("b"));
  // Two rows exist, so the unfiltered UPDATE reports 2. The DELETE with :n bound to "a" then
  // matches exactly one row.
  EXPECT_EQ(connection->execute(QStringLiteral(R"(UPDATE "Costumers" SET "cr" = 5)")), 2);
  EXPECT_EQ(
      connection->execute(QStringLiteral(R"(DELETE FROM "Costumers" WHERE "Costumer_name" = :n)"),
                          {{QStringLiteral("n"), QStringLiteral("a")}}),
      1);
}

TEST_P(ConnectionTest, ErrorsCarryTheEnginesText) {
  try {
    connection->query(QStringLiteral(R"(SELECT * FROM "NoSuchTable")"));
    // Reaching this line means the query returned normally instead of throwing.
    FAIL() << "the query should fail";
  } catch (const DatabaseError& error) {
    EXPECT_TRUE(error.message().contains(QStringLiteral("NoSuchTable"))) << error.what();
  }
}

TEST_P(ConnectionTest, DatesComeBackAsTheyWereWrittenAndCompare) {
  const QDateTime when(QDate(2026, 3, 9), QTime(14, 5, 30));
  connection->execute(
      QStringLiteral(R"(INSERT INTO "Sales_Transection" ("Date", "CR") VALUES (:when, 1))"),
      {{QStringLiteral("when"), when}});
  // A half-open range runs from the start of the stored day to the start of the next day. The
  // afternoon time written above falls inside it, so exactly one row comes back.
  const QueryResult row = connection->query(
      QStringLiteral(
          R"(SELECT "Date" FROM "Sales_Transection" WHERE "Date" >= :from AND "Date" < :to)"),
      {{QStringLiteral("from"), QDate(2026, 3, 9)}, {QStringLiteral("to"), QDate(2026, 3, 10)}});
  ASSERT_EQ(row.rowCount(), 1);
  // The value read back must equal the written date and time to the second.
  EXPECT_EQ(row.value(0, 0).toDateTime(), when);
}

TEST_P(ConnectionTest, TransactionsCommitOrRollBackWholeAndNest) {
  {
    Transaction outer(*connection);
    addCustomer(QStringLiteral("kept"));
    {
      // The inner transaction leaves its block without a commit. The test expects only its own row
      // to be undone while the outer commit keeps "kept".
      Transaction inner(*connection);
      addCustomer(QStringLiteral("undone"));
    }
    outer.commit();
  }
  {
    // This transaction is never committed, so its row must be gone once it leaves scope.
    Transaction abandoned(*connection);
    addCustomer(QStringLiteral("never"));
  }
  const QueryResult rows =
      connection->query(QStringLiteral(R"(SELECT "Costumer_name" FROM "Costumers")"));
  ASSERT_EQ(rows.rowCount(), 1);
  EXPECT_EQ(rows.value(0, 0).toString(), QStringLiteral("kept"));
}

TEST_P(ConnectionTest, AFailedStatementInsideATransactionRollsItAllBack) {
  try {
    Transaction transaction(*connection);
    addCustomer(QStringLiteral("first"));
    // This insert throws DatabaseError, so the transaction leaves scope through the exception
    // without commit. The test expects "first" to be undone as well.
    connection->execute(QStringLiteral(R"(INSERT INTO "NoSuchTable" VALUES (1))"));
    transaction.commit();
  } catch (const DatabaseError&) {
  }
  EXPECT_EQ(customerCount(), 0);
  addCustomer(QStringLiteral("after")); // the connection is usable again
  EXPECT_EQ(customerCount(), 1);
}

// test::backendTestName names each instance after its backend.
INSTANTIATE_TEST_SUITE_P(Backends, ConnectionTest, testing::ValuesIn(test::allBackends()),
                         test::backendTestName);

TEST(ServerAddress, ReadsHostAndOptionalPort) {
  struct Case {
    const char* text;
    const char* host;
    int port;
  };
  // No port gives 5432, and a numeric suffix after a colon becomes the port. Surrounding spaces
  // are trimmed. A non-numeric suffix leaves the whole text as the host with the default port.
  for (const Case& c :
       {Case{"db.shop.lan", "db.shop.lan", 5432}, Case{"10.0.0.5:6543", "10.0.0.5", 6543},
        Case{" server ", "server", 5432}, Case{"host:notaport", "host:notaport", 5432}}) {
    const ServerAddress address = ServerAddress::parse(QString::fromLatin1(c.text));
    EXPECT_EQ(address.host, QString::fromLatin1(c.host)) << c.text;
    EXPECT_EQ(address.port, c.port) << c.text;
  }
}

} // namespace
} // namespace veltra::store
