/*
 * Drives the stock transfer window, the store file and the stores-quantity views through keyboard
 * and mouse on each native backend, checking both widget state and the rows left in the database.
 * The fixture adds two stores, Upstairs and Van, reads their generated ids and opens the transfer,
 * store and item record sets before any window is shown. openTransfers reaches the transfer window
 * through the main window's menu, as a user would, and inStore sums a store's stock rows so a test
 * can see what a save moved.
 */
#include "inventory/transfer_messages.h"
#include "inventory/transfer_record_sets.h"
#include "inventory/ui/transfer_window.h"
#include "purchasing/ui/purchase_list_window.h"
#include "stock/ui/item_search_window.h"
#include "stock/ui/item_search_windows.h"
#include "stock/ui/store_file_window.h"
#include "stock/ui/stores_window.h"
#include "tests/stock/ui/purchase_window_shop.h"
#include "widgets/grids.h"
#include "widgets/report_preview.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QPushButton>
#include <QTableView>

namespace veltra::stock::ui {
namespace {

class StoreWindowsTest : public PurchaseWindowShop {
protected:
  void SetUp() override {
    PurchaseWindowShop::SetUp();
    sql(QStringLiteral(R"(INSERT INTO "Branch" ("name") VALUES ('Upstairs'), ('Van'))"));
    upstairs =
        int(number(QStringLiteral(R"(SELECT "Brachid" FROM "Branch" WHERE "name" = 'Upstairs')")));
    van = int(number(QStringLiteral(R"(SELECT "Brachid" FROM "Branch" WHERE "name" = 'Van')")));
    // Opened before any window, so checks such as transferLines' record count work on open sets
    // from the first step.
    for (store::RecordSet* set : {&transferHeaders(*sdata), &transferLines(*sdata), &stores(*sdata),
                                  &storeRows(*sdata), &sdata->items()})
      set->open();
  }
  TransferWindow* openTransfers() {
    mainWindow->setCommandsEnabled(true);
    // The action is found by its menu path, so each caption, trailing spaces included, must match
    // exactly.
    mainWindow->action({QStringLiteral("Stock   "), QStringLiteral("Transfer Items")})->trigger();
    auto* transfers = registry.window<TransferWindow>(messages::transferWindowCaption);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(transfers));
    activate(transfers);
    return transfers;
  }
  template <typename W> W* in(QWidget* parent, const char* name) {
    auto* found = parent->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  // findText gives -1 for a missing text, and setCurrentIndex(-1) leaves the box with no selection
  // rather than failing.
  void choose(QComboBox* box, const QString& text) { box->setCurrentIndex(box->findText(text)); }
  // Makes the row current first, then clicks and double-clicks the centre of its first cell, so
  // handlers that read the current row and handlers of the double-click both see this row.
  static void doubleClickRow(QTableView* grid, int row) {
    const QModelIndex at = grid->model()->index(row, 0);
    grid->setCurrentIndex(at);
    const QPoint point = grid->visualRect(at).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, point);
    QCoreApplication::processEvents();
  }
  double inStore(int store, int item) {
    // COALESCE turns "no row for this store and item" into 0 instead of NULL, so an item moved out
    // entirely reads as 0.
    return number(QStringLiteral(R"(SELECT COALESCE(SUM("Qty"), 0) FROM "Branch_stock" )"
                                 R"(WHERE "branchid" = %1 AND "Sub_Catagory_id" = %2)")
                      .arg(store)
                      .arg(item));
  }
  static reports::ui::ReportPreview* shownPreview() {
    // Scans top-level widgets because the preview opens as its own window; gives the first visible
    // one, or null when none is shown.
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* preview = qobject_cast<reports::ui::ReportPreview*>(top);
          preview && preview->isVisible())
        return preview;
    return nullptr;
  }

  static void nameSearchFocus(QWidget* transfers) {
    // Sets the focus straight on the box without activate, for when the transfer window is already
    // active.
    transfers->findChild<QLineEdit*>(QStringLiteral("nameSearch"))->setFocus();
  }

  int upstairs = 0, van = 0;
};

TEST_P(StoreWindowsTest, ATransferIsTypedSavedPrintedAndCopiedFromTheKeyboard) {
  TransferWindow* transfers = openTransfers();
  choose(in<QComboBox>(transfers, "toStore"), QStringLiteral("Van"));
  transfers->button(QStringLiteral("Add New Transfer"))->click();
  EXPECT_EQ(focusName(), QStringLiteral("nameSearch"));
  // Down moves from the name box into the filtered items grid; Return picks the current item and
  // moves to the new line.
  type(QStringLiteral("pear"), Qt::Key_Down);
  EXPECT_EQ(focusName(), QStringLiteral("items"));
  press(Qt::Key_Return);
  EXPECT_EQ(focusName(), QStringLiteral("lines"));
  // Return commits 2.5 of the pear, sends the focus back to the name box and clears it for the
  // next search.
  type(QStringLiteral("2.5"), Qt::Key_Return);
  EXPECT_EQ(focusName(), QStringLiteral("nameSearch"));
  EXPECT_TRUE(in<QLineEdit>(transfers, "nameSearch")->text().isEmpty());
  type(QStringLiteral("apple"), Qt::Key_Down);
  press(Qt::Key_Return);
  // Escape instead of Return ends the apple line with quantity 1.
  type(QStringLiteral("1"), Qt::Key_Escape);
  EXPECT_EQ(transferLines(*sdata).recordCount(), 2);
  // Ctrl+Delete deletes nothing; "Delete" deletes the current line.
  in<QTableView>(transfers, "lines")->setFocus();
  press(Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(transferLines(*sdata).recordCount(), 2);
  nameSearchFocus(transfers);
  type(QStringLiteral("cake"), Qt::Key_Down);
  // Cake is added without a quantity typed, making three lines; the Delete button then removes the
  // current one, back to two.
  press(Qt::Key_Return);
  EXPECT_EQ(transferLines(*sdata).recordCount(), 3);
  transfers->button(QStringLiteral("Delete"))->click();
  EXPECT_EQ(transferLines(*sdata).recordCount(), 2);
  // Nothing so far may have raised a message, so the two after Save are the only ones in
  // answers.shown.
  EXPECT_TRUE(answers.shown.isEmpty());

  transfers->button(QStringLiteral("Save"))->click();
  EXPECT_EQ(answers.shown, (QStringList{messages::confirmSaveTransfer, messages::transferSaved}));
  EXPECT_EQ(stock(2), 2.5);
  EXPECT_EQ(stock(1), 9);
  // Van's rows hold exactly the quantities typed: 2.5 of item 2 and 1 of item 1.
  EXPECT_EQ(inStore(van, 2), 2.5);
  EXPECT_EQ(inStore(van, 1), 1);
  // A saved transfer is locked: Save, Delete and the lines grid are all disabled.
  EXPECT_FALSE(transfers->button(QStringLiteral("Save"))->isEnabled());
  EXPECT_FALSE(transfers->button(QStringLiteral("Delete"))->isEnabled());
  EXPECT_FALSE(in<QTableView>(transfers, "lines")->isEnabled());

  transfers->button(QStringLiteral("Print"))->click();
  reports::ui::ReportPreview* preview = shownPreview();
  ASSERT_NE(preview, nullptr);
  preview->close();

  transfers->button(QStringLiteral("Transfer All to New"))->click();
  // mid(2) skips the two messages Save raised, leaving only those of the copy.
  EXPECT_EQ(answers.shown.mid(2),
            (QStringList{messages::confirmTransferToNew, messages::transferCreated}));
  EXPECT_TRUE(transfers->button(QStringLiteral("Save"))->isEnabled());
  EXPECT_FALSE(transfers->button(QStringLiteral("Print"))->isEnabled());
  EXPECT_EQ(transferLines(*sdata).recordCount(), 2);
  // The copy leaves Print disabled; it is enabled by hand so the click reaches the window's check
  // for an unsaved transfer, whose only message must be transferNotSaved.
  transfers->button(QStringLiteral("Print"))->setEnabled(true);
  answers.shown.clear();
  transfers->button(QStringLiteral("Print"))->click();
  EXPECT_EQ(answers.shown, QStringList{messages::transferNotSaved});
}

TEST_P(StoreWindowsTest, GoodsMoveBetweenStoresPickedFromTheStoreFile) {
  sql(QStringLiteral(
          R"(INSERT INTO "Branch_stock" ("branchid", "Sub_Catagory_id", "Arabic_Name", "Qty") )"
          R"(VALUES (%1, 1, 'Red apple', 6), (%1, 3, 'apple pie', 2), (%2, 4, 'fish cake', 1))")
          .arg(upstairs)
          .arg(van));
  TransferWindow* transfers = openTransfers();
  transfers->button(QStringLiteral("Add New Transfer"))->click(); // no "To" store yet
  type(QStringLiteral("apple"), Qt::Key_Down);
  press(Qt::Key_Return);
  // With no target store chosen, picking an item raises selectStoreFirst and nothing else.
  EXPECT_EQ(answers.shown, QStringList{messages::selectStoreFirst});

  // kind2 makes the target a store list instead of a single store: the toStore box hides and the
  // storeRows grid shows in its place.
  in<QAbstractButton>(transfers, "kind2")->click();
  EXPECT_FALSE(in<QComboBox>(transfers, "toStore")->isVisible());
  EXPECT_TRUE(in<QTableView>(transfers, "storeRows")->isVisible());
  in<QAbstractButton>(transfers, "fromCaption")->click();
  auto* storeFile = registry.window<StoreFileWindow>(messages::storeFileCaption);
  ASSERT_TRUE(storeFile->isVisible());
  // Double-clicking the first row picks Upstairs, closes the store file and fills the from box.
  doubleClickRow(storeFile->storesGrid(), 0); // Upstairs
  EXPECT_FALSE(storeFile->isVisible());
  EXPECT_EQ(in<QComboBox>(transfers, "fromStore")->currentText(), QStringLiteral("Upstairs"));
  EXPECT_EQ(modelOf(in<QTableView>(transfers, "storeRows"))->rowCount(), 2);

  // The store file took the activation, so the transfer window is made active again before typing.
  activate(transfers);
  in<QLineEdit>(transfers, "codeSearch")->setFocus();
  type(QStringLiteral("3"), Qt::Key_Down);
  press(Qt::Key_Return);
  // Moves 2 of item 3 out of Upstairs, which held 2, so its rows sum to 0 after the save.
  type(QStringLiteral("2"), Qt::Key_Return);
  transfers->button(QStringLiteral("Save"))->click();
  EXPECT_EQ(answers.shown.last(), messages::transferSaved);
  EXPECT_EQ(inStore(upstairs, 3), 0);
  EXPECT_EQ(stock(3), 22);
  EXPECT_EQ(number(QStringLiteral(R"(SELECT "Fromid" FROM "Transfer_Main")")), upstairs);
}

TEST_P(StoreWindowsTest, AnOpenTransferTakesThePurchasesLines) {
  // The header is marked saved with Save1 = 1 only after its single line, 12 of item 4, is in
  // place.
  sql(QStringLiteral(
      R"(INSERT INTO "Purchase_Main" ("Suplier_Name", "Save1") VALUES ('Acme Supplies', 0))"));
  sql(QStringLiteral(R"(INSERT INTO "Purchase_Detial" ("Purchase_Main_ID", "Sub_Catagory_id", )"
                     R"("Sub_Catagory_Name", "Qty", "Unit_Prince") SELECT "Purchase_Main_Id", 4, )"
                     R"('fish cake', 12, 5 FROM "Purchase_Main")"));
  sql(QStringLiteral(R"(UPDATE "Purchase_Main" SET "Save1" = 1)"));
  TransferWindow* transfers = openTransfers();
  choose(in<QComboBox>(transfers, "toStore"), QStringLiteral("Upstairs"));
  transfers->button(QStringLiteral("Add New Transfer"))->click();
  // The caption is matched exactly as it stands.
  transfers->button(QStringLiteral("From Purcase"))->click();
  auto* list = registry.window<PurchaseListWindow>(QStringLiteral("Purchase List"));
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(list->isVisible());
  activate(list);
  list->grid()->setFocus();
  // The first row, the only purchase, is made current so Return picks it.
  list->grid()->setCurrentIndex(list->grid()->model()->index(0, 0));
  press(Qt::Key_Return);
  EXPECT_FALSE(list->isVisible());
  // Picking closes the list and brings every line over at once, reported by the single
  // allItemsTransferred message.
  EXPECT_EQ(answers.shown, QStringList{messages::allItemsTransferred});
  EXPECT_EQ(transferLines(*sdata).recordCount(), 1);
  EXPECT_EQ(transferLines(*sdata).number(u"Qty"), 12);
  EXPECT_EQ(headers().integer(u"Purchase_Main_Id"), 0) << "the purchasing screen is left alone";
}

TEST_P(StoreWindowsTest, TheStoreFileDropsEmptyRowsSearchesAddsRefusesAndPrints) {
  sql(QStringLiteral(
          R"(INSERT INTO "Branch_stock" ("branchid", "Sub_Catagory_id", "Arabic_Name", "Qty") )"
          R"(VALUES (%1, 1, 'Red apple', 0), (%1, 2, 'Bob''s pear', 3), (%1, 3, 'apple pie', -1))")
          .arg(upstairs));
  mainWindow->setCommandsEnabled(true);
  mainWindow->action({QStringLiteral("File  "), QStringLiteral("Stores File")})->trigger();
  auto* storeFile = registry.window<StoreFileWindow>(messages::storeFileCaption);
  ASSERT_TRUE(storeFile->isVisible());
  activate(storeFile);
  // Opening the store file leaves two of the three rows, both in the table and in the grid.
  EXPECT_EQ(number(QStringLiteral(R"(SELECT count(*) FROM "Branch_stock")")), 2);
  EXPECT_EQ(modelOf(storeFile->rowsGrid())->rowCount(), 2);
  in<QLineEdit>(storeFile, "search")->setFocus();
  // "b's" matches only "Bob's pear", so the grid narrows to one row as the text is typed.
  type(QStringLiteral("b's"));
  EXPECT_EQ(modelOf(storeFile->rowsGrid())->rowCount(), 1);

  // Upstairs still holds items, so delete is refused with storeHoldsItems alone.
  in<QPushButton>(storeFile, "delete")->click();
  EXPECT_EQ(answers.shown, QStringList{messages::storeHoldsItems});
  in<QPushButton>(storeFile, "print")->click();
  reports::ui::ReportPreview* preview = shownPreview();
  ASSERT_NE(preview, nullptr);
  preview->close();

  // The preview took the focus with it: the name is typed into its box.
  auto* newStore = in<QLineEdit>(storeFile, "newStore");
  // The single quotes must reach the table as typed; the query doubles them to find the row.
  QTest::keyClicks(newStore, QStringLiteral("Back 'room'"));
  QTest::keyClick(newStore, Qt::Key_Return);
  EXPECT_EQ(
      number(QStringLiteral(R"(SELECT count(*) FROM "Branch" WHERE "name" = 'Back ''room''')")), 1);
  // The new store is current and empty, so delete asks for confirmation and removes it, leaving
  // the two stores SetUp made.
  in<QPushButton>(storeFile, "delete")->click(); // the new, empty store
  EXPECT_EQ(answers.shown.last(), messages::confirmDeleteStore);
  EXPECT_EQ(number(QStringLiteral(R"(SELECT count(*) FROM "Branch")")), 2);
  in<QPushButton>(storeFile, "exit")->click();
  EXPECT_FALSE(storeFile->isVisible());
}

TEST_P(StoreWindowsTest, StoresQtyShowsTheItemInEveryStoreUntilEscape) {
  sql(QStringLiteral(
          R"(INSERT INTO "Branch_stock" ("branchid", "Sub_Catagory_id", "Arabic_Name", "Qty") )"
          R"(VALUES (%1, 2, 'Bob''s pear', 3), (%2, 2, 'Bob''s pear', 4), (%2, 3, 'apple pie', 1))")
          .arg(upstairs)
          .arg(van));
  openItemSearch(registry, itemSearchModes::items);
  auto* search = registry.window<ItemSearchWindow>(QStringLiteral("Item Search "));
  activate(search);
  // locate moves the search list onto item 2, the row Stores Qty reads.
  ASSERT_TRUE(search->list().locate(QStringLiteral("Sub_Catagory_id"), 2));
  search->button(QStringLiteral("Stores Qty"))->click();
  auto* view = registry.window<StoresWindow>(messages::storesCaption);
  ASSERT_TRUE(view->isVisible());
  veltra::ui::RecordSetModel* rows = modelOf(view->grid());
  ASSERT_EQ(rows->rowCount(), 2);
  EXPECT_EQ((QStringList{rows->value(0, QStringLiteral("StoreName")).toString(),
                         rows->value(1, QStringLiteral("StoreName")).toString()}),
            (QStringList{QStringLiteral("Upstairs"), QStringLiteral("Van")}));
  activate(view);
  view->grid()->setFocus();
  press(Qt::Key_Escape);
  EXPECT_FALSE(view->isVisible());
}

TEST_P(StoreWindowsTest, PurchasingsStoresQtyShowsTheLinesItemInEveryStore) {
  // Item 2 is held only in Upstairs; the item 3 row checks that the view filters by the purchase
  // line's item, giving one row.
  sql(QStringLiteral(R"(INSERT INTO "Branch_stock" ("branchid", "Sub_Catagory_id", "Qty") )"
                     R"(VALUES (%1, 2, 3), (%1, 3, 1))")
          .arg(upstairs));
  sql(QStringLiteral(
      R"(INSERT INTO "Purchase_Main" ("Suplier_Name", "Save1") VALUES ('Cash', 0))"));
  sql(QStringLiteral(
      R"(INSERT INTO "Purchase_Detial" ("Purchase_Main_ID", "Sub_Catagory_id", "Qty") )"
      R"(SELECT "Purchase_Main_Id", 2, 1 FROM "Purchase_Main")"));
  openPurchasing();
  window->button(QStringLiteral("Stores Qty"))->click();
  auto* view = registry.window<StoresWindow>(messages::storesCaption);
  ASSERT_TRUE(view->isVisible());
  EXPECT_EQ(modelOf(view->grid())->rowCount(), 1);
}

// Each test runs once per native backend, named by backendTestName.
INSTANTIATE_TEST_SUITE_P(Backends, StoreWindowsTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::stock::ui
