#include "app/check_command.h"
#include "demo/demo_shop.h"
#include "session/first_user.h"
#include "store/data_folder_lock.h"
#include "store/data_module.h"
#include "store/store_messages.h"
#include "tests/support/test_databases.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

const QString kProgram = QStringLiteral(VELTRA_PROGRAM);

// As on a server or over ssh: no window system at all.
QProcessEnvironment withoutDisplay() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(QString::fromLatin1(name));
  return environment;
}

TEST(Program, AnswersVersionAndHelpWithoutADisplay) {
  const std::pair<const char*, QByteArray> cases[] = {
      {"--version", "VeltraSoft " VELTRA_VERSION "\n"},
      {"--help", "Usage: " VELTRA_PROGRAM " [options]"},
      {"--help", "--data-dir <DIR>"},
  };
  for (const auto& [option, expected] : cases) {
    SCOPED_TRACE(option);
    QProcess program;
    program.setProcessEnvironment(withoutDisplay());
    program.start(kProgram, {QString::fromLatin1(option)});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    const QByteArray output = program.readAllStandardOutput();
    EXPECT_TRUE(output.contains(expected)) << output.toStdString();
  }
}

TEST(Program, StartsOnAnEmptyDataFolderAndKeepsRunning) {
  QTemporaryDir folder;
  QProcess program;
  program.start(kProgram, {QStringLiteral("--data-dir"), folder.path()});
  ASSERT_TRUE(program.waitForStarted());
  const QString mainFile = QDir(folder.path()).filePath(QStringLiteral("Zizurariz2.db"));
  for (int wait = 0; wait < 300 && !QFile::exists(mainFile); ++wait)
    QThread::msleep(100);
  // Still running once both databases exist: the main window is up.
  EXPECT_FALSE(program.waitForFinished(1500)) << program.readAllStandardError().toStdString();
  EXPECT_TRUE(QFile::exists(QDir(folder.path()).filePath(QStringLiteral("Company.db"))));
  EXPECT_TRUE(QFile::exists(mainFile));
  program.terminate();
  EXPECT_TRUE(program.waitForFinished(30000));
}

// Whoever looks after the workstation reads what failed on standard error, whatever the
// message box shows.
TEST(Program, AMainDatabaseThatCannotBeOpenedIsNamedOnStandardError) {
  QTemporaryDir folder;
  veltra::store::DataModule(folder.path()).openCompanyDatabase();
  const QString mainFile = QDir(folder.path()).filePath(QStringLiteral("Zizurariz2.db"));
  QFile damaged(mainFile);
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.write(QByteArray(4096, 'v'));
  damaged.close();

  QProcess program;
  program.start(kProgram, {QStringLiteral("--data-dir"), folder.path()});
  QByteArray errors;
  // The message box then waits for the user.
  for (int wait = 0; wait < 300 && !errors.contains("not a database"); ++wait) {
    program.waitForReadyRead(100);
    errors += program.readAllStandardError();
  }
  // The local file's own problem, not the network's.
  EXPECT_TRUE(errors.contains(
      veltra::store::messages::mainFileUnreadable.arg(QDir::toNativeSeparators(mainFile)).toUtf8()))
      << errors.toStdString();
  EXPECT_TRUE(errors.contains(mainFile.toUtf8())) << errors.toStdString();
  EXPECT_TRUE(errors.contains("not a database")) << errors.toStdString();
  program.kill();
  program.waitForFinished(30000);
}

// Each copy of the program holds its data folder while it runs: a second copy is told so at
// start, a restore could not have the folder alone meanwhile, and copies that end however they
// end (killed here, as by a crash or a power cut) leave the folder free.
TEST(Program, ASecondCopyIsToldOfTheFirstAndKilledCopiesLeaveTheFolderFree) {
  QTemporaryDir folder;
  QProcess first;
  first.start(kProgram, {QStringLiteral("--data-dir"), folder.path()});
  ASSERT_TRUE(first.waitForStarted());
  // The lock is taken before the company database is made.
  const QString companyFile = QDir(folder.path()).filePath(QStringLiteral("Company.db"));
  for (int wait = 0; wait < 300 && !QFile::exists(companyFile); ++wait)
    QThread::msleep(100);
  ASSERT_TRUE(QFile::exists(companyFile));

  QProcess second;
  second.start(kProgram, {QStringLiteral("--data-dir"), folder.path()});
  const QByteArray notice =
      veltra::store::anotherCopyRunning.arg(QDir::toNativeSeparators(folder.path())).toUtf8();
  QByteArray told;
  for (int wait = 0; wait < 300 && !told.contains(notice); ++wait) {
    second.waitForReadyRead(100);
    told += second.readAllStandardError();
  }
  EXPECT_TRUE(told.contains(notice)) << told.toStdString();
  {
    veltra::store::DataModule restoring(folder.path());
    restoring.openCompanyDatabase();
    EXPECT_TRUE(veltra::store::folderLockOf(restoring).sharedWithOthers());
    EXPECT_FALSE(veltra::store::folderLockOf(restoring).takeAlone());
  }

  first.kill();
  second.kill();
  first.waitForFinished(30000);
  second.waitForFinished(30000);
  veltra::store::DataModule after(folder.path());
  after.openCompanyDatabase();
  EXPECT_FALSE(veltra::store::folderLockOf(after).sharedWithOthers());
  EXPECT_TRUE(veltra::store::folderLockOf(after).takeAlone());
}

// The demo shop is only ever made in a new folder: one that holds a shop is left exactly
// as it was, whatever the program then says.
TEST(Program, RefusesADemoShopInAFolderThatHoldsOne) {
  QTemporaryDir folder;
  {
    veltra::store::DataModule sdata(folder.path());
    sdata.openCompanyDatabase();
    veltra::shell::openMainDatabase(sdata);
  }
  const QDir dir(folder.path());
  const auto contents = [&dir] {
    QList<QByteArray> files;
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
      QFile file(dir.filePath(name));
      EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
      files << name.toUtf8() << file.readAll();
    }
    return files;
  };
  const QList<QByteArray> before = contents();

  QProcess program;
  program.setProcessEnvironment(withoutDisplay());
  program.start(kProgram, {QStringLiteral("--demo"), QStringLiteral("--data-dir"), folder.path()});
  ASSERT_TRUE(program.waitForFinished(30000));
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_NE(program.exitCode(), 0);
  EXPECT_TRUE(program.readAllStandardError().contains(veltra::demo::shopAlreadyThere.toUtf8()));
  EXPECT_EQ(contents(), before);
}

// The check from a scheduled job: the differences on standard output and an exit status
// that says whether there are any, on either engine.
class CheckCommand : public testing::TestWithParam<veltra::test::Backend> {};

TEST_P(CheckCommand, PrintsTheTotalsOutOfStepAndSaysSoInItsExitStatus) {
  veltra::test::TestDatabase database(GetParam());
  veltra::store::DataModule sdata(database.dataFolder());
  sdata.openCompanyDatabase();
  veltra::store::writeMainDatabaseSettings(sdata.companyAdo(), database.mainSettings());
  veltra::shell::openMainDatabase(sdata);
  sdata.markitingAdo().execute(QStringLiteral(
      R"(INSERT INTO "Costumers" ("Costumer_name", "cr", "dr", "netbalance") VALUES ('Ali''s "shop"', 5, 0, 5))"));
  const auto check = [&] {
    QProcess program;
    program.setProcessEnvironment(withoutDisplay());
    program.start(kProgram, {QStringLiteral("--check"), QStringLiteral("--data-dir"),
                             database.dataFolder()});
    EXPECT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    return std::pair{program.exitCode(), program.readAllStandardOutput()};
  };

  const auto [drifted, listed] = check();
  EXPECT_EQ(drifted, 1);
  EXPECT_EQ(listed, QByteArray("Kind\tKey\tName\tTotal\tStored\tRecomputed\tDifference\n"
                               "party\t1\tAli's \"shop\"\tcr\t5.00\t0.00\t-5.00\n"
                               "party\t1\tAli's \"shop\"\tnetbalance\t5.00\t0.00\t-5.00\n"));

  sdata.markitingAdo().execute(QStringLiteral(R"(UPDATE "Costumers" SET "cr" = 0, "netbalance" = 0)"));
  const auto [inStep, nothing] = check();
  EXPECT_EQ(inStep, 0);
  EXPECT_EQ(nothing, QByteArray());
}

INSTANTIATE_TEST_SUITE_P(Backends, CheckCommand,
                         testing::ValuesIn(veltra::test::nativeBackends()),
                         veltra::test::backendTestName);

TEST(Program, RefusesToCheckAFolderWithoutAShopAndMakesNone) {
  QTemporaryDir folder;
  QProcess program;
  program.setProcessEnvironment(withoutDisplay());
  program.start(kProgram, {QStringLiteral("--check"), QStringLiteral("--data-dir"), folder.path()});
  ASSERT_TRUE(program.waitForFinished(30000));
  EXPECT_EQ(program.exitCode(), 2);
  EXPECT_TRUE(program.readAllStandardError().contains(veltra::app::noShopToCheck.toUtf8()));
  EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

// A workstation that has worked before and finds its main database gone (a share not mounted,
// a file deleted or emptied) is no shop to check: the check says so and makes nothing.
TEST(Program, RefusesToCheckAShopWhoseFilesAreMissingOrEmptyAndMakesNone) {
  enum class Lost { MainFile, MainFileEmptied, CompanyFile };
  for (const Lost lost : {Lost::MainFile, Lost::MainFileEmptied, Lost::CompanyFile}) {
    SCOPED_TRACE(int(lost));
    QTemporaryDir folder;
    {
      veltra::store::DataModule sdata(folder.path());
      sdata.openCompanyDatabase();
      veltra::shell::openMainDatabase(sdata);
    }
    const QDir dir(folder.path());
    const QString mainFile = dir.filePath(veltra::store::DataModule::mainFileName);
    const QString companyFile = dir.filePath(veltra::store::DataModule::companyFileName);
    for (const QString& log : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
      QFile::remove(mainFile + log);
      QFile::remove(companyFile + log);
    }
    if (lost == Lost::MainFile)
      ASSERT_TRUE(QFile::remove(mainFile));
    if (lost == Lost::MainFileEmptied)
      ASSERT_TRUE(QFile(mainFile).resize(0));
    if (lost == Lost::CompanyFile)
      ASSERT_TRUE(QFile::remove(companyFile));
    const QStringList before = dir.entryList(QDir::Files);

    QProcess program;
    program.setProcessEnvironment(withoutDisplay());
    program.start(kProgram,
                  {QStringLiteral("--check"), QStringLiteral("--data-dir"), folder.path()});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 2);
    const QString said = QString::fromUtf8(program.readAllStandardError());
    EXPECT_TRUE(said.contains(lost == Lost::CompanyFile ? veltra::app::noShopToCheck
                                                        : QStringLiteral("is missing")))
        << said.toStdString();
    EXPECT_EQ(dir.entryList(QDir::Files), before);
    if (lost == Lost::MainFileEmptied)
      EXPECT_EQ(QFileInfo(mainFile).size(), 0);
  }
}

} // namespace
