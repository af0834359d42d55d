/*
 * Drives the stock item-creation windows with simulated keystrokes and clicks, then checks the
 * rows written to "Stock" and "Main_Catagory", once for each native database backend. Before each
 * test the fixture adds three categories. It also offers two helpers: one opens the "Creat New
 * Item" window from the "Stock" window's "Add Item" button, and the other reads the last saved
 * Stock row by "Lineno". The tests follow the quick window into the "Add New Item" details window,
 * the refusal of a repeated barcode and of an empty name, and the category chooser's search and
 * new-category entry.
 */
#include "stock/stock_messages.h"
#include "stock/ui/add_new_item_window.h"
#include "stock/ui/category_chooser.h"
#include "stock/ui/create_item_window.h"
#include "stock/ui/item_fields_tab.h"
#include "stock/ui/stock_window.h"
#include "tests/stock/ui/stock_windows_shop.h"

#include <QTableView>

namespace veltra::stock::ui {
namespace {

class ItemCreationWindowsTest : public StockWindowsShop {
protected:
  void SetUp() override {
    StockWindowsShop::SetUp();
    // The tests expect Fruit to be the category an item takes when none is chosen, and Bread to be
    // stored with id 3, so this insertion order matters.
    sql(QStringLiteral(
        R"(INSERT INTO "Main_Catagory" ("Name_Arabic") VALUES ('Fruit'), ('Frozen'), ('Bread'))"));
  }
  // Reads one column of the Stock row with the highest "Lineno", which the tests treat as the row
  // just saved.
  QVariant stored(const char* column) {
    return scalar(QStringLiteral(R"(SELECT "%1" FROM "Stock" ORDER BY "Lineno" DESC LIMIT 1)")
                      .arg(QLatin1String(column)));
  }
  // "Stock" > "Add Item": the "Creat New Item" window with the focus in its barcode box.
  CreateItemWindow* openFromTheItemsWindow() {
    auto* stock = show<StockWindow>(QStringLiteral("Stock"));
    button(stock, QStringLiteral("Add Item"))->click();
    auto* create = registry.window<CreateItemWindow>(QStringLiteral("Creat New Item"));
    // The window must be active with the barcode box focused, because the tests' typed keys go to
    // whatever widget holds the focus.
    activate(create);
    child<QLineEdit>(create, "barcode")->setFocus();
    return create;
  }
};

// Walks one item from the quick window through every box of the details window using only Return,
// F3 and typed text.
TEST_P(ItemCreationWindowsTest, AnItemIsCreatedAndCompletedFromTheKeyboard) {
  CreateItemWindow* create = openFromTheItemsWindow();
  // Return in the empty barcode box only moves on to the name box; nothing is saved yet.
  type({}, Qt::Key_Return);
  EXPECT_EQ(focusName(), QStringLiteral("name"));
  // F3 saves the new item, hides the quick window and opens the details window on that item.
  type(QStringLiteral("Blue pen"), Qt::Key_F3);

  EXPECT_FALSE(create->isVisible());
  auto* details = registry.window<AddNewItemWindow>(QStringLiteral("Add New Item"));
  ASSERT_NE(details, nullptr);
  activate(details);
  // With the barcode left empty, the saved item's own code becomes its barcode (checked below),
  // and the details window shows the same code.
  const int code = stored("Lineno").toInt();
  EXPECT_EQ(child<QLineEdit>(details, "Sub_Catagory_id")->text(), QString::number(code));
  EXPECT_EQ(child<QLineEdit>(details, "Main_Catagory_Name")->text(), QStringLiteral("Fruit"));
  EXPECT_EQ(focusName(), QStringLiteral("Barcode"));

  // Barcode, name, unit and colour as they are; then location and the four prices.
  for (const char* next : {"Arabic_Name", "Units", "color", "location"}) {
    type({}, Qt::Key_Return);
    EXPECT_EQ(focusName(), QString::fromLatin1(next));
  }
  // "Shelf 4" goes to location, and the next three entries go to the sale price, the wholesale
  // price and the first alternative price.
  type(QStringLiteral("Shelf 4"), Qt::Key_Return);
  type(QStringLiteral("12.5"), Qt::Key_Return);
  type(QStringLiteral("ten"), Qt::Key_Return); // letters never enter a price box
  EXPECT_TRUE(answers.shown.isEmpty());
  EXPECT_TRUE(child<QLineEdit>(details, "wholesaleprice")->text().isEmpty());
  // The wholesale box was skipped while empty, so this value and the next fill SalesPrice1 and
  // SalesPrice2, and focus ends on the save button.
  type(QStringLiteral("11"), Qt::Key_Return);
  type(QStringLiteral("10"), Qt::Key_Return);
  EXPECT_EQ(focusName(), QStringLiteral("save"));
  type({}, Qt::Key_Return);

  EXPECT_FALSE(details->isVisible());
  EXPECT_TRUE(answers.shown.isEmpty());
  EXPECT_EQ(stored("Arabic_Name").toString(), QStringLiteral("Blue pen"));
  EXPECT_EQ(stored("Barcode").toString(), QString::number(code));
  EXPECT_EQ(stored("location").toString(), QStringLiteral("Shelf 4"));
  EXPECT_EQ(stored("Sales_Price").toDouble(), 12.5);
  // The refused letters left the wholesale box empty, so the column is stored as NULL rather than
  // zero.
  EXPECT_TRUE(stored("wholesaleprice").isNull());
  EXPECT_EQ(stored("SalesPrice1").toDouble(), 11);
  EXPECT_EQ(stored("SalesPrice2").toDouble(), 10);
  // After saving, the shared item list sits on the new item.
  EXPECT_EQ(items().integer(u"Sub_Catagory_id"), code);
}

TEST_P(ItemCreationWindowsTest, EnterInTheNameBoxCreatesAndSavesAndADuplicateBarcodeIsRefused) {
  CreateItemWindow* create = openFromTheItemsWindow();
  // A typed barcode and Return move focus to the name box, where Return saves straight away.
  type(QStringLiteral("5000"), Qt::Key_Return);
  type(QStringLiteral("Milk"), Qt::Key_Return);
  EXPECT_FALSE(create->isVisible());
  EXPECT_EQ(stored("Barcode").toString(), QStringLiteral("5000"));
  // No category was chosen: the window says which one the item took.
  EXPECT_EQ(answers.shown, QStringList{messages::categoryTaken.arg(QStringLiteral("Fruit"))});
  EXPECT_EQ(stored("Main_Catagory_Name").toString(), QStringLiteral("Fruit"));
  answers.shown.clear();
  // The stored name is changed so the check below can tell the existing item's name from the one
  // typed.
  sql(QStringLiteral(R"(UPDATE "Stock" SET "Sub_Catagory_Name" = 'Milk 1l')"));

  create = openFromTheItemsWindow();
  // Down in the barcode box moves to the name box just as Return does.
  type(QStringLiteral("5000"), Qt::Key_Down);
  // F2 with a barcode already in use keeps the window open, shows the message, puts in the
  // existing item's name and adds no row.
  type(QStringLiteral("Other milk"), Qt::Key_F2);
  EXPECT_TRUE(create->isVisible());
  EXPECT_EQ(answers.shown, QStringList{messages::barcodeExists});
  EXPECT_EQ(child<QLineEdit>(create, "name")->text(), QStringLiteral("Milk 1l"));
  EXPECT_EQ(scalar(QStringLiteral(R"(SELECT count(*) FROM "Stock")")).toInt(), 1);

  // After the name is cleared, Up returns to the barcode box, so F2 there tests the empty-name
  // check.
  child<QLineEdit>(create, "name")->clear();
  QTest::keyClick(child<QLineEdit>(create, "name"), Qt::Key_Up);
  EXPECT_EQ(focusName(), QStringLiteral("barcode"));
  // The empty name is refused with a message, and focus moves back to the name box.
  type({}, Qt::Key_F2);
  EXPECT_EQ(answers.shown.last(), messages::enterItemName);
  EXPECT_EQ(focusName(), QStringLiteral("name"));
  // Escape closes the quick window without saving.
  type({}, Qt::Key_Escape);
  EXPECT_FALSE(create->isVisible());
}

TEST_P(ItemCreationWindowsTest, TheCategoryChooserSearchesAndWritesTheChosenCategory) {
  CreateItemWindow* create = openFromTheItemsWindow();
  // Down from an empty barcode goes to the name box, so F3 saves an item with no barcode typed.
  type({}, Qt::Key_Down);
  type(QStringLiteral("Rye bread"), Qt::Key_F3);
  ASSERT_FALSE(create->isVisible());
  auto* details = registry.window<AddNewItemWindow>(QStringLiteral("Add New Item"));
  activate(details);
  CategoryChooser* chooser = details->categoryChooser();

  button(details, QStringLiteral("&Catagory"))->click();
  activate(chooser);
  EXPECT_EQ(focusName(), QStringLiteral("search"));
  type(QStringLiteral("r")); // Fruit, Frozen, Bread
  EXPECT_EQ(child<QTableView>(chooser, "grid")->model()->rowCount(), 3);
  type(QStringLiteral("e"), Qt::Key_Down); // "re": Bread only
  EXPECT_EQ(child<QTableView>(chooser, "grid")->model()->rowCount(), 1);
  EXPECT_EQ(focusName(), QStringLiteral("grid"));
  // Return on the single row left in the grid writes Bread into the item and closes the chooser.
  type({}, Qt::Key_Return);
  EXPECT_FALSE(chooser->isVisible());
  EXPECT_EQ(child<QLineEdit>(details, "Main_Catagory_Name")->text(), QStringLiteral("Bread"));

  // A new category needs a name; Escape leaves the item as it is.
  button(details, QStringLiteral("&Catagory"))->click();
  activate(chooser);
  child<QLineEdit>(chooser, "newName")->setFocus();
  // Return in an empty new-category box is refused with a message and adds no category.
  type({}, Qt::Key_Return);
  EXPECT_EQ(answers.shown, QStringList{messages::describeCategory});
  type(QStringLiteral("Rolls"), Qt::Key_Return);
  // "Rolls" is already saved as a category, but Escape closes the chooser without writing it into
  // the item, which stays on Bread.
  type({}, Qt::Key_Escape);
  EXPECT_FALSE(chooser->isVisible());
  EXPECT_EQ(scalar(QStringLiteral(
                       R"(SELECT count(*) FROM "Main_Catagory" WHERE "Name_Arabic" = 'Rolls')"))
                .toInt(),
            1);

  button(details, QStringLiteral("Save"))->click();
  EXPECT_FALSE(details->isVisible());
  EXPECT_EQ(stored("Main_Catagory_Name").toString(), QStringLiteral("Bread"));
  // Bread is the third category inserted in SetUp, hence id 3.
  EXPECT_EQ(stored("Main_Catagory_id").toInt(), 3);
}

// Each test runs once per native backend, named by test::backendTestName.
INSTANTIATE_TEST_SUITE_P(Backends, ItemCreationWindowsTest,
                         testing::ValuesIn(test::nativeBackends()), test::backendTestName);

} // namespace
} // namespace veltra::stock::ui
