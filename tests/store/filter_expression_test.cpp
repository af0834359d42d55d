#include "store/filter_expression.h"

#include "store/schema/schema.h"
#include "store/schema_installer.h"
#include "tests/support/test_databases.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <set>
#include <span>

namespace veltra::store {
namespace {

using test::Backend;
using test::TestDatabase;
using Ids = std::set<int>;

FilterColumnResolver resolverFor(const char* tableName) {
  const TableDefinition* table = findTable(QString::fromLatin1(tableName));
  return [table](QStringView name) -> std::optional<FilterColumn> {
    const ColumnDefinition* column = table ? findColumn(*table, name) : nullptr;
    if (!column)
      return std::nullopt;
    return FilterColumn{toQString(column->name), SqlDialect::quote(column->name), column->type};
  };
}

FilterExpression parseFor(const char* table, const char* text) {
  return FilterExpression::parse(QString::fromUtf8(text), resolverFor(table));
}

template <typename T> QVariant null() { return QVariant(QMetaType::fromType<T>()); }

QVariant at(int day, int month, int year, int hour = 0, int minute = 0, int second = 0) {
  return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

// The customers every case selects from; they hold the values the cases are about.
const std::vector<QVariantMap>& customers() {
  static const std::vector<QVariantMap> rows = [] {
    struct Row {
      int id;
      QVariant name, phone, accountno, dr;
      bool online;
      QVariant duedate;
    };
    const Row table[] = {
        {1, QStringLiteral("O'Brien"), QStringLiteral("123"), 10, 2.5, true,
         at(9, 3, 2026, 14, 5, 30)},
        {2, QStringLiteral("Red Shirt Shop"), QStringLiteral("0501"), 20, 100.0, false,
         at(10, 3, 2026)},
        {3, QStringLiteral("red shirt"), null<QString>(), -3, 0.0, true,
         at(28, 2, 2026, 23, 59, 59)},
        {4, QStringLiteral("50% off_sale"), QStringLiteral("abc"), null<int>(), null<double>(),
         false, null<QDateTime>()},
        {5, QStringLiteral(R"('; DROP TABLE "Costumers"; --)"), QStringLiteral("x\\y"), 0, -1.25,
         false, at(9, 3, 2026)},
        {6, QStringLiteral("50X offXsale"), QStringLiteral("Ab"), -1, 7.0, true,
         at(31, 12, 2025, 10)},
        {7, QStringLiteral("Zed"), QStringLiteral("ab"), 1, 1.0, false, at(11, 3, 2026, 8)},
        {8, null<QString>(), QStringLiteral(""), 123, 12.75, true, at(9, 3, 2026, 23, 59, 59)},
    };
    std::vector<QVariantMap> result;
    for (const Row& row : table)
      result.push_back({{QStringLiteral("Costumer_id"), row.id},
                        {QStringLiteral("Costumer_name"), row.name},
                        {QStringLiteral("Costumer_Phone"), row.phone},
                        {QStringLiteral("accountno"), row.accountno},
                        {QStringLiteral("dr"), row.dr},
                        {QStringLiteral("online"), row.online},
                        {QStringLiteral("duedate"), row.duedate}});
    return result;
  }();
  return rows;
}

struct Case {
  const char* filter;
  Ids expected;
};

const Case kCustomerCases[] = {
    // Quotes, and like with its wildcard at either end, both ends or none.
    {"Costumer_name = 'O''Brien'", {1}},
    {R"(Costumer_name = "O'Brien")", {1}},
    {R"(Costumer_name like "o'b*")", {1}},
    {"Costumer_name like 'red*'", {2, 3}},
    {"Costumer_name like '*SHIRT'", {3}},
    {"Costumer_name like 'RED SHIRT'", {3}},
    {"Costumer_name like '*'", {1, 2, 3, 4, 5, 6, 7}},
    // Bare patterns run to an and/or between blanks, or to a closing parenthesis.
    {"Costumer_name like *Shirt*", {2, 3}},
    {"Costumer_name like *red shirt*", {2, 3}},
    {"Costumer_name like *red shirt* and online = true", {3}},
    {"Costumer_name  like   *zed*   or accountno=10", {1, 7}},
    {"(Costumer_name like *shirt*) and online = false", {2}},
    // SQL's wildcards and escape character in the user's text are plain characters.
    {"Costumer_name like '50%*'", {4}},
    {"Costumer_name like '*f_s*'", {4}},
    {R"(Costumer_Phone like '*\*')", {5}},
    {R"(Costumer_name = '''; DROP TABLE "Costumers"; --')", {5}},
    // Text comparisons are exact and in code-point order; NULL never matches.
    {"Costumer_name = 'Red shirt'", {}},
    {"Costumer_name = 'red shirt'", {3}},
    {"Costumer_name < 'Zed'", {1, 2, 4, 5, 6}},
    {"Costumer_name >= 'red'", {3}},
    {"Costumer_name <> 'Zed'", {1, 2, 3, 4, 5, 6}},
    {"[Costumer_Phone] = 123", {1}},
    {"costumer_phone = 0501", {2}},
    {"Costumer_Phone = ''", {8}},
    {"Costumer_Phone = 'ab'", {7}},
    {"Costumer_Phone like 'ab'", {6, 7}},
    {"Costumer_Phone <> 'zzz'", {1, 2, 4, 5, 6, 7, 8}},
    {"[costumer_name] = Zed", {7}},
    // Numbers, and Access's truth values on an integer column.
    {"dr > 2", {1, 2, 6, 8}},
    {"dr>=2.5", {1, 2, 6, 8}},
    {"dr = -1.25", {5}},
    {"dr <> 0", {1, 2, 5, 6, 7, 8}},
    {"dr like '100'", {2}},
    {"dr like '2.5'", {1}},
    {"accountno = '20'", {2}},
    {"accountno > 2.5", {1, 2, 8}},
    {"accountno <> 5", {1, 2, 3, 5, 6, 7, 8}},
    {"accountno like '*2*'", {2, 8}},
    {"accountno like -*", {3, 6}},
    {"accountno = True", {6}},
    {"accountno = false", {5}},
    {"accountno = 1", {7}},
    {"accountno = 0", {5}},
    // Yes/no.
    {"online = True", {1, 3, 6, 8}},
    {"online = false", {2, 4, 5, 7}},
    {"ONLINE = 1", {1, 3, 6, 8}},
    {"online = 0", {2, 4, 5, 7}},
    {"online <> -1", {2, 4, 5, 7}},
    {"online = 'True'", {1, 3, 6, 8}},
    // A date is midnight of its day on a date-and-time column.
    {"duedate = 9/3/2026", {5}},
    {"duedate = 09/03/2026", {5}},
    {"duedate >= 9/3/2026", {1, 2, 5, 7, 8}},
    {"duedate < 10/3/2026", {1, 3, 5, 6, 8}},
    {"duedate >= 9/3/2026 and duedate < 10/3/2026", {1, 5, 8}},
    {"duedate > '9/3/2026'", {1, 2, 7, 8}},
    {"duedate <> 9/3/2026", {1, 2, 3, 6, 7, 8}},
    {"duedate like '2026-03-09*'", {1, 5, 8}},
    // `and` binds tighter than `or`; parentheses group; blanks and case do not matter.
    {"accountno = 10 or online = true and dr > 5", {1, 6, 8}},
    {"(accountno = 10 or online = true) and dr > 5", {6, 8}},
    {"  ( Costumer_name  LIKE  '*o*'   OR accountno=1 )AND online=FALSE  ", {2, 4, 5, 7}},
};

Ids selectedInMemory(const FilterExpression& filter, const std::vector<QVariantMap>& rows) {
  Ids ids;
  for (const QVariantMap& row : rows)
    if (filter.matches([&](const QString& column) { return row.value(column); }))
      ids.insert(row.value(QStringLiteral("Costumer_id")).toInt());
  return ids;
}

TEST(FilterExpressionTest, SelectsTheExpectedCustomersInMemory) {
  for (const Case& c : kCustomerCases) {
    SCOPED_TRACE(c.filter);
    EXPECT_EQ(selectedInMemory(parseFor("Costumers", c.filter), customers()), c.expected);
  }
}

TEST(FilterExpressionTest, ABlankTextSelectsEverything) {
  for (const char* text : {"", "   ", "\t"}) {
    const FilterExpression filter = parseFor("Costumers", text);
    EXPECT_TRUE(filter.isEmpty());
    EXPECT_EQ(filter.text(), QString::fromLatin1(text));
    EXPECT_TRUE(filter.matches([](const QString&) { return QVariant(); }));
    const SqlCondition sql = filter.toSql(SqlEngine::PostgreSql, QStringLiteral("f"));
    EXPECT_EQ(sql.sql, QStringLiteral("1 = 1"));
    EXPECT_TRUE(sql.parameters.isEmpty());
  }
}

TEST(FilterExpressionTest, ValuesReachSqlOnlyAsNamedParameters) {
  const FilterExpression filter =
      parseFor("Costumers", R"(Costumer_name = '''; DROP TABLE "x"; --' or dr > 2.5)");
  EXPECT_FALSE(filter.isEmpty());
  for (SqlEngine engine : {SqlEngine::Sqlite, SqlEngine::PostgreSql}) {
    const SqlCondition sql = filter.toSql(engine, QStringLiteral("w"));
    EXPECT_FALSE(sql.sql.contains(QStringLiteral("DROP"))) << sql.sql.toStdString();
    EXPECT_FALSE(sql.sql.contains(QStringLiteral("2.5"))) << sql.sql.toStdString();
    EXPECT_TRUE(sql.sql.contains(QStringLiteral(":w0")) && sql.sql.contains(QStringLiteral(":w1")))
        << sql.sql.toStdString();
    EXPECT_EQ(sql.parameters.value(QStringLiteral("w0")).toString(),
              QStringLiteral(R"('; DROP TABLE "x"; --)"));
    EXPECT_EQ(sql.parameters.value(QStringLiteral("w1")).toDouble(), 2.5);
  }
}

// Rows reach the filter as QDateTime, QDate or the engine's ISO text.
TEST(FilterExpressionTest, DatesArriveInEveryForm) {
  struct Form {
    QVariant value;
    bool onTheDay;   // = 9/3/2026
    bool fromTheDay; // >= 9/3/2026
  };
  const Form dateTimes[] = {{at(9, 3, 2026, 14, 5, 30), false, true},
                            {QDate(2026, 3, 9), true, true},
                            {QStringLiteral("2026-03-09 14:05:30"), false, true},
                            {QStringLiteral("2026-03-09T00:00:00"), true, true},
                            {QStringLiteral("2026-03-08 23:59:59.999"), false, false},
                            {QStringLiteral("2026-03-09"), true, true},
                            {QStringLiteral("not a date"), false, false}};
  for (ColumnType type : {ColumnType::DateTime, ColumnType::Date}) {
    const FilterColumnResolver resolve = [type](QStringView) {
      return std::optional(FilterColumn{QStringLiteral("d"), QStringLiteral("\"d\""), type});
    };
    const FilterExpression equal = FilterExpression::parse(u"d = 9/3/2026", resolve);
    const FilterExpression from = FilterExpression::parse(u"d >= '09/03/2026'", resolve);
    for (const Form& form : dateTimes) {
      SCOPED_TRACE(form.value.toString().toStdString());
      const auto valueOf = [&](const QString&) { return form.value; };
      EXPECT_EQ(equal.matches(valueOf), form.onTheDay);
      EXPECT_EQ(from.matches(valueOf), form.fromTheDay);
    }
  }
}

TEST(FilterExpressionTest, MalformedTextsAreRefusedWithTheFaultAndItsPosition) {
  struct Malformed {
    const char* text;
    const char* fault;
    int position;
    const char* table = "Costumers";
  };
  const Malformed cases[] = {
      {"dr >", R"(a value is missing after ">")", 5},
      {"dr", "an operator", 3},
      {"dr 5", "an operator", 4},
      {"dr == 5", R"(a value is missing after "=")", 5},
      {"Costumer_name = 'abc", "the quoted text is not closed", 17},
      {R"(Costumer_name = "abc'')", "the quoted text is not closed", 17},
      {"duedate = 31/02/2026", R"(the date "31/02/2026" does not exist)", 11},
      {"duedate = '31/02/2026'", R"(the date "31/02/2026" does not exist)", 11},
      {"Costumer_name = 31/02/2026", R"(the date "31/02/2026" does not exist)", 17},
      {"dr = 1 and", R"(a comparison is missing after "and")", 11},
      {"dr = 1 and or dr = 2", R"(a column name is expected instead of "or")", 12},
      {"(dr = 1", R"("(" is not closed)", 1},
      {"dr = 1 and (online = true", R"("(" is not closed)", 12},
      {"dr = 1)", R"x(")" has no matching "(")x", 7},
      {"(dr = 1 x)", R"x(")" is expected instead of "x)")x", 9},
      {"dr = 1 zzz", R"("zzz" is unexpected)", 8},
      {"Costumer_name = 'a'b", R"("b" is unexpected)", 20},
      {"nosuch = 1", R"(the column "nosuch" does not exist)", 1},
      {"dr = abc", R"("abc" is not a number for the column "dr")", 6},
      {"dr = ''''", R"("'" is not a number for the column "dr")", 6},
      {"dr = 9/3/2026", R"("9/3/2026" is not a number)", 6},
      {"online = maybe", R"("maybe" is not True or False)", 10},
      {"duedate = tomorrow", R"("tomorrow" is not a date (dd/mm/yyyy))", 11},
      {"duedate = 5", R"("5" is not a date)", 11},
      {"online like *1*", R"(only = and <> compare the yes/no column "online")", 8},
      {"online > 0", R"(only = and <> compare the yes/no column "online")", 8},
      {"[Costumer_name = 1", R"(has no closing "]")", 1},
      {"[] = 1", "the column name in brackets is empty", 1},
      {"= 5", R"(a column name is expected instead of "=")", 1},
      {"()", R"x(a column name is expected instead of ")")x", 2},
      {"Costumer_name like", R"(a value is missing after "like")", 19},
      {"Costumer_name like and dr = 1", R"(a value is missing after "like")", 20},
      {"Costumer_name = or dr = 1", R"(a value is missing after "=")", 17},
      {"picture = 1", R"(the picture column "picture" cannot be filtered)", 1, "Stock"},
  };
  for (const Malformed& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      parseFor(c.table, c.text);
      ADD_FAILURE() << "the text should be refused";
    } catch (const FilterError& error) {
      const QString message = error.message();
      EXPECT_TRUE(
          message.startsWith(QStringLiteral("Filter \"%1\": ").arg(QString::fromUtf8(c.text))))
          << error.what();
      EXPECT_TRUE(message.contains(QString::fromUtf8(c.fault))) << error.what();
      EXPECT_TRUE(message.endsWith(QStringLiteral(" at position %1").arg(c.position)))
          << error.what();
    }
  }
  const std::string deep = std::string(10'000, '(') + "dr = 1";
  EXPECT_THROW(parseFor("Costumers", deep.c_str()), FilterError);
  try {
    parseFor("Costumers", "dr >");
  } catch (const FilterError& error) {
    EXPECT_EQ(error.message(),
              QStringLiteral(R"(Filter "dr >": a value is missing after ">" at position 5)"));
  }
}

class FilterOnDatabaseTest : public testing::TestWithParam<Backend> {
protected:
  void SetUp() override {
    installSchema(*connection, DatabaseRole::Main);
    for (const QVariantMap& row : customers()) {
      SqlParameters parameters;
      for (auto it = row.cbegin(); it != row.cend(); ++it)
        parameters.insert(it.key(), it.value());
      connection->execute(
          QStringLiteral(R"(INSERT INTO "Costumers" ("Costumer_id", "Costumer_name", )"
                         R"("Costumer_Phone", "accountno", "dr", "online", "duedate") VALUES )"
                         R"((:Costumer_id, :Costumer_name, :Costumer_Phone, :accountno, :dr, )"
                         R"(:online, :duedate))"),
          parameters);
    }
    // Access wrote -1 for yes; SQLite keeps it as it is.
    if (connection->engine() == SqlEngine::Sqlite)
      connection->execute(
          QStringLiteral(R"(UPDATE "Costumers" SET "online" = -1 WHERE "Costumer_id" = 1)"));
  }

  // Checks each case both ways: by SQL on the database, and in memory on the rows as
  // the engine hands them back.
  void expectSelections(const char* table, const char* key, std::span<const Case> cases,
                        const FilterColumnResolver& resolve) {
    const QString from = SqlDialect::quote(QString::fromLatin1(table));
    const QString keyColumn = QString::fromLatin1(key);
    const QueryResult stored = connection->query(QStringLiteral("SELECT * FROM %1").arg(from));
    for (const Case& c : cases) {
      SCOPED_TRACE(c.filter);
      const FilterExpression filter = FilterExpression::parse(QString::fromUtf8(c.filter), resolve);
      const SqlCondition condition = filter.toSql(connection->engine(), QStringLiteral("f"));
      const QueryResult selected =
          connection->query(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                                .arg(SqlDialect::quote(keyColumn), from, condition.sql),
                            condition.parameters);
      Ids bySql;
      for (qsizetype row = 0; row < selected.rowCount(); ++row)
        bySql.insert(selected.value(row, 0).toInt());
      EXPECT_EQ(bySql, c.expected) << condition.sql.toStdString();

      Ids inMemory;
      for (qsizetype row = 0; row < stored.rowCount(); ++row)
        if (filter.matches([&](const QString& column) { return stored.value(row, column); }))
          inMemory.insert(stored.value(row, keyColumn).toInt());
      EXPECT_EQ(inMemory, c.expected) << "in memory";
    }
  }

  TestDatabase database{GetParam()};
  std::unique_ptr<Connection> connection = database.connect(test::uniqueConnectionName());
};

TEST_P(FilterOnDatabaseTest, SqlAndMemorySelectTheSameCustomers) {
  expectSelections("Costumers", "Costumer_id", kCustomerCases, resolverFor("Costumers"));
  EXPECT_EQ(connection->scalar(QStringLiteral(R"(SELECT count(*) FROM "Costumers")")).toInt(),
            int(customers().size()));
}

TEST_P(FilterOnDatabaseTest, DateColumnsCompareByTheDay) {
  const QVariant days[] = {QDate(2026, 3, 9), QDate(2026, 3, 10), null<QDate>()};
  for (const QVariant& day : days)
    connection->execute(QStringLiteral(R"(INSERT INTO "Sales_Main" ("DueDate") VALUES (:day))"),
                        {{QStringLiteral("day"), day}});
  const Case cases[] = {{"DueDate = 9/3/2026", {1}},
                        {"DueDate > 9/3/2026", {2}},
                        {"DueDate <> '10/3/2026'", {1}},
                        {"DueDate like '*-10'", {2}}};
  expectSelections("Sales_Main", "Sales_Main_Id", cases, resolverFor("Sales_Main"));
}

// A server set up with a linguistic collation sorts "red shirt" before "Zed"; the filter
// still orders texts by code point, as in memory.
TEST_P(FilterOnDatabaseTest, TextOrderDoesNotFollowTheServersCollation) {
  if (connection->engine() != SqlEngine::PostgreSql)
    GTEST_SKIP() << "SQLite compares texts by code point anyway";
  const FilterColumnResolver schema = resolverFor("Costumers");
  const FilterColumnResolver linguistic = [&](QStringView name) {
    std::optional<FilterColumn> column = schema(name);
    if (column && column->name == QStringLiteral("Costumer_name"))
      column->sqlExpression = QStringLiteral(R"("Costumer_name" COLLATE "und-x-icu")");
    return column;
  };
  const Case cases[] = {{"Costumer_name < 'Zed'", {1, 2, 4, 5, 6}},
                        {"Costumer_name >= 'red'", {3}},
                        {"Costumer_name like 'red*'", {2, 3}}};
  expectSelections("Costumers", "Costumer_id", cases, linguistic);
}

// A search typed in any script ignores case alike in SQL and in memory, and a NUL or another
// control character in the typed text is left out instead of reaching the server.
TEST_P(FilterOnDatabaseTest, TypedSearchesIgnoreCaseInEveryScriptAndLeaveOutControlCharacters) {
  if (GetParam() != Backend::Sqlite && GetParam() != Backend::PostgreSql)
    GTEST_SKIP() << "a source reached through ODBC compares with its engine's own LIKE";
  const std::pair<int, QString> named[] = {{20, QStringLiteral("\u00c9cole Normale")},
                                           {21, QStringLiteral("\u00c9COLE")},
                                           {22, QStringLiteral("\u00dcber")},
                                           {23, QStringLiteral("ecole")}};
  for (const auto& [id, name] : named)
    connection->execute(
        QStringLiteral(
            R"(INSERT INTO "Costumers" ("Costumer_id", "Costumer_name") VALUES (:i, :n))"),
        {{QStringLiteral("i"), id}, {QStringLiteral("n"), name}});
  const auto typed = [](const QString& text) {
    return (QStringLiteral("Costumer_name like ") + quoted(text)).toStdString();
  };
  const std::string nul = typed(QStringLiteral("*\u00e9co") + QChar(0) + QStringLiteral("le*"));
  const std::string tab = typed(QStringLiteral("\u00fcber\t"));
  const std::string plain = typed(QStringLiteral("*\u00e9cole*"));
  const Case cases[] = {{plain.c_str(), {20, 21}},
                        {"Costumer_name like '\u00e9cole normale'", {20}},
                        {nul.c_str(), {20, 21}},
                        {tab.c_str(), {22}},
                        {"Costumer_name like 'ECOLE'", {23}}}; // letters keep their accents
  expectSelections("Costumers", "Costumer_id", cases, resolverFor("Costumers"));
}

INSTANTIATE_TEST_SUITE_P(Backends, FilterOnDatabaseTest, testing::ValuesIn(test::allBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::store
