// The menu tree, the tool bars and the menu state that the sign-in sets from the rights.
#include "shell/ui/picture_background.h"
#include "tests/shell/ui/shop_with_main_window.h"

#include <QBuffer>
#include <QImage>

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include <set>

namespace veltra::shell {
namespace {

using namespace Qt::StringLiterals;

// Every menu item, by its captions, and the tool-bar button that runs the same command.
struct Expected {
  // Captions from the top menu down to the item, exactly as shown, trailing spaces included. It is
  // empty for a button that has no menu item.
  QStringList menuPath;
  // Caption of the tool-bar button for the same command. It is empty when the command has no
  // button.
  QString toolBar;
};

// The Day Book row has a button but no menu item, so it adds a button and no item.
const Expected kExpected[] = {
    {{u"File  "_s, u"Suppliers"_s}, u"Suppliers"_s},
    {{u"File  "_s, u"Customers"_s}, u"Customers"_s},
    {{u"File  "_s, u"Salesman"_s}, {}},
    {{u"File  "_s, u"Area File"_s}, {}},
    {{u"File  "_s, u"Manufacture File"_s}, {}},
    {{u"File  "_s, u"Currency File"_s}, {}},
    {{u"File  "_s, u"Users"_s}, {}},
    {{u"File  "_s, u"Expenses File"_s}, {}},
    {{u"File  "_s, u"Expenses Entry"_s}, u"Expensess"_s},
    {{u"File  "_s, u"Stores File"_s}, {}},
    {{u"File  "_s, u"Backup"_s}, {}},
    {{u"File  "_s, u"Setup"_s}, {}},
    {{u"File  "_s, u"Password"_s}, {}},
    {{u"File  "_s, u"Login"_s}, {}},
    {{u"File  "_s, u"Exit Application"_s}, u"Exit"_s},
    {{u"Stock   "_s, u"Categories"_s}, {}},
    {{u"Stock   "_s, u"Stock"_s}, u"Stock"_s},
    {{u"Stock   "_s, u"Inventory"_s}, {}},
    {{u"Stock   "_s, u"Transfer Items"_s}, {}},
    {{u"Stock   "_s, u"Item Flow"_s}, {}},
    {{u"Stock   "_s, u"Search"_s}, u"Stock Enquiry"_s},
    {{u"Stock   "_s, u"Item Profit Progress"_s}, {}},
    {{u"Stock   "_s, u"Barcode Lables"_s}, u"Barcode Lables"_s},
    {{u"Stock   "_s, u"Import Item List"_s}, {}},
    {{u"Stock   "_s, u"Price Update"_s}, {}},
    {{u"Purchase   "_s, u"Purchasing"_s}, u"Purchase"_s},
    {{u"Purchase   "_s, u"Purchase Return"_s}, u"Purchase Return"_s},
    {{u"Sales   "_s, u"Orders"_s}, u"Sales Order"_s},
    {{u"Sales   "_s, u"Sales"_s}, u"Sales"_s},
    {{u"Sales   "_s, u"POS"_s}, {}},
    {{u"Sales   "_s, u"Cutomers Balance"_s}, {}},
    {{u"Sales   "_s, u"Upadte Cstomers Balanes"_s}, {}},
    {{u"Sales   "_s, u"Sales Return"_s}, u"Sales Return"_s},
    {{u"Sales   "_s, u"Price List"_s}, {}},
    {{u"Sales   "_s, u"Full Statment"_s}, u"Full Statment"_s},
    {{u"Sales   "_s, u"Update Profit"_s}, {}},
    {{u"Sales   "_s, u"Update Transactions"_s}, {}},
    {{u"Cash   "_s, u"Cash Accounts"_s}, {}},
    {{u"Cash   "_s, u"Cash Transaction"_s}, u"Cash Transaction"_s},
    {{u"Cash   "_s, u"Recovery By Salesman"_s}, {}},
    {{u"Cash   "_s, u"User to User Transfer"_s}, {}},
    {{u"Cash   "_s, u"Cash Deposit from User"_s}, {}},
    {{u"Cash   "_s, u"Cash Account to User Cash"_s}, {}},
    {{u"Cash   "_s, u"Account to Account Transfer"_s}, {}},
    {{u"Reports    "_s, u"Stock"_s, u"All Stock"_s}, {}},
    {{u"Reports    "_s, u"Stock"_s, u"Non Zero Qty Stock"_s}, {}},
    {{u"Reports    "_s, u"Stock"_s, u"Nagative Qty Stock"_s}, {}},
    {{u"Reports    "_s, u"Stock"_s, u"All Stock Transaction"_s}, {}},
    {{u"Reports    "_s, u"Stock"_s, u"Less Qty"_s}, {}},
    {{u"Reports    "_s, u"Stock"_s, u"Stock List with Pcitures"_s}, {}},
    {{u"Reports    "_s, u"Stores Report"_s}, {}},
    {{u"Reports    "_s, u"Purchase"_s, u"Purchase"_s}, {}},
    {{u"Reports    "_s, u"Purchase"_s, u"Return"_s}, {}},
    {{u"Reports    "_s, u"Purchase"_s, u"Invoice Report"_s}, {}},
    {{u"Reports    "_s, u"Sales"_s, u"Sales"_s}, u"Sales Report"_s},
    {{u"Reports    "_s, u"Sales"_s, u"Return"_s}, {}},
    {{u"Reports    "_s, u"Sales"_s, u"Invoice Report"_s}, {}},
    {{u"Reports    "_s, u"Sales"_s, u"Sales by Graph"_s}, {}},
    {{u"Reports    "_s, u"Stock Issu"_s}, {}},
    {{u"Reports    "_s, u"Transaction"_s, u"Suppliers"_s}, u"Sup. Statment"_s},
    {{u"Reports    "_s, u"Transaction"_s, u"Customers"_s}, u"Cust. Statment"_s},
    {{u"Reports    "_s, u"Transaction"_s, u"Cash"_s}, u"Cash  Statment"_s},
    {{u"Reports    "_s, u"Transaction"_s, u"Cash Account"_s}, {}},
    {{u"Reports    "_s, u"Salesman Report"_s}, u"Salesman"_s},
    {{u"Reports    "_s, u"Transfer Reports"_s}, {}},
    {{u"Reports    "_s, u"Expenses Report"_s}, {}},
    {{u"Reports    "_s, u"Expire Items"_s}, {}},
    {{u"Reports    "_s, u"Summary"_s}, {}},
    {{u"Reports    "_s, u"Set to Normal Printer"_s}, u"Normal Printer"_s},
    {{u"Reports    "_s, u"Set Printer to Termal Printer"_s}, u"Termal Printer"_s},
    {{u"WhatsApp"_s, u"Send WhatsApp"_s}, {}},
    {{u"Help"_s, u"About"_s}, {}},
    {{}, u"Day Book"_s},
};

// What the sign-in sets, right by right: items it enables and items it shows.
struct Governed {
  // Name of the right that the sign-in checks.
  QString right;
  // Paths whose enabled state follows the right.
  QList<QStringList> enables;
  // Paths whose visibility follows the right.
  QList<QStringList> shows;
};

// Only "supliers" and "profit" govern visibility; every other right governs enabled state. "cash"
// enables both its item and the whole Cash menu.
const Governed kGoverned[] = {
    {u"Sales"_s, {{u"Sales   "_s, u"Sales"_s}}, {}},
    {u"Sales_Return"_s, {{u"Sales   "_s, u"Sales Return"_s}}, {}},
    {u"Purchase"_s, {{u"Purchase   "_s, u"Purchasing"_s}}, {}},
    {u"Purchase_Return"_s, {{u"Purchase   "_s, u"Purchase Return"_s}}, {}},
    {u"Reports_Purchase"_s, {{u"Reports    "_s, u"Purchase"_s}}, {}},
    {u"Reports_Sales"_s, {{u"Reports    "_s, u"Sales"_s}}, {}},
    {u"transaction"_s, {{u"Reports    "_s, u"Transaction"_s}}, {}},
    {u"supliers"_s, {}, {{u"File  "_s, u"Suppliers"_s}}},
    {u"costumers"_s, {{u"File  "_s, u"Customers"_s}}, {}},
    {u"UsersAdmin"_s, {{u"File  "_s, u"Users"_s}}, {}},
    {u"cash"_s, {{u"Cash   "_s, u"Cash Transaction"_s}, {u"Cash   "_s}}, {}},
    {u"backup"_s, {{u"File  "_s, u"Backup"_s}}, {}},
    {u"setup"_s, {{u"File  "_s, u"Setup"_s}}, {}},
    {u"catagory"_s, {{u"Stock   "_s, u"Categories"_s}}, {}},
    {u"stock"_s, {{u"Stock   "_s, u"Stock"_s}}, {}},
    {u"Enventory"_s, {{u"Stock   "_s, u"Inventory"_s}}, {}},
    {u"stockprogress"_s, {{u"Stock   "_s, u"Item Profit Progress"_s}}, {}},
    {u"expireitems"_s, {{u"Reports    "_s, u"Expire Items"_s}}, {}},
    {u"barcodelabels"_s, {{u"Stock   "_s, u"Barcode Lables"_s}}, {}},
    {u"cashtransfer"_s, {{u"Cash   "_s, u"Account to Account Transfer"_s}}, {}},
    {u"profit"_s, {}, {{u"Reports    "_s, u"Summary"_s}}},
};

// The caption an entry shows: its text without the mnemonic's mark.
QString shownCaption(const QAction* entry) {
  // Each '&' that has a character after it is dropped, and that character is kept. For example,
  // "&File  " becomes "File  ". A lone '&' at the very end stays, because nothing follows it.
  QString caption;
  const QString text = entry->text();
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'&' && i + 1 < text.size())
      ++i; // "&&" shows one '&'; "&x" shows "x"
    caption += text[i];
  }
  return caption;
}

// The key of an entry's mnemonic, lower-cased; none when it has no mark.
QChar mnemonicOf(const QAction* entry) {
  // Returns the lower-cased character after the first single '&'. For "A&&B &Cash" the "&&" pair
  // is skipped and 'c' is returned. With no single '&', or a lone '&' at the end, the result is a
  // null QChar.
  const QString text = entry->text();
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != u'&')
      continue;
    if (text[i + 1] != u'&')
      return text[i + 1].toLower();
    ++i;
  }
  return {};
}

// Finds a menu entry by walking the menu bar's own menus caption by caption.
QAction* menuEntry(QMenuBar* bar, const QStringList& path) {
  // Starts at the top menus and matches one caption per level, ignoring separators. If several
  // entries match, the last wins. Past a plain item the next level is empty, so a longer path
  // yields nullptr.
  QList<QAction*> level = bar->actions();
  QAction* found = nullptr;
  for (const QString& caption : path) {
    found = nullptr;
    for (QAction* candidate : level)
      if (!candidate->isSeparator() && shownCaption(candidate) == caption)
        found = candidate;
    if (!found)
      return nullptr;
    level = found->menu() ? found->menu()->actions() : QList<QAction*>();
  }
  return found;
}

// Every item of the menu tree that is not a submenu, by its captions.
void collectItems(const QList<QAction*>& level, const QStringList& prefix,
                  std::set<QStringList>& items) {
  // Submenus are walked recursively, and only their leaf items are recorded, with the full caption
  // path.
  for (QAction* entry : level) {
    if (entry->isSeparator())
      continue;
    const QStringList path = prefix + QStringList{shownCaption(entry)};
    if (entry->menu())
      collectItems(entry->menu()->actions(), path, items);
    else
      items.insert(path);
  }
}

// Adds nothing to the shared shop fixture.
class MainWindowMenus : public ShopWithMainWindow {};

// The top menus must appear in exactly this order. Every listed item must be found both by walking
// the menus and by window->action, as the same QAction, and the tree must hold no other leaf. The
// two tool bars must hold exactly the listed buttons.
TEST_F(MainWindowMenus, EveryCommandHasItsExactMenuPathAndToolBarCaption) {
  signInWith({});
  QMenuBar* bar = window->menuBar();
  QStringList topMenus;
  for (QAction* top : bar->actions())
    topMenus << shownCaption(top);
  EXPECT_EQ(topMenus, (QStringList{u"File  "_s, u"Stock   "_s, u"Purchase   "_s, u"Sales   "_s,
                                   u"Cash   "_s, u"Reports    "_s, u"WhatsApp"_s, u"Help"_s}));

  std::set<QStringList> expectedItems;
  QStringList expectedButtons;
  for (const Expected& entry : kExpected) {
    if (!entry.menuPath.isEmpty()) {
      expectedItems.insert(entry.menuPath);
      EXPECT_NE(menuEntry(bar, entry.menuPath), nullptr) << entry.menuPath.join(u'>').toStdString();
      EXPECT_EQ(window->action(entry.menuPath), menuEntry(bar, entry.menuPath));
    }
    if (!entry.toolBar.isEmpty())
      expectedButtons << entry.toolBar;
  }
  std::set<QStringList> items;
  collectItems(bar->actions(), {}, items);
  EXPECT_EQ(items, expectedItems);

  QStringList buttons;
  const QList<QToolBar*> toolBars = window->findChildren<QToolBar*>();
  EXPECT_EQ(toolBars.size(), 2);
  for (QToolBar* toolBar : toolBars)
    for (QAction* button : toolBar->actions())
      if (!button->isSeparator()) {
        // The raw button text is compared without removing mnemonics, so a button text containing
        // '&' does not match the listed captions.
        buttons << button->text();
        EXPECT_EQ(window->toolBarAction(button->text()), button);
      }
  buttons.sort();
  expectedButtons.sort();
  EXPECT_EQ(buttons, expectedButtons);
}

// Every entry of every menu has a mnemonic of its own within its menu.
void expectOwnMnemonics(const QList<QAction*>& level, const QString& menu) {
  // Each menu level has its own set of taken keys. A missing mnemonic inserts a null key, so two
  // entries without mnemonics each fail twice: once for the missing key and once for the repeat.
  std::set<QChar> taken;
  for (const QAction* entry : level) {
    if (entry->isSeparator())
      continue;
    const QChar key = mnemonicOf(entry);
    EXPECT_FALSE(key.isNull()) << menu.toStdString() << " > " << entry->text().toStdString();
    EXPECT_TRUE(taken.insert(key).second)
        << menu.toStdString() << ": " << entry->text().toStdString() << " repeats a mnemonic";
    if (entry->menu())
      expectOwnMnemonics(entry->menu()->actions(), shownCaption(entry));
  }
}

// The menus are enabled with every right, and the window is shown and made active so that Alt+F
// reaches its menu bar.
TEST_F(MainWindowMenus, EveryMenuOpensFromTheKeyboard) {
  signInWith(everyRight());
  window->applyRights();
  window->setCommandsEnabled(true);
  const std::shared_ptr<QWidget*> password = registerWindow(u"Password Change"_s);
  window->show();
  QApplication::setActiveWindow(window.get());
  QCoreApplication::processEvents();
  expectOwnMnemonics(window->menuBar()->actions(), u"menu bar"_s);
  QAction* file = menuEntry(window->menuBar(), {u"File  "_s});
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->text(), u"&File  "_s);

  // Alt+F opens "File  ", and the mnemonic of "Password" runs it.
  QTest::keyClick(window.get(), Qt::Key_F, Qt::AltModifier);
  // Waits until the popup open on screen is the File menu itself.
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == file->menu(); }));
  const QChar key = mnemonicOf(window->action({u"File  "_s, u"Password"_s}));
  ASSERT_FALSE(key.isNull());
  // The mnemonic key is sent to the open popup, which runs the Password item and opens the
  // "Password Change" window.
  QTest::keyClick(QApplication::activePopupWidget(), key.toLatin1());
  EXPECT_TRUE(QTest::qWaitFor([&] { return *password && (*password)->isVisible(); }));
  (*password)->close();
  EXPECT_TRUE(answers.shown.isEmpty()) << answers.shown.join(u'\n').toStdString();
}

// Even with every right, Suppliers and POS stay hidden until rights are applied. The menu bar and
// both tool bars stay disabled until setCommandsEnabled(true).
TEST_F(MainWindowMenus, SuppliersAndPosStartHiddenAndCommandsWaitForTheSignIn) {
  signInWith(everyRight());
  EXPECT_FALSE(window->action({u"File  "_s, u"Suppliers"_s})->isVisible());
  EXPECT_FALSE(window->action({u"Sales   "_s, u"POS"_s})->isVisible());
  EXPECT_FALSE(window->menuBar()->isEnabled());
  for (QToolBar* toolBar : window->findChildren<QToolBar*>())
    EXPECT_FALSE(toolBar->isEnabled());

  window->setCommandsEnabled(true);
  EXPECT_TRUE(window->menuBar()->isEnabled());
  for (QToolBar* toolBar : window->findChildren<QToolBar*>())
    EXPECT_TRUE(toolBar->isEnabled());
}

// With no rights, every governed item is disabled or hidden. Password and the Reports>Stock
// submenu, which no right governs, stay enabled.
TEST_F(MainWindowMenus, AUserWithoutRightsSeesEveryGovernedItemDisabledOrHidden) {
  signInWith({});
  window->applyRights();
  window->setCommandsEnabled(true); // as the sign-in ends
  for (const Governed& rule : kGoverned) {
    for (const QStringList& path : rule.enables)
      EXPECT_FALSE(window->action(path)->isEnabled()) << path.join(u'>').toStdString();
    for (const QStringList& path : rule.shows)
      EXPECT_FALSE(window->action(path)->isVisible()) << path.join(u'>').toStdString();
  }
  // Items no right governs stay usable, and the status panel is enabled.
  EXPECT_TRUE(window->action({u"File  "_s, u"Password"_s})->isEnabled());
  EXPECT_TRUE(window->action({u"Reports    "_s, u"Stock"_s})->isEnabled());
  EXPECT_TRUE(window->statusBar()->isEnabled());
}

TEST_F(MainWindowMenus, AUserWithEveryRightSeesEveryGovernedItem) {
  signInWith(everyRight());
  window->applyRights();
  window->setCommandsEnabled(true);
  for (const Governed& rule : kGoverned) {
    for (const QStringList& path : rule.enables)
      EXPECT_TRUE(window->action(path)->isEnabled()) << path.join(u'>').toStdString();
    for (const QStringList& path : rule.shows)
      EXPECT_TRUE(window->action(path)->isVisible()) << path.join(u'>').toStdString();
  }
  // POS stays hidden even with every right; no right in kGoverned shows it.
  EXPECT_FALSE(window->action({u"Sales   "_s, u"POS"_s})->isVisible());
}

// Rights are granted one at a time, and applyRights runs after each change. Each right turns on
// its own items and nothing else; every other governed item must be off.
TEST_F(MainWindowMenus, EachRightGovernsItsOwnItemsOnly) {
  signInWith({});
  window->setCommandsEnabled(true);
  for (const Governed& granted : kGoverned) {
    changeRights({granted.right});
    window->applyRights();
    for (const Governed& rule : kGoverned) {
      const bool on = rule.right == granted.right;
      for (const QStringList& path : rule.enables)
        EXPECT_EQ(window->action(path)->isEnabled(), on)
            << granted.right.toStdString() << ": " << path.join(u'>').toStdString();
      for (const QStringList& path : rule.shows)
        EXPECT_EQ(window->action(path)->isVisible(), on)
            << granted.right.toStdString() << ": " << path.join(u'>').toStdString();
    }
  }
}

TEST_F(MainWindowMenus, TheWhatsAppMenuCanBeHidden) {
  signInWith({});
  // Hiding and then showing the top-level WhatsApp entry must each take effect.
  window->setWhatsAppMenuVisible(false);
  EXPECT_FALSE(menuEntry(window->menuBar(), {u"WhatsApp"_s})->isVisible());
  window->setWhatsAppMenuVisible(true);
  EXPECT_TRUE(menuEntry(window->menuBar(), {u"WhatsApp"_s})->isVisible());
}

TEST_F(MainWindowMenus, SessionLabelsShowTheUserNameAndKeepTheNumbersHidden) {
  signInWith({});
  // The window is shown first. Until then no child label counts as visible, and the visible and
  // hidden labels could not be told apart.
  window->show();
  // The first argument is the salesman id and the last the user id, as the getters below read them
  // back.
  window->setSessionLabels(4, u"Clerk"_s, 9);
  EXPECT_EQ(window->userNameLabel(), u"Clerk"_s);
  EXPECT_EQ(window->userIdLabel(), 9);
  EXPECT_EQ(window->salesmanIdLabel(), 4);
  QStringList texts, shownTexts;
  for (QLabel* label : window->findChildren<QLabel*>()) {
    texts << label->text();
    if (label->isVisible())
      shownTexts << label->text();
  }
  EXPECT_TRUE(shownTexts.contains(u"Clerk"_s));
  // The two ids are present as label text but only in hidden labels.
  for (const QString& hidden : {u"9"_s, u"4"_s}) {
    EXPECT_TRUE(texts.contains(hidden));
    EXPECT_FALSE(shownTexts.contains(hidden));
  }
}

TEST_F(MainWindowMenus, TheCaptionIsVeltraSoftAndTheCompanyPictureFillsTheWindow) {
  // A 40×30 PNG built in memory is stored in the Company row before sign-in. After signInWith the
  // background holds a picture without any reload.
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(Qt::darkCyan);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(image.save(&buffer, "PNG"));
  const auto storePicture = [&](const QVariant& picture) {
    sdata->companyAdo().execute(uR"(UPDATE "Company" SET "frontimage" = :picture)"_s,
                                {{u"picture"_s, picture}});
  };
  storePicture(png);
  signInWith({});
  EXPECT_EQ(window->windowTitle(), u"VeltraSoft"_s);
  auto* background = qobject_cast<PictureBackground*>(window->centralWidget());
  ASSERT_NE(background, nullptr);
  EXPECT_TRUE(background->hasPicture());

  // No picture, or one that is not an image: the plain background.
  for (const QVariant& picture : {QVariant(), QVariant(QByteArray("not an image"))}) {
    storePicture(picture);
    window->reloadFrontImage();
    EXPECT_FALSE(background->hasPicture());
  }
}

} // namespace
} // namespace veltra::shell
