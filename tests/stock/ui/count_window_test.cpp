/*
 * GUI tests that drive the inventory count window with keys and clicks, as a user would. The
 * fixture builds on StockWindowsShop: it grants the inventory right, signs a user in, installs the
 * count rules, registers the count windows and adds three items in one category. Each test opens
 * the window from the main menu and starts a count with Alt+N. It then types into the item search,
 * the line grid, the number and line search boxes and the buttons. The checks cover the count
 * record sets, the Stock table and the questions and messages collected in answers, whose ok
 * function decides every question. TearDown closes every top-level window except the main window.
 */
#include "inventory/inventory_count.h"
#include "inventory/inventory_count_messages.h"
#include "inventory/inventory_count_record_sets.h"
#include "inventory/ui/all_counts_window.h"
#include "inventory/ui/count_item_search.h"
#include "inventory/ui/count_window.h"
#include "inventory/ui/count_windows.h"
#include "session/rights.h"
#include "shell/ui/main_window.h"
#include "stock/ui/create_item_window.h"
#include "tests/stock/ui/stock_windows_shop.h"
#include "tests/support/keyboard_user.h"
#include "widgets/command_buttons.h"
#include "widgets/messages.h"
#include "widgets/report_preview.h"
#include "widgets/window_registry.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

namespace veltra::stock::ui {
namespace {

// Column of the line grid that receives the cursor once an item is added to a count.
constexpr int kQtyColumn = 4;

// The item windows' shop with the "Inventory" right granted, the count windows registered and
// a few items.
class CountWindowTest : public StockWindowsShop {
protected:
  void SetUp() override {
    StockWindowsShop::SetUp();
    setRight(shell::rights::inventory, true);
    // The user signed in is the current row of the session's users set.
    session->signedIn(QStringLiteral("Veltra Admin"), session->users().integer(u"User_Id"), 0);
    installInventoryCountRules(*sdata);
    registerCountWindows(registry, *mainWindow, *session);
    sql(QStringLiteral(
        R"(INSERT INTO "Main_Catagory" ("Main_Catagory_Id", "Name_Arabic") VALUES (1, 'Fruit'))"));
    // The doubled quote stores "Bob's pear". "Red apple" and "pineapple" both contain "apple", but
    // neither starts with it; the partial search test relies on this.
    sql(QStringLiteral(
        R"(INSERT INTO "Stock" ("Sub_Catagory_id", "Arabic_Name", "Barcode", "Qty", "Unit_Prince", )"
        R"("Sales_Price", "wholesaleprice", "Main_Catagory_id", "Main_Catagory_Name", "color") VALUES )"
        R"((1, 'Red apple', '111', 10, 4, 6, 5, 1, 'Fruit', 'red'), )"
        R"((2, 'Bob''s pear', '222', 5, 60, 100, 80, 1, 'Fruit', 'green'), )"
        R"((3, 'pineapple', '333', 0, 3, 5, 4, 1, 'Fruit', ''))"));
  }
  // Closes windows opened by the test, so none carries over to the next test.
  void TearDown() override {
    for (QWidget* shown : QApplication::topLevelWidgets())
      if (shown != mainWindow.get())
        shown->close();
    StockWindowsShop::TearDown();
  }
  static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    test::KeyboardUser::press(key, modifiers);
  }

  // "Stock" > "Inventory" from the menu, then the window made active as the user's click would.
  void openInventory() {
    mainWindow->setCommandsEnabled(true);
    QAction* command =
        mainWindow->action({QStringLiteral("Stock   "), QStringLiteral("Inventory")});
    ASSERT_NE(command, nullptr);
    command->trigger();
    window = registry.window<CountWindow>(QStringLiteral("Enventory"));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Inventory"));
    activate(window);
  }
  // Alt+N: the mnemonic of "&New Inventory", which clicks the button once its press has
  // been shown.
  void newCount() {
    // Remembers the current count id (0 when there is none), then waits until a larger id appears.
    // The Alt+N press only clicks the button once the press has been shown, so the wait is needed.
    // Afterwards the cursor must be in the name box.
    store::RecordSet& headers = countHeaders(*sdata);
    const int before = headers.isEmpty() ? 0 : headers.integer(u"Enverntoryid");
    press(Qt::Key_N, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return headers.integer(u"Enverntoryid") > before; }));
    ASSERT_EQ(QApplication::focusWidget(), window->itemSearch()->nameBox());
  }
  // On a new line's quantity: the quantity typed, then Escape back to the name box.
  void enterQuantity(const QString& quantity) {
    // Requires the cursor on a line's Qty cell. On failure, the messages shown are printed.
    ASSERT_EQ(focusName(), QStringLiteral("lineGrid")) << answers.shown.join(u'|').toStdString();
    ASSERT_EQ(window->lineGrid()->currentIndex().column(), kQtyColumn);
    type(quantity, Qt::Key_Escape);
    ASSERT_EQ(QApplication::focusWidget(), window->itemSearch()->nameBox());
  }
  void scan(const QString& barcode) {
    window->itemSearch()->barcodeBox()->setFocus();
    type(barcode, Qt::Key_Return);
  }
  store::RecordSet& lines() { return countLines(*sdata); }
  // Reads one Stock column for an item. The column and the id are written into the SQL text, and
  // the tests pass only constants.
  double stock(const char* column, int item) {
    return store::asNumber(
        main().scalar(QStringLiteral(R"(SELECT "%1" FROM "Stock" WHERE "Sub_Catagory_id" = %2)")
                          .arg(QLatin1String(column))
                          .arg(item)));
  }
  QPushButton* button(const QString& caption) { return window->button(caption); }

  CountWindow* window = nullptr;
};

// A count typed from the keyboard: items by name from the drop list and by barcode, their
// quantities with decimals, a line's code typed over in the grid, then "Save to Stock".
TEST_P(CountWindowTest, ACountIsTypedAndClosedIntoStockFromTheKeyboard) {
  openInventory();
  newCount();
  // A name with a quote still opens the drop list. Down moves into it, and Return picks the pear.
  type(QStringLiteral("Bob'"));
  ASSERT_TRUE(window->itemSearch()->dropList()->isVisible());
  press(Qt::Key_Down);
  ASSERT_EQ(focusName(), QStringLiteral("dropList"));
  press(Qt::Key_Return);
  EXPECT_FALSE(window->itemSearch()->dropList()->isVisible());
  enterQuantity(QStringLiteral("2.5"));
  EXPECT_EQ(lines().text(u"Description"), QStringLiteral("Bob's pear"));
  EXPECT_EQ(lines().number(u"Qty"), 2.5);

  // Right from the name box moves to the barcode box.
  press(Qt::Key_Right);
  ASSERT_EQ(focusName(), QStringLiteral("barcodeBox"));
  // A known barcode adds the apple's line and empties the box.
  type(QStringLiteral("111"), Qt::Key_Return);
  EXPECT_TRUE(window->itemSearch()->barcodeBox()->text().isEmpty());
  enterQuantity(QStringLiteral("10"));
  // An unknown barcode adds no line, so the counted total stays 2.5 + 10 = 12.5.
  scan(QStringLiteral("999"));
  EXPECT_EQ(answers.shown.value(0), messages::itemNotFound);
  EXPECT_EQ(window->countedQuantity()->text(), QStringLiteral("QTY 12.5"));

  // The apple's line becomes a new item's: its code and name typed over, Enter cell by cell.
  window->lineGrid()->setFocus();
  // Row 1, column 0 is the apple line's code. Typing 900 moves the cursor to the name, and since
  // Stock has no item 900, the stock quantity label is hidden.
  window->lineGrid()->setCurrentIndex(window->lineGrid()->model()->index(1, 0));
  type(QStringLiteral("900"), Qt::Key_Return);
  EXPECT_EQ(window->lineGrid()->currentIndex().column(), 1);
  EXPECT_FALSE(window->stockQuantity()->isVisible());
  type(QStringLiteral("Green \"fig\""), Qt::Key_Return);
  // Enter through columns 2 to 8 leaves the last cell and returns the cursor to the name box.
  for (int column = 2; column < 9; ++column)
    press(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), window->itemSearch()->nameBox());
  window->lineGrid()->setFocus();
  // Enter on the pear's cell moves right and shows its stock of 5. Shift+Enter moves back left,
  // and after Ctrl+Delete both lines are still there.
  window->lineGrid()->setCurrentIndex(window->lineGrid()->model()->index(0, 2));
  press(Qt::Key_Return);
  EXPECT_EQ(window->lineGrid()->currentIndex().column(), 3);
  EXPECT_EQ(window->stockQuantity()->text(), QStringLiteral("Current Qty in Stock 5"));
  press(Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(window->lineGrid()->currentIndex().column(), 2);
  press(Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(lines().recordCount(), 2);

  answers.shown.clear();
  // Closing adds the counted quantity to Stock: the pear's 5 + 2.5 = 7.5, with 2.5 recorded in
  // Qty_Enventory. Item 900 is created with 10, and the apple stays at 10 because its line now
  // belongs to item 900.
  button(QStringLiteral("Save to Stock"))->click();
  EXPECT_EQ(answers.shown, (QStringList{messages::confirmCloseCount, messages::stockUpdated}));
  EXPECT_EQ(stock("Qty", 2), 7.5);
  EXPECT_EQ(stock("Qty_Enventory", 2), 2.5);
  EXPECT_EQ(stock("Qty", 900), 10);
  EXPECT_EQ(stock("Qty", 1), 10);
  EXPECT_EQ(main().scalar(QStringLiteral(
                R"(SELECT "Arabic_Name" FROM "Stock" WHERE "Sub_Catagory_id" = 900)")),
            QStringLiteral("Green \"fig\""));

  // Closed: the commands that change it are disabled and the grid is read-only.
  for (const char* caption : {"Save to Stock", "&One", "&All", "&Creat New Item", "Import"})
    EXPECT_FALSE(button(QString::fromLatin1(caption))->isEnabled()) << caption;
  EXPECT_FALSE(window->itemSearch()->isEnabled());
  EXPECT_EQ(window->lineGrid()->editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_TRUE(button(QStringLiteral("&Print"))->isEnabled());
  button(QStringLiteral("&Print"))->click();
  EXPECT_NE(window->findChild<reports::ui::ReportPreview*>(), nullptr);
  // Printing adds no message to the two from closing.
  EXPECT_TRUE(answers.shown.size() == 2) << answers.shown.join(u'|').toStdString();
}

TEST_P(CountWindowTest, CountsAndLinesAreFoundByNumberBarcodeAndCode) {
  openInventory();
  newCount();
  // The first count gets two lines. The count started after it has none.
  const int first = countHeaders(*sdata).integer(u"Enverntoryid");
  scan(QStringLiteral("111"));
  enterQuantity(QStringLiteral("1"));
  scan(QStringLiteral("222"));
  enterQuantity(QStringLiteral("1"));
  newCount();
  EXPECT_EQ(lines().recordCount(), 0);
  auto* navigator = window->findChild<CommandButtons*>(QStringLiteral("countNavigator"));
  ASSERT_NE(navigator, nullptr);
  // "|<" goes to the first count and its two lines; ">|" goes to the last count, which has none.
  navigator->button(QStringLiteral("|<"))->click();
  EXPECT_EQ(window->countNumberBox()->text(), QString::number(first));
  EXPECT_EQ(lines().recordCount(), 2);
  navigator->button(QStringLiteral(">|"))->click();
  EXPECT_EQ(lines().recordCount(), 0);

  window->countNumberBox()->setFocus();
  window->countNumberBox()->selectAll();
  // A number typed into the count number box loads that count. A text that is not a number gives
  // wrongCountNumber.
  type(QString::number(first), Qt::Key_Return);
  EXPECT_EQ(countHeaders(*sdata).integer(u"Enverntoryid"), first);
  EXPECT_EQ(lines().recordCount(), 2);
  window->countNumberBox()->selectAll();
  type(QStringLiteral("x'1"), Qt::Key_Return);
  EXPECT_EQ(answers.shown.value(0), messages::wrongCountNumber);

  answers.shown.clear();
  // The line barcode box and the line code box each move to the matching line and report
  // countLineFound. The code box's text then becomes "22", which matches no line.
  window->lineBarcodeBox()->setFocus();
  type(QStringLiteral("111"), Qt::Key_Return);
  EXPECT_EQ(lines().integer(u"Sub_Catatory_id"), 1);
  window->lineCodeBox()->setFocus();
  type(QStringLiteral("2"), Qt::Key_Return);
  EXPECT_EQ(lines().integer(u"Sub_Catatory_id"), 2);
  type(QStringLiteral("2"), Qt::Key_Return); // "22"
  EXPECT_EQ(answers.shown, (QStringList{messages::countLineFound, messages::countLineFound,
                                        messages::countLineNotFound}));

  // "&One" and "&All" ask first; Cancel keeps the lines.
  answers.shown.clear();
  // A function returning false cancels every question. An empty one lets the questions below be
  // accepted, as the deletions show.
  answers.ok = [](const QString&) { return false; };
  button(QStringLiteral("&All"))->click();
  EXPECT_EQ(lines().recordCount(), 2);
  answers.ok = {};
  button(QStringLiteral("&One"))->click();
  EXPECT_EQ(lines().recordCount(), 1);
  button(QStringLiteral("&All"))->click();
  EXPECT_EQ(lines().recordCount(), 0);
  EXPECT_EQ(answers.shown,
            (QStringList{messages::confirmDeleteAllCountLines, messages::confirmDeleteCountLine,
                         messages::confirmDeleteAllCountLines}));
}

TEST_P(CountWindowTest, TheNameBoxFindsNamesFromTheirStartOrAnywhereWhenPartial) {
  openInventory();
  newCount();
  const auto listed = [this] { return sdata->items().recordCount(); };
  // Without partial matching, names must start with the text, so "apple" finds nothing. With it,
  // "Red apple" and "pineapple" are found.
  type(QStringLiteral("apple"));
  EXPECT_EQ(listed(), 0);
  window->itemSearch()->partialBox()->setChecked(true);
  EXPECT_EQ(listed(), 2);
  activate(window);
  window->itemSearch()->nameBox()->setFocus();
  window->itemSearch()->nameBox()->clear();
  // Emptying the box hides the list and clears the item filter.
  EXPECT_FALSE(window->itemSearch()->dropList()->isVisible());
  EXPECT_TRUE(sdata->items().filter().isEmpty());
  press(Qt::Key_Down); // an empty box has no list to go into
  EXPECT_EQ(QApplication::focusWidget(), window->itemSearch()->nameBox());
  type(QStringLiteral("pine"));
  press(Qt::Key_Down);
  // Escape from the drop list returns the cursor to the name box, as do Right and then Left.
  press(Qt::Key_Escape);
  EXPECT_EQ(QApplication::focusWidget(), window->itemSearch()->nameBox());
  EXPECT_FALSE(window->itemSearch()->dropList()->isVisible());
  press(Qt::Key_Right);
  press(Qt::Key_Left);
  EXPECT_EQ(QApplication::focusWidget(), window->itemSearch()->nameBox());
}

// A name chosen from the list, by Enter or double-click, leaves the box empty for the next one.
TEST_P(CountWindowTest, TheNameBoxIsEmptiedForTheNextItemOnceALineIsAdded) {
  openInventory();
  newCount();
  QLineEdit* name = window->itemSearch()->nameBox();
  QTableView* list = window->itemSearch()->dropList();
  // Two ways of picking the first row: Return, or a click followed by a double-click on its
  // centre, with events processed so the pick takes effect before the checks.
  const std::pair<const char*, std::function<void()>> choices[] = {
      {"Enter", [] { press(Qt::Key_Return); }},
      {"double-click",
       [list] {
         const QPoint row = list->visualRect(list->model()->index(0, 0)).center();
         QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
         QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row);
         QCoreApplication::processEvents();
       }},
  };
  for (const auto& [how, choose] : choices) {
    SCOPED_TRACE(how);
    ASSERT_EQ(QApplication::focusWidget(), name);
    type(QStringLiteral("Red"));
    press(Qt::Key_Down);
    ASSERT_EQ(focusName(), QStringLiteral("dropList"));
    choose();
    // After the pick, the box is empty, the list is hidden and the item filter is cleared, so the
    // next name starts fresh.
    EXPECT_TRUE(name->text().isEmpty());
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(sdata->items().filter().isEmpty());
    window->lineGrid()->setFocus();
    enterQuantity(QStringLiteral("1"));
  }
  // The second name was typed alone, so it found the apple again.
  EXPECT_EQ(lines().recordCount(), 2);
  EXPECT_EQ(lines().text(u"Description"), QStringLiteral("Red apple"));
  EXPECT_TRUE(answers.shown.isEmpty()) << answers.shown.join(u'|').toStdString();
}

// A quantity that is no number is refused and the cursor stays on it, its old value selected,
// so that what is typed next corrects the quantity and not the next cell.
TEST_P(CountWindowTest, ARefusedQuantityKeepsTheCursorOnItsCell) {
  openInventory();
  newCount();
  // Scanning the apple leaves the cursor on its Qty cell.
  scan(QStringLiteral("111"));
  QTableView* grid = window->lineGrid();
  ASSERT_EQ(grid->currentIndex().column(), kQtyColumn);
  const QString before = grid->currentIndex().data(Qt::EditRole).toString();

  // The refusal names the typed text in quotes. The editor stays open in the grid with the old
  // value selected.
  type(QStringLiteral("abc"), Qt::Key_Return);
  ASSERT_EQ(answers.shown.size(), 1);
  EXPECT_TRUE(answers.shown.first().contains(QStringLiteral("\"abc\"")))
      << answers.shown.first().toStdString();
  EXPECT_EQ(grid->currentIndex().column(), kQtyColumn);
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(grid->isAncestorOf(editor));
  EXPECT_EQ(editor->text(), before);
  EXPECT_EQ(editor->selectedText(), before);

  // A valid quantity is saved, Cost_Price takes the apple's Unit_Prince of 4, and the cursor moves
  // one column right with no new message.
  type(QStringLiteral("5"), Qt::Key_Return);
  EXPECT_EQ(lines().number(u"Qty"), 5);
  EXPECT_EQ(lines().number(u"Cost_Price"), 4);
  EXPECT_EQ(grid->currentIndex().column(), kQtyColumn + 1);
  EXPECT_EQ(answers.shown.size(), 1);
}

// "&Creat New Item" hands the item made back as a line; ":::" makes a typed line's item.
TEST_P(CountWindowTest, NewItemsComeBackAsLinesAndTypedCodesBecomeItems) {
  openInventory();
  newCount();
  button(QStringLiteral("&Creat New Item"))->click();
  auto* create = registry.window<CreateItemWindow>(QStringLiteral("Creat New Item"));
  ASSERT_NE(create, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([create] { return create->isVisible(); }));
  activate(create);
  create->findChild<QLineEdit*>(QStringLiteral("name"))->setFocus();
  type(QStringLiteral("Kiwi"));
  // F2 in the create window hides it and hands the new item back to the count as a line.
  press(Qt::Key_F2);
  EXPECT_TRUE(QTest::qWaitFor([create] { return !create->isVisible(); }));
  EXPECT_EQ(lines().text(u"Description"), QStringLiteral("Kiwi"))
      << answers.shown.join(u'|').toStdString();

  activate(window);
  // The line's code is changed straight in the set to 700, which is not in Stock.
  lines().edit();
  lines().setValue(QStringLiteral("Sub_Catatory_id"), 700);
  lines().save();
  answers.shown.clear();
  // ":::" asks first, then reports. It creates item 700 in Stock with quantity 0, named as on the
  // line.
  button(QStringLiteral(":::"))->click();
  EXPECT_EQ(answers.shown,
            (QStringList{messages::confirmAddCountItems, messages::countItemsAdded}));
  EXPECT_EQ(stock("Qty", 700), 0);
  EXPECT_EQ(main().scalar(QStringLiteral(
                R"(SELECT "Arabic_Name" FROM "Stock" WHERE "Sub_Catagory_id" = 700)")),
            QStringLiteral("Kiwi"));
}

TEST_P(CountWindowTest, TheAllCountsSearchFiltersEveryCountsLines) {
  openInventory();
  newCount();
  // The first count has a pear line. The second has a pear line and an apple line, so the search
  // starts with 3 lines across both counts.
  scan(QStringLiteral("222"));
  enterQuantity(QStringLiteral("1"));
  newCount();
  scan(QStringLiteral("222"));
  enterQuantity(QStringLiteral("2"));
  scan(QStringLiteral("111"));
  enterQuantity(QStringLiteral("3"));
  button(QStringLiteral("All Iventory Search"))->click();
  auto* search = registry.window<AllCountsWindow>(QStringLiteral("All Iventory Search"));
  ASSERT_NE(search, nullptr);
  ASSERT_TRUE(search->isVisible());
  activate(search);
  const auto shown = [search] { return search->grid()->model()->rowCount(); };
  EXPECT_EQ(shown(), 3);
  search->nameBox()->setFocus();
  // "b's" matches the two pear lines.
  type(QStringLiteral("b's"));
  EXPECT_EQ(shown(), 2);
  search->nameBox()->clear();
  EXPECT_EQ(shown(), 3);
  search->codeBox()->setFocus();
  // Code 1 leaves the apple's line.
  type(QStringLiteral("1"));
  EXPECT_EQ(shown(), 1);
  // The "x" makes the code text "1x", which is not an item code. One message is shown, and the
  // list keeps its one row.
  type(QStringLiteral("x"));
  EXPECT_EQ(answers.shown.size(), 1); // not an item code
  EXPECT_EQ(shown(), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, CountWindowTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::stock::ui
