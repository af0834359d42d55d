#include "store/schema_installer.h"
#include "store/transaction.h"
#include "store/ui/record_set_model.h"
#include "tests/support/test_databases.h"

#include <QSignalSpy>
#include <QTableView>

#include <gtest/gtest.h>

namespace veltra::ui {
namespace {

class RecordSetModelTest : public testing::Test {
protected:
  void SetUp() override {
    store::installSchema(*db, store::DatabaseRole::Main);
    store::Transaction transaction(*db);
    for (int code = 1; code <= 450; ++code)
      db->execute(
          QStringLiteral(
              R"(INSERT INTO "Stock" ("Sub_Catagory_id", "Arabic_Name", "Qty") VALUES (:c, :n, :q))"),
          {{QStringLiteral("c"), code},
           {QStringLiteral("n"), QStringLiteral("item %1").arg(code, 3, 10, QLatin1Char('0'))},
           {QStringLiteral("q"), code % 3 == 0 ? 0.5 : double(code)}});
    transaction.commit();
    items.open();
  }
  QString cell(int row, int column) { return model.data(model.index(row, column)).toString(); }

  test::TestDatabase database{test::Backend::Sqlite};
  std::unique_ptr<store::Connection> db = database.connect(test::uniqueConnectionName());
  store::RecordSet items{[this]() -> store::Connection& { return *db; }, QStringLiteral("Stock")};
  RecordSetModel model{items,
                       {{QStringLiteral("Sub_Catagory_id"), QStringLiteral("Code")},
                        {QStringLiteral("Arabic_Name"), QStringLiteral("Item Name")},
                        {QStringLiteral("Qty"), QStringLiteral("Qty"), true}}};
};

TEST_F(RecordSetModelTest, StartsFromTheRowsTheRecordSetHoldsAndReadsOnAPageAtATime) {
  const int held = model.rowCount(); // the record set's first page, not read again
  EXPECT_GT(held, 0);
  EXPECT_LT(held, 450);
  EXPECT_TRUE(model.canFetchMore({}));
  model.fetchMore({});
  EXPECT_EQ(model.rowCount(), held + 200);
  while (model.canFetchMore({}))
    model.fetchMore({});
  EXPECT_EQ(model.rowCount(), 450);
  EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Item Name"));
  EXPECT_EQ(cell(0, 1), QStringLiteral("item 001"));
  EXPECT_EQ(cell(1, 2), QStringLiteral("2"));
  EXPECT_EQ(cell(2, 2), QStringLiteral("0.5"));
  EXPECT_EQ(model.value(449, QStringLiteral("Lineno")).toInt(), 450);
}

TEST_F(RecordSetModelTest, TheGridAndTheRecordSetFollowEachOther) {
  QTableView view;
  bindToRecordSet(&view, &model);
  view.show();
  model.fetchMore({});
  view.setCurrentIndex(model.index(4, 0));
  EXPECT_EQ(items.integer(u"Sub_Catagory_id"), 5);
  ASSERT_TRUE(items.locate(QStringLiteral("Sub_Catagory_id"), 321)); // beyond the first page
  EXPECT_EQ(view.currentIndex().row(), 320);
  items.setFilter(QStringLiteral("Arabic_Name like '*1*'"));
  model.fetchMore({});
  EXPECT_EQ(model.rowCount(), 171); // read again: only the rows of the filter
  EXPECT_EQ(cell(0, 1), QStringLiteral("item 001"));
  EXPECT_EQ(cell(1, 1), QStringLiteral("item 010"));
}

TEST_F(RecordSetModelTest, EditsGoThroughTheRecordSetAndRefusalsAreReported) {
  model.fetchMore({});
  QSignalSpy refused(&model, &RecordSetModel::valueRefused);
  EXPECT_FALSE(model.setData(model.index(3, 2), QStringLiteral("many")));
  ASSERT_EQ(refused.count(), 1);
  EXPECT_EQ(cell(3, 2), QStringLiteral("4"));
  EXPECT_FALSE(model.flags(model.index(3, 1)).testFlag(Qt::ItemIsEditable));
  EXPECT_TRUE(model.setData(model.index(3, 2), QStringLiteral("7.25")));
  items.save();
  EXPECT_EQ(cell(3, 2), QStringLiteral("7.25"));
  EXPECT_EQ(db->scalar(QStringLiteral(R"(SELECT "Qty" FROM "Stock" WHERE "Sub_Catagory_id" = 4)"))
                .toDouble(),
            7.25);
  const int before = model.rowCount();
  items.remove();
  EXPECT_EQ(model.rowCount(), before - 1);
  EXPECT_EQ(cell(3, 1), QStringLiteral("item 005"));
}

TEST_F(RecordSetModelTest, ARowSavedAfterTheLastPageIsAdded) {
  while (model.canFetchMore({}))
    model.fetchMore({});
  items.insert();
  items.setValue(QStringLiteral("Arabic_Name"), QStringLiteral("new item"));
  EXPECT_EQ(model.rowCount(), 450); // not until it is saved
  items.save();
  ASSERT_EQ(model.rowCount(), 451);
  EXPECT_EQ(cell(450, 1), QStringLiteral("new item"));
}

} // namespace
} // namespace veltra::ui
