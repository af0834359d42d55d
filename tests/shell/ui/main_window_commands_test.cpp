// The dispatch of the main window's commands: right test, preparation, window.
#include "tests/shell/ui/shop_with_main_window.h"

#include "session/first_user.h"
#include "store/errors.h"

#include <QDialog>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <map>

namespace veltra::shell {
namespace {

using namespace Qt::StringLiterals;

// The lookups record a non-fatal failure that names the missing path or caption, and then return
// nullptr.
class MainWindowCommands : public ShopWithMainWindow {
protected:
  QAction* menuItem(const QStringList& path) {
    QAction* item = window->action(path);
    EXPECT_NE(item, nullptr) << path.join(u'>').toStdString();
    return item;
  }
  QAction* button(const QString& caption) {
    QAction* found = window->toolBarAction(caption);
    EXPECT_NE(found, nullptr) << caption.toStdString();
    return found;
  }

  // Reads cr and dr from the row whose key column equals id, both as doubles, from the first row
  // of the result.
  QVariantList partyTotals(const QString& table, const QString& key, int id) {
    const store::QueryResult row = sdata->markitingAdo().query(
        uR"(SELECT "cr", "dr" FROM "%1" WHERE "%2" = :id)"_s.arg(table, key), {{u"id"_s, id}});
    return {row.value(0, 0).toDouble(), row.value(0, 1).toDouble()};
  }

  // Customer 1 and supplier 1 hold totals that disagree with their ledgers.
  void putPartiesOutOfStep() {
    // A customer and a supplier start with cr and dr of 999. The customer's ledger lines add up to
    // CR 150 (100 + 50) and DR 30 (30 + 0); the supplier's are CR 70 and DR 20. Recomputed totals
    // are therefore {150, 30} and {70, 20}.
    store::Connection& main = sdata->markitingAdo();
    for (const QString& table : {u"Costumers"_s, u"Supliers"_s})
      main.execute(uR"(INSERT INTO "%1" ("cr", "dr") VALUES (999, 999))"_s.arg(table));
    main.execute(uR"(INSERT INTO "Sales_Transection" ("Costumer_id", "CR", "DR") )"
                 uR"(VALUES (1, 100, 30), (1, 50, 0))"_s);
    main.execute(uR"(INSERT INTO "Purchase_Transection" ("Suplier_id", "CR", "DR") )"
                 uR"(VALUES (1, 70, 20))"_s);
  }
};

// Commands whose handler tests a right, reached through the way the right matters most, with
// every right they test.
struct Guarded {
  // Every right the command's handler tests. The window opens only when all of them are held.
  QStringList rights;
  QStringList menuPath; // empty: the tool-bar button
  // Caption of the tool-bar button. It is used only when menuPath is empty.
  QString toolBar;
  // Caption the window is registered under, which is not always the button's caption. The Sales
  // button opens "VeltraSoft".
  QString window;
  // The modality the opened window must have.
  Qt::WindowModality modality;
};

const Guarded kGuarded[] = {
    {{u"costumers"_s}, {}, u"Customers"_s, u"Customers"_s, Qt::NonModal},
    {{u"supliers"_s}, {}, u"Suppliers"_s, u"Suppliers"_s, Qt::NonModal},
    {{u"stock"_s}, {}, u"Stock"_s, u"Stock"_s, Qt::ApplicationModal},
    {{u"Purchase"_s}, {}, u"Purchase"_s, u"Purchasing Entry"_s, Qt::NonModal},
    {{u"Sales"_s}, {}, u"Sales"_s, u"VeltraSoft"_s, Qt::ApplicationModal},
    {{u"Reports_Sales"_s}, {}, u"Sales Report"_s, u"Sales Report Menu"_s, Qt::NonModal},
    {{u"backup"_s}, {u"File  "_s, u"Backup"_s}, {}, u"Backup Setup"_s, Qt::NonModal},
    // Its own right, and the one that enables its menu item.
    {{u"UsersAdmin"_s, u"setup"_s}, {u"File  "_s, u"Setup"_s}, {}, u"Setup"_s, Qt::NonModal},
    {{u"Enventory"_s}, {u"Stock   "_s, u"Inventory"_s}, {}, u"Enventory"_s, Qt::NonModal},
};

// For each entry, each right is dropped in turn while the others are kept, and the command must
// open nothing and say nothing. With every right held, the window opens visible with the modality
// listed. *created stays null until the registry builds the window.
TEST_F(MainWindowCommands, AMissingRightRefusesSilentlyAndTheRightLetsTheWindowOpen) {
  signInWith({});
  for (const Guarded& entry : kGuarded) {
    SCOPED_TRACE(entry.window.toStdString());
    const auto created = registerWindow(entry.window);
    QAction* trigger = entry.menuPath.isEmpty() ? button(entry.toolBar) : menuItem(entry.menuPath);
    for (const QString& missing : entry.rights) {
      // For an entry with one right this leaves no rights at all.
      QStringList others = entry.rights;
      others.removeOne(missing);
      changeRights(others);
      trigger->trigger();
      EXPECT_EQ(*created, nullptr) << missing.toStdString();
      EXPECT_TRUE(answers.shown.isEmpty());
      EXPECT_EQ(window->statusText(), QString());
    }

    changeRights(entry.rights);
    trigger->trigger();
    ASSERT_NE(*created, nullptr);
    EXPECT_TRUE((*created)->isVisible());
    // The window is closed before the next entry, so it cannot be counted as that entry's window.
    EXPECT_EQ((*created)->windowModality(), entry.modality);
    (*created)->close();
  }
}

// The tool-bar buttons a user without rights may not use.
const QStringList kRefusedWithoutRights = {
    u"Cash  Statment"_s, u"Cash Transaction"_s, u"Cust. Statment"_s,
    u"Customers"_s,      u"Purchase"_s,         u"Purchase Return"_s,
    u"Sales"_s,          u"Sales Report"_s,     u"Sales Return"_s,
    u"Stock"_s,          u"Sup. Statment"_s,    u"Suppliers"_s,
    u"Barcode Lables"_s};

// A tool-bar button works exactly when its menu item is usable: it tests the rights that
// enable or show that item or a menu above it, whatever the command's own right.
TEST_F(MainWindowCommands, EveryToolBarButtonTestsTheRightsOfItsMenuItem) {
  signInWith({});
  // The menu bar and the tool bars start disabled, so they are enabled here, as the end of the
  // sign-in does.
  window->setCommandsEnabled(true);
  std::map<QString, std::shared_ptr<QWidget*>> opened; // by button caption
  std::map<QString, QStringList> menuPaths;
  for (const int bar : {0, 1})
    for (const CommandId id : toolBarCommands(bar)) {
      const Command& entry = command(id);
      // Commands with no menu path have no item whose state usable() could walk, and commands with
      // no window have nothing to open, so both are skipped.
      if (entry.menuPath.isEmpty() || entry.window.isEmpty())
        continue;
      opened[entry.toolBarCaption] = registerWindow(entry.window);
      menuPaths[entry.toolBarCaption] = entry.menuPath;
    }
  // Walks every prefix of the path: the top menu, each submenu and the item itself. For {"Reports
  // ", "Sales", "Sales"} it checks Reports, then Reports>Sales, then the item, so the right that
  // enables the Reports>Sales submenu also decides the "Sales Report" button.
  const auto usable = [&](const QStringList& path) {
    for (qsizetype depth = 1; depth <= path.size(); ++depth) {
      const QAction* item = window->action(path.first(depth));
      if (!item->isEnabled() || !item->isVisible())
        return false;
    }
    return true;
  };

  for (const QStringList& rights : {QStringList{}, everyRight()}) {
    SCOPED_TRACE(rights.size());
    changeRights(rights);
    window->applyRights();
    QStringList refused;
    for (const auto& [caption, created] : opened) {
      button(caption)->trigger();
      // A button counts as working only if its window was built and is visible.
      const bool shown = *created && (*created)->isVisible();
      EXPECT_EQ(shown, usable(menuPaths[caption])) << caption.toStdString();
      if (!shown)
        refused << caption;
      if (*created)
        (*created)->close();
    }
    refused.sort();
    // With every right held, no button may be refused.
    QStringList expected = rights.isEmpty() ? kRefusedWithoutRights : QStringList{};
    expected.sort();
    EXPECT_EQ(refused, expected);
  }
  EXPECT_TRUE(answers.shown.isEmpty());
}

// The sign-in greys a button the user may not use, as it greys the menu item; a click on it
// opens nothing.
TEST_F(MainWindowCommands, TheSignInGreysTheToolBarButtonsOfForbiddenCommands) {
  signInWith({});
  window->setCommandsEnabled(true);
  std::map<QString, std::shared_ptr<QWidget*>> opened; // by button caption
  std::map<QString, QWidget*> buttons;
  // Maps each button's text to the widget the tool bar shows for it, leaving out separators.
  for (QToolBar* bar : window->findChildren<QToolBar*>())
    for (QAction* action : bar->actions())
      if (QWidget* shown = bar->widgetForAction(action); shown && !action->isSeparator())
        buttons[action->text()] = shown;
  for (const int bar : {0, 1})
    for (const CommandId id : toolBarCommands(bar)) {
      const Command& entry = command(id);
      // Every tool-bar command must have a button on one of the two bars.
      ASSERT_TRUE(buttons.contains(entry.toolBarCaption)) << entry.toolBarCaption.toStdString();
      if (!entry.menuPath.isEmpty() && !entry.window.isEmpty())
        opened[entry.toolBarCaption] = registerWindow(entry.window);
    }

  for (const QStringList& rights : {QStringList{}, everyRight()}) {
    SCOPED_TRACE(rights.size());
    changeRights(rights);
    window->applyRights();
    QStringList greyed;
    for (const auto& [caption, shown] : buttons) {
      if (shown->isEnabled())
        continue;
      greyed << caption;
      // The click goes to the greyed widget itself. If the command has a registered window, that
      // window must stay unbuilt.
      QTest::mouseClick(shown, Qt::LeftButton);
      if (opened.contains(caption))
        EXPECT_EQ(*opened[caption], nullptr) << caption.toStdString();
    }
    greyed.sort();
    QStringList expected = rights.isEmpty() ? kRefusedWithoutRights : QStringList{};
    expected.sort();
    // The greyed buttons are the same set as the ones
    // EveryToolBarButtonTestsTheRightsOfItsMenuItem refuses.
    EXPECT_EQ(greyed, expected);
  }
  EXPECT_TRUE(answers.shown.isEmpty());
  EXPECT_EQ(window->statusText(), QString());
}

TEST_F(MainWindowCommands, ACommandWithoutItsWindowSaysSoAndOpensNothing) {
  signInWith(everyRight());
  bool prepared = false;
  // The preparation is registered but must not run, because the missing window is noticed first.
  window->setPreparation(CommandId::PriceList, [&](MainWindow::Opening&) { prepared = true; });
  menuItem({u"Sales   "_s, u"Price List"_s})->trigger();
  EXPECT_EQ(window->statusText(), u"\"Price List\" is not available yet."_s);
  EXPECT_FALSE(prepared);
  button(u"Day Book"_s)->trigger();
  EXPECT_EQ(window->statusText(), u"\"Day Book\" is not available yet."_s);
  // A command that opens no window and has no preparation yet says so too.
  menuItem({u"Reports    "_s, u"Stock"_s, u"All Stock"_s})->trigger();
  EXPECT_EQ(window->statusText(), u"\"All Stock\" is not available yet."_s);
  // Besides the main window, no window is visible.
  EXPECT_EQ(otherVisibleWindows(window.get()), QStringList());
  EXPECT_TRUE(answers.shown.isEmpty());
}

TEST_F(MainWindowCommands, APreparationRunsBeforeItsWindowAndMayChooseAnother) {
  signInWith(everyRight());
  const auto sales = registerWindow(u"VeltraSoft"_s);
  const auto pointOfSale = registerWindow(u"VeltraSoft-POS"_s);
  QStringList steps;
  // The preparation sees the POS window not yet shown, so it records "prepared". It then redirects
  // the opening to the POS window, so the Sales window is never built.
  window->setPreparation(CommandId::Sales, [&](MainWindow::Opening& opening) {
    steps << (*pointOfSale && (*pointOfSale)->isVisible() ? u"shown"_s : u"prepared"_s);
    opening.window = u"VeltraSoft-POS"_s;
  });
  button(u"Sales"_s)->trigger();
  EXPECT_EQ(steps, QStringList{u"prepared"_s});
  EXPECT_EQ(*sales, nullptr);
  ASSERT_NE(*pointOfSale, nullptr);
  EXPECT_TRUE((*pointOfSale)->isVisible());
  // The POS window is shown application-modal, as the Sales window is listed in kGuarded.
  EXPECT_EQ((*pointOfSale)->windowModality(), Qt::ApplicationModal);
  (*pointOfSale)->close();
}

TEST_F(MainWindowCommands, AFailingPreparationIsShownAndOpensNothing) {
  signInWith(everyRight());
  const auto flow = registerWindow(u"Item Flow"_s);
  // A database error thrown by the preparation becomes a message showing its text. The window is
  // not opened.
  window->setPreparation(CommandId::ItemFlow, [](MainWindow::Opening&) {
    throw store::DatabaseError(u"no such table: Catagory_Flow"_s);
  });
  menuItem({u"Stock   "_s, u"Item Flow"_s})->trigger();
  EXPECT_EQ(answers.shown, QStringList{u"no such table: Catagory_Flow"_s});
  EXPECT_EQ(*flow, nullptr);
}

TEST_F(MainWindowCommands, UpdateTransactionsRecomputesBothPartiesAndSaysSo) {
  signInWith({});
  putPartiesOutOfStep();
  menuItem({u"Sales   "_s, u"Update Transactions"_s})->trigger();
  // Both parties get the totals their ledgers give: customer {150, 30} and supplier {70, 20}. One
  // message reports the update.
  EXPECT_EQ(partyTotals(u"Costumers"_s, u"Costumer_id"_s, 1), (QVariantList{150.0, 30.0}));
  EXPECT_EQ(partyTotals(u"Supliers"_s, u"Suplier_id"_s, 1), (QVariantList{70.0, 20.0}));
  EXPECT_EQ(answers.shown, QStringList{u"Transaction updated"_s});
}

TEST_F(MainWindowCommands, UpdateCustomersBalancesRecomputesCustomersOnlyAndSaysNothing) {
  signInWith({});
  putPartiesOutOfStep();
  menuItem({u"Sales   "_s, u"Upadte Cstomers Balanes"_s})->trigger();
  EXPECT_EQ(partyTotals(u"Costumers"_s, u"Costumer_id"_s, 1), (QVariantList{150.0, 30.0}));
  // Only the customer is recomputed; the supplier keeps its 999 totals, and no message is shown.
  EXPECT_EQ(partyTotals(u"Supliers"_s, u"Suplier_id"_s, 1), (QVariantList{999.0, 999.0}));
  EXPECT_TRUE(answers.shown.isEmpty());
}

TEST_F(MainWindowCommands, CustomersBalanceShowsRecomputedTotals) {
  signInWith({});
  putPartiesOutOfStep();
  const auto balances = registerWindow(u"Customers Balancess"_s);
  menuItem({u"Sales   "_s, u"Cutomers Balance"_s})->trigger();
  // The customer totals are recomputed before the balances window opens.
  EXPECT_EQ(partyTotals(u"Costumers"_s, u"Costumer_id"_s, 1), (QVariantList{150.0, 30.0}));
  ASSERT_NE(*balances, nullptr);
  EXPECT_TRUE((*balances)->isVisible());
}

TEST_F(MainWindowCommands, ExitAndClosingTheWindowCloseTheMainConnection) {
  signInWith({});
  // Three ways out: the Exit button, the menu item and closing the window.
  const std::function<void()> ways[] = {
      [&] { button(u"Exit"_s)->trigger(); },
      [&] {
        menuItem({u"File  "_s, u"Exit Application"_s})->trigger();
      },
      [&] { window->close(); },
  };
  for (const auto& leave : ways) {
    // The previous pass closed the main database, so it is reopened first. The window is shown
    // each time so that its being hidden afterwards means something.
    if (!sdata->isMainDatabaseOpen())
      veltra::shell::openMainDatabase(*sdata);
    window->show();
    leave();
    EXPECT_FALSE(sdata->isMainDatabaseOpen());
    EXPECT_FALSE(window->isVisible());
  }
}

TEST_F(MainWindowCommands, LoginAsksTheApplicationForTheSignIn) {
  signInWith({});
  QSignalSpy asked(window.get(), &MainWindow::loginRequested);
  menuItem({u"File  "_s, u"Login"_s})->trigger();
  // Login emits loginRequested exactly once and leaves the status text empty.
  EXPECT_EQ(asked.count(), 1);
  EXPECT_EQ(window->statusText(), QString());
}

TEST_F(MainWindowCommands, FirstShownIsEmittedOnceAfterTheFirstShow) {
  signInWith({});
  QSignalSpy shown(window.get(), &MainWindow::firstShown);
  window->show();
  // Waits up to 2000 ms for the first emission.
  EXPECT_TRUE(shown.wait(2000));
  window->hide();
  window->show();
  // Delivers any queued events, so a second emission from the re-show would be counted.
  QCoreApplication::processEvents();
  EXPECT_EQ(shown.count(), 1);
}

TEST_F(MainWindowCommands, AboutShowsTheTitleAndVersionModally) {
  signInWith({});
  QString caption, texts;
  bool modal = false;
  // The zero-delay timer runs inside the modal dialog's event loop. It reads the title and every
  // label, then accepts the dialog so that trigger() returns. If no modal widget is found, the
  // values stay empty and the checks below fail.
  QTimer::singleShot(0, [&] {
    QWidget* about = QApplication::activeModalWidget();
    if (!about)
      return;
    caption = about->windowTitle();
    modal = about->isModal();
    for (QLabel* label : about->findChildren<QLabel*>())
      texts += label->text() + u'\n';
    static_cast<QDialog*>(about)->accept();
  });
  menuItem({u"Help"_s, u"About"_s})->trigger();
  EXPECT_EQ(caption, u"About"_s);
  EXPECT_TRUE(modal);
  EXPECT_TRUE(texts.contains(u"VeltraSoft"_s)) << texts.toStdString();
  // The version text comes from the VELTRA_VERSION macro.
  EXPECT_TRUE(texts.contains(QStringLiteral(VELTRA_VERSION))) << texts.toStdString();
}

} // namespace
} // namespace veltra::shell
