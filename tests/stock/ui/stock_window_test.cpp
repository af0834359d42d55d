/*
 * Tests that drive the stock window through the shop fixture's helpers (show, child, type, button,
 * sql, scalar, setRight and the recorded answers) against four seeded Stock rows, with each test
 * run once for every native database backend. They cover the all-items search and totals, row
 * colours and cost rights, printing and export, the price list, refused input, the save and exit
 * flow, adjustments and transfers, the Enter focus order, the category tab and the delete rule.
 * Messages land in answers.shown, so an empty list means nothing was shown to the user.
 */
#include "session/rights.h"
#include "stock/stock_messages.h"
#include "stock/ui/all_items_tab.h"
#include "stock/ui/item_fields_tab.h"
#include "stock/ui/stock_window.h"
#include "tests/reports/ui/shown_previews.h"
#include "tests/reports/workbook_text.h"
#include "tests/stock/ui/stock_windows_shop.h"
#include "tests/support/opened_urls.h"

#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>

namespace veltra::stock::ui {
namespace {

// Fixture holding the seeded rows and the grid of the most recently opened window.
class StockWindowTest : public StockWindowsShop {
protected:
  // Seeds codes 1 to 4 with quantity and unit price, so the totals are 10+0.5+3+1000 = 1013.5
  // units and 10*2+0.5*4+3*1+1000*1.5 = 1525 in value; code 3 has Save1 = 1.
  void SetUp() override {
    StockWindowsShop::SetUp();
    sql(QStringLiteral(
        R"(INSERT INTO "Stock" ("Sub_Catagory_id", "Arabic_Name", "Qty", "Unit_Prince", "Save1") VALUES )"
        R"((1, 'Red apple', 10, 2, 0), (2, 'apple red big', 0.5, 4, 0), (3, 'Red pear', 3, 1, 1), )"
        R"((4, 'green pear', 1000, 1.5, 0))"));
  }
  // Refreshes grid on every call, because several tests exit and open the window again.
  StockWindow* openStock() {
    auto* stock = show<StockWindow>(QStringLiteral("Stock"));
    grid = stock->allItemsTab()->grid();
    return stock;
  }
  // Reads the brush the grid's delegate would paint a row with, without painting.
  QColor background(int row) {
    QStyleOptionViewItem option;
    option.initFrom(grid);
    const QModelIndex index = grid->model()->index(row, 0);
    auto* delegate = static_cast<QStyledItemDelegate*>(grid->itemDelegate());
    // The colours are set where the delegate prepares a cell for painting.
    struct Peek : QStyledItemDelegate {
      using QStyledItemDelegate::initStyleOption;
    };
    // initStyleOption is virtual, so calling it through Peek still runs the grid delegate's own
    // override and its colouring.
    static_cast<Peek*>(delegate)->initStyleOption(&option, index);
    // An uncoloured row gives an invalid QColor, which is what the tests compare against QColor().
    return option.backgroundBrush.style() == Qt::NoBrush ? QColor()
                                                         : option.backgroundBrush.color();
  }
  // Column 0 holds the item code.
  int codeAt(int row) { return grid->model()->index(row, 0).data().toInt(); }
  QTableView* grid = nullptr;
};

TEST_P(StockWindowTest, TheAllItemsGridSearchesAsTheUserTypesAndTotalsTheFilter) {
  StockWindow* stock = openStock();
  stock->tabs()->setCurrentIndex(1);
  EXPECT_EQ(stock->tabs()->tabText(1), QStringLiteral("All Items"));
  // These are the seeded totals of 1013.5 units and 1525 in value, formatted with grouping and two
  // decimals.
  EXPECT_EQ(child<QLabel>(stock, "totalQuantity")->text(), QStringLiteral("1,013.50"));
  EXPECT_EQ(child<QLabel>(stock, "totalValue")->text(), QStringLiteral("1,525.00"));

  auto* name = child<QLineEdit>(stock, "nameSearch");
  name->setFocus();
  type(QStringLiteral("red"));
  // Case is ignored, so "red" matches Red apple, apple red big and Red pear.
  EXPECT_EQ(grid->model()->rowCount(), 3);
  type(QStringLiteral(" apple"));
  // Typed search matches the phrase as it stands, so "red apple" now fits only Red apple.
  EXPECT_EQ(grid->model()->rowCount(), 1);
  // "Advance Filter" wants every word in any order.
  name->setText(QStringLiteral("apple  red"));
  button(stock, QStringLiteral("Advance Filter"))->click();
  EXPECT_EQ(grid->model()->rowCount(), 2);
  button(stock, QStringLiteral("Total"))->click();
  // The total follows the filter: 10 + 0.5 from the two apples.
  EXPECT_EQ(child<QLabel>(stock, "totalQuantity")->text(), QStringLiteral("10.50"));

  auto* code = child<QLineEdit>(stock, "codeSearch");
  code->setFocus();
  type(QStringLiteral("4x"));
  // The letter never reaches the code box, and the search runs on "4" alone.
  EXPECT_EQ(code->text(), QStringLiteral("4"));
  ASSERT_EQ(grid->model()->rowCount(), 1);
  EXPECT_EQ(codeAt(0), 4);
  code->clear();
  // Down from the search box moves focus into the grid.
  type(QStringLiteral("3"), Qt::Key_Down);
  EXPECT_EQ(focusName(), QStringLiteral("allItems"));
  EXPECT_TRUE(answers.shown.isEmpty()) << answers.shown.join(u'\n').toStdString();
}

TEST_P(StockWindowTest, RowsAreColouredAndCostColumnsFollowTheRight) {
  setRight(shell::rights::purchasePrice, false);
  StockWindow* stock = openStock();
  ASSERT_EQ(grid->model()->rowCount(), 4);
  EXPECT_EQ(background(0), QColor()); // 10 in stock
  EXPECT_EQ(background(1), QColor(0xcc, 0xff, 0xcc));
  EXPECT_EQ(background(2), QColor(Qt::red)); // unfinished wins over the quantity
  // Without the purchase price right, columns 3 and 4 are hidden and column 5 stays visible.
  EXPECT_TRUE(grid->isColumnHidden(3));
  EXPECT_TRUE(grid->isColumnHidden(4));
  EXPECT_FALSE(grid->isColumnHidden(5));
  // The stock list and its export show costs; the price list does not.
  AllItemsTab* allItems = stock->allItemsTab();
  EXPECT_FALSE(child<QPushButton>(allItems, "print")->isEnabled());
  EXPECT_FALSE(child<QPushButton>(allItems, "export")->isEnabled());
  EXPECT_TRUE(child<QPushButton>(allItems, "printPriceList")->isEnabled());
}

TEST_P(StockWindowTest, TheListPrintsAndExportsAsFilteredAndThePriceListTakesThePercent) {
  // Sale and wholesale prices become twice the unit price, so every item has a category and a
  // manufacturer for the reports.
  sql(QStringLiteral(R"(UPDATE "Stock" SET "Sales_Price" = "Unit_Prince" * 2, )"
                     R"("wholesaleprice" = "Unit_Prince" * 2, "Main_Catagory_id" = 1, )"
                     R"("Main_Catagory_Name" = 'Fruit', "menufacturer_name" = 'Orchard')"));
  setRight(shell::rights::purchasePrice, true);
  StockWindow* stock = openStock();
  stock->tabs()->setCurrentIndex(1);
  child<QLineEdit>(stock, "nameSearch")->setFocus();
  type(QStringLiteral("red"));

  // Expects exactly one preview and returns its first page's lines; it closes every preview so the
  // next print is found alone.
  const auto previewLines = [] {
    const std::vector<reports::ui::ReportPreview*> previews = reports::testing::shownPreviews();
    EXPECT_EQ(previews.size(), 1u);
    QStringList lines = previews.empty() ? QStringList() : previews[0]->document().pages[0].lines();
    for (reports::ui::ReportPreview* preview : previews)
      preview->close();
    return lines;
  };
  AllItemsTab* allItems = stock->allItemsTab();
  child<QPushButton>(allItems, "print")->click();
  QStringList lines = previewLines();
  // endsWith lets a leading serial number precede each row. Red pear: 3 units, cost 1, sale 2, so
  // 3.00 and 6.00; the totals are 3+10+0.5 = 13.5, 3+20+2 = 25 and 6+40+4 = 50.
  for (const char* line : {"Stock Report", "S/No Item Code Item Name Qty P_Price Sale Price T_Amount S_Total",
                           "Fruit", "3 Red pear 3 1.00 2.00 3.00 6.00",
                           "1 Red apple 10 2.00 4.00 20.00 40.00",
                           "2 apple red big 0.5 4.00 8.00 2.00 4.00", "Total 13.5 25.00 50.00",
                           "Page 1 of 1"})
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [&](const QString& shown) { return shown.endsWith(QString::fromUtf8(line)); }))
        << line << " in:\n" << lines.join(u'\n').toStdString();
  // The report keeps the "red" filter, so green pear is absent.
  EXPECT_FALSE(lines.join(u'\n').contains(QStringLiteral("green pear")));

  // Records URLs that would be opened, so the exported workbook's path can be read back.
  test::OpenedUrls opened;
  child<QPushButton>(allItems, "export")->click();
  ASSERT_EQ(opened.urls.size(), 1);
  const QString texts =
      reports::testing::workbookPart(opened.urls[0].toLocalFile(), "xl/sharedStrings.xml");
  EXPECT_TRUE(texts.contains(QStringLiteral("Red pear")));
  EXPECT_FALSE(texts.contains(QStringLiteral("green pear")));

  // Every item, 10 % off, without the quantity column; the item window steps aside meanwhile.
  auto* percent = child<QLineEdit>(stock, "percent");
  percent->setFocus();
  percent->selectAll();
  QTest::keyClicks(percent, QStringLiteral("10")); // into the box, whichever window is active
  EXPECT_EQ(percent->text(), QStringLiteral("10"));
  // Decrease takes the percent off the prices, and Quantity leaves the quantity column out of the
  // price list.
  button(allItems, QStringLiteral("Decrease"))->click();
  button(allItems, QStringLiteral("Quantity"))->click();
  child<QPushButton>(allItems, "printPriceList")->click();
  // The stock window is hidden while the price list preview is open.
  EXPECT_FALSE(stock->isVisible());
  lines = previewLines();
  // Wholesale prices are 4, 8, 2 and 3, which sum to 17; 10 % off gives 15.3, and green pear's 3
  // gives 2.7, so the "red" filter does not apply here.
  for (const char* line : {"Price List", "S/No Menufacturer Item code Item Name Wholesale Price Retial Price",
                           "Fruit", "Orchard 4 green pear 2.7 2.7", "Total 15.3 15.3",
                           "Page # 1"})
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [&](const QString& shown) { return shown.endsWith(QString::fromUtf8(line)); }))
        << line << " in:\n" << lines.join(u'\n').toStdString();
  // Closing the preview brings the stock window back.
  EXPECT_TRUE(QTest::qWaitFor([&] { return stock->isVisible(); }));
  EXPECT_TRUE(answers.shown.isEmpty()) << answers.shown.join(u'\n').toStdString();
}

TEST_P(StockWindowTest, BadValuesAreRefusedAndExitWaitsForSaveOrCancel) {
  setRight(shell::rights::protectQtyEdit, true);
  StockWindow* stock = openStock();
  auto* price = child<QLineEdit>(stock, "Sales_Price");
  auto* name = child<QLineEdit>(stock, "Arabic_Name");
  // The protectQtyEdit right makes the quantity box read-only.
  EXPECT_TRUE(child<QLineEdit>(stock, "Qty")->isReadOnly());
  EXPECT_EQ(name->text(), QStringLiteral("Red apple"));

  price->setFocus();
  type(QStringLiteral("abc"), Qt::Key_Return); // letters never enter a price
  // A refused price is dropped silently, with no message.
  EXPECT_TRUE(price->text().isEmpty());
  EXPECT_TRUE(answers.shown.isEmpty());
  // A fraction for a whole number is refused by the caption the user sees.
  child<QLineEdit>(stock, "mainitemqty")->setFocus();
  type(QStringLiteral("2.5"), Qt::Key_Return);
  EXPECT_EQ(answers.shown,
            QStringList{QStringLiteral(R"("2.5" is not a whole number for "Main Item Qty".)")});
  // The refused value leaves the record unedited.
  EXPECT_FALSE(items().isEditing());
  // The name stops at its column's width as it is typed.
  name->setFocus();
  name->end(false);
  type(QString(42, QLatin1Char('x')), Qt::Key_Return); // 51 characters in all
  // Nine characters plus 41 x's make 50, so the 42nd x is cut off, and answers.shown.size() shows
  // that no further message appears.
  EXPECT_EQ(items().text(u"Arabic_Name"), QStringLiteral("Red apple") + QString(41, u'x'));
  EXPECT_EQ(answers.shown.size(), 1);
  // The button's caption ends in a space.
  button(stock, QStringLiteral("Cancel "))->click();
  EXPECT_EQ(name->text(), QStringLiteral("Red apple"));
  EXPECT_FALSE(items().isEditing());

  // Ctrl+Delete in a grid deletes nothing.
  grid->setFocus();
  QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(scalar(QStringLiteral(R"(SELECT count(*) FROM "Stock")")).toInt(), 4);

  price->setFocus();
  type(QStringLiteral("3.25"), Qt::Key_Return);
  EXPECT_TRUE(items().isEditing());
  button(stock, QStringLiteral("Exit"))->click();
  // Exit with an unsaved edit asks instead of closing, and the window stays open.
  EXPECT_EQ(answers.shown.last(), messages::unsavedChanges);
  EXPECT_TRUE(stock->isVisible());
  button(stock, QStringLiteral("Save"))->click();
  EXPECT_EQ(
      scalar(QStringLiteral(R"(SELECT "Sales_Price" FROM "Stock" WHERE "Sub_Catagory_id" = 1)"))
          .toDouble(),
      3.25);

  // With nothing left to save, Exit closes the window.
  button(stock, QStringLiteral("Exit"))->click();
  EXPECT_FALSE(stock->isVisible());
  // The unfinished item went with the window.
  EXPECT_EQ(scalar(QStringLiteral(R"(SELECT count(*) FROM "Stock" WHERE "Save1" = 1)")).toInt(), 0);
  // Only code 3 had Save1 = 1, so 3 of the 4 rows remain.
  EXPECT_EQ(scalar(QStringLiteral(R"(SELECT count(*) FROM "Stock")")).toInt(), 3);
}

// Typed into "O- Balance" and "Qantity" and saved, the figures are posted as adjustments of
// the difference (the quantity typed is the one the item ends with); "Transfer Qty " breaks
// one unit of the main item. Each is a row the rebuild and the check count.
TEST_P(StockWindowTest, TypedQuantitiesAndTransfersArePostedAsAdjustments) {
  // Item 2 is now broken out of item 4, six units per unit of main item.
  sql(QStringLiteral(
      R"(UPDATE "Stock" SET "Maib_Code" = 4, "mainitemqty" = 6 WHERE "Sub_Catagory_id" = 2)"));
  StockWindow* stock = openStock();
  ASSERT_EQ(items().integer(u"Sub_Catagory_id"), 1);
  for (const auto& [field, typed] : {std::pair{"Qty_Enventory", "2"}, std::pair{"Qty", "12.5"}}) {
    auto* box = child<QLineEdit>(stock, field);
    EXPECT_FALSE(box->isReadOnly()) << field;
    box->setFocus();
    box->selectAll();
    type(QString::fromLatin1(typed), Qt::Key_Return);
  }
  button(stock, QStringLiteral("Save"))->click();
  EXPECT_TRUE(answers.shown.isEmpty()) << answers.shown.join(u'\n').toStdString();
  EXPECT_EQ(
      scalar(QStringLiteral(R"(SELECT "Qty" FROM "Stock" WHERE "Sub_Catagory_id" = 1)")).toDouble(),
      12.5);
  EXPECT_EQ(
      scalar(QStringLiteral(R"(SELECT "Qty_Enventory" FROM "Stock" WHERE "Sub_Catagory_id" = 1)"))
          .toDouble(),
      2);
  // The rows add up to 2.5, which is 12.5 less the 10 held before, so the item ends on the figure
  // typed.
  EXPECT_EQ(scalar(QStringLiteral(R"(SELECT SUM("Qty") FROM "Item_Adjustments")")).toDouble(), 2.5);
  EXPECT_EQ(items().number(u"Qty"), 12.5);

  ASSERT_TRUE(items().locate(QStringLiteral("Sub_Catagory_id"), 2));
  button(stock, QStringLiteral("Transfer Qty "))->click();
  EXPECT_EQ(answers.shown, (QStringList{messages::confirmTransfer, messages::transferDone}));
  EXPECT_EQ(
      scalar(QStringLiteral(R"(SELECT "Qty" FROM "Stock" WHERE "Sub_Catagory_id" = 4)")).toDouble(),
      999);
  // Item 2 gains the six units: 0.5 + 6 = 6.5.
  EXPECT_EQ(items().number(u"Qty"), 6.5);
  // The transfer adds two adjustment rows to the two posted by the save.
  EXPECT_EQ(scalar(QStringLiteral(R"(SELECT count(*) FROM "Item_Adjustments")")).toInt(), 4);
}

TEST_P(StockWindowTest, PriceAndQuantityBoxesTakeWhatTheUserTypes) {
  setRight(shell::rights::purchasePrice, true); // the cost price box too
  StockWindow* stock = openStock();
  struct Case {
    const char* typed;
    double stored;
  };
  // Grouping commas are accepted, and a trailing letter is dropped: "8b" stores 8.
  const Case cases[] = {{"12.5", 12.5}, {"0.75", 0.75}, {"1,234.5", 1234.5}, {"8b", 8}};
  for (const char* field : {"Qty", "LesQty", "Unit_Prince", "Sales_Price", "wholesaleprice",
                            "SalesPrice1", "SalesPrice2", "Qty_Enventory"}) {
    for (const Case& c : cases) {
      auto* box = child<QLineEdit>(stock, field);
      box->setFocus();
      box->selectAll();
      type(QString::fromLatin1(c.typed), Qt::Key_Return);
      // Each case overwrites the box, so every field ends at 8, which the save below checks for
      // SalesPrice2.
      EXPECT_EQ(items().number(QString::fromLatin1(field)), c.stored) << field << " " << c.typed;
    }
  }
  EXPECT_TRUE(answers.shown.isEmpty()) << answers.shown.join(u'\n').toStdString();
  button(stock, QStringLiteral("Save"))->click();
  EXPECT_EQ(
      scalar(QStringLiteral(R"(SELECT "SalesPrice2" FROM "Stock" WHERE "Sub_Catagory_id" = 1)"))
          .toDouble(),
      8);
}

TEST_P(StockWindowTest, EnterWalksTheFieldsPastColorAndPastAHiddenCostPrice) {
  for (const bool costShown : {true, false}) {
    setRight(shell::rights::purchasePrice, costShown);
    StockWindow* stock = openStock();
    EXPECT_EQ(child<QLineEdit>(stock, "Unit_Prince")->isVisible(), costShown);
    child<QLineEdit>(stock, "location")->setFocus();
    // Enter skips from location to color, then to LesQty, and lands on Sales_Price when the cost
    // box is hidden.
    const char* walk[] = {"color", "LesQty", costShown ? "Unit_Prince" : "Sales_Price"};
    for (const char* next : walk) {
      type(QString(), Qt::Key_Return);
      EXPECT_EQ(focusName(), QString::fromLatin1(next)) << (costShown ? "shown" : "hidden");
    }
    // The second way into Color goes on from it as the first does.
    child<QLineEdit>(stock, "model")->setFocus();
    // Entering color from the manufacturer box leads to LesQty, just as it does from location.
    for (const char* next : {"menufacturer_name", "color", "LesQty"}) {
      type(QString(), Qt::Key_Return);
      EXPECT_EQ(focusName(), QString::fromLatin1(next));
    }
    button(stock, QStringLiteral("Exit"))->click();
  }
}

TEST_P(StockWindowTest, TheCategoryTabSearchesAndShowsTodaysQuantities) {
  sql(QStringLiteral(
      R"(INSERT INTO "Main_Catagory" ("Main_Catagory_Id", "Name_Arabic") VALUES (1, 'Fruit'), (2, 'Bakery'))"));
  sql(QStringLiteral(R"(UPDATE "Stock" SET "Main_Catagory_id" = 1)"));
  StockWindow* stock = openStock();
  stock->tabs()->setCurrentIndex(2);
  auto* categories = child<QTableView>(stock, "categories");
  auto* categoryItems = child<QTableView>(stock, "categoryItems");
  // The two categories inserted above are listed.
  ASSERT_EQ(categories->model()->rowCount(), 2);
  auto* search = child<QLineEdit>(stock, "categorySearch");
  search->setFocus();
  type(QStringLiteral("ake"));
  ASSERT_EQ(categories->model()->rowCount(), 1);
  // Column 1 holds the category name, and "ake" matches only Bakery.
  EXPECT_EQ(categories->model()->index(0, 1).data().toString(), QStringLiteral("Bakery"));
  search->clear();
  // Down from the category search moves focus into the category list.
  type(QStringLiteral("Fr"), Qt::Key_Down);
  EXPECT_EQ(focusName(), QStringLiteral("categories"));
  // Finds item 1 in the category's items and returns its column 2 quantity, or "none" if it is not
  // listed.
  const auto quantityOfItem1 = [&] {
    for (int row = 0; row < categoryItems->model()->rowCount(); ++row)
      if (categoryItems->model()->index(row, 0).data().toInt() == 1)
        return categoryItems->model()->index(row, 2).data().toString();
    return QStringLiteral("none");
  };
  // Item 1's seeded quantity of 10.
  EXPECT_EQ(quantityOfItem1(), QStringLiteral("10"));
  button(stock, QStringLiteral("Exit"))->click();

  // A sale elsewhere, then the window again: today's quantity, every category.
  sql(QStringLiteral(R"(UPDATE "Stock" SET "Qty" = 7 WHERE "Sub_Catagory_id" = 1)"));
  stock = openStock();
  stock->tabs()->setCurrentIndex(2);
  // The widget pointers taken before Exit are read again, so the search box comes back cleared and
  // the category list comes back unfiltered.
  EXPECT_TRUE(search->text().isEmpty());
  EXPECT_EQ(categories->model()->rowCount(), 2);
  categories->setFocus();
  categories->setCurrentIndex(categories->model()->index(0, 0));
  // The list is reloaded from the table, so it shows the 7 written behind the window.
  EXPECT_EQ(quantityOfItem1(), QStringLiteral("7"));
}

TEST_P(StockWindowTest, DeleteItemNeedsExactlyZero) {
  sql(QStringLiteral(R"(UPDATE "Stock" SET "Qty" = 0.0001 WHERE "Sub_Catagory_id" = 1)"));
  StockWindow* stock = openStock();
  button(stock, QStringLiteral("Delete Item"))->click();
  // A tiny positive quantity is still refused, because only zero allows deletion.
  EXPECT_EQ(answers.shown, QStringList{messages::onlyZeroQuantity});
  sql(QStringLiteral(R"(UPDATE "Stock" SET "Qty" = 0 WHERE "Sub_Catagory_id" = 1)"));
  button(stock, QStringLiteral("Delete Item"))->click();
  EXPECT_EQ(answers.shown.last(), messages::confirmDeleteItem);
  EXPECT_EQ(
      scalar(QStringLiteral(R"(SELECT count(*) FROM "Stock" WHERE "Sub_Catagory_id" = 1)")).toInt(),
      0);
  // The grid drops the deleted row as well, leaving 3 of the 4.
  EXPECT_EQ(grid->model()->rowCount(), 3);
}

// Runs every test once per native backend, with each run named by backendTestName.
INSTANTIATE_TEST_SUITE_P(Backends, StockWindowTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::stock::ui
