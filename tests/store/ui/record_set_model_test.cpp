/*
 * Exercises RecordSetModel as a paged table model over a RecordSet on the Stock table, on each
 * native backend. The fixture fills the table and opens the record set; the model starts from the
 * rows the record set already holds and reads more a page at a time. Edits, removals and inserts
 * go through the record set, and a grid bound with bindToRecordSet follows its current row both
 * ways. The window fixture grows the table to 3000 rows, so that far moves and scrolling work on a
 * model holding only a stretch of the rows.
 */
#include "store/schema_installer.h"
#include "store/transaction.h"
#include "tests/support/test_databases.h"
#include "widgets/record_set_model.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace veltra::ui {
namespace {

// Items with codes 1..itemCount() in key order; the quantity is 0.5 for every third item and
// missing for every seventh, so that a sort by it has ties and nulls.
class RecordSetModelTest : public testing::TestWithParam<test::Backend> {
protected:
  // The inserts share one transaction committed before the record set opens, so its first read
  // sees every row. Names are zero-padded to three digits, e.g. code 5 becomes "item 005", the
  // text the cell checks compare against.
  void SetUp() override {
    store::installSchema(*db, store::DatabaseRole::Main);
    store::Transaction transaction(*db);
    for (int code = 1; code <= itemCount(); ++code)
      db->execute(
          QStringLiteral(
              R"(INSERT INTO "Stock" ("Sub_Catagory_id", "Arabic_Name", "Qty") VALUES (:c, :n, :q))"),
          {{QStringLiteral("c"), code},
           {QStringLiteral("n"), QStringLiteral("item %1").arg(code, 3, 10, QLatin1Char('0'))},
           {QStringLiteral("q"), quantityOf(code)}});
    transaction.commit();
    items.open();
  }
  // Virtual so that the window fixture can raise the count to 3000; SetUp reaches the override
  // because it runs after construction.
  virtual int itemCount() const { return 450; }
  static QVariant quantityOf(int code) {
    // Seven is tested first, so 21 is null rather than 0.5; e.g. 6 gives 0.5, 14 null and 4 gives
    // 4.0.
    if (code % 7 == 0)
      return QVariant(QMetaType(QMetaType::Double));
    return code % 3 == 0 ? 0.5 : double(code);
  }
  QString cell(int row, int column) { return model.data(model.index(row, column)).toString(); }

  test::TestDatabase database{GetParam()};
  std::unique_ptr<store::Connection> db = database.connect(test::uniqueConnectionName());
  // The record set reaches its connection through this function on each use; db is declared above
  // it, so it is built first.
  store::RecordSet items{[this]() -> store::Connection& { return *db; }, QStringLiteral("Stock")};
  // Only Qty carries the true flag, and only Qty takes edits in the tests below.
  RecordSetModel model{items,
                       {{QStringLiteral("Sub_Catagory_id"), QStringLiteral("Code")},
                        {QStringLiteral("Arabic_Name"), QStringLiteral("Item Name")},
                        {QStringLiteral("Qty"), QStringLiteral("Qty"), true}}};
};

TEST_P(RecordSetModelTest, StartsFromTheRowsTheRecordSetHoldsAndReadsOnAPageAtATime) {
  const int held = model.rowCount(); // the record set's first page, not read again
  EXPECT_GT(held, 0);
  EXPECT_LT(held, 450);
  EXPECT_TRUE(model.canFetchMore({}));
  model.fetchMore({});
  // Each fetchMore appends a page of 200 rows after those already held.
  EXPECT_EQ(model.rowCount(), held + 200);
  while (model.canFetchMore({}))
    model.fetchMore({});
  EXPECT_EQ(model.rowCount(), 450);
  EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Item Name"));
  EXPECT_EQ(cell(0, 1), QStringLiteral("item 001"));
  // Row 1 is code 2 with quantity 2.0, shown as "2"; row 2 is code 3, a multiple of three, so 0.5.
  EXPECT_EQ(cell(1, 2), QStringLiteral("2"));
  EXPECT_EQ(cell(2, 2), QStringLiteral("0.5"));
  EXPECT_EQ(model.value(449, QStringLiteral("Lineno")).toInt(), 450);
}

TEST_P(RecordSetModelTest, TheGridAndTheRecordSetFollowEachOther) {
  QTableView view;
  bindToRecordSet(&view, &model);
  view.show();
  model.fetchMore({});
  // Moving the grid's current index moves the record set: row 4 holds code 5.
  view.setCurrentIndex(model.index(4, 0));
  EXPECT_EQ(items.integer(u"Sub_Catagory_id"), 5);
  ASSERT_TRUE(items.locate(QStringLiteral("Sub_Catagory_id"), 321)); // beyond the first page
  // Codes run in key order from row 0, so locating code 321 makes the model read past its held
  // rows and the grid select row 320.
  EXPECT_EQ(view.currentIndex().row(), 320);
  items.setFilter(QStringLiteral("Arabic_Name like '*1*'"));
  model.fetchMore({});
  EXPECT_EQ(model.rowCount(), 171); // read again: only the rows of the filter
  // Filtered rows keep key order, so the name after item 001 that contains a 1 is item 010.
  EXPECT_EQ(cell(0, 1), QStringLiteral("item 001"));
  EXPECT_EQ(cell(1, 1), QStringLiteral("item 010"));
}

TEST_P(RecordSetModelTest, EditsGoThroughTheRecordSetAndRefusalsAreReported) {
  model.fetchMore({});
  QSignalSpy refused(&model, &RecordSetModel::valueRefused);
  // Text that is not a number is refused: setData returns false, valueRefused is emitted once and
  // the cell keeps code 4's quantity.
  EXPECT_FALSE(model.setData(model.index(3, 2), QStringLiteral("many")));
  ASSERT_EQ(refused.count(), 1);
  EXPECT_EQ(cell(3, 2), QStringLiteral("4"));
  EXPECT_FALSE(model.flags(model.index(3, 1)).testFlag(Qt::ItemIsEditable));
  EXPECT_TRUE(model.setData(model.index(3, 2), QStringLiteral("7.25")));
  // The value reaches the database only on save; after it, the cell and the stored row both show
  // 7.25.
  items.save();
  EXPECT_EQ(cell(3, 2), QStringLiteral("7.25"));
  EXPECT_EQ(db->scalar(QStringLiteral(R"(SELECT "Qty" FROM "Stock" WHERE "Sub_Catagory_id" = 4)"))
                .toDouble(),
            7.25);
  const int before = model.rowCount();
  // Row 3, code 4, is the row removed, so code 5 moves up into it and the count drops by one.
  items.remove();
  EXPECT_EQ(model.rowCount(), before - 1);
  EXPECT_EQ(cell(3, 1), QStringLiteral("item 005"));
}

TEST_P(RecordSetModelTest, ARowSavedAfterTheLastPageIsAdded) {
  while (model.canFetchMore({}))
    model.fetchMore({});
  // Every page is read first, so the saved row is appended after the last held one, as row 450.
  items.insert();
  items.setValue(QStringLiteral("Arabic_Name"), QStringLiteral("new item"));
  EXPECT_EQ(model.rowCount(), 450); // not until it is saved
  items.save();
  ASSERT_EQ(model.rowCount(), 451);
  EXPECT_EQ(cell(450, 1), QStringLiteral("new item"));
}

INSTANTIATE_TEST_SUITE_P(Backends, RecordSetModelTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

// A grid bound to a table of a few thousand items, far more than a window holds.
class RecordSetModelWindowTest : public RecordSetModelTest {
protected:
  // Far more rows than a 200-row page or the bound below.
  static constexpr int kItems = 3000;
  // What the grid may hold after a far move: a window around the row, not the rows before it.
  static constexpr int kWindowBound = 400;

  int itemCount() const override { return kItems; }
  // The view is bound, sized and shown before each test, and events are run so that its first
  // layout and reads are done.
  void SetUp() override {
    RecordSetModelTest::SetUp();
    bindToRecordSet(&view, &model);
    view.resize(400, 300);
    view.show();
    settle();
  }
  // Runs pending events so that reads and scrolling set off by the view take effect before the
  // checks.
  static void settle() { QCoreApplication::processEvents(); }

  // The item codes in the order of a sort by the field: the key breaks ties, nulls come first
  // going up, and going down is the exact reverse.
  static QList<int> codesInOrder(const QString& sortField, Qt::SortOrder order) {
    QList<int> codes;
    for (int code = 1; code <= kItems; ++code)
      codes << code;
    // A stable sort from key order leaves tied items in key order, and the comparator puts a null
    // before any number. Ascending, the codes start 7, 14, 21, 28 (nulls), then 3, 6, 9, ...
    // (0.5), then 1, 2, 4, 5, 8, ...; descending reverses that whole list.
    if (!sortField.isEmpty())
      std::stable_sort(codes.begin(), codes.end(), [](int a, int b) {
        const QVariant qa = quantityOf(a), qb = quantityOf(b);
        if (qa.isNull() || qb.isNull())
          return qa.isNull() && !qb.isNull();
        return qa.toDouble() < qb.toDouble();
      });
    if (order == Qt::DescendingOrder)
      std::reverse(codes.begin(), codes.end());
    return codes;
  }
  // Reads the code of any held row through the model, whatever the sort.
  int codeAt(int row) const { return model.value(row, QStringLiteral("Sub_Catagory_id")).toInt(); }
  QList<int> heldCodes() const {
    QList<int> codes;
    for (int row = 0; row < model.rowCount(); ++row)
      codes << codeAt(row);
    return codes;
  }
  int currentCode() const { return items.integer(u"Sub_Catagory_id"); }
  // The grid shows the record set's current row, selected and on screen.
  void expectShowsTheCurrentRow() {
    settle();
    const QModelIndex current = view.currentIndex();
    ASSERT_TRUE(current.isValid());
    EXPECT_EQ(codeAt(current.row()), currentCode());
    // The current cell's rectangle must lie inside the viewport, so the grid has scrolled to it.
    EXPECT_TRUE(view.viewport()->rect().contains(view.visualRect(current)));
  }
  // The rows held are a stretch of the order, without gaps or repeats.
  void expectAStretchOf(const QList<int>& order) {
    const QList<int> held = heldCodes();
    ASSERT_FALSE(held.isEmpty());
    // The held codes must equal the slice of the expected order that starts at the first held
    // code; any gap, repeat or change of order makes the two differ.
    EXPECT_EQ(held, order.mid(order.indexOf(held.first()), held.size()));
  }

  QTableView view;
};

struct Order {
  const char* sortField;
  Qt::SortOrder order;
};
// An empty field sorts by the key; each test runs all four orders on the same record set.
const Order kOrders[] = {{"", Qt::AscendingOrder},
                         {"", Qt::DescendingOrder},
                         {"Qty", Qt::AscendingOrder},
                         {"Qty", Qt::DescendingOrder}};

TEST_P(RecordSetModelWindowTest, AFarMoveHoldsAWindowAroundTheCurrentRowInEitherOrder) {
  for (const Order& sort : kOrders) {
    SCOPED_TRACE(testing::Message() << "sorted by '" << sort.sortField << "' " << sort.order);
    const QString sortField = QString::fromLatin1(sort.sortField);
    items.setSort(sortField, sort.order);
    const QList<int> order = codesInOrder(sortField, sort.order);
    // Each move lands far from the first page: the last row, the tenth from last, the middle one,
    // and a re-sort at the last row that reads the set again around it.
    const std::function<void()> farMoves[] = {
        [&] { items.last(); },
        [&] { items.locate(QStringLiteral("Sub_Catagory_id"), order.at(kItems - 10)); },
        [&] { items.locate(QStringLiteral("Sub_Catagory_id"), order.at(kItems / 2)); },
        [&] {
          items.last();
          items.setSort(sortField, sort.order); // read again, keeping the current row
        },
    };
    for (const std::function<void()>& move : farMoves) {
      move();
      expectShowsTheCurrentRow();
      // After a far move the model holds a window of at most 400 rows around the current row, not
      // every row before it.
      EXPECT_LE(model.rowCount(), kWindowBound);
      expectAStretchOf(order);

      // Going back to the first row must bring the window back to the start of the order, leaving
      // nothing to read before row 0.
      items.first();
      expectShowsTheCurrentRow();
      EXPECT_EQ(view.currentIndex().row(), 0);
      EXPECT_FALSE(model.canFetchBefore());
      EXPECT_EQ(currentCode(), order.first());
    }
  }
}

TEST_P(RecordSetModelWindowTest, ScrollingAWindowBothWaysReadsEveryRowOnceInOrder) {
  for (const Order& sort : kOrders) {
    SCOPED_TRACE(testing::Message() << "sorted by '" << sort.sortField << "' " << sort.order);
    const QString sortField = QString::fromLatin1(sort.sortField);
    items.setSort(sortField, sort.order);
    const QList<int> order = codesInOrder(sortField, sort.order);
    const int located = order.at(kItems / 2);
    items.locate(QStringLiteral("Sub_Catagory_id"), located);
    expectShowsTheCurrentRow();

    // Each scroll to the top makes the model read rows before its first held row, and the rows on
    // screen must not jump. The page cap ends the loop even if canFetchBefore stays true.
    for (int page = 0; model.canFetchBefore() && page < kItems; ++page) {
      const int firstHeld = codeAt(0);
      view.verticalScrollBar()->setValue(0);
      settle();
      EXPECT_EQ(codeAt(view.rowAt(0)), firstHeld); // the rows on screen stay put
    }
    EXPECT_EQ(codeAt(0), order.first());
    for (int page = 0; model.canFetchMore({}) && page < kItems; ++page) {
      view.scrollToBottom();
      settle();
    }
    // After reading up to the start and then down to the end, the model holds every row once in
    // the sort order, and the located row is still current.
    EXPECT_EQ(heldCodes(), order);
    EXPECT_EQ(currentCode(), located);
    EXPECT_EQ(codeAt(view.currentIndex().row()), located);
  }
}

TEST_P(RecordSetModelWindowTest, CtrlHomeAndCtrlEndGoToTheSetsFirstAndLastRows) {
  for (const Order& sort : kOrders) {
    SCOPED_TRACE(testing::Message() << "sorted by '" << sort.sortField << "' " << sort.order);
    const QString sortField = QString::fromLatin1(sort.sortField);
    items.setSort(sortField, sort.order);
    const QList<int> order = codesInOrder(sortField, sort.order);
    items.locate(QStringLiteral("Sub_Catagory_id"), order.at(kItems / 2));
    expectShowsTheCurrentRow();
    ASSERT_TRUE(model.canFetchBefore());

    // The keys go to the view, so it needs the focus; Ctrl+End and Ctrl+Home must reach the set's
    // last and first rows, not just the last held row.
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
    expectShowsTheCurrentRow();
    EXPECT_EQ(currentCode(), order.last());
    EXPECT_LE(model.rowCount(), kWindowBound);

    QTest::keyClick(&view, Qt::Key_Home, Qt::ControlModifier);
    expectShowsTheCurrentRow();
    EXPECT_EQ(currentCode(), order.first());
    EXPECT_EQ(view.currentIndex().row(), 0);
    EXPECT_FALSE(model.canFetchBefore());
  }
}

TEST_P(RecordSetModelWindowTest, ChangesInAWindowShowInIt) {
  items.last();
  expectShowsTheCurrentRow();
  ASSERT_TRUE(model.canFetchBefore());
  // Five rows above the current one, still inside the window held after last().
  const int row = view.currentIndex().row() - 5;
  const int edited = codeAt(row);
  EXPECT_TRUE(model.setData(model.index(row, 2), QStringLiteral("7.25")));
  items.save();
  EXPECT_EQ(cell(row, 2), QStringLiteral("7.25"));
  EXPECT_EQ(db->scalar(QStringLiteral(R"(SELECT "Qty" FROM "Stock" WHERE "Sub_Catagory_id" = :c)"),
                       {{QStringLiteral("c"), edited}})
                .toDouble(),
            7.25);

  const int held = model.rowCount();
  // The edited row is the one removed, so the count drops by one and its code is no longer held.
  items.remove();
  EXPECT_EQ(model.rowCount(), held - 1);
  EXPECT_FALSE(heldCodes().contains(edited));
  expectShowsTheCurrentRow();

  items.last();
  // The new row gets the next key, 3001, so it sorts after every other row and must show as the
  // last held row, with the window still within its bound.
  items.insert();
  items.setValue(QStringLiteral("Sub_Catagory_id"), kItems + 1);
  items.setValue(QStringLiteral("Arabic_Name"), QStringLiteral("new item"));
  items.save();
  expectShowsTheCurrentRow();
  EXPECT_EQ(codeAt(model.rowCount() - 1), kItems + 1);
  EXPECT_LE(model.rowCount(), kWindowBound);
}

INSTANTIATE_TEST_SUITE_P(Backends, RecordSetModelWindowTest,
                         testing::ValuesIn(test::nativeBackends()), test::backendTestName);

} // namespace
} // namespace veltra::ui
