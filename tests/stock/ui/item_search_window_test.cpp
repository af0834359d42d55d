/*
 * Exercises the item search window in each of its modes, and the Item Flow report, against every
 * native backend. A purchase-window fixture supplies the seeded items, the shared item list
 * (sdata) and recorded message answers. openSearch opens the window through openItemSearch in a
 * given mode and keeps it in `search`, which the other helpers then use: they read the grid's item
 * codes after fetching every row, retype a box key by key, move the list to a code, and read a
 * Stock column by item code. The tests cover each box's filter, keyboard moves, what each mode
 * hands over on select, the picture size limit, the point-of-sale search text and the Item Flow
 * preview and PDF.
 */
#include "reports/report_filler.h"
#include "reports/report_painter.h"
#include "stock/item_flow_report.h"
#include "stock/item_picker.h"
#include "stock/item_search_messages.h"
#include "stock/ui/item_flow_window.h"
#include "stock/ui/item_search_window.h"
#include "stock/ui/item_search_windows.h"
#include "stock/ui/stock_window.h"
#include "tests/reports/pdf_text.h"
#include "tests/stock/ui/purchase_window_shop.h"
#include "widgets/file_choosers.h"
#include "widgets/grids.h"
#include "widgets/report_preview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

namespace veltra::stock::ui {
namespace {

class ItemSearchWindowTest : public PurchaseWindowShop {
protected:
  // The window as a screen opens it in `mode`, made active.
  ItemSearchWindow* openSearch(const QString& mode, const QString& searchText = {}) {
    openItemSearch(registry, mode, searchText);
    search = registry.window<ItemSearchWindow>(QStringLiteral("Item Search "));
    EXPECT_NE(search, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(search));
    activate(search);
    return search;
  }
  // The codes the grid shows, in its order.
  QList<int> shownCodes() {
    // The model may load rows lazily, so every pending batch is fetched before counting; otherwise
    // rowCount could miss items.
    veltra::ui::RecordSetModel* model = modelOf(search->grid());
    while (model->canFetchMore({}))
      model->fetchMore({});
    QList<int> codes;
    for (int row = 0; row < model->rowCount(); ++row)
      codes << model->value(row, QStringLiteral("Sub_Catagory_id")).toInt();
    return codes;
  }
  // The box emptied and the text typed, key by key as the user would.
  void typeInto(QLineEdit* box, const QString& text) {
    // Emptying the box with Backspace over a selection sends the same key handling a user
    // triggers, so the filter reacts to the edit.
    box->setFocus();
    box->selectAll();
    press(Qt::Key_Backspace);
    type(text);
  }
  // The list moved to the item with this code, as the user would with the arrow keys.
  void pick(int code) {
    // Being an ASSERT inside a void helper, a missing code ends the calling test's check at once.
    ASSERT_TRUE(search->list().locate(QStringLiteral("Sub_Catagory_id"), code));
  }
  QVariant item(int code, const char* column) {
    return main().scalar(QStringLiteral(R"(SELECT "%1" FROM "Stock" WHERE "Sub_Catagory_id" = %2)")
                             .arg(QLatin1String(column))
                             .arg(code));
  }

  // Null until openSearch sets it; the helpers above dereference it.
  ItemSearchWindow* search = nullptr;
};

TEST_P(ItemSearchWindowTest, EachBoxFiltersTheListAndTypedQuotesAndWildcardsOnlySelect) {
  openSearch(itemSearchModes::items);
  EXPECT_EQ(focusName(), QStringLiteral("nameBox"));
  EXPECT_EQ(shownCodes(), (QList<int>{1, 2, 3, 4, 5}));
  struct Case {
    QLineEdit* box;
    const char* typed;
    QList<int> codes;
  };
  // Each box filters by itself alone: after "ab" stays in the barcode box, typing "3" into the
  // code box still shows item 3. A quote typed into a name box is matched as a character, so the
  // injection-like text shows nothing.
  const Case cases[] = {
      {search->nameBox(), "apple", {1, 3}},
      {search->nameBox(), "Bob's", {2}},
      {search->nameBox(), "' or ''='", {}},
      // `*` is the name boxes' wildcard; SQL's own wildcards match themselves.
      {search->nameBox(), "a*e", {1, 3, 4, 5}},
      {search->nameBox(), "50%", {}},
      {search->nameBox(), "_", {}},
      {search->nameBox(), "", {1, 2, 3, 4, 5}},
      {search->barcodeBox(), "22", {2}},
      {search->barcodeBox(), "ab", {4}},
      {search->codeBox(), "3", {3}},
      {search->codeBox(), "x", {1, 2, 3, 4, 5}}, // the box takes digits only
      {search->quantityBox(), "10", {2}},
      {search->quantityBox(), "10.5", {1, 2}},
  };
  // The cases run in order, and each one empties its box before typing.
  for (const Case& c : cases) {
    typeInto(c.box, QString::fromLatin1(c.typed));
    EXPECT_EQ(shownCodes(), c.codes) << c.box->objectName().toStdString() << " " << c.typed;
  }
  // None of the typed text, quotes and wildcards included, may raise a message.
  EXPECT_TRUE(answers.shown.isEmpty()) << answers.shown.join(u'|').toStdString();

  // Within a category: the name box then looks only at its items.
  search->categoryChoice()->setCurrentIndex(
      search->categoryChoice()->findText(QStringLiteral("Bakery")));
  // With the category tick set, the name filter "c" is limited to Bakery's items 4 and 5.
  search->categoryTick()->setChecked(true);
  typeInto(search->nameBox(), QStringLiteral("c"));
  EXPECT_EQ(shownCodes(), (QList<int>{4, 5}));
  // Choosing a category filters by it alone.
  QComboBox* categories = search->categoryChoice();
  // Emitting activated stands in for a user's pick. The list then shows Fruit's items 1 and 2, and
  // the name filter is dropped.
  Q_EMIT categories->activated(categories->findText(QStringLiteral("Fruit")));
  EXPECT_EQ(shownCodes(), (QList<int>{1, 2}));
  // A name chosen in the drop-down clears the filter and goes to the first item so named.
  QComboBox* names = search->nameChoice();
  // The name drop-down holds one entry for each of the five seeded items.
  ASSERT_EQ(names->count(), 5);
  Q_EMIT names->activated(names->findText(QStringLiteral("fish cake")));
  EXPECT_EQ(shownCodes(), (QList<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(search->list().integer(u"Sub_Catagory_id"), 4);
}

TEST_P(ItemSearchWindowTest, KeysMoveBetweenNameAndListAndEscapeClosesWithoutHandingOver) {
  bool handed = false;
  // Registers what the transfer-line mode does with a chosen item, so the test can see that Escape
  // never calls it.
  handSearchedItemsTo(registry, itemSearchModes::transferLine, [&handed] { handed = true; });
  openSearch(itemSearchModes::transferLine);
  type(QStringLiteral("apple"));
  press(Qt::Key_Down);
  EXPECT_EQ(focusName(), QStringLiteral("itemGrid"));
  press(Qt::Key_Up);
  EXPECT_EQ(focusName(), QStringLiteral("nameBox"));
  // Escape hides the window and also clears the mode and the list filter, so the next opening
  // starts fresh.
  press(Qt::Key_Escape);
  EXPECT_FALSE(search->isVisible());
  EXPECT_FALSE(handed);
  EXPECT_TRUE(search->picker().mode().isEmpty());
  EXPECT_TRUE(search->list().filter().isEmpty());
}

TEST_P(ItemSearchWindowTest, StockListOfAnOpenPurchaseAddsTheChosenItemAsALine) {
  openPurchasing();
  window->button(QStringLiteral("Create Invoice"))->click();
  window->button(QStringLiteral("Stock List"))->click();
  search = registry.window<ItemSearchWindow>(QStringLiteral("Item Search "));
  ASSERT_TRUE(search->isVisible());
  activate(search);
  // The text goes to the focused name box, Down moves into the grid and Return chooses the only
  // match.
  type(QStringLiteral("Bob's"));
  press(Qt::Key_Down);
  press(Qt::Key_Return);
  EXPECT_FALSE(search->isVisible());
  ASSERT_EQ(lines().recordCount(), 1);
  EXPECT_EQ(lines().integer(u"Sub_Catagory_id"), 2);
  // The new purchase line takes its unit price from item 2's stored data.
  EXPECT_EQ(lines().number(u"Unit_Prince"), 60);
  // The chosen item is the current row of the shared item list, its filter cleared.
  EXPECT_EQ(sdata->items().integer(u"Sub_Catagory_id"), 2);
  EXPECT_TRUE(sdata->items().filter().isEmpty());
}

TEST_P(ItemSearchWindowTest, EachModeOfThisPartHandsTheChosenItemToItsWindow) {
  // "itemflow": the code goes into the Item Flow window's box, which shows the name.
  auto* flow = registry.window<ItemFlowWindow>(QStringLiteral("Item Flow"));
  // The Item Flow window must already exist, because choosing in this mode writes into its code
  // box.
  ASSERT_NE(flow, nullptr);
  openSearch(itemSearchModes::itemFlow);
  pick(3);
  search->select();
  EXPECT_EQ(flow->codeBox()->text(), QStringLiteral("3"));
  EXPECT_EQ(flow->nameView()->text(), QStringLiteral("apple pie"));
  EXPECT_TRUE(search->picker().mode().isEmpty());

  // "stock_mainitem": the item current before the choice takes the chosen one as main item.
  sdata->items().open();
  ASSERT_TRUE(sdata->items().locate(QStringLiteral("Sub_Catagory_id"), 5));
  openSearch(itemSearchModes::mainItem);
  pick(1);
  search->select();
  EXPECT_EQ(item(5, "Maib_Code").toInt(), 1);
  EXPECT_EQ(sdata->items().integer(u"Sub_Catagory_id"), 5);

  // No mode: the Items window opens on the item.
  openSearch(itemSearchModes::itemsWindow);
  pick(4);
  search->select();
  auto* items = registry.window<StockWindow>(QStringLiteral("Stock"));
  ASSERT_NE(items, nullptr);
  EXPECT_TRUE(items->isVisible());
  EXPECT_EQ(sdata->items().integer(u"Sub_Catagory_id"), 4);
  items->close();

  // A mode whose screen has not said what to do hands nothing over, and still closes.
  openSearch(itemSearchModes::orderLine);
  pick(2);
  search->select();
  EXPECT_FALSE(search->isVisible());
}

TEST_P(ItemSearchWindowTest, APictureUpToOneHundredThousandBytesIsKeptAndOneByteMoreRefused) {
  openSearch(itemSearchModes::items);
  pick(2);
  QTemporaryDir folder;
  // Writes a file of exactly `size` bytes, named after the size, into the temporary folder.
  const auto pictureFile = [&folder](qsizetype size) {
    const QString path = folder.filePath(QStringLiteral("%1.JPG").arg(size));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(size, 'x'));
    return path;
  };
  QString chosen = pictureFile(100001);
  // The chooser captures `chosen` by reference, so reassigning it below changes the next answer
  // without registering again.
  veltra::ui::FileChoices choices = [&chosen](const QString&) { return chosen; };
  veltra::ui::answerFileChoicesWith(&choices);
  search->button(QStringLiteral("Upload JPG"))->click();
  EXPECT_EQ(answers.shown, QStringList{searchMessages::pictureTooBig});
  EXPECT_TRUE(item(2, "picture").isNull());

  chosen = pictureFile(100000);
  search->button(QStringLiteral("Upload JPG"))->click();
  // The registration holds the address of the local `choices`, so it is undone before the test
  // ends.
  veltra::ui::answerFileChoicesWith(nullptr);
  EXPECT_EQ(item(2, "picture").toByteArray().size(), 100000);

  // Answering no to the confirmation keeps the picture; resetting `ok` afterwards lets the second
  // removal go ahead.
  answers.ok = [](const QString&) { return false; };
  search->button(QStringLiteral("Remove Picture"))->click();
  EXPECT_FALSE(item(2, "picture").isNull());
  answers.ok = {};
  search->button(QStringLiteral("Remove Picture"))->click();
  EXPECT_TRUE(item(2, "picture").isNull());
  // The confirmation is asked both times, whatever the answer.
  EXPECT_EQ(answers.shown.count(searchMessages::confirmRemovePicture), 2);
}

TEST_P(ItemSearchWindowTest, ThePointOfSaleSearchTextStartsInTheNameBox) {
  bool handed = false;
  // The callback records whether item 4 is the current shared item at the moment the choice is
  // handed over.
  handSearchedItemsTo(registry, itemSearchModes::pointOfSale,
                      [&] { handed = sdata->items().integer(u"Sub_Catagory_id") == 4; });
  openSearch(itemSearchModes::pointOfSale, QStringLiteral("fish"));
  EXPECT_EQ(search->nameBox()->text(), QStringLiteral("fish"));
  EXPECT_EQ(shownCodes(), QList<int>{4});
  search->grid()->setFocus();
  press(Qt::Key_Return);
  EXPECT_TRUE(handed);
}

TEST_P(ItemSearchWindowTest, ItemFlowPrintsTheTypedItemsHistoryAndComesBackAfterThePreview) {
  // A posted purchase and a posted sale of the item.
  sql(QStringLiteral(R"(INSERT INTO "Purchase_Main" ("Purchase_Main_Id", "Save1") VALUES (9, 0))"));
  sql(QStringLiteral(R"(INSERT INTO "Sales_Main" ("Sales_Main_Id", "Save1") VALUES (12, 0))"));
  sql(QStringLiteral(
      R"(INSERT INTO "Purchase_Detial" ("Purchase_Main_ID", "Sub_Catagory_id", "Qty", "date", "Suplier_Name") )"
      R"(VALUES (9, 3, 5, '2026-03-02 10:00:00', 'Noor'))"));
  sql(QStringLiteral(
      R"(INSERT INTO "Sales_Detial" ("Sales_Main_Id", "Sub_Catagory_id", "Qty", "date", "Costumer_Name") )"
      R"(VALUES (12, 3, 2, '2026-03-03 10:00:00', 'Ali'))"));
  sql(QStringLiteral(R"(UPDATE "Purchase_Main" SET "Save1" = 1)"));
  sql(QStringLiteral(R"(UPDATE "Sales_Main" SET "Save1" = 1)"));
  mainWindow->setCommandsEnabled(true);
  registry.show(QStringLiteral("Item Flow"), veltra::ui::WindowRegistry::Mode::Modeless);
  auto* flow = registry.window<ItemFlowWindow>(QStringLiteral("Item Flow"));
  activate(flow);
  flow->codeBox()->setFocus();
  // A non-numeric code is refused with a message, and no preview opens.
  type(QStringLiteral("x"));
  flow->print();
  EXPECT_EQ(answers.shown, QStringList{QStringLiteral("\"x\" is not an item code.")});
  flow->codeBox()->clear();
  type(QStringLiteral("3"));
  EXPECT_EQ(flow->nameView()->text(), QStringLiteral("apple pie"));
  // The range covers both movements: opening balance 0, then 5 in and 2 out, giving the totals 5,
  // 2 and 3.
  flow->fromBox()->setDate(QDate(2026, 3, 1));
  flow->toBox()->setDate(QDate(2026, 3, 31));
  flow->print();
  // While the preview is shown, the Item Flow window is hidden.
  EXPECT_FALSE(flow->isVisible());
  reports::ui::ReportPreview* preview = nullptr;
  // Finds the visible report preview among the top-level widgets; if several are visible, the last
  // one found wins.
  for (QWidget* shown : QApplication::topLevelWidgets())
    if (auto* found = qobject_cast<reports::ui::ReportPreview*>(shown); found && found->isVisible())
      preview = found;
  ASSERT_NE(preview, nullptr);
  const QStringList lines = preview->document().pages.at(0).lines();
  EXPECT_TRUE(lines.contains(QStringLiteral("Item Code 3 apple pie")))
      << lines.join(u'\n').toStdString();
  EXPECT_TRUE(lines.contains(QStringLiteral("Total 5 2 3"))) << lines.join(u'\n').toStdString();
  // The same pages as a PDF, read back as the user's reader shows them.
  QTemporaryDir folder;
  const QString pdf = folder.filePath(QStringLiteral("flow.pdf"));
  preview->saveAs(pdf);
  // Dates come out as dd/MM/yyyy, and the whole report fits on one page.
  const std::vector<QStringList> pages = reports::testing::pdfPageLines(pdf);
  ASSERT_EQ(pages.size(), 1u);
  for (const char* line :
       {"Item Flow", "Item Code 3 apple pie", "From 01/03/2026 To 31/03/2026 Balance 0",
        "S/No Date Description Ref In Out Balance", "1 02/03/2026 Purchase: Noor 9 5 5",
        "2 03/03/2026 Sales: Ali 12 2 3", "Total 5 2 3"})
    EXPECT_TRUE(pages[0].contains(QString::fromLatin1(line))) << line << "\n"
                                                              << pages[0].join(u'\n').toStdString();
  // Processing events lets the close take effect, and qWaitFor then polls until the flow window is
  // shown again.
  preview->close();
  QCoreApplication::processEvents();
  EXPECT_TRUE(QTest::qWaitFor([flow] { return flow->isVisible(); }));
}

// Each test runs once per native backend, named by test::backendTestName.
INSTANTIATE_TEST_SUITE_P(Backends, ItemSearchWindowTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::stock::ui
