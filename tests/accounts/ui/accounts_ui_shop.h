#pragma once

#include "accounts/party_accounts.h"
#include "session/first_user.h"
#include "session/session.h"
#include "store/data_module.h"
#include "store/store_messages.h"
#include "tests/support/test_databases.h"
#include "widgets/messages.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace veltra::accounts {

// A shop on the backend of the test's parameter, with the account rules installed, its first user
// signed in, and every message box answered by the test.
class AccountsUiShop : public testing::TestWithParam<veltra::test::Backend> {
protected:
  void SetUp() override {
    sdata = std::make_unique<store::DataModule>(database.dataFolder());
    sdata->openCompanyDatabase();
    store::writeMainDatabaseSettings(sdata->companyAdo(), database.mainSettings());
    veltra::shell::openMainDatabase(*sdata);
    installAccountRules(*sdata);
    session = std::make_unique<shell::Session>(*sdata);
    session->users().open();
    session->signedIn(shell::firstUserName, session->users().integer(u"User_Id"), 0);
    ui::answerMessagesWith(&answers);
  }
  void TearDown() override { ui::answerMessagesWith(nullptr); }

  store::Connection& main() { return sdata->markitingAdo(); }
  double number(const QString& sql) { return store::asNumber(main().scalar(sql)); }
  QVariant scalar(const QString& sql) { return main().scalar(sql); }
  void grant(const QString& right, bool granted) {
    main().execute(
        QStringLiteral(R"(UPDATE "Users" SET %1 = :on)").arg(store::SqlDialect::quote(right)),
        {{QStringLiteral("on"), granted}});
    session->users().reopen();
  }

  // The button of a window with that caption; fails the test when there is none.
  static QAbstractButton* button(QWidget* window, const QString& caption) {
    for (QAbstractButton* found : window->findChildren<QAbstractButton*>())
      if (found->text() == caption)
        return found;
    ADD_FAILURE() << "no button " << caption.toStdString();
    return nullptr;
  }
  // Lets a shown window lay out and read its grids, as the event loop would.
  // The window is made the active one, so that keys reach the focused editor.
  static void settle(QWidget* window) {
    QApplication::setActiveWindow(window);
    QCoreApplication::processEvents();
  }
  // Presses a button from the keyboard.
  static void press(QAbstractButton* button) {
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
  }
  // The texts of one column of a grid, top to bottom.
  static QStringList column(QAbstractItemView* grid, int column) {
    QStringList texts;
    for (int row = 0; row < grid->model()->rowCount(); ++row)
      texts << grid->model()->index(row, column).data().toString();
    return texts;
  }

  veltra::test::TestDatabase database{GetParam()};
  std::unique_ptr<store::DataModule> sdata;
  std::unique_ptr<shell::Session> session;
  ui::MessageAnswers answers;
};

} // namespace veltra::accounts
