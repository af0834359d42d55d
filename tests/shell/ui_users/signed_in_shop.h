#pragma once

#include "session/first_user.h"
#include "session/session.h"
#include "store/data_module.h"
#include "store/store_messages.h"
#include "tests/support/test_databases.h"
#include "widgets/messages.h"

#include <QAbstractButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace veltra::shell {

// A shop on the backend of the test's parameter, with its first user signed in, and every message
// box answered by the test.
class SignedInShop : public testing::TestWithParam<veltra::test::Backend> {
protected:
  void SetUp() override {
    sdata = std::make_unique<store::DataModule>(database.dataFolder());
    sdata->openCompanyDatabase();
    store::writeMainDatabaseSettings(sdata->companyAdo(), database.mainSettings());
    veltra::shell::openMainDatabase(*sdata);
    session = std::make_unique<Session>(*sdata);
    session->users().open();
    adminId = session->users().integer(u"User_Id");
    session->signedIn(shell::firstUserName, adminId, 0);
    ui::answerMessagesWith(&answers);
  }
  void TearDown() override { ui::answerMessagesWith(nullptr); }

  store::Connection& main() { return sdata->markitingAdo(); }
  QVariant stored(int userId, const QString& column) {
    return main().scalar(
        QStringLiteral(R"(SELECT "%1" FROM "Users" WHERE "User_Id" = :id)").arg(column),
        {{QStringLiteral("id"), userId}});
  }
  int userCount() {
    return main().scalar(QStringLiteral(R"(SELECT count(*) FROM "Users")")).toInt();
  }

  // The button of a window with that caption; fails the test when there is none.
  static QAbstractButton* button(QWidget* window, const QString& caption) {
    for (QAbstractButton* found : window->findChildren<QAbstractButton*>())
      if (found->text() == caption)
        return found;
    ADD_FAILURE() << "no button " << caption.toStdString();
    return nullptr;
  }

  veltra::test::TestDatabase database{GetParam()};
  std::unique_ptr<store::DataModule> sdata;
  std::unique_ptr<Session> session;
  int adminId = 0;
  ui::MessageAnswers answers;
};

} // namespace veltra::shell
