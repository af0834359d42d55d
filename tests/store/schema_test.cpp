/*
 * Tests the schema installer on each test backend. Helpers read back what the engine's own
 * catalogue reports: `storedColumns` gives each table's columns in order, `expectedColumn` gives
 * the spelling a `ColumnDefinition` should produce on that engine, and `catalogue` gives a sorted
 * listing of every object. The parameterised `SchemaTest` cases give each test a fresh database
 * and connection, install a role's tables, then compare catalogue readings or insert rows to check
 * types, widths, defaults, auto-numbers and upgrades of older tables. The unparameterised tests
 * check the static table list and a non-superuser install on a PostgreSQL cluster.
 */
#include "store/errors.h"
#include "store/schema/schema.h"
#include "store/schema_installer.h"
#include "tests/support/test_databases.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace veltra::store {
namespace {

using test::Backend;
using test::TestDatabase;

// One column as the engine reports it; tests compare vectors of these against the expected list.
struct StoredColumn {
  QString name;
  QString type; // as the engine's catalogue spells it, with the width of text types
  // Set only from PostgreSQL's is_identity; the SQLite reading leaves it false, so
  // `expectedColumn` expects false there too.
  bool identity = false;
  // The defaulted equality lets `EXPECT_EQ` compare whole vectors, so column order, type spelling
  // and identity must all match.
  bool operator==(const StoredColumn&) const = default;
};

// Returns the table's columns in declaration order; a table that does not exist yields an empty
// vector.
std::vector<StoredColumn> storedColumns(Connection& connection, const QString& table) {
  std::vector<StoredColumn> columns;
  // SQLite reports the declared type text as written, width included, so no width needs to be
  // appended here.
  if (connection.engine() == SqlEngine::Sqlite) {
    const QueryResult rows =
        connection.query(QStringLiteral("SELECT name, type, pk FROM pragma_table_info(:t)"),
                         {{QStringLiteral("t"), table}});
    for (qsizetype i = 0; i < rows.rowCount(); ++i)
      columns.push_back({rows.value(i, 0).toString(), rows.value(i, 1).toString()});
    return columns;
  }
  const QueryResult rows = connection.query(
      QStringLiteral("SELECT column_name, data_type, character_maximum_length, is_identity "
                     "FROM information_schema.columns WHERE table_schema = current_schema() "
                     "AND table_name = :t ORDER BY ordinal_position"),
      {{QStringLiteral("t"), table}});
  // PostgreSQL keeps the width apart from the type, so it is put back in the same form SQLite
  // shows. For example, "character varying" with length 50 becomes "character varying(50)".
  for (qsizetype i = 0; i < rows.rowCount(); ++i) {
    QString type = rows.value(i, 1).toString();
    if (!rows.value(i, 2).isNull())
      type += QStringLiteral("(%1)").arg(rows.value(i, 2).toInt());
    columns.push_back(
        {rows.value(i, 0).toString(), type, rows.value(i, 3).toString() == QStringLiteral("YES")});
  }
  return columns;
}

// How each engine's catalogue names the type a column is declared with.
StoredColumn expectedColumn(const ColumnDefinition& column, SqlEngine engine) {
  // The width suffix is built for every column but used only by the two text types; for a column
  // declared with width 50 it is "(50)".
  const bool sqlite = engine == SqlEngine::Sqlite;
  const QString width = QStringLiteral("(%1)").arg(column.width);
  // An auto-number is expected to be an identity column only on PostgreSQL, because the SQLite
  // reading never sets that flag.
  StoredColumn expected{
      toQString(column.name), {}, !sqlite && column.type == ColumnType::AutoNumber};
  switch (column.type) {
  // An auto-number is reported under the same integer type as a plain integer; only the identity
  // flag tells them apart.
  case ColumnType::AutoNumber:
  case ColumnType::Integer:
    expected.type = sqlite ? QStringLiteral("INTEGER") : QStringLiteral("integer");
    break;
  case ColumnType::SmallInteger:
    expected.type = sqlite ? QStringLiteral("SMALLINT") : QStringLiteral("smallint");
    break;
  case ColumnType::Real:
    expected.type = sqlite ? QStringLiteral("DOUBLE") : QStringLiteral("double precision");
    break;
  case ColumnType::Text:
    expected.type =
        (sqlite ? QStringLiteral("VARCHAR") : QStringLiteral("character varying")) + width;
    break;
  case ColumnType::FixedText:
    expected.type = (sqlite ? QStringLiteral("CHAR") : QStringLiteral("character")) + width;
    break;
  case ColumnType::LongText:
    expected.type = sqlite ? QStringLiteral("TEXT") : QStringLiteral("text");
    break;
  case ColumnType::YesNo:
    expected.type = sqlite ? QStringLiteral("BOOLEAN") : QStringLiteral("boolean");
    break;
  case ColumnType::DateTime:
    expected.type =
        sqlite ? QStringLiteral("DATETIME") : QStringLiteral("timestamp without time zone");
    break;
  case ColumnType::Date:
    expected.type = sqlite ? QStringLiteral("DATE") : QStringLiteral("date");
    break;
  case ColumnType::Picture:
    expected.type = sqlite ? QStringLiteral("BLOB") : QStringLiteral("bytea");
    break;
  }
  return expected;
}

// What a second opening must leave alone: every object of the catalogue.
QStringList catalogue(Connection& connection) {
  // Lines are sorted so that two readings of an unchanged database compare equal. On PostgreSQL,
  // column defaults and index definitions are included, so a changed default or a rebuilt index
  // would show up as a difference.
  const QString sql =
      connection.engine() == SqlEngine::Sqlite
          ? QStringLiteral("SELECT type || ' ' || name || ' ' || COALESCE(sql, '') FROM "
                           "sqlite_master ORDER BY 1")
          : QStringLiteral(
                "SELECT table_name || '.' || column_name || ' ' || data_type || ' ' || "
                "COALESCE(column_default, '') FROM information_schema.columns "
                "WHERE table_schema = current_schema() "
                "UNION ALL SELECT indexdef FROM pg_indexes WHERE schemaname = current_schema() "
                "ORDER BY 1");
  const QueryResult rows = connection.query(sql);
  QStringList result;
  for (qsizetype i = 0; i < rows.rowCount(); ++i)
    result << rows.value(i, 0).toString();
  return result;
}

// Runs once per backend. `database` is declared before `connection` so that it is already built
// when `connection` is opened on it.
class SchemaTest : public testing::TestWithParam<Backend> {
protected:
  TestDatabase database{GetParam()};
  std::unique_ptr<Connection> connection = database.connect(test::uniqueConnectionName());
};

TEST_P(SchemaTest, CreatesEveryTableWithItsColumnsInOrder) {
  // Both roles are installed into one database so that every table from `allTables()` can be
  // checked against a single connection.
  installSchema(*connection, DatabaseRole::Main);
  installSchema(*connection, DatabaseRole::Company);
  for (const TableDefinition* table : allTables()) {
    std::vector<StoredColumn> expected;
    for (const ColumnDefinition& column : table->columns)
      expected.push_back(expectedColumn(column, connection->engine()));
    EXPECT_EQ(storedColumns(*connection, toQString(table->name)), expected) << table->name;
  }
}

TEST_P(SchemaTest, IndexesTheCodeAndLinkColumns) {
  installSchema(*connection, DatabaseRole::Main);
  // The lines are joined so that a substring search finds an index name whether it appears in
  // SQLite's "index <name>" line or in PostgreSQL's index definition.
  const QString names = catalogue(*connection).join(QLatin1Char('\n'));
  for (const char* index :
       {"ix_Stock_Sub_Catagory_id", "ix_Stock_Barcode", "ix_Sales_Detial_Sales_Main_Id",
        "ix_Purchase_Detial_Purchase_Main_ID", "ix_Sales_Transection_Costumer_id",
        "ix_Enventorydetails_Enventorymain", "ix_Invoice_Details_Invoice_id"})
    EXPECT_TRUE(names.contains(QString::fromLatin1(index))) << index;
}

// The auto-numbers of a fresh table must start at 1 and step by 1 on every backend.
TEST_P(SchemaTest, AutoNumbersCountUpFromOne) {
  installSchema(*connection, DatabaseRole::Main);
  for (int i = 0; i < 2; ++i) {
    connection->execute(QStringLiteral(R"(INSERT INTO "Stock" ("Sub_Catagory_id") VALUES (:code))"),
                        {{QStringLiteral("code"), 100 + i}});
    // Only SQLite needs the second auto-number of this table filled for it.
    connection->execute(QStringLiteral(R"(INSERT INTO "Sales_Detail_TMP" ("Qty") VALUES (:qty))"),
                        {{QStringLiteral("qty"), 1.5}});
  }
  // Two inserts must produce `Lineno` values 1 and 2.
  const QueryResult items =
      connection->query(QStringLiteral(R"(SELECT "Lineno" FROM "Stock" ORDER BY 1)"));
  ASSERT_EQ(items.rowCount(), 2);
  EXPECT_EQ(items.value(0, 0).toInt(), 1);
  EXPECT_EQ(items.value(1, 0).toInt(), 2);
  const QueryResult work = connection->query(
      QStringLiteral(R"(SELECT "Sales_id", "units_id" FROM "Sales_Detail_TMP" ORDER BY 1)"));
  ASSERT_EQ(work.rowCount(), 2);
  // The second work row must carry 2 in both auto-numbered columns, so both counters advance
  // together.
  EXPECT_EQ(work.value(1, 0).toInt(), 2);
  EXPECT_EQ(work.value(1, 1).toInt(), 2);
}

// `Name_Eng` holds at most 20 characters on every backend: 20 are accepted and 21 are refused.
TEST_P(SchemaTest, RefusesTextLongerThanItsColumn) {
  installSchema(*connection, DatabaseRole::Main);
  const QString sql = QStringLiteral(R"(INSERT INTO "Units" ("Name_Eng") VALUES (:name))");
  connection->execute(sql, {{QStringLiteral("name"), QString(20, QLatin1Char('x'))}});
  EXPECT_THROW(connection->execute(sql, {{QStringLiteral("name"), QString(21, QLatin1Char('y'))}}),
               DatabaseError);
  // The refused insert must leave no partial row, so only the 20-character row remains.
  EXPECT_EQ(connection->scalar(QStringLiteral(R"(SELECT count(*) FROM "Units")")).toInt(), 1);
}

// Columns left out of an insert must default to no, stored as a value rather than as null.
TEST_P(SchemaTest, YesNoColumnsStartAsNo) {
  installSchema(*connection, DatabaseRole::Main);
  connection->execute(QStringLiteral(R"(INSERT INTO "Users" ("User_Name") VALUES ('clerk'))"));
  const QueryResult user =
      connection->query(QStringLiteral(R"(SELECT "Sales", "setup" FROM "Users")"));
  EXPECT_FALSE(user.value(0, 0).toBool());
  EXPECT_FALSE(user.value(0, 1).toBool());
  EXPECT_FALSE(user.value(0, 0).isNull());
}

// A second install over a populated database must leave the catalogue listing unchanged and keep
// the existing row.
TEST_P(SchemaTest, InstallingAgainChangesNothing) {
  installSchema(*connection, DatabaseRole::Main);
  connection->execute(QStringLiteral(R"(INSERT INTO "Stock" ("Sub_Catagory_id") VALUES (7))"));
  const QStringList before = catalogue(*connection);
  installSchema(*connection, DatabaseRole::Main);
  EXPECT_EQ(catalogue(*connection), before);
  EXPECT_EQ(connection->scalar(QStringLiteral(R"(SELECT count(*) FROM "Stock")")).toInt(), 1);
}

// A workstation that starts while another posts opens a database that has every table and
// index already: on a server, installing must not lock the tables the posting holds rows of
// (a table lock held to the end of the installing transaction deadlocks with the posting).
TEST_P(SchemaTest, InstallingOnACompleteServerDatabaseWaitsForNoPosting) {
  // The first install runs before the skip so that the database is complete when the second
  // install is timed.
  installSchema(*connection, DatabaseRole::Main);
  if (connection->engine() != SqlEngine::PostgreSql)
    GTEST_SKIP() << "SQLite's writers wait for each other's whole transaction";
  connection->execute(QStringLiteral(R"(INSERT INTO "Stock" ("Sub_Catagory_id") VALUES (7))"));
  const std::unique_ptr<Connection> posting = database.connect(test::uniqueConnectionName());
  // The open transaction holds a row lock on the updated Stock row until the rollback at the end.
  posting->beginTransaction();
  posting->execute(QStringLiteral(R"(UPDATE "Stock" SET "Qty" = 1 WHERE "Sub_Catagory_id" = 7)"));
  // If installing asked for a lock that conflicts with the posting, it would fail after 2 seconds
  // instead of hanging, which turns `EXPECT_NO_THROW` into a failure.
  connection->execute(QStringLiteral("SET lock_timeout = '2s'"));
  EXPECT_NO_THROW(installSchema(*connection, DatabaseRole::Main));
  posting->rollbackTransaction();
}

// An existing table is completed in place rather than rebuilt: the missing column is appended
// after the existing ones, and a column the schema does not know survives.
TEST_P(SchemaTest, AddsTheColumnsAnOlderTableLacksAndKeepsItsRows) {
  connection->execute(QStringLiteral(
      R"(CREATE TABLE "Areafile" ("ID" INTEGER PRIMARY KEY, "Unknown_Extra" INTEGER))"));
  connection->execute(
      QStringLiteral(R"(INSERT INTO "Areafile" ("ID", "Unknown_Extra") VALUES (3, 5))"));
  installSchema(*connection, DatabaseRole::Main);
  QStringList names;
  for (const StoredColumn& column : storedColumns(*connection, QStringLiteral("Areafile")))
    names << column.name;
  EXPECT_EQ(names, (QStringList{QStringLiteral("ID"), QStringLiteral("Unknown_Extra"),
                                QStringLiteral("Areaname")}));
  // Writing to the added column proves it is usable, not only listed.
  connection->execute(QStringLiteral(R"(UPDATE "Areafile" SET "Areaname" = 'North')"));
  const QueryResult row = connection->query(
      QStringLiteral(R"(SELECT "ID", "Unknown_Extra", "Areaname" FROM "Areafile")"));
  ASSERT_EQ(row.rowCount(), 1);
  EXPECT_EQ(row.value(0, 0).toInt(), 3);
  EXPECT_EQ(row.value(0, 1).toInt(), 5);
  EXPECT_EQ(row.value(0, 2).toString(), QStringLiteral("North"));
}

// An older database held the supplier's invoice number and the opening credit as whole
// numbers: installing gives them their text and real types, values, index and rows kept,
// so that "00123" and "KT-7781" read back as typed and 100.50 keeps its cents.
TEST_P(SchemaTest, WidensTheColumnsAnOlderDatabaseHeldAsWholeNumbers) {
  connection->execute(QStringLiteral(
      R"(CREATE TABLE "Purchase_Main" ("Purchase_Main_Id" INTEGER PRIMARY KEY, "invoiceno" INTEGER))"));
  connection->execute(QStringLiteral(
      R"(CREATE TABLE "Purchase_Transection" ("Lineno" INTEGER PRIMARY KEY, "Refno" INTEGER))"));
  connection->execute(QStringLiteral(
      R"(CREATE INDEX "ix_Purchase_Transection_Refno" ON "Purchase_Transection" ("Refno"))"));
  connection->execute(QStringLiteral(
      R"(CREATE TABLE "Costumers" ("Costumer_id" INTEGER PRIMARY KEY, "Start_balance_cr" INTEGER))"));
  connection->execute(QStringLiteral(
      R"(INSERT INTO "Purchase_Main" ("Purchase_Main_Id", "invoiceno") VALUES (1, 7781))"));
  connection->execute(
      QStringLiteral(R"(INSERT INTO "Purchase_Transection" ("Lineno", "Refno") VALUES (1, 7781))"));
  connection->execute(QStringLiteral(
      R"(INSERT INTO "Costumers" ("Costumer_id", "Start_balance_cr") VALUES (1, 40))"));

  // The second install must find nothing left to widen and must not fail on columns that already
  // have their new types.
  installSchema(*connection, DatabaseRole::Main);
  installSchema(*connection, DatabaseRole::Main); // and again: nothing left to widen

  // Returns an empty string when the column is missing, so the comparison fails instead of the
  // test crashing.
  const auto typeOf = [&](const QString& table, const QString& name) {
    for (const StoredColumn& column : storedColumns(*connection, table))
      if (column.name == name)
        return column.type;
    return QString();
  };
  const bool sqlite = connection->engine() == SqlEngine::Sqlite;
  const QString text50 =
      sqlite ? QStringLiteral("VARCHAR(50)") : QStringLiteral("character varying(50)");
  EXPECT_EQ(typeOf(QStringLiteral("Purchase_Main"), QStringLiteral("invoiceno")), text50);
  EXPECT_EQ(typeOf(QStringLiteral("Purchase_Transection"), QStringLiteral("Refno")), text50);
  EXPECT_EQ(typeOf(QStringLiteral("Costumers"), QStringLiteral("Start_balance_cr")),
            sqlite ? QStringLiteral("DOUBLE") : QStringLiteral("double precision"));
  EXPECT_TRUE(catalogue(*connection)
                  .join(QLatin1Char('\n'))
                  .contains(QStringLiteral("ix_Purchase_Transection_Refno")));

  // The whole number 7781 stored before widening must read back as the text "7781".
  EXPECT_EQ(
      connection->scalar(QStringLiteral(R"(SELECT "invoiceno" FROM "Purchase_Main")")).toString(),
      QStringLiteral("7781"));
  EXPECT_EQ(connection->scalar(QStringLiteral(R"(SELECT "Refno" FROM "Purchase_Transection")"))
                .toString(),
            QStringLiteral("7781"));
  // These values would lose characters as whole numbers: leading zeros, letters and a slash must
  // round-trip unchanged.
  for (const char* typed : {"KT-7781", "00123", "INV 5/26"}) {
    connection->execute(QStringLiteral(R"(UPDATE "Purchase_Main" SET "invoiceno" = :typed)"),
                        {{QStringLiteral("typed"), QString::fromLatin1(typed)}});
    EXPECT_EQ(
        connection->scalar(QStringLiteral(R"(SELECT "invoiceno" FROM "Purchase_Main")")).toString(),
        QString::fromLatin1(typed));
  }
  // 100.5 must come back exact, which a column still holding whole numbers could not do.
  connection->execute(QStringLiteral(R"(UPDATE "Costumers" SET "Start_balance_cr" = 100.5)"));
  EXPECT_EQ(connection->scalar(QStringLiteral(R"(SELECT "Start_balance_cr" FROM "Costumers")"))
                .toDouble(),
            100.5);
}

// Each `TEST_P` above runs once per backend in `allBackends()`, and each run is named by
// `backendTestName`.
INSTANTIATE_TEST_SUITE_P(Backends, SchemaTest, testing::ValuesIn(test::allBackends()),
                         test::backendTestName);

// A shop's server gives the shop a database of its own account, which is no superuser:
// opening installs everything there, the trigram extension included.
TEST(SchemaOnServer, TheDatabaseOwnerInstallsItWithoutBeingSuperuser) {
  const test::PostgresCluster& cluster = test::PostgresCluster::instance();
  const auto connect = [&](const QString& database, const QString& user, const QString& password) {
    return Connection::openPostgres(test::uniqueConnectionName(), {cluster.host, cluster.port},
                                    database, user, password);
  };
  // The process id makes the role and database names unique for each run sharing the cluster.
  const QString owner = QStringLiteral("veltra_owner_%1").arg(QCoreApplication::applicationPid());
  const QString password = QStringLiteral("owner-password");
  // Drops the database and role when the test ends, however it ends. `shop` is declared later and
  // so is destroyed first, closing its connection before the drop; FORCE ends any other sessions.
  struct Account {
    std::unique_ptr<Connection> admin;
    QString name;
    ~Account() {
      // Errors are swallowed here because an exception escaping a destructor during unwinding
      // would terminate the run.
      try {
        admin->execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
        admin->execute(QStringLiteral("DROP ROLE IF EXISTS %1").arg(name));
      } catch (const std::exception&) {
        // The cluster is thrown away at the end of the run anyway.
      }
    }
  } account{connect(QStringLiteral("postgres"), cluster.user, cluster.password), owner};
  account.admin->execute(
      QStringLiteral("CREATE ROLE %1 LOGIN NOSUPERUSER PASSWORD '%2'").arg(owner, password));
  // The account owns its database but has no superuser rights, which is the setting the install
  // must cope with.
  account.admin->execute(QStringLiteral("CREATE DATABASE %1 OWNER %1").arg(owner));

  const std::unique_ptr<Connection> shop = connect(owner, owner, password);
  installSchema(*shop, DatabaseRole::Main);
  // The trigram extension must be present after an install made by the owner alone.
  EXPECT_EQ(shop->scalar(QStringLiteral("SELECT count(*) FROM pg_extension WHERE extname = "
                                        "'pg_trgm'"))
                .toInt(),
            1);
  EXPECT_TRUE(
      catalogue(*shop).join(QLatin1Char('\n')).contains(QStringLiteral("trgm_Stock_Arabic_Name")));
}

TEST(Schema, NamesEveryTableOnceInItsDatabase) {
  // 70 tables in all, 4 of which belong to the company database.
  EXPECT_EQ(allTables().size(), 70u);
  EXPECT_EQ(tablesOf(DatabaseRole::Company).size(), 4u);
  for (const char* name : {"Company", "WhatsAppSend", "TransactionTmp", "GharphData"})
    EXPECT_EQ(findTable(QString::fromLatin1(name))->role, DatabaseRole::Company) << name;
  // Lookup ignores case: "stock" finds the table named "Stock", and an unknown name yields null.
  EXPECT_EQ(findTable(u"stock")->name, "Stock");
  EXPECT_EQ(findTable(u"NoSuchTable"), nullptr);
}

// Any table that has an auto-number column must declare a primary key.
TEST(Schema, EveryTableWithAnAutoNumberIsKeyedByIt) {
  for (const TableDefinition* table : allTables()) {
    const bool hasAutoNumber =
        std::any_of(table->columns.begin(), table->columns.end(),
                    [](const ColumnDefinition& c) { return c.type == ColumnType::AutoNumber; });
    if (hasAutoNumber) {
      EXPECT_NE(table->primaryKey(), nullptr) << table->name;
    }
  }
  // A key need not be an auto-number: `Units` is keyed by its text name, and `Company` has no key
  // at all.
  EXPECT_EQ(findTable(u"Units")->primaryKey()->name, "Name_Eng");
  EXPECT_EQ(findTable(u"Company")->primaryKey(), nullptr);
}

} // namespace
} // namespace veltra::store
