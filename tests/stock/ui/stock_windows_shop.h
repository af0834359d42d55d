/*
 * Gives each stock-window test a fixture run once per backend parameter. SetUp builds the data
 * module on the test database's folder, writes the main settings into the company database, opens
 * the main database, signs in the user the freshly opened users set stands on, then builds the
 * main window and registers the stock and store windows. Tests drive windows through show,
 * activate, type and button, and read the database through sql and scalar, while answers records
 * each message box until TearDown unhooks it.
 */
#pragma once

#include "inventory/item_adjustments.h"
#include "inventory/ui/store_windows.h"
#include "session/first_user.h"
#include "session/session.h"
#include "shell/ui/main_window.h"
#include "stock/ui/stock_windows.h"
#include "store/data_module.h"
#include "tests/support/test_databases.h"
#include "widgets/messages.h"
#include "widgets/window_registry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace veltra::stock::ui {

// A shop on the backend of the test's parameter, with its first user signed in, the main window
// with the item windows registered, and every message box answered by the test.
class StockWindowsShop : public testing::TestWithParam<test::Backend> {
protected:
  void SetUp() override {
    sdata = std::make_unique<store::DataModule>(database.dataFolder());
    sdata->openCompanyDatabase();
    store::writeMainDatabaseSettings(sdata->companyAdo(), database.mainSettings());
    veltra::shell::openMainDatabase(*sdata);
    session = std::make_unique<shell::Session>(*sdata);
    session->users().open();
    // The id is read from the users set's current row, so sign-in must follow open.
    session->signedIn(QStringLiteral("Veltra Admin"), session->users().integer(u"User_Id"), 0);
    mainWindow = std::make_unique<shell::MainWindow>(*session, registry);
    registerStockWindows(registry, *mainWindow, *session, &itemAdjustments());
    registerStoreWindows(registry, *mainWindow, *session);
    veltra::ui::answerMessagesWith(&answers);
  }
  void TearDown() override {
    // Unhooked before answers is destroyed with the other members, so no message box is answered
    // through a dead object.
    veltra::ui::answerMessagesWith(nullptr);
    // Dropped here, before registry, session and sdata, which go afterwards in reverse order of
    // declaration.
    mainWindow.reset();
  }

  store::Connection& main() { return sdata->markitingAdo(); }
  store::RecordSet& items() { return sdata->items(); }
  // Changes the signed-in session's users set through edit, set and save; the right stays changed
  // for the rest of the test.
  void setRight(const QString& right, bool granted) {
    session->users().edit();
    session->users().setValue(right, granted);
    session->users().save();
  }
  void sql(const QString& statement) { main().execute(statement); }
  QVariant scalar(const QString& query) { return main().scalar(query); }

  // Looks the window up by the caption it was shown under; a miss records a failure and returns
  // null without activating.
  template <typename W> W* show(const QString& caption) {
    registry.show(caption, veltra::ui::WindowRegistry::Mode::Modal);
    auto* shown = registry.window<W>(caption);
    EXPECT_NE(shown, nullptr) << caption.toStdString();
    if (shown)
      activate(shown);
    return shown;
  }
  // Makes a window the active one, as the user's click would, so that keys reach it.
  static void activate(QWidget* window) {
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    QApplication::setActiveWindow(window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
  }
  template <typename W> W* child(QWidget* parent, const char* name) {
    auto* found = parent->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  // Compares the exact text and returns the first match in child order; a miss records a failure
  // and returns null.
  static QAbstractButton* button(QWidget* window, const QString& caption) {
    for (QAbstractButton* found : window->findChildren<QAbstractButton*>())
      if (found->text() == caption)
        return found;
    ADD_FAILURE() << "no button " << caption.toStdString();
    return nullptr;
  }
  // Types into whatever has the focus, key by key as the user would, then presses a key.
  static void type(const QString& text, Qt::Key then = Qt::Key_unknown) {
    // Each key goes to the widget that has the focus at that moment, and events are processed
    // after it so a focus move made by one key is in place before the next. An ASSERT failure only
    // returns from type, leaving the test running.
    for (const QChar c : text) {
      ASSERT_NE(QApplication::focusWidget(), nullptr);
      QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
      QCoreApplication::processEvents();
    }
    // Qt::Key_unknown, the default, means no closing key.
    if (then != Qt::Key_unknown) {
      ASSERT_NE(QApplication::focusWidget(), nullptr);
      QTest::keyClick(QApplication::focusWidget(), then);
      QCoreApplication::processEvents();
    }
  }
  static QString focusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
  }

  // Declared first because SetUp builds sdata on its folder; registry precedes mainWindow, so the
  // window built on it is destroyed first.
  test::TestDatabase database{GetParam()};
  std::unique_ptr<store::DataModule> sdata;
  std::unique_ptr<shell::Session> session;
  veltra::ui::WindowRegistry registry;
  std::unique_ptr<shell::MainWindow> mainWindow;
  veltra::ui::MessageAnswers answers;
};

} // namespace veltra::stock::ui
