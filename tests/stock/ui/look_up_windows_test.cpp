/*
 * Exercises the categories window, the list grid windows for units, currencies and manufacturers,
 * and the lookups from the stock window, once for each native database backend. The fixture seeds
 * two categories and one stock item, so every grid starts with known rows and a pick can be
 * checked in the stored item. Each test opens its windows through the shop fixture and drives them
 * with focus changes, typed keys and button clicks. It then checks the grid model, the database
 * through scalar queries, and the messages recorded in answers.shown.
 */
#include "stock/stock_messages.h"
#include "stock/ui/categories_window.h"
#include "stock/ui/list_grid_window.h"
#include "stock/ui/stock_window.h"
#include "tests/stock/ui/stock_windows_shop.h"

#include <QTableView>

namespace veltra::stock::ui {
namespace {

// The two categories go in first, and the tests expect them to take ids 1 and 2 in that order;
// item 7 is the one that receives a picked category.
class LookUpWindowsTest : public StockWindowsShop {
protected:
  void SetUp() override {
    StockWindowsShop::SetUp();
    sql(QStringLiteral(
        R"(INSERT INTO "Main_Catagory" ("Name_Arabic") VALUES ('Fruit'), ('Bread'))"));
    sql(QStringLiteral(
        R"(INSERT INTO "Stock" ("Sub_Catagory_id", "Arabic_Name") VALUES (7, 'Loaf'))"));
  }
  // Reads the category name stored on item 7, which a pick in the stock window writes only when
  // the item is saved.
  QString categoryOfItem() {
    return scalar(QStringLiteral(
                      R"(SELECT "Main_Catagory_Name" FROM "Stock" WHERE "Sub_Catagory_id" = 7)"))
        .toString();
  }
};

TEST_P(LookUpWindowsTest, CategoriesAreReadOnlyUntilEditAndWillNotCloseWithABlankOne) {
  auto* window = show<CategoriesWindow>(QStringLiteral("Categories"));
  auto* grid = child<QTableView>(window, "grid");
  EXPECT_EQ(grid->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Saesl Rs"));
  grid->setFocus();
  grid->setCurrentIndex(grid->model()->index(0, 1));
  // The grid ignores typing until Edit is clicked, so the X typed into row 0's name cell leaves
  // Fruit in place.
  type(QStringLiteral("X"));
  EXPECT_EQ(grid->model()->index(0, 1).data().toString(), QStringLiteral("Fruit"));

  // After Edit, F2 opens the cell editor and Return commits the new name, which the database then
  // shows under id 1.
  button(window, QStringLiteral("Edit"))->click();
  grid->setFocus();
  grid->setCurrentIndex(grid->model()->index(0, 1));
  type({}, Qt::Key_F2);
  type(QStringLiteral("Fresh fruit"), Qt::Key_Return);
  child<QLineEdit>(window, "newName")->setFocus();
  button(window, QStringLiteral("Add New"))->click(); // a blank category
  // Closing is refused while a blank category exists: the window stays visible and the
  // blankCategory message is the only one recorded.
  window->close();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(answers.shown, QStringList{messages::blankCategory});
  EXPECT_EQ(scalar(QStringLiteral(
                       R"(SELECT "Name_Arabic" FROM "Main_Catagory" WHERE "Main_Catagory_Id" = 1)"))
                .toString(),
            QStringLiteral("Fresh fruit"));

  button(window, QStringLiteral("-"))->click(); // the blank one is current
  // The delete prompt is answered yes, so the blank row goes, which is why the category count is
  // back to 2 at the end.
  EXPECT_EQ(answers.shown.last(), messages::confirmDeleteCategory);
  child<QLineEdit>(window, "search")->setFocus();
  // The search text matches only Bread, so the grid narrows to one row.
  type(QStringLiteral("bre"));
  EXPECT_EQ(grid->model()->rowCount(), 1);
  button(window, QStringLiteral("Exit"))->click();
  EXPECT_FALSE(window->isVisible());
  // Exit clears the filter on the record set itself, not just on the grid.
  EXPECT_TRUE(sdata->recordSet(QStringLiteral("Main_Catagory")).filter().isEmpty());
  EXPECT_EQ(scalar(QStringLiteral(R"(SELECT count(*) FROM "Main_Catagory")")).toInt(), 2);
}

// Enter in the name box adds the typed category, as "Add New" does; a blank box adds none.
TEST_P(LookUpWindowsTest, EnterInTheCategoryNameBoxAddsTheTypedCategory) {
  auto* window = show<CategoriesWindow>(QStringLiteral("Categories"));
  auto* grid = child<QTableView>(window, "grid");
  auto* name = child<QLineEdit>(window, "newName");
  const auto categoryCount = [this] {
    return scalar(QStringLiteral(R"(SELECT count(*) FROM "Main_Catagory")")).toInt();
  };
  struct Case {
    const char* typed;
    int categories; // afterwards
  };
  // A blank or whitespace-only box adds nothing, so the count stays at 3 between Vegetables and
  // Dairy; each accepted name takes the next id, so Dairy gets 4.
  for (const Case& c : {Case{"Vegetables", 3}, Case{"", 3}, Case{"  ", 3}, Case{"Dairy", 4}}) {
    SCOPED_TRACE(c.typed);
    name->setFocus();
    // Cleared first, so each case types into an empty box whatever the previous case left there.
    name->clear();
    type(QString::fromLatin1(c.typed), Qt::Key_Return);
    EXPECT_EQ(categoryCount(), c.categories);
    EXPECT_EQ(grid->model()->rowCount(), c.categories);
    // The focus stays in the name box after each Enter, so the next name can be typed straight
    // away.
    EXPECT_EQ(QApplication::focusWidget(), name);
  }
  EXPECT_TRUE(name->text().isEmpty());
  EXPECT_EQ(scalar(QStringLiteral(R"(SELECT "Name_Arabic" FROM "Main_Catagory" )"
                                  R"(WHERE "Main_Catagory_Id" = 4)"))
                .toString(),
            QStringLiteral("Dairy"));
  button(window, QStringLiteral("Exit"))->click();
  EXPECT_FALSE(window->isVisible());
  // No message is shown, not even for the blank cases.
  EXPECT_TRUE(answers.shown.isEmpty()) << answers.shown.join(u'\n').toStdString();
}

TEST_P(LookUpWindowsTest, PickedCategoriesAndManufacturersGoIntoTheCurrentItem) {
  sql(QStringLiteral(R"(INSERT INTO "Menufacturer" ("menufacturername") VALUES ('Acme'))"));
  auto* stock = show<StockWindow>(QStringLiteral("Stock"));
  // The button opens the registered categories window, which must be made active before keys reach
  // it.
  child<QAbstractButton>(stock, "chooseCategory")->click();
  auto* categories = registry.window<CategoriesWindow>(QStringLiteral("Categories"));
  activate(categories);
  auto* grid = child<QTableView>(categories, "grid");
  grid->setFocus();
  // Down moves from the first row to the second, so Return picks Bread and closes the window.
  type({}, Qt::Key_Down);
  type({}, Qt::Key_Return);
  EXPECT_FALSE(categories->isVisible());
  EXPECT_EQ(child<QLineEdit>(stock, "Main_Catagory_Name")->text(), QStringLiteral("Bread"));

  child<QAbstractButton>(stock, "chooseManufacturer")->click();
  auto* makers = registry.window<ListGridWindow>(QStringLiteral("Mantufacturer File"));
  activate(makers);
  child<QTableView>(makers, "grid")->setFocus();
  // Return on the first and only manufacturer row picks it.
  type({}, Qt::Key_Return);
  EXPECT_FALSE(makers->isVisible());
  // Both picks reach the database only once the item is saved.
  button(stock, QStringLiteral("Save"))->click();
  EXPECT_EQ(categoryOfItem(), QStringLiteral("Bread"));
  EXPECT_EQ(scalar(QStringLiteral(R"(SELECT "menufacturer_name" FROM "Stock")")).toString(),
            QStringLiteral("Acme"));
  EXPECT_TRUE(answers.shown.isEmpty()) << answers.shown.join(u'\n').toStdString();
}

TEST_P(LookUpWindowsTest, ListsAddEditAndDeleteRowsFromTheKeyboard) {
  auto* units = show<ListGridWindow>(QStringLiteral("Units"));
  child<QLineEdit>(units, "newName")->setFocus();
  // Enter in the name box adds the row; the focus is set again because the second name goes into
  // the same box.
  type(QStringLiteral("Box"), Qt::Key_Return);
  child<QLineEdit>(units, "newName")->setFocus();
  type(QStringLiteral("Dozen"), Qt::Key_Return);
  EXPECT_EQ(child<QTableView>(units, "grid")->model()->rowCount(), 2);
  // Closing saves both units, and Dozen, added second, gets id 2.
  units->close();
  EXPECT_EQ(
      scalar(QStringLiteral(R"(SELECT "Uni_Id" FROM "Units" WHERE "Name_Eng" = 'Dozen')")).toInt(),
      2);

  auto* currencies = show<ListGridWindow>(QStringLiteral("Currency File"));
  auto* grid = child<QTableView>(currencies, "grid");
  child<QLineEdit>(currencies, "newName")->setFocus();
  type(QStringLiteral("Euro"), Qt::Key_Return);
  ASSERT_EQ(grid->model()->rowCount(), 1);
  grid->setCurrentIndex(grid->model()->index(0, 3));
  grid->setFocus();
  type(QStringLiteral("E"), Qt::Key_Return); // the first key opens the sign's editor
  button(currencies, QStringLiteral("Exit"))->click();
  EXPECT_FALSE(currencies->isVisible());
  EXPECT_EQ(scalar(QStringLiteral(R"(SELECT "Sign" FROM "CurrencyFile")")).toString(),
            QStringLiteral("E"));

  // The earlier currencies pointer is still used after this, so the test relies on the registry
  // showing the same window again.
  show<ListGridWindow>(QStringLiteral("Currency File"));
  child<QTableView>(currencies, "grid")->setFocus();
  // Delete asks confirmDeleteRow, and the yes answer removes the only currency.
  button(currencies, QStringLiteral("&Delete"))->click();
  EXPECT_EQ(answers.shown, QStringList{messages::confirmDeleteRow});
  EXPECT_EQ(scalar(QStringLiteral(R"(SELECT count(*) FROM "CurrencyFile")")).toInt(), 0);
}

// Every test above runs once for each native backend, named by backendTestName.
INSTANTIATE_TEST_SUITE_P(Backends, LookUpWindowsTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::stock::ui
