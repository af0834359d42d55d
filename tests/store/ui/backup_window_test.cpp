#include "maintenance/ui/backup_window.h"

#include "session/first_user.h"
#include "store/store_messages.h"
#include "tests/support/signed_in_shop.h"
#include "widgets/file_choosers.h"
#include "widgets/messages.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace veltra::store {
namespace {

class BackupWindowTest : public testing::Test {
protected:
  BackupWindowTest() {
    ui::answerMessagesWith(&answers);
    ui::answerFileChoicesWith(&choices);
    window.show();
  }
  ~BackupWindowTest() override {
    ui::answerMessagesWith(nullptr);
    ui::answerFileChoicesWith(nullptr);
  }

  void click(const QString& name) {
    auto* button = window.findChild<QPushButton*>(name);
    ASSERT_NE(button, nullptr) << name.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
  }
  QString box(const QString& caption) { return window.findChild<QLineEdit*>(caption)->text(); }
  void choose(const QString& answer) {
    choices = [answer](const QString&) { return answer; };
  }

  test::SignedInShop shop{test::Backend::Sqlite};
  ui::MessageAnswers answers;
  ui::FileChoices choices;
  BackupWindow window{shop.sdata()};
  QTemporaryDir local;
};

TEST_F(BackupWindowTest, FoldersAreChosenClearedAndSavedAtOnce) {
  const QString folder = QDir(local.path()).filePath(QStringLiteral("it's a \"backup\" folder"));
  ASSERT_TRUE(QDir().mkpath(folder));
  choose(folder);
  click(messages::localDrive + QStringLiteral(" folder"));
  EXPECT_EQ(box(messages::localDrive), folder);
  EXPECT_EQ(readBackupFolders(shop.main()).local, folder);

  // Cancelling the chooser keeps the folder.
  choose(QString());
  click(messages::localDrive + QStringLiteral(" folder"));
  EXPECT_EQ(readBackupFolders(shop.main()).local, folder);

  click(messages::localDrive + QStringLiteral(" clear"));
  EXPECT_EQ(box(messages::localDrive), QString());
  EXPECT_EQ(readBackupFolders(shop.main()).local, QString());
  EXPECT_TRUE(answers.shown.isEmpty());
}

// The window proposes the data folder's "Backup" folder, says where it wrote and how big.
TEST_F(BackupWindowTest, TheDataFoldersBackupFolderIsProposedAndTheWindowSaysWhereItWrote) {
  const QString proposed = QDir(shop.sdata().dataFolder()).filePath(QStringLiteral("Backup"));
  EXPECT_EQ(box(messages::localDrive), proposed);
  ASSERT_TRUE(QDir().mkpath(proposed));
  auto* backUp = window.findChild<QPushButton*>(QStringLiteral("Backup"));
  backUp->setFocus();
  QTest::keyClick(backUp, Qt::Key_Space);
  const QString copy = QDir(proposed).filePath(DataModule::mainFileName);
  ASSERT_TRUE(QFile::exists(copy));
  EXPECT_EQ(readBackupFolders(shop.main()).local, proposed);
  ASSERT_EQ(answers.shown.size(), 1);
  const QString size = QLocale::c().formattedDataSize(QFileInfo(copy).size());
  EXPECT_TRUE(
      answers.shown[0].contains(messages::backupWritten.arg(QDir::toNativeSeparators(copy), size)))
      << answers.shown[0].toStdString();
}

TEST_F(BackupWindowTest, BackupCopiesIntoTheFoldersAndSaysWhatFailed) {
  click(messages::localDrive + QStringLiteral(" clear"));
  click(QStringLiteral("Backup"));
  EXPECT_EQ(answers.shown, QStringList{messages::noBackupFolder});

  answers.shown.clear();
  choose(local.path());
  click(messages::localDrive + QStringLiteral(" folder"));
  choose(QStringLiteral("/proc/no such folder"));
  click(messages::flashDisk + QStringLiteral(" folder"));
  click(QStringLiteral("Backup"));
  EXPECT_TRUE(QFile::exists(QDir(local.path()).filePath(DataModule::mainFileName)));
  ASSERT_EQ(answers.shown.size(), 1);
  EXPECT_TRUE(
      answers.shown[0].startsWith(messages::flashDisk + QStringLiteral(" (/proc/no such folder/")))
      << answers.shown[0].toStdString();
}

TEST_F(BackupWindowTest, RestoreChecksTheFileThenReplacesTheDatabaseAndAsksForARestart) {
  shop.main().execute(
      QStringLiteral(R"(INSERT INTO "Costumers" ("Costumer_name") VALUES ('kept'))"));
  choose(local.path());
  click(messages::localDrive + QStringLiteral(" folder"));
  click(QStringLiteral("Backup"));
  answers.shown.clear(); // where the backup went
  shop.main().execute(QStringLiteral(R"(DELETE FROM "Costumers")"));

  choose(QString()); // cancelled: nothing happens
  click(QStringLiteral("Restore"));
  const QString text = QDir(local.path()).filePath(QStringLiteral("notes.txt"));
  QFile notes(text);
  ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
  notes.write("hello");
  notes.close();
  choose(text);
  click(QStringLiteral("Restore"));
  ASSERT_EQ(answers.shown.size(), 1);
  EXPECT_NE(answers.shown[0], messages::restartApplication);
  ASSERT_TRUE(shop.sdata().isMainDatabaseOpen());

  answers.shown.clear();
  choose(QDir(local.path()).filePath(DataModule::mainFileName));
  click(QStringLiteral("Restore"));
  EXPECT_EQ(answers.shown, QStringList{messages::restartApplication});
  veltra::shell::openMainDatabase(shop.sdata());
  EXPECT_EQ(
      shop.main().scalar(QStringLiteral(R"(SELECT "Costumer_name" FROM "Costumers")")).toString(),
      QStringLiteral("kept"));
}

} // namespace
} // namespace veltra::store
