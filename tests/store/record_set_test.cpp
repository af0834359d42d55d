/*
 * Exercises RecordSet, a cursor over a table or query, on each native backend with a freshly
 * installed main schema. The tests cover moving between rows, paging in sort order both ways,
 * sorting and filtering, locate, refresh and rereading one row, typed edits, hooks and refusals,
 * database errors, master-detail links, calculated and lookup fields, deletes, rolled-back
 * transactions, keyless tables and read-only query sets. The fixture gives every set a callback
 * that returns the test's own connection. Its helpers seed customers and items in one transaction
 * each and read one column by walking forward, walking backward, or paging as a grid does.
 */
#include "store/record_set.h"
#include "store/schema_installer.h"
#include "store/transaction.h"
#include "tests/support/test_databases.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace veltra::store {
namespace {

using test::Backend;
using test::TestDatabase;

class RecordSetTest : public testing::TestWithParam<Backend> {
protected:
  // Each test starts from the main schema freshly installed on its own database.
  void SetUp() override { installSchema(*db, DatabaseRole::Main); }

  // Record sets reach the database only through this callback, which returns the fixture's
  // connection, so every set sees the test's own statements.
  RecordSet::ConnectionSource source() {
    return [this]() -> Connection& { return *db; };
  }
  std::unique_ptr<RecordSet> recordSet(const QString& table) {
    return std::make_unique<RecordSet>(source(), table);
  }

  void addCustomers(const QStringList& names) {
    // All the rows go in under one commit.
    Transaction transaction(*db);
    for (const QString& name : names)
      db->execute(QStringLiteral(R"(INSERT INTO "Costumers" ("Costumer_name") VALUES (:n))"),
                  {{QStringLiteral("n"), name}});
    transaction.commit();
  }
  // Items with codes 1..count; names repeat every seven items, every tenth has none.
  void addItems(int count) {
    Transaction transaction(*db);
    // Qty equals the code and every price is 2.5. Names take code % 7, so codes 3, 17, 24, 31 and
    // 38 share "name 3", while code 10, although 10 % 7 is also 3, has no name.
    for (int code = 1; code <= count; ++code)
      db->execute(
          QStringLiteral(
              R"(INSERT INTO "Stock" ("Sub_Catagory_id", "Arabic_Name", "Qty", "Unit_Prince") )"
              R"(VALUES (:code, :name, :qty, 2.5))"),
          {{QStringLiteral("code"), code},
           {QStringLiteral("name"),
            code % 10 == 0 ? QVariant() : QVariant(QStringLiteral("name %1").arg(code % 7))},
           {QStringLiteral("qty"), code}});
    transaction.commit();
  }
  // Counts a table's rows straight from the database.
  int count(const QString& table) {
    return db->scalar(QStringLiteral("SELECT count(*) FROM %1").arg(SqlDialect::quote(table)))
        .toInt();
  }
  static QStringList walkForward(RecordSet& set, const QString& field) {
    QStringList values;
    // atEnd turns true only when next() is called on the last row, which leaves the set there, so
    // the last row is read before the loop stops. An empty set is at its end at once and gives an
    // empty list.
    for (set.first(); !set.atEnd(); set.next())
      values << set.value(field).toString();
    return values;
  }
  // The rows from the last to the first, in the order prior() reaches them.
  static QStringList walkBackward(RecordSet& set, const QString& field) {
    QStringList values;
    // Likewise, atStart turns true only when prior() is called on the first row.
    for (set.last(); !set.atStart(); set.prior())
      values << set.value(field).toString();
    return values;
  }
  // The rows as a grid reads them, a page at a time, without moving the current row.
  static QStringList gridColumn(RecordSet& set, const QString& field) {
    // The page size of a grid read.
    constexpr int kGridPage = 70;
    // The field's position in each row, taken from where its descriptor sits in fields().
    const qsizetype index = set.findField(field) - set.fields().data();
    std::vector<QVariantList> held;
    for (;;) {
      std::vector<QVariantList> page =
          set.gridRows(held.empty() ? nullptr : &held.back(), qsizetype(held.size()), kGridPage);
      held.insert(held.end(), page.begin(), page.end());
      if (int(page.size()) < kGridPage)
        break;
    }
    QStringList values;
    for (const QVariantList& row : held)
      values << row.at(index).toString();
    return values;
  }
  // Takes its list by value, so the caller's list is left as it was.
  static QStringList reversed(QStringList values) {
    std::reverse(values.begin(), values.end());
    return values;
  }

  TestDatabase database{GetParam()};
  // Built after database, which it connects to, under a connection name no other test uses.
  std::unique_ptr<Connection> db = database.connect(test::uniqueConnectionName());
};

TEST_P(RecordSetTest, MovesThroughItsRowsAndReportsBothEnds) {
  addCustomers({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
  auto customers = recordSet(QStringLiteral("Costumers"));
  // A set is Closed until opened, then Browsing on its first row.
  EXPECT_EQ(customers->state(), RecordSetState::Closed);
  customers->open();
  EXPECT_EQ(customers->state(), RecordSetState::Browsing);
  EXPECT_EQ(customers->text(u"Costumer_name"), QStringLiteral("a"));
  EXPECT_EQ(walkForward(*customers, QStringLiteral("Costumer_name")),
            (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
  EXPECT_EQ(customers->text(u"Costumer_name"),
            QStringLiteral("c")); // past the end stays on the last row
  customers->prior();
  EXPECT_EQ(customers->text(u"Costumer_name"), QStringLiteral("b"));
  // From "b", the first prior reaches "a"; the second, already on the first row, only sets
  // atStart.
  customers->prior();
  customers->prior();
  EXPECT_TRUE(customers->atStart());
  EXPECT_EQ(customers->text(u"Costumer_name"), QStringLiteral("a"));
  // last() sets atEnd at once.
  customers->last();
  EXPECT_TRUE(customers->atEnd());
  EXPECT_EQ(customers->recordCount(), 3);

  // Areafile is empty: both ends hold, and every read gives an empty value, whether null, 0 or an
  // empty string.
  auto areas = recordSet(QStringLiteral("Areafile"));
  areas->open();
  EXPECT_TRUE(areas->isEmpty());
  EXPECT_TRUE(areas->atEnd());
  EXPECT_TRUE(areas->atStart());
  EXPECT_TRUE(areas->value(u"Areaname").isNull());
  EXPECT_EQ(areas->number(u"ID"), 0);
  EXPECT_EQ(areas->text(u"Areaname"), QString());
}

TEST_P(RecordSetTest, WalksPageAfterPageInSortOrderBothWays) {
  addItems(2600); // more than the window of rows kept around the current one
  // Each order with the ORDER BY that must give the same rows: empty names come first going up and
  // last going down, with ties broken by Lineno in the same direction.
  const struct {
    Qt::SortOrder order;
    const char* orderBy;
  } orders[] = {
      {Qt::AscendingOrder, R"("Arabic_Name" ASC NULLS FIRST, "Lineno" ASC)"},
      {Qt::DescendingOrder, R"("Arabic_Name" DESC NULLS LAST, "Lineno" DESC)"},
  };
  for (const auto& sorted : orders) {
    SCOPED_TRACE(sorted.orderBy);
    auto items = recordSet(QStringLiteral("Stock"));
    items->setSort(QStringLiteral("Arabic_Name"), sorted.order);
    items->open();
    EXPECT_EQ(items->sortOrder(), sorted.order);
    QStringList expected;
    // The database's own order is the expected one.
    const QueryResult ordered =
        db->query(QStringLiteral(R"(SELECT "Lineno" FROM "Stock" ORDER BY %1)")
                      .arg(QLatin1String(sorted.orderBy)));
    for (qsizetype i = 0; i < ordered.rowCount(); ++i)
      expected << ordered.value(i, 0).toString();
    EXPECT_EQ(walkForward(*items, QStringLiteral("Lineno")), expected);
    // The backward walk must be exactly the forward one reversed.
    EXPECT_EQ(walkBackward(*items, QStringLiteral("Lineno")), reversed(expected));
  }
}

// Every way of reading a descending set gives the ascending rows reversed, ties and rows
// without a value included: paged from the database, or held whole under a filter only C++
// computes.
TEST_P(RecordSetTest, DescendingIsTheExactReverseOfAscending) {
  addItems(250); // names repeat, every tenth has none
  // "Qty > 37" keeps codes 38 to 250, which is 213 rows. "Twice > 74" keeps the same rows through
  // the calculated field, which only C++ computes, so that filter runs in memory.
  const struct {
    const char* sort;
    const char* filter;
    int rows;
  } cases[] = {
      {"Arabic_Name", "", 250},
      {"", "", 250},       // the key alone
      {"Lineno", "", 250}, // the key named
      {"Arabic_Name", "Qty > 37", 213},
      {"Arabic_Name", "Twice > 74", 213},
  };
  for (const auto& sorted : cases) {
    SCOPED_TRACE(std::string(sorted.sort) + " where " + sorted.filter);
    const auto items = [&](Qt::SortOrder order) {
      auto set = recordSet(QStringLiteral("Stock"));
      // Registered before the sort, the filter and open are set.
      set->addCalculatedField(QStringLiteral("Twice"), ColumnType::Real,
                              [](const RowReader& row) { return row.number(u"Qty") * 2; });
      set->setSort(QString::fromLatin1(sorted.sort), order);
      set->setFilter(QString::fromLatin1(sorted.filter));
      set->open();
      return set;
    };
    const QString code = QStringLiteral("Sub_Catagory_id");
    auto ascending = items(Qt::AscendingOrder);
    const QStringList up = walkForward(*ascending, code);
    // ASSERT stops the case here if the count is off, because the reversed comparisons below need
    // the full list.
    ASSERT_EQ(up.size(), sorted.rows);

    auto descending = items(Qt::DescendingOrder);
    // Four readings of the descending set: its count, a forward walk, a backward walk and a paged
    // grid read.
    EXPECT_EQ(descending->recordCount(), sorted.rows);
    EXPECT_EQ(walkForward(*descending, code), reversed(up));
    EXPECT_EQ(walkBackward(*descending, code), up);
    EXPECT_EQ(gridColumn(*descending, code), reversed(up));
  }
}

TEST_P(RecordSetTest, LocateInADescendingSetContinuesInItsOrder) {
  addItems(250);
  auto items = recordSet(QStringLiteral("Stock"));
  // Descending by name runs from "name 6" down to "name 0", with ties by code going down and the
  // nameless multiples of 10 last.
  items->setSort(QStringLiteral("Arabic_Name"), Qt::DescendingOrder);
  items->open();
  const QString code = QStringLiteral("Sub_Catagory_id");
  const QStringList order = walkForward(*items, code);
  ASSERT_EQ(order.size(), 250);
  // The highest name with its highest code first; the rows without a name last, lowest code last.
  EXPECT_EQ(order.first(), QStringLiteral("244"));
  // 244 is the highest code with code % 7 == 6; 10 is the lowest of the nameless multiples of 10.
  EXPECT_EQ(order.last(), QStringLiteral("10"));

  // The first "name 3" going down is 248, the highest code with code % 7 == 3 that is not a
  // multiple of 10. The first nameless row is 250.
  const struct {
    const char* field;
    QVariant value;
    const char* found;
  } cases[] = {
      {"Sub_Catagory_id", 137, "137"},
      {"Arabic_Name", QStringLiteral("name 3"), "248"}, // the first row of that name going down
      {"Arabic_Name", QVariant(), "250"},               // the first row without a name
      {"Sub_Catagory_id", 244, "244"},
      {"Sub_Catagory_id", 10, "10"},
  };
  constexpr int kSteps = 150; // more than a page either way
  for (const auto& wanted : cases) {
    SCOPED_TRACE(wanted.found);
    // The hit's position in the full descending order.
    const int at = int(order.indexOf(QLatin1String(wanted.found)));
    ASSERT_TRUE(items->locate(QString::fromLatin1(wanted.field), wanted.value));
    EXPECT_EQ(items->text(code), QLatin1String(wanted.found));
    QStringList onward{items->text(code)};
    // Up to 150 rows onward from the hit must match the walk from the same place.
    for (items->next(); !items->atEnd() && onward.size() < kSteps; items->next())
      onward << items->text(code);
    EXPECT_EQ(onward, order.mid(at, kSteps));

    ASSERT_TRUE(items->locate(QString::fromLatin1(wanted.field), wanted.value));
    QStringList before{items->text(code)};
    // Walking back, the rows are prepended, so the list reads in the set's order. At the top (244)
    // only the one row is collected.
    for (items->prior(); !items->atStart() && before.size() < kSteps; items->prior())
      before.prepend(items->text(code));
    // Clamped at 0, so a hit near the top compares only the rows above it.
    const int from = std::max(0, at - kSteps + 1);
    EXPECT_EQ(before, order.mid(from, at - from + 1));
  }
}

TEST_P(RecordSetTest, SortingKeepsTheCurrentRow) {
  addItems(30);
  auto items = recordSet(QStringLiteral("Stock"));
  items->open();
  // Code 17 is named "name 3".
  ASSERT_TRUE(items->locate(QStringLiteral("Sub_Catagory_id"), 17));
  // Sorting keeps the current row, and the row after it has a name at least as high.
  items->setSort(QStringLiteral("Arabic_Name"));
  EXPECT_EQ(items->integer(u"Sub_Catagory_id"), 17);
  items->next();
  EXPECT_GE(items->text(u"Arabic_Name"), QStringLiteral("name 3"));

  // Items 3, 17 and 24 share a name; going down, 3 follows 17.
  ASSERT_TRUE(items->locate(QStringLiteral("Sub_Catagory_id"), 17));
  // Going down, ties run by code downward: 24, 17, 3.
  items->setSort(QStringLiteral("Arabic_Name"), Qt::DescendingOrder);
  EXPECT_EQ(items->integer(u"Sub_Catagory_id"), 17);
  items->next();
  EXPECT_EQ(items->integer(u"Sub_Catagory_id"), 3);
  // An empty sort name orders by the key, descending here: 3 stays current and 2 follows.
  items->setSort(QString(), Qt::DescendingOrder);
  EXPECT_EQ(items->integer(u"Sub_Catagory_id"), 3);
  items->next();
  EXPECT_EQ(items->integer(u"Sub_Catagory_id"), 2);
}

TEST_P(RecordSetTest, FilterSelectsRowsAndMovesToTheFirstMatch) {
  addItems(40);
  auto items = recordSet(QStringLiteral("Stock"));
  items->open();
  // The set sits on the last row when the filter is set, yet moves to the first match.
  items->last();
  // '*' is the wildcard and the match ignores case. Of the codes named "name 3" (3, 17, 24, 31,
  // 38), Qty > 5 drops 3, leaving 4 rows.
  items->setFilter(QStringLiteral("Arabic_Name like '*E 3*' and Qty > 5"));
  EXPECT_EQ(items->integer(u"Sub_Catagory_id"), 17);
  EXPECT_EQ(walkForward(*items, QStringLiteral("Sub_Catagory_id")),
            (QStringList{QStringLiteral("17"), QStringLiteral("24"), QStringLiteral("31"),
                         QStringLiteral("38")}));
  EXPECT_EQ(items->recordCount(), 4);

  // A filter that does not parse is refused with FilterError, and the old filter and current row
  // stay.
  EXPECT_THROW(items->setFilter(QStringLiteral("Qty >")), FilterError);
  EXPECT_EQ(items->filter(), QStringLiteral("Arabic_Name like '*E 3*' and Qty > 5"));
  EXPECT_EQ(items->integer(u"Sub_Catagory_id"), 38);
  // So is a filter that names an unknown column.
  EXPECT_THROW(items->setFilter(QStringLiteral("NoSuchColumn = 1")), FilterError);
  EXPECT_EQ(items->recordCount(), 4);

  // Clearing the filter shows all 40 rows and moves to the first.
  items->setFilter(QString());
  EXPECT_EQ(items->recordCount(), 40);
  EXPECT_EQ(items->integer(u"Sub_Catagory_id"), 1);
}

TEST_P(RecordSetTest, RefreshSavesReadsAgainAndStaysOnTheRowWhileItIsThere) {
  addCustomers({QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy")});
  auto customers = recordSet(QStringLiteral("Costumers"));
  customers->open();
  customers->next();
  // An unsaved edit is pending on Bob while another statement changes Cy's phone.
  customers->edit();
  customers->setValue(QStringLiteral("Costumer_name"), QStringLiteral("Bobby"));
  db->execute(QStringLiteral(
      R"(UPDATE "Costumers" SET "Costumer_Phone" = '555' WHERE "Costumer_name" = 'Cy')"));

  // refresh saves the pending edit, reads the rows again and stays on the current row.
  EXPECT_TRUE(customers->refresh());
  EXPECT_EQ(customers->state(), RecordSetState::Browsing);
  EXPECT_EQ(customers->text(u"Costumer_name"), QStringLiteral("Bobby"));
  customers->next();
  EXPECT_EQ(customers->text(u"Costumer_Phone"), QStringLiteral("555")); // another station's

  // Cy, now the current row, is deleted, so refresh reports false.
  db->execute(QStringLiteral(R"(DELETE FROM "Costumers" WHERE "Costumer_name" = 'Cy')"));
  EXPECT_FALSE(customers->refresh());
  // On a set never opened, refresh returns false yet leaves the set open.
  auto closed = recordSet(QStringLiteral("Costumers"));
  EXPECT_FALSE(closed->refresh());
  EXPECT_TRUE(closed->isOpen());
}

// After an operation changed the current row in the database, only that row is read again:
// it shows the change where it stands, and the set is not fetched anew.
TEST_P(RecordSetTest, RereadingTheCurrentRowShowsItsChangeInPlace) {
  addCustomers({QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy")});
  auto customers = recordSet(QStringLiteral("Costumers"));
  customers->open();
  customers->next();
  // Changes every row's phone in the database; the doubled quote stands for one apostrophe.
  db->execute(QStringLiteral(R"(UPDATE "Costumers" SET "Costumer_Phone" = 'it''s 555')"));
  // statementCount is taken before the reread so its cost can be counted.
  const qint64 before = db->statementCount();

  EXPECT_TRUE(customers->rereadCurrentRow());
  // Exactly one statement ran: only the current row was read again.
  EXPECT_EQ(db->statementCount() - before, 1);
  EXPECT_EQ(customers->text(u"Costumer_name"), QStringLiteral("Bob"));
  EXPECT_EQ(customers->text(u"Costumer_Phone"), QStringLiteral("it's 555"));
  customers->next(); // held as fetched before
  EXPECT_EQ(customers->text(u"Costumer_Phone"), QString());

  // The current row, now Cy, is deleted: the reread reports false and the set no longer holds the
  // row.
  db->execute(QStringLiteral(R"(DELETE FROM "Costumers" WHERE "Costumer_name" = 'Cy')"));
  EXPECT_FALSE(customers->rereadCurrentRow());
  EXPECT_EQ(walkForward(*customers, QStringLiteral("Costumer_name")),
            (QStringList{QStringLiteral("Ann"), QStringLiteral("Bob")}));
}

TEST_P(RecordSetTest, LocateMovesOnAHitAndStaysOnAMiss) {
  addItems(500);
  auto items = recordSet(QStringLiteral("Stock"));
  items->open();
  items->next();
  // Two misses: a code no row has, and a value that is no number. The set stays on code 2.
  EXPECT_FALSE(items->locate(QStringLiteral("Sub_Catagory_id"), 9999));
  EXPECT_FALSE(items->locate(QStringLiteral("Sub_Catagory_id"), QStringLiteral("not a code")));
  EXPECT_EQ(items->integer(u"Sub_Catagory_id"), 2);
  // The field name matches without regard to case, and the text "321" matches the number.
  ASSERT_TRUE(items->locate(QStringLiteral("sub_catagory_id"), QStringLiteral("321")));
  EXPECT_EQ(items->integer(u"Sub_Catagory_id"), 321);
  // From the hit, prior and next reach its neighbours 320 and 322.
  items->prior();
  EXPECT_EQ(items->integer(u"Sub_Catagory_id"), 320);
  items->next();
  items->next();
  EXPECT_EQ(items->integer(u"Sub_Catagory_id"), 322);
}

TEST_P(RecordSetTest, SavingANewRowAssignsItsNumberAndDefaults) {
  auto users = recordSet(QStringLiteral("Users"));
  users->open();
  // A new row starts Inserting, with Sales false.
  users->insert();
  EXPECT_EQ(users->state(), RecordSetState::Inserting);
  EXPECT_FALSE(users->yes(u"Sales"));
  users->setValue(QStringLiteral("User_Name"), QStringLiteral("clerk"));
  users->setValue(QStringLiteral("Sales"), true);
  // Saving returns to Browsing, with User_Id assigned on save: 1, then 2.
  users->save();
  EXPECT_EQ(users->state(), RecordSetState::Browsing);
  EXPECT_EQ(users->integer(u"User_Id"), 1);
  users->insert();
  users->setValue(QStringLiteral("User_Name"), QStringLiteral("owner"));
  users->save();
  EXPECT_EQ(users->integer(u"User_Id"), 2);
  const QueryResult stored =
      db->query(QStringLiteral(R"(SELECT "User_Name", "Sales" FROM "Users" ORDER BY 1)"));
  // Ordered by name, "clerk" comes before "owner", and its Sales value of true was stored.
  EXPECT_EQ(stored.value(0, 0).toString(), QStringLiteral("clerk"));
  EXPECT_TRUE(stored.value(0, 1).toBool());
}

TEST_P(RecordSetTest, RefusesValuesAFieldCannotHoldAndKeepsTheOldOne) {
  auto items = recordSet(QStringLiteral("Stock"));
  items->open();
  items->insert();
  // Text converts to the field's type when it can, so "12.5" becomes 12.5, and 50 characters fit
  // the name.
  items->setValue(QStringLiteral("Qty"), QStringLiteral("12.5"));
  items->setValue(QStringLiteral("Sub_Catagory_Name"), QString(50, QLatin1Char('n')));
  struct Case {
    const char* field;
    QVariant value;
  };
  // Each of these is refused with FieldError: text that is no number, 51 characters, a fraction
  // for a whole-number code, a day that does not exist, and a value for Lineno.
  for (const Case& c :
       {Case{"Qty", QStringLiteral("twelve")},
        Case{"Sub_Catagory_Name", QString(51, QLatin1Char('x'))}, Case{"Sub_Catagory_id", 2.5},
        Case{"Lastsalesdate", QStringLiteral("31/02/2026")}, Case{"Lineno", 5}}) {
    EXPECT_THROW(items->setValue(QString::fromLatin1(c.field), c.value), FieldError) << c.field;
  }
  // Refused values leave the earlier values in place.
  EXPECT_EQ(items->number(u"Qty"), 12.5);
  EXPECT_EQ(items->text(u"Sub_Catagory_Name"), QString(50, QLatin1Char('n')));
  // A date written day/month/year is read as the start of that day and keeps its value through
  // save.
  items->setValue(QStringLiteral("Lastsalesdate"), QStringLiteral("28/02/2026"));
  EXPECT_EQ(items->value(u"Lastsalesdate").toDateTime(), QDate(2026, 2, 28).startOfDay());
  items->save();
  EXPECT_EQ(items->value(u"Lastsalesdate").toDateTime(), QDate(2026, 2, 28).startOfDay());
}

TEST_P(RecordSetTest, HooksRunInOrderAndSeeTheValuesOfTheirMoment) {
  auto items = recordSet(QStringLiteral("Stock"));
  QStringList log;
  // after-insert sets the price to 4 before Qty is typed, so the field-change hook computes
  // T_Prince as 3 x 4 = 12, then 5 x 4 = 20 on the edit.
  items->onAfterInsert([&](RecordSet& set) {
    log << QStringLiteral("after-insert");
    set.setValue(QStringLiteral("Unit_Prince"), 4);
  });
  items->onFieldChange(QStringLiteral("Qty"), [&](RecordSet& set) {
    log << QStringLiteral("qty=%1").arg(set.number(u"Qty"));
    set.setValue(QStringLiteral("T_Prince"), set.number(u"Qty") * set.number(u"Unit_Prince"));
  });
  items->onBeforeSave([&](RecordSet& set) {
    log << QStringLiteral("before-save T=%1").arg(set.number(u"T_Prince"));
  });
  // after-save sees the saved row's Lineno, which is 1 here.
  items->onAfterSave(
      [&](RecordSet& set) { log << QStringLiteral("after-save #%1").arg(set.integer(u"Lineno")); });
  items->onBeforeEdit([&](RecordSet&) { log << QStringLiteral("before-edit"); });
  items->onBeforeDelete([&](RecordSet& set) {
    log << QStringLiteral("before-delete #%1").arg(set.integer(u"Lineno"));
  });
  items->onAfterDelete([&](RecordSet&) { log << QStringLiteral("after-delete"); });
  items->open();
  items->insert();
  items->setValue(QStringLiteral("Qty"), 3);
  items->save();
  items->edit();
  items->setValue(QStringLiteral("Qty"), 5);
  items->save();
  items->remove();
  // Each hook fires once per action, in the order the actions ran, and the removal leaves Stock
  // empty.
  EXPECT_EQ(log, (QStringList{QStringLiteral("after-insert"), QStringLiteral("qty=3"),
                              QStringLiteral("before-save T=12"), QStringLiteral("after-save #1"),
                              QStringLiteral("before-edit"), QStringLiteral("qty=5"),
                              QStringLiteral("before-save T=20"), QStringLiteral("after-save #1"),
                              QStringLiteral("before-delete #1"), QStringLiteral("after-delete")}));
  EXPECT_EQ(count(QStringLiteral("Stock")), 0);
}

TEST_P(RecordSetTest, ARefusalBeforeSavingRestoresThePreviousState) {
  addCustomers({QStringLiteral("kept")});
  auto customers = recordSet(QStringLiteral("Costumers"));
  bool refuse = true;
  // Throws a Refusal from before-save while refuse is true.
  customers->onBeforeSave([&](RecordSet&) {
    if (refuse)
      throw Refusal(QStringLiteral("Not today"));
  });
  customers->open();
  customers->insert();
  customers->setValue(QStringLiteral("Costumer_name"), QStringLiteral("new"));
  try {
    customers->save();
    FAIL() << "the save should be refused";
  } catch (const Refusal& refusal) {
    EXPECT_EQ(refusal.message(), QStringLiteral("Not today"));
  }
  // The refused insert returns to Browsing on the row that was current before it, with the count
  // unchanged.
  EXPECT_EQ(customers->state(), RecordSetState::Browsing);
  EXPECT_EQ(customers->text(u"Costumer_name"), QStringLiteral("kept"));
  EXPECT_EQ(customers->recordCount(), 1);

  customers->edit();
  customers->setValue(QStringLiteral("Costumer_name"), QStringLiteral("changed"));
  // The refused edit puts the old name back, and the database keeps it too.
  EXPECT_THROW(customers->save(), Refusal);
  EXPECT_EQ(customers->text(u"Costumer_name"), QStringLiteral("kept"));
  EXPECT_EQ(count(QStringLiteral("Costumers")), 1);
  EXPECT_EQ(db->scalar(QStringLiteral(R"(SELECT "Costumer_name" FROM "Costumers")")).toString(),
            QStringLiteral("kept"));
}

TEST_P(RecordSetTest, ADatabaseErrorLeavesTheRowBeingEdited) {
  // A unit named Box already exists.
  db->execute(QStringLiteral(R"(INSERT INTO "Units" ("Name_Eng") VALUES ('Box'))"));
  auto units = recordSet(QStringLiteral("Units"));
  QString seen;
  // Records the message of the database error the save raises.
  units->onSaveError([&](RecordSet&, const DatabaseError& error) { seen = error.message(); });
  units->open();
  units->insert();
  units->setValue(QStringLiteral("Name_Eng"), QStringLiteral("Box"));
  units->setValue(QStringLiteral("Uni_Id"), 7);
  // Saving a second Box fails: the hook saw the message, and the set stays Inserting with the
  // values typed, Uni_Id 7 included.
  EXPECT_THROW(units->save(), DatabaseError);
  EXPECT_FALSE(seen.isEmpty());
  EXPECT_EQ(units->state(), RecordSetState::Inserting);
  EXPECT_EQ(units->integer(u"Uni_Id"), 7);
  // Changing only the name lets the same insert save.
  units->setValue(QStringLiteral("Name_Eng"), QStringLiteral("Carton"));
  units->save();
  EXPECT_EQ(count(QStringLiteral("Units")), 2);
}

TEST_P(RecordSetTest, ADetailFollowsItsMasterAndFillsTheLink) {
  // Headers 1, 2 and 3 get 1, 2 and 3 lines, with the lines' Qty running from 0 upward.
  for (int header = 1; header <= 3; ++header) {
    db->execute(QStringLiteral(R"(INSERT INTO "Sales_Main" ("POSID") VALUES (1))"));
    for (int line = 0; line < header; ++line)
      db->execute(
          QStringLiteral(R"(INSERT INTO "Sales_Detial" ("Sales_Main_Id", "Qty") VALUES (:h, :q))"),
          {{QStringLiteral("h"), header}, {QStringLiteral("q"), line}});
  }
  auto headers = recordSet(QStringLiteral("Sales_Main"));
  auto lines = recordSet(QStringLiteral("Sales_Detial"));
  // The lines follow the current header: their Sales_Main_Id must equal the header's.
  lines->setMasterLink(headers.get(), QStringLiteral("Sales_Main_Id"),
                       QStringLiteral("Sales_Main_Id"));
  headers->open();
  lines->open();
  // Header 1 has one line; header 2, after next, has two.
  EXPECT_EQ(lines->recordCount(), 1);
  headers->next();
  EXPECT_EQ(lines->recordCount(), 2);
  EXPECT_EQ(lines->integer(u"Sales_Main_Id"), 2);
  headers->last();
  EXPECT_EQ(walkForward(*lines, QStringLiteral("Qty")),
            (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}));

  headers->insert(); // a header not yet saved has no lines
  EXPECT_TRUE(lines->isEmpty());
  // Once saved, the header gets key 4, and a new line takes that key as its link.
  headers->save();
  EXPECT_EQ(headers->integer(u"Sales_Main_Id"), 4);
  lines->insert();
  EXPECT_EQ(lines->integer(u"Sales_Main_Id"), 4);
  lines->setValue(QStringLiteral("Qty"), 9);
  lines->save();
  // Leaving the header and coming back reads its lines again, which gives the one saved line.
  headers->first();
  headers->last();
  EXPECT_EQ(lines->recordCount(), 1);
  EXPECT_EQ(lines->number(u"Qty"), 9);
}

TEST_P(RecordSetTest, CalculatedAndLookUpFieldsFollowTheirSources) {
  db->execute(QStringLiteral(R"(INSERT INTO "Areafile" ("Areaname") VALUES ('North'), ('South'))"));
  db->execute(QStringLiteral(
      R"(INSERT INTO "Costumers" ("Costumer_name", "areyaid") VALUES ('a', 2), ('b', NULL), ('c', 9))"));
  auto customers = recordSet(QStringLiteral("Costumers"));
  // AreaName2 shows the Areaname whose ID equals areyaid: 2 gives South, while an empty id or an
  // unmatched one (9) gives an empty text.
  customers->addLookupField(QStringLiteral("AreaName2"), QStringLiteral("areyaid"),
                            QStringLiteral("Areafile"), QStringLiteral("ID"),
                            QStringLiteral("Areaname"));
  customers->open();
  EXPECT_EQ(walkForward(*customers, QStringLiteral("AreaName2")),
            (QStringList{QStringLiteral("South"), QString(), QString()}));
  customers->first();
  customers->edit();
  // The lookup follows the edited value before it is saved.
  customers->setValue(QStringLiteral("areyaid"), 1);
  EXPECT_EQ(customers->text(u"AreaName2"), QStringLiteral("North"));
  customers->save();
  // A filter can name the lookup field.
  customers->setFilter(QStringLiteral("AreaName2 = 'North'"));
  EXPECT_EQ(customers->recordCount(), 1);
  EXPECT_EQ(customers->text(u"Costumer_name"), QStringLiteral("a"));

  addItems(12);
  auto items = recordSet(QStringLiteral("Stock"));
  // Totalamountpur is Qty x 2.5: 2.5 on item 1, 10 while Qty is 4, and 2.5 again after cancel.
  items->addCalculatedField(
      QStringLiteral("Totalamountpur"), ColumnType::Real,
      [](const RowReader& row) { return row.number(u"Qty") * row.number(u"Unit_Prince"); });
  items->open();
  EXPECT_EQ(items->number(u"Totalamountpur"), 2.5);
  items->edit();
  items->setValue(QStringLiteral("Qty"), 4);
  EXPECT_EQ(items->number(u"Totalamountpur"), 10);
  items->cancel();
  EXPECT_EQ(items->number(u"Totalamountpur"), 2.5);
  // A field only C++ computes is filtered in memory.
  items->setFilter(QStringLiteral("Totalamountpur >= 25"));
  // Qty x 2.5 >= 25 keeps codes 10, 11 and 12, and the set moves to 10.
  EXPECT_EQ(items->recordCount(), 3);
  EXPECT_EQ(items->integer(u"Sub_Catagory_id"), 10);
}

TEST_P(RecordSetTest, DeletingMovesToTheNextRowOrThePreviousAtTheEnd) {
  addCustomers({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
  auto customers = recordSet(QStringLiteral("Costumers"));
  customers->open();
  customers->next();
  // Deleting "b" moves to the next row, "c". Deleting "c", the last row, moves back to "a".
  customers->remove();
  EXPECT_EQ(customers->text(u"Costumer_name"), QStringLiteral("c"));
  customers->remove();
  EXPECT_EQ(customers->text(u"Costumer_name"), QStringLiteral("a"));
  customers->remove();
  EXPECT_TRUE(customers->isEmpty());
  EXPECT_EQ(count(QStringLiteral("Costumers")), 0);
}

TEST_P(RecordSetTest, MovingSavesAPendingEditAndCancelDropsIt) {
  addCustomers({QStringLiteral("a"), QStringLiteral("b")});
  auto customers = recordSet(QStringLiteral("Costumers"));
  customers->open();
  customers->edit();
  customers->setValue(QStringLiteral("cr"), 12.5);
  // Moving off the row saves its pending edit of 12.5.
  customers->next();
  customers->edit();
  customers->setValue(QStringLiteral("cr"), 99);
  // cancel drops the unsaved 99 and shows the stored 0.
  customers->cancel();
  EXPECT_EQ(db->scalar(QStringLiteral(R"(SELECT sum("cr") FROM "Costumers")")).toDouble(), 12.5);
  EXPECT_EQ(customers->number(u"cr"), 0);
}

TEST_P(RecordSetTest, ARolledBackTransactionIsReadAgain) {
  addCustomers({QStringLiteral("a")});
  auto customers = recordSet(QStringLiteral("Costumers"));
  customers->open();
  try {
    // Leaving this scope through the thrown error, without commit, rolls back every save made
    // inside it.
    Transaction transaction(*db);
    customers->edit();
    customers->setValue(QStringLiteral("cr"), 50);
    customers->save();
    customers->insert();
    customers->setValue(QStringLiteral("Costumer_name"), QStringLiteral("ghost"));
    customers->save();
    customers->first();
    customers->edit();
    customers->setValue(QStringLiteral("dr"), 7);
    throw DatabaseError(QStringLiteral("the ledger insert failed"));
  } catch (const DatabaseError&) {
  }
  // After the rollback the set reads again: the ghost row and the saved cr of 50 are gone, and the
  // pending dr edit is dropped.
  EXPECT_EQ(customers->state(), RecordSetState::Browsing);
  EXPECT_EQ(customers->recordCount(), 1);
  EXPECT_EQ(customers->text(u"Costumer_name"), QStringLiteral("a"));
  EXPECT_EQ(customers->number(u"cr"), 0);
  EXPECT_EQ(customers->number(u"dr"), 0);
}

TEST_P(RecordSetTest, ATableWithoutKeyFindsItsRowByItsValues) {
  db->execute(QStringLiteral(
      R"(INSERT INTO "Pymentmathoud" ("id", "Description") VALUES (1, 'Cash'), (2, 'Card'))"));
  // Pymentmathoud has no key, so the edited row and the removed row are found by their values.
  auto methods = recordSet(QStringLiteral("Pymentmathoud"));
  methods->open();
  ASSERT_TRUE(methods->locate(QStringLiteral("Description"), QStringLiteral("Card")));
  methods->edit();
  methods->setValue(QStringLiteral("Description"), QStringLiteral("Cheque"));
  methods->save();
  // first() is the Cash row, which is removed, so only the renamed Cheque row remains.
  methods->first();
  methods->remove();
  const QueryResult rows =
      db->query(QStringLiteral(R"(SELECT "id", "Description" FROM "Pymentmathoud")"));
  ASSERT_EQ(rows.rowCount(), 1);
  EXPECT_EQ(rows.value(0, 1).toString(), QStringLiteral("Cheque"));
}

TEST_P(RecordSetTest, AFixedQueryIsReadOnlyAndFiltersAndSorts) {
  addItems(20);
  // A set over a fixed SELECT rather than a table.
  auto query = RecordSet::overQuery(
      source(), QStringLiteral(R"(SELECT "Sub_Catagory_id", "Qty" FROM "Stock")"));
  query->open();
  EXPECT_EQ(query->recordCount(), 20);
  // The filter applies over the query's rows, leaving Qty 18, 19 and 20.
  query->setFilter(QStringLiteral("Qty > 17"));
  EXPECT_EQ(query->recordCount(), 3);
  // The current row, 18, stays current through the sort.
  query->setSort(QStringLiteral("Qty"));
  EXPECT_EQ(query->number(u"Qty"), 18);
  query->setSort(QStringLiteral("Qty"), Qt::DescendingOrder);
  EXPECT_EQ(walkForward(*query, QStringLiteral("Qty")),
            (QStringList{QStringLiteral("20"), QStringLiteral("19"), QStringLiteral("18")}));
  // A query set refuses insert and edit with Error.
  EXPECT_THROW(query->insert(), Error);
  EXPECT_THROW(query->edit(), Error);
}

INSTANTIATE_TEST_SUITE_P(Backends, RecordSetTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::store
