// Searches inside names through the trigram index give exactly the rows of the plain search,
// on a database whose index was made with it, added later, or kept through every change.
#include "store/filter_expression.h"
#include "store/record_set.h"
#include "store/schema/schema.h"
#include "store/schema_installer.h"
#include "tests/support/test_databases.h"

#include <QSqlDriver>
#include <QSqlField>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace veltra::store {
namespace {

using test::Backend;
using test::TestDatabase;
using Ids = std::set<int>;

struct Item {
  int code;
  QVariant name;
  QVariant barcode;
};

const QVariant kNull = QVariant(QMetaType::fromType<QString>());

const Item kItems[] = {
    {1, QStringLiteral("Baking Tray"), QStringLiteral("6291234567890")},
    {2, QStringLiteral("baking soda"), QStringLiteral("6290000045671")},
    {3, QStringLiteral("BAKERY flour"), kNull},
    {4, QStringLiteral("Tray of cakes"), QStringLiteral("")},
    {5, QStringLiteral("50% off_sale"), QStringLiteral("50%")},
    {6, QStringLiteral("50X offXsale"), QStringLiteral("50X")},
    {7, QStringLiteral(R"(back\slash)"), QStringLiteral(R"(a\b)")},
    {8, QStringLiteral(R"(O'Brien's "best")"), kNull},
    {9, QStringLiteral("حليب طازج"), kNull},
    {10, QStringLiteral("خبز حليب"), kNull},
    {11, QStringLiteral("ÄPFEL grün"), kNull},
    {12, QStringLiteral(""), kNull},
    {13, kNull, kNull},
    {14, QStringLiteral("ab"), kNull},
    {15, QStringLiteral("Tray"), kNull},
    {16, QStringLiteral("smile 😀x"), kNull},
};

struct Case {
  const char* filter;
  // The rows wanted, when they do not depend on how the engine folds case beyond ASCII.
  std::optional<Ids> expected;
};

const Case kCases[] = {
    // Three characters or more go through the index; shorter texts stay plain.
    {"Arabic_Name like '*bak*'", Ids{1, 2, 3}},
    {"Arabic_Name like '*BAKING*'", Ids{1, 2}},
    {"Arabic_Name like '*ba*'", Ids{1, 2, 3, 7}},
    {"Arabic_Name like '*bakuzq*'", Ids{}},
    {"Arabic_Name like '*ab*'", Ids{14}},
    // The wildcard at the start, the end, in the middle, or nowhere.
    {"Arabic_Name like 'bak*'", Ids{1, 2, 3}},
    {"Arabic_Name like '*tray'", Ids{1, 15}},
    {"Arabic_Name like 'tray*cakes'", Ids{4}},
    {"Arabic_Name like '*ing*ray*'", Ids{1}},
    {"Arabic_Name like '*ki*ay*'", Ids{1}},
    {"Arabic_Name like '*ing*ra*'", Ids{1}},
    {"Arabic_Name like 'BAKING SODA'", Ids{2}},
    {"Arabic_Name like 'baking'", Ids{}},
    {"Arabic_Name like ''", Ids{12}},
    {"Arabic_Name like '*'", Ids{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16}},
    // SQL's wildcards, the escape character and quotes are plain characters.
    {"Arabic_Name like '*50%*'", Ids{5}},
    {"Arabic_Name like '*f_s*'", Ids{5}},
    {R"(Arabic_Name like '*k\s*')", Ids{7}},
    {R"(Arabic_Name like '*n''s "b*')", Ids{8}},
    {R"(Arabic_Name like '*"best"')", Ids{8}},
    // Arabic; a character beyond the basic plane counts once.
    {"Arabic_Name like '*حليب*'", Ids{9, 10}},
    {"Arabic_Name like 'حليب*'", Ids{9}},
    {"Arabic_Name like '*حل*'", Ids{9, 10}},
    {"Arabic_Name like '*😀x*'", Ids{16}},
    {"Arabic_Name like '*e 😀*'", Ids{16}},
    // The index folds case beyond ASCII; LIKE on SQLite does not.
    {"Arabic_Name like '*ÄPFEL*'", Ids{11}},
    {"Arabic_Name like '*äpfel*'", std::nullopt},
    {"Arabic_Name like '*GRÜN*'", std::nullopt},
    // Barcodes, and searches joined as the windows join them.
    {"Barcode like '*4567*'", Ids{1, 2}},
    {"Barcode like '*50%*'", Ids{5}},
    {R"(Barcode like '*a\b*')", Ids{7}},
    {"Arabic_Name like '*bak*' or Barcode = '50X'", Ids{1, 2, 3, 6}},
    {"Arabic_Name like '*bak*' and Arabic_Name like '*tray*'", Ids{1}},
    {"Arabic_Name like '*tray*' and Remarks like 'tray*'", Ids{4, 15}},
};

Ids idsOf(const QueryResult& result) {
  Ids ids;
  for (qsizetype row = 0; row < result.rowCount(); ++row)
    ids.insert(result.value(row, 0).toInt());
  return ids;
}

class TrigramSearchTest : public testing::TestWithParam<Backend> {
protected:
  bool onSqlite() const { return connection->engine() == SqlEngine::Sqlite; }

  void addItems(std::span<const Item> items) {
    for (const Item& item : items)
      connection->execute(
          QStringLiteral(R"(INSERT INTO "Stock" ("Lineno", "Arabic_Name", "Barcode", "Remarks") )"
                         R"(VALUES (:code, :name, :barcode, :name))"),
          {{QStringLiteral("code"), item.code},
           {QStringLiteral("name"), item.name},
           {QStringLiteral("barcode"), item.barcode}});
  }

  // The codes the items window shows for a filter, through the record set and its index.
  Ids shownBy(const QString& filter) {
    RecordSet items([this]() -> Connection& { return *connection; }, QStringLiteral("Stock"),
                    {QStringLiteral("Lineno"), QStringLiteral("Arabic_Name"),
                     QStringLiteral("Barcode"), QStringLiteral("Remarks")});
    items.open();
    items.setFilter(filter);
    Ids ids;
    for (items.first(); !items.atEnd(); items.next())
      ids.insert(items.integer(u"Lineno"));
    return ids;
  }

  // The codes the plain form selects, without the index.
  Ids selectedWithoutIndex(const QString& filter) {
    const TableDefinition* stock = findTable(u"Stock");
    const FilterExpression expression =
        FilterExpression::parse(filter, [stock](QStringView name) -> std::optional<FilterColumn> {
          const ColumnDefinition* found = findColumn(*stock, name);
          if (!found)
            return std::nullopt;
          return FilterColumn{name.toString(),
                              QStringLiteral("t.") + SqlDialect::quote(found->name), found->type};
        });
    const SqlCondition condition = expression.toSql(connection->engine(), QStringLiteral("f"));
    // PostgreSQL's form is the same with or without the index: keep the planner off it.
    if (!onSqlite())
      connection->execute(QStringLiteral("SET enable_bitmapscan = off"));
    const Ids ids = idsOf(connection->query(
        QStringLiteral(R"(SELECT t."Lineno" FROM "Stock" t WHERE %1)").arg(condition.sql),
        condition.parameters));
    if (!onSqlite())
      connection->execute(QStringLiteral("RESET enable_bitmapscan"));
    return ids;
  }

  void expectIndexedAsPlain(std::span<const Case> cases) {
    // A few rows would be read whole anyway; make PostgreSQL take its index where it can.
    if (!onSqlite())
      connection->execute(QStringLiteral("SET enable_seqscan = off"));
    for (const Case& c : cases) {
      SCOPED_TRACE(c.filter);
      const QString filter = QString::fromUtf8(c.filter);
      const Ids indexed = shownBy(filter);
      EXPECT_EQ(indexed, selectedWithoutIndex(filter));
      if (c.expected) {
        EXPECT_EQ(indexed, *c.expected);
      }
    }
    if (!onSqlite())
      connection->execute(QStringLiteral("RESET enable_seqscan"));
  }

  // How the engine plans the reading of a record set's first page under a filter.
  QString planOf(const QString& table, const QString& filter) {
    RecordSet rows([this]() -> Connection& { return *connection; }, table);
    const FilterExpression expression = FilterExpression::parse(filter, rows.filterResolver());
    const SqlCondition condition = expression.toSql(connection->engine(), QStringLiteral("f"));
    const QString key = SqlDialect::quote(findTable(table)->primaryKey()->name);
    QString select = QStringLiteral("SELECT * FROM %1 t WHERE %2 ORDER BY t.%3 LIMIT 100")
                         .arg(SqlDialect::quote(table), condition.sql, key);
    QStringList lines;
    if (onSqlite()) {
      const QueryResult plan =
          connection->query(QStringLiteral("EXPLAIN QUERY PLAN ") + select, condition.parameters);
      for (qsizetype row = 0; row < plan.rowCount(); ++row)
        lines << plan.value(row, plan.columns().size() - 1).toString();
      return lines.join(QLatin1Char('\n'));
    }
    // PostgreSQL prepares no EXPLAIN: the test's own values go into the text, as the driver
    // writes them, and the plan is the one a statement with these values gets.
    const QSqlDatabase server = connection->database();
    for (auto it = condition.parameters.cbegin(); it != condition.parameters.cend(); ++it) {
      QSqlField field(QString(), it.value().metaType());
      field.setValue(it.value());
      select.replace(QLatin1Char(':') + it.key(), server.driver()->formatValue(field));
    }
    QSqlQuery plan(server);
    EXPECT_TRUE(plan.exec(QStringLiteral("EXPLAIN ") + select)) << select.toStdString();
    while (plan.next())
      lines << plan.value(0).toString();
    return lines.join(QLatin1Char('\n'));
  }

  // The rows SQLite's index holds for a phrase, as it holds them: stale or missing entries
  // would show here, though the plain comparison hides them from a search.
  Ids indexedRows(const char* column, const char* phrase) {
    return idsOf(connection->query(
        QStringLiteral(R"(SELECT rowid FROM "Stock_trigrams" WHERE %1 MATCH :phrase)")
            .arg(SqlDialect::quote(std::string_view(column))),
        {{QStringLiteral("phrase"), QString::fromUtf8(phrase)}}));
  }

  TestDatabase database{GetParam()};
  std::unique_ptr<Connection> connection = database.connect(test::uniqueConnectionName());
};

TEST_P(TrigramSearchTest, IndexedSearchesSelectTheRowsOfThePlainForm) {
  installSchema(*connection, DatabaseRole::Main);
  addItems(kItems);
  expectIndexedAsPlain(kCases);
}

TEST_P(TrigramSearchTest, EveryInsertUpdateAndDeleteReachesTheIndex) {
  installSchema(*connection, DatabaseRole::Main);
  addItems(std::span(kItems).first(4));
  const auto expectStock = [&](Ids bak, Ids steel, Ids barcode) {
    const Case cases[] = {{"Arabic_Name like '*bak*'", bak},
                          {"Arabic_Name like '*steel*'", steel},
                          {"Barcode like '*7788*'", barcode}};
    expectIndexedAsPlain(cases);
    if (onSqlite()) {
      EXPECT_EQ(indexedRows("Arabic_Name", "bak"), bak);
      EXPECT_EQ(indexedRows("Arabic_Name", "steel"), steel);
      EXPECT_EQ(indexedRows("Barcode", "7788"), barcode);
    }
  };
  expectStock({1, 2, 3}, {}, {});

  const auto run = [&](const char* sql) { connection->execute(QString::fromUtf8(sql)); };
  run(R"(UPDATE "Stock" SET "Arabic_Name" = 'Steel Tray' WHERE "Lineno" = 1)");
  expectStock({2, 3}, {1}, {});
  run(R"(UPDATE "Stock" SET "Qty" = 5, "Remarks" = 'no bakery')");
  expectStock({2, 3}, {1}, {});
  run(R"(UPDATE "Stock" SET "Lineno" = 100 WHERE "Lineno" = 2)");
  expectStock({3, 100}, {1}, {});
  run(R"(UPDATE "Stock" SET "Barcode" = '6297788', "Arabic_Name" = NULL WHERE "Lineno" = 3)");
  expectStock({100}, {1}, {3});
  run(R"(DELETE FROM "Stock" WHERE "Lineno" IN (1, 100))");
  expectStock({}, {}, {3});
  run(R"(INSERT INTO "Stock" ("Lineno", "Arabic_Name", "Barcode") VALUES (200, 'Steel bakeware', '77889'))");
  expectStock({200}, {200}, {3, 200});
  run(R"(DELETE FROM "Stock")");
  expectStock({}, {}, {});
}

// A database from before the index: its rows are found through the index made on opening.
TEST_P(TrigramSearchTest, ADatabaseWithRowsGetsItsIndexOnOpening) {
  for (const char* table : {"Stock", "Costumers", "Supliers"})
    connection->execute(connection->dialect().createTable(*findTable(QString::fromLatin1(table))));
  addItems(kItems);
  installSchema(*connection, DatabaseRole::Main);
  expectIndexedAsPlain(kCases);
  if (onSqlite()) {
    EXPECT_EQ(indexedRows("Arabic_Name", "bak"), (Ids{1, 2, 3}));
    EXPECT_EQ(indexedRows("Barcode", "4567"), (Ids{1, 2}));
  }
  // Opening again fills nothing twice.
  installSchema(*connection, DatabaseRole::Main);
  if (onSqlite()) {
    EXPECT_EQ(indexedRows("Arabic_Name", "bak"), (Ids{1, 2, 3}));
  }
  expectIndexedAsPlain(kCases);
}

// On a table large enough that reading it whole costs more, the engines take the index for
// item, barcode, customer and supplier names; for two characters SQLite reads the table.
TEST_P(TrigramSearchTest, ASearchInsideANameReadsTheIndex) {
  installSchema(*connection, DatabaseRole::Main);
  struct Searched {
    const char* table;
    const char* column;
  };
  for (const Searched& searched :
       {Searched{"Stock", "Arabic_Name"}, Searched{"Stock", "Barcode"},
        Searched{"Costumers", "Costumer_name"}, Searched{"Supliers", "Suplier_name"}}) {
    SCOPED_TRACE(searched.column);
    const QString table = QString::fromLatin1(searched.table);
    const QString column = QString::fromLatin1(searched.column);
    connection->execute(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                       "3000) INSERT INTO %1 (%2) SELECT 'name ' || (i * 7919) FROM n")
            .arg(SqlDialect::quote(table), SqlDialect::quote(column)));
    // VACUUM moves PostgreSQL's new index entries out of the list it first keeps them in
    // (as the autovacuum does), which the planner would otherwise count as read on each search.
    connection->execute(onSqlite() ? QStringLiteral("ANALYZE") : QStringLiteral("VACUUM ANALYZE"));
    const QString plan = planOf(table, column + QStringLiteral(" like '*qzx*'"));
    if (onSqlite()) {
      EXPECT_TRUE(plan.contains(trigramTableName(table) + QStringLiteral(" VIRTUAL TABLE")))
          << plan.toStdString();
      EXPECT_TRUE(plan.contains(QStringLiteral("USING INTEGER PRIMARY KEY"))) << plan.toStdString();
      EXPECT_FALSE(
          planOf(table, column + QStringLiteral(" like '*qz*'")).contains(trigramTableName(table)));
    } else {
      EXPECT_TRUE(plan.contains(QStringLiteral("trgm_%1_%2").arg(table, column)))
          << plan.toStdString();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, TrigramSearchTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::store
