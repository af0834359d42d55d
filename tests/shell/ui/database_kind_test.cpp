// A change of database kind in "Database Setup": stored at once, in force from the next start,
// with the server password kept out of every message and log.
#include "session/first_user.h"
#include "session/setup_texts.h"
#include "shell/ui/database_setup_window.h"
#include "shell/ui/setup_window.h"
#include "store/data_module.h"
#include "store/errors.h"
#include "tests/shell/ui/setup_user.h"
#include "tests/support/test_databases.h"
#include "widgets/messages.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace veltra::shell {
namespace {

using namespace Qt::StringLiterals;
using test::Backend;
namespace texts = setupTexts;

// The database the workstation works on, and the one "Database Setup" points it at.
struct KindChange {
  Backend from;
  Backend to;
};

std::string kindChangeName(const KindChange& change) {
  return std::string(test::backendName(change.from)) + "To" + test::backendName(change.to);
}

void PrintTo(const KindChange& change, std::ostream* out) { *out << kindChangeName(change); }

class DatabaseKindChange : public testing::TestWithParam<KindChange>, protected SetupUser {
protected:
  void SetUp() override {
    sdata = startWorkstation();
    session = std::make_unique<Session>(*sdata);
    ui::answerMessagesWith(&answers);
  }
  void TearDown() override {
    setup.reset();
    ui::answerMessagesWith(nullptr);
  }

  // The program started again on the workstation's data folder.
  std::unique_ptr<store::DataModule> startWorkstation() {
    auto started = std::make_unique<store::DataModule>(current.dataFolder());
    started->openCompanyDatabase();
    if (!sdata) // the first start: on the database the workstation works on
      store::writeMainDatabaseSettings(started->companyAdo(), current.mainSettings());
    veltra::shell::openMainDatabase(*started);
    return started;
  }

  // Points the workstation at `settings` through "Database Setup", then closes "Setup".
  void chooseInDatabaseSetup(const store::MainDatabaseSettings& settings) {
    if (!setup)
      setup = std::make_unique<SetupWindow>(*session);
    setup->show();
    QTimer::singleShot(0, [&] {
      QWidget* window = setup->databaseSetup();
      choose(window, "databasetype", texts::databaseKinds.at(size_t(settings.kind)).second);
      typeInto(window, "server", settings.server);
      typeInto(window, "database", settings.database);
      typeInto(window, "sqlusername", settings.userName);
      typeInto(window, "password", settings.password);
      pressButton(window, texts::exit);
    });
    pressButton(setup.get(), texts::databaseSetup);
    ASSERT_TRUE(setup->close());
  }

  static store::SqlEngine engineOf(Backend backend) {
    return backend == Backend::Sqlite ? store::SqlEngine::Sqlite : store::SqlEngine::PostgreSql;
  }

  test::TestDatabase current{GetParam().from};
  test::TestDatabase target{GetParam().to};
  std::unique_ptr<store::DataModule> sdata;
  std::unique_ptr<Session> session;
  std::unique_ptr<SetupWindow> setup;
  ui::MessageAnswers answers;
};

TEST_P(DatabaseKindChange, TakesEffectAtTheNextStart) {
  QStringList logged;
  const LogCapture capture(&logged);
  const store::MainDatabaseSettings wanted = target.mainSettings();
  chooseInDatabaseSetup(wanted);
  const store::MainDatabaseSettings stored = store::readMainDatabaseSettings(sdata->companyAdo());
  EXPECT_EQ(stored.kind, wanted.kind);
  EXPECT_EQ(stored.server, wanted.server);
  EXPECT_EQ(stored.database, wanted.database);
  EXPECT_EQ(stored.userName, wanted.userName);
  EXPECT_EQ(stored.password, wanted.password);
  // This run goes on with the database it started on.
  EXPECT_EQ(sdata->markitingAdo().engine(), engineOf(GetParam().from));

  const std::unique_ptr<store::DataModule> next = startWorkstation();
  EXPECT_EQ(next->markitingAdo().engine(), engineOf(GetParam().to));
  // A new database gets its tables and its first user.
  EXPECT_EQ(next->markitingAdo().scalar(uR"(SELECT count(*) FROM "Users")"_s).toInt(), 1);
  EXPECT_TRUE(answers.shown.isEmpty()) << answers.shown.join(u'\n').toStdString();
  if (!wanted.password.isEmpty()) {
    for (const QString& line : logged)
      EXPECT_FALSE(line.contains(wanted.password)) << line.toStdString();
  }
}

// Only a server database has a password.
class WrongServerPassword : public DatabaseKindChange {};

TEST_P(WrongServerPassword, IsNamedInNoMessageAndNoLog) {
  QStringList logged;
  const LogCapture capture(&logged);
  store::MainDatabaseSettings wrong = target.mainSettings();
  wrong.password = u"Wr0ng'Pass\"word"_s;
  chooseInDatabaseSetup(wrong);
  try {
    startWorkstation();
    ADD_FAILURE() << "the main database opened with a wrong password";
  } catch (const store::ConnectionError& error) {
    ui::showFailure(nullptr, error.message(), error.detail()); // as the sign-in shows it
  }
  ASSERT_EQ(answers.shown.size(), 1);
  EXPECT_FALSE(answers.shown.first().contains(wrong.password))
      << answers.shown.first().toStdString();
  for (const QString& line : logged)
    EXPECT_FALSE(line.contains(wrong.password)) << line.toStdString();
}

std::string testName(const testing::TestParamInfo<KindChange>& change) {
  return kindChangeName(change.param);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DatabaseKindChange,
                         testing::Values(KindChange{Backend::Sqlite, Backend::PostgreSql},
                                         KindChange{Backend::PostgreSql, Backend::Sqlite}),
                         testName);
INSTANTIATE_TEST_SUITE_P(Kinds, WrongServerPassword,
                         testing::Values(KindChange{Backend::Sqlite, Backend::PostgreSql}),
                         testName);

} // namespace
} // namespace veltra::shell
