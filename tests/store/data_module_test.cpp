/*
 * Tests how DataModule opens a data folder. openCompanyDatabase creates or opens the company
 * database in the folder, and veltra::shell::openMainDatabase follows it to open the main database
 * that the company row names, either a local file or a server. The helpers write a folder's
 * main-database settings before opening and capture the ConnectionError that a failed opening
 * throws. The tests check created files and their permissions, the cached settings row, the single
 * first administrator, refusal on lost or unreadable files, connection messages that keep the
 * password out, shared record sets looked up by name, and the folder lock that a restore holds
 * alone.
 */
#include "session/company_setup.h"
#include "session/first_user.h"
#include "session/password.h"
#include "store/data_folder_lock.h"
#include "store/data_module.h"
#include "store/errors.h"
#include "store/schema/schema.h"
#include "store/shared_record_sets.h"
#include "store/store_messages.h"
#include "tests/support/test_databases.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace veltra::store {
namespace {

using test::Backend;
using test::TestDatabase;

QByteArray fileContents(const QString& path) {
  QFile file(path);
  // A file that cannot be opened yields an empty array, so a missing file compares equal to empty
  // contents.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& contents) {
  QFile file(path);
  // A fatal assertion here returns only from this helper; the calling test goes on running.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(contents);
}

// The data module of a data folder whose company row points at the given main database.
std::unique_ptr<DataModule> dataModuleFor(const QString& folder,
                                          const MainDatabaseSettings& settings) {
  auto sdata = std::make_unique<DataModule>(folder);
  // The company database must be open before the settings can be written into its company row.
  sdata->openCompanyDatabase();
  writeMainDatabaseSettings(sdata->companyAdo(), settings);
  return sdata;
}

ConnectionError mainOpeningError(const MainDatabaseSettings& settings) {
  QTemporaryDir folder;
  // sdata is declared after folder, so the module is destroyed before the temporary folder is
  // removed.
  auto sdata = dataModuleFor(folder.path(), settings);
  try {
    veltra::shell::openMainDatabase(*sdata);
  } catch (const ConnectionError& error) {
    return error;
  }
  ADD_FAILURE() << "opening should have failed";
  // ADD_FAILURE does not stop the test, so a value must still be returned.
  return ConnectionError(QString(), QString());
}

TEST(DataModule, ANewDataFolderGetsBothDatabasesTheSettingsRowAndTheFirstUser) {
  QTemporaryDir parent;
  // Two levels of the path do not exist yet, so opening must create nested folders.
  const QString folder = QDir(parent.path()).filePath(QStringLiteral("new/shop"));
  DataModule sdata(folder);
  sdata.openCompanyDatabase();
  veltra::shell::openMainDatabase(sdata);

  EXPECT_TRUE(QFile::exists(QDir(folder).filePath(QStringLiteral("Company.db"))));
  EXPECT_TRUE(QFile::exists(QDir(folder).filePath(QStringLiteral("Zizurariz2.db"))));
  // Only the owner may read the company file: group and other read bits must both be clear.
  EXPECT_EQ(QFile::permissions(sdata.companyFilePath()) &
                (QFileDevice::ReadOther | QFileDevice::ReadGroup),
            0);

  const QueryResult company = sdata.companyAdo().query(QStringLiteral(
      R"(SELECT "databasetype", "POSID", "SalesInvoiceType", "SalesScreenType", "smssystem" FROM "Company")"));
  ASSERT_EQ(company.rowCount(), 1);
  // The settings row is compared column by column in the order the SELECT lists them.
  EXPECT_EQ(company.row(0), (QVariantList{0, 1, 1, 0, 0}));
  // For a local main database, the connection's target names the file it opened.
  EXPECT_EQ(sdata.markitingAdo().target(),
            QStringLiteral("the database file %1").arg(sdata.mainFilePath()));
}

// Both databases hold what other local accounts must not read: the server password, the
// users and the accounts. Their write-ahead logs take the same permissions.
TEST(DataModule, EveryDatabaseFileIsReadableByItsOwnerOnly) {
  QTemporaryDir folder;
  DataModule sdata(folder.path());
  sdata.openCompanyDatabase();
  veltra::shell::openMainDatabase(sdata);
  // This write to the main database produces the "-wal" file that the checks below expect.
  sdata.markitingAdo().execute(
      QStringLiteral(R"(INSERT INTO "Users" ("User_Name") VALUES ('Clerk'))"));
  const QStringList files = QDir(folder.path()).entryList(QDir::Files);
  for (const QString& expected : {DataModule::companyFileName, DataModule::mainFileName,
                                  DataModule::mainFileName + QStringLiteral("-wal")})
    EXPECT_TRUE(files.contains(expected)) << expected.toStdString();
  // Every file in the folder is checked, not just the expected ones, so any file made beside the
  // databases must also deny group and other access.
  for (const QString& file : files)
    EXPECT_EQ(QFile::permissions(QDir(folder.path()).filePath(file)) &
                  (QFileDevice::ReadOther | QFileDevice::ReadGroup | QFileDevice::WriteOther |
                   QFileDevice::WriteGroup),
              0)
        << file.toStdString();
}

// The settings row is read once, and again after anything wrote to the company database.
TEST(DataModule, TheSettingsRowIsReadOnceUntilTheCompanyDatabaseChanges) {
  QTemporaryDir folder;
  DataModule sdata(folder.path());
  sdata.openCompanyDatabase();
  Connection& company = sdata.companyAdo();
  EXPECT_EQ(sdata.companyRow().value(0, u"POSID").toInt(), 1);
  // statementCount proves the second read came from the cache: no statement ran on the company
  // connection between the two reads.
  const qint64 afterFirstRead = company.statementCount();
  EXPECT_EQ(sdata.companyRow().value(0, u"Compnayname").toString(), QStringLiteral("VeltraSoft"));
  EXPECT_EQ(company.statementCount(), afterFirstRead);

  // An execute on the company connection makes the next read fetch the row again. The doubled
  // quote comes back as a single one.
  company.execute(QStringLiteral(R"(UPDATE "Company" SET "POSID" = 7, "Compnayname" = 'Ali''s')"));
  EXPECT_EQ(sdata.companyRow().value(0, u"POSID").toInt(), 7);
  EXPECT_EQ(sdata.companyRow().value(0, u"Compnayname").toString(), QStringLiteral("Ali's"));
}

TEST(DataModule, ReopeningAFolderAddsNoSecondRowOrUser) {
  QTemporaryDir folder;
  // Two separate module lifetimes on the same folder: the second must find the existing rows and
  // insert none.
  for (int i = 0; i < 2; ++i) {
    DataModule sdata(folder.path());
    sdata.openCompanyDatabase();
    veltra::shell::openMainDatabase(sdata);
    EXPECT_EQ(
        sdata.companyAdo().scalar(QStringLiteral(R"(SELECT count(*) FROM "Company")")).toInt(), 1);
    EXPECT_EQ(
        sdata.markitingAdo().scalar(QStringLiteral(R"(SELECT count(*) FROM "Users")")).toInt(), 1);
  }
}

class DataModuleOnBackend : public testing::TestWithParam<Backend> {
protected:
  // Each backend's database supplies the data folder and the main settings that dataModuleFor
  // writes.
  TestDatabase database{GetParam()};
};

TEST_P(DataModuleOnBackend, AnEmptyMainDatabaseGetsExactlyOneAdministrator) {
  // The first opening adds the administrator. The second must find it and add no other.
  for (int opening = 0; opening < 2; ++opening) {
    auto sdata = dataModuleFor(database.dataFolder(), database.mainSettings());
    veltra::shell::openMainDatabase(*sdata);
    const QueryResult users = sdata->markitingAdo().query(QStringLiteral(
        R"(SELECT "User_Name", "Password", "setup", "UsersAdmin", "Sales", "sedit" FROM "Users")"));
    ASSERT_EQ(users.rowCount(), 1);
    EXPECT_EQ(users.value(0, 0).toString(), shell::firstUserName);
    // The stored password matches only the empty password.
    EXPECT_TRUE(shell::passwordMatches(users.value(0, 1).toString(), QString()));
    EXPECT_FALSE(shell::passwordMatches(users.value(0, 1).toString(), QStringLiteral("x")));
    // Columns follow the SELECT order: setup and UsersAdmin are granted, while Sales and sedit are
    // not.
    EXPECT_TRUE(users.value(0, 2).toBool());
    EXPECT_TRUE(users.value(0, 3).toBool());
    EXPECT_FALSE(users.value(0, 4).toBool());
    EXPECT_FALSE(users.value(0, 5).toBool());
  }
}

TEST_P(DataModuleOnBackend, TheMainDatabaseHoldsEveryMainTable) {
  auto sdata = dataModuleFor(database.dataFolder(), database.mainSettings());
  veltra::shell::openMainDatabase(*sdata);
  Connection& main = sdata->markitingAdo();
  // Table names come from the connection's dialect, so the same check holds on every backend.
  const QStringList tables = main.dialect().tableNames(main);
  for (const TableDefinition* table : tablesOf(DatabaseRole::Main))
    EXPECT_TRUE(tables.contains(toQString(table->name))) << table->name;
  // The Company table belongs to the company database only.
  EXPECT_FALSE(tables.contains(QStringLiteral("Company")));
}

// A workstation whose company database lost its settings row must not start as a new shop
// on a new local database with a new administrator, whatever database it worked on.
TEST_P(DataModuleOnBackend, ACompanyDatabaseWithoutItsSettingsRowStopsTheStart) {
  // The row can be lost in two ways: by deleting it or by dropping its table.
  const std::vector<std::pair<const char*, QString>> losses = {
      {"the row", QStringLiteral(R"(DELETE FROM "Company")")},
      {"the table", QStringLiteral(R"(DROP TABLE "Company")")},
  };
  for (const auto& [lost, statement] : losses) {
    SCOPED_TRACE(lost);
    QTemporaryDir folder;
    {
      // The inner block destroys the module before its main file is removed.
      auto sdata = dataModuleFor(folder.path(), database.mainSettings());
      veltra::shell::openMainDatabase(*sdata);
      sdata->companyAdo().execute(statement);
    }
    // Without the main file, the folder would look new if a missing row were taken for a fresh
    // start.
    QFile::remove(QDir(folder.path()).filePath(DataModule::mainFileName));
    DataModule sdata(folder.path());
    try {
      sdata.openCompanyDatabase();
      ADD_FAILURE() << "opening should have failed";
    } catch (const ConnectionError& error) {
      EXPECT_TRUE(error.message().contains(sdata.companyFilePath())) << error.what();
      EXPECT_TRUE(error.message().contains(QStringLiteral("no settings row"))) << error.what();
    }
    // The refusal must come before any main file is made.
    EXPECT_FALSE(QFile::exists(sdata.mainFilePath()));
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, DataModuleOnBackend, testing::ValuesIn(test::allBackends()),
                         test::backendTestName);

TEST(DataModuleFailure, AnUnreachableServerGivesTheConnectionMessage) {
  MainDatabaseSettings settings;
  settings.kind = DatabaseKind::Server;
  // The test expects no server to answer on port 1 of the loopback address.
  settings.server = QStringLiteral("127.0.0.1:1");
  settings.database = QStringLiteral("VeltraData");
  settings.userName = QStringLiteral("veltra");
  settings.password = QStringLiteral("secret-word");
  const ConnectionError error = mainOpeningError(settings);
  // The message is fixed text. The detail names the address but must never contain the password.
  EXPECT_EQ(error.message(),
            QStringLiteral("Connot Connect to Server Please Check Nerwork Connections"));
  EXPECT_TRUE(error.detail().contains(QStringLiteral("127.0.0.1:1"))) << error.what();
  EXPECT_FALSE(error.detail().contains(settings.password));
}

TEST(DataModuleFailure, AServerRefusingThePasswordSaysSoWithoutShowingIt) {
  TestDatabase database(Backend::PostgreSql);
  MainDatabaseSettings settings = database.mainSettings();
  // A wrong password with a quote and a semicolon: the detail must carry the server's refusal
  // without echoing it.
  settings.password = QStringLiteral("wrong'; password");
  const ConnectionError error = mainOpeningError(settings);
  EXPECT_EQ(error.message(), messages::cannotConnect);
  EXPECT_TRUE(error.detail().contains(QStringLiteral("password authentication failed")))
      << error.detail().toStdString();
  EXPECT_FALSE(error.detail().contains(settings.password));
}

// An ODBC source name that the test expects not to exist.
TEST(DataModuleFailure, AMissingOdbcSourceGivesTheConnectionMessage) {
  MainDatabaseSettings settings;
  settings.kind = DatabaseKind::Odbc;
  settings.database = QStringLiteral("NoSuchVeltraSource");
  settings.password = QStringLiteral("secret-word");
  const ConnectionError error = mainOpeningError(settings);
  EXPECT_EQ(error.message(), messages::cannotConnect);
  EXPECT_TRUE(error.detail().contains(QStringLiteral("NoSuchVeltraSource")));
  EXPECT_FALSE(error.detail().contains(settings.password));
}

TEST(DataModuleFailure, AMainFileThatIsNotADatabaseIsNamedAndLeftAlone) {
  QTemporaryDir folder;
  DataModule sdata(folder.path());
  sdata.openCompanyDatabase();
  // 4096 bytes of one letter, which carry no database header.
  const QByteArray garbage(4096, 'v');
  writeFile(sdata.mainFilePath(), garbage);
  try {
    veltra::shell::openMainDatabase(sdata);
    FAIL() << "opening should have failed";
  } catch (const ConnectionError& error) {
    // The local file's problem first: no server or network is involved.
    EXPECT_EQ(error.message(),
              messages::mainFileUnreadable.arg(QDir::toNativeSeparators(sdata.mainFilePath())));
    EXPECT_TRUE(error.detail().contains(sdata.mainFilePath())) << error.what();
    EXPECT_TRUE(error.detail().contains(QStringLiteral("not a database")))
        << error.detail().toStdString();
  }
  // The file must be left byte for byte, and the module must report the main database as not open.
  EXPECT_EQ(fileContents(sdata.mainFilePath()), garbage);
  EXPECT_FALSE(sdata.isMainDatabaseOpen());
}

// A workstation that has worked before and finds its local main database emptied says so and
// does not go on as an empty shop; a new workstation still starts on a new main database.
// A main file emptied, or gone (a share not mounted, a file deleted), on a workstation that
// has worked before is a lost shop: the start is refused and no new shop is made.
TEST(DataModuleFailure, AWorkstationWhoseMainFileIsEmptiedOrGoneIsRefusedAndGetsNoNewShop) {
  // The test runs twice: once with the main file cut to zero bytes and once with it removed.
  for (const bool gone : {false, true}) {
    SCOPED_TRACE(gone ? "gone" : "emptied");
    QTemporaryDir folder;
    {
      DataModule first(folder.path());
      first.openCompanyDatabase();
      veltra::shell::openMainDatabase(first);
    }
    const QString mainFile = QDir(folder.path()).filePath(QStringLiteral("Zizurariz2.db"));
    // The log files are removed too, so only the state of the main file decides the outcome.
    for (const QString& log : {QStringLiteral("-wal"), QStringLiteral("-shm")})
      QFile::remove(mainFile + log);
    ASSERT_TRUE(gone ? QFile::remove(mainFile) : QFile(mainFile).resize(0));

    DataModule sdata(folder.path());
    sdata.openCompanyDatabase();
    try {
      veltra::shell::openMainDatabase(sdata);
      FAIL() << "opening should have failed";
    } catch (const ConnectionError& error) {
      EXPECT_EQ(error.message(), messages::mainFileLost.arg(QDir::toNativeSeparators(mainFile)));
    }
    EXPECT_FALSE(sdata.isMainDatabaseOpen());
    // The refusal creates nothing: an emptied file stays empty, and a removed one stays absent
    // (its size then reads as zero).
    EXPECT_EQ(QFileInfo::exists(mainFile), !gone);
    EXPECT_EQ(QFileInfo(mainFile).size(), 0);
  }
}

// A workstation on a server switched to a local database gets the database when the setting
// is saved, so its next start opens it rather than taking it for a lost shop.
TEST(DataModule, SwitchingToALocalDatabaseMakesItWhenTheSettingIsSaved) {
  QTemporaryDir folder;
  const QString mainFile = QDir(folder.path()).filePath(QStringLiteral("Zizurariz2.db"));
  {
    DataModule first(folder.path());
    first.openCompanyDatabase();
    // With databasetype set to 1, the row names a server, and preparing makes no local file.
    // Setting it back to 0 makes the next prepare create the file.
    first.companyAdo().execute(QStringLiteral(R"(UPDATE "Company" SET "databasetype" = 1)"));
    veltra::shell::prepareLocalMainDatabase(first);
    EXPECT_FALSE(QFileInfo::exists(mainFile)); // a server names no local file
    first.companyAdo().execute(QStringLiteral(R"(UPDATE "Company" SET "databasetype" = 0)"));
    veltra::shell::prepareLocalMainDatabase(first);
  }
  // The prepared file is readable by its owner only.
  EXPECT_EQ(QFileInfo(mainFile).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
            QFileDevice::Permissions());
  DataModule sdata(folder.path());
  sdata.openCompanyDatabase();
  // The next start finds the prepared file and opens it instead of refusing it as a lost shop, and
  // the file ends up with one user.
  veltra::shell::openMainDatabase(sdata);
  EXPECT_TRUE(sdata.isMainDatabaseOpen());
  EXPECT_EQ(sdata.markitingAdo().scalar(QStringLiteral(R"(SELECT count(*) FROM "Users")")).toInt(),
            1);
}

TEST(DataModuleFailure, ACompanyFileThatIsNotADatabaseIsNamedAndLeftAlone) {
  QTemporaryDir folder;
  DataModule sdata(folder.path());
  // A short byte string that is not a database, written where the company file belongs.
  const QByteArray garbage("PK\x03\x04 a spreadsheet, not a database");
  writeFile(sdata.companyFilePath(), garbage);
  try {
    sdata.openCompanyDatabase();
    FAIL() << "opening should have failed";
  } catch (const ConnectionError& error) {
    EXPECT_TRUE(error.message().contains(sdata.companyFilePath())) << error.what();
  }
  EXPECT_EQ(fileContents(sdata.companyFilePath()), garbage);
  // The failed company opening must not go on to make a main file.
  EXPECT_FALSE(QFile::exists(sdata.mainFilePath()));
}

// Root writes wherever it likes: the test runs for other accounts only.
TEST(DataModuleFailure, AReadOnlyDataFolderIsReportedWhenTheCompanyDatabaseOpens) {
  // Root ignores permission bits, so the check cannot hold for root.
  if (geteuid() == 0)
    GTEST_SKIP() << "permissions do not hold for root";
  QTemporaryDir folder;
  {
    DataModule sdata(folder.path());
    sdata.openCompanyDatabase();
    veltra::shell::openMainDatabase(sdata);
  }
  const QFileDevice::Permissions writable = QFile::permissions(folder.path());
  // The owner may still list and enter the folder but may no longer write to it.
  ASSERT_TRUE(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  DataModule sdata(folder.path());
  try {
    sdata.openCompanyDatabase();
    ADD_FAILURE() << "opening should have failed";
  } catch (const ConnectionError& error) {
    EXPECT_EQ(error.message(),
              QStringLiteral("The data folder %1 cannot be written.").arg(folder.path()));
  }
  // Write access is restored so the temporary folder can delete its contents.
  QFile::setPermissions(folder.path(), writable);
}

TEST(DataModuleFailure, ADataFolderThatCannotBeCreatedIsNamed) {
  QTemporaryDir parent;
  // A regular file stands where a parent folder is needed, so creating the data folder must fail.
  const QString blocker = QDir(parent.path()).filePath(QStringLiteral("a-file"));
  writeFile(blocker, "x");
  const QString folder = QDir(blocker).filePath(QStringLiteral("data"));
  DataModule sdata(folder);
  try {
    sdata.openCompanyDatabase();
    FAIL() << "opening should have failed";
  } catch (const ConnectionError& error) {
    EXPECT_EQ(error.message(), QStringLiteral("The data folder %1 cannot be created.").arg(folder));
  }
  // The failed attempt must leave nothing in the parent but the blocking file.
  EXPECT_EQ(QDir(parent.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
            QStringList{QStringLiteral("a-file")});
}

} // namespace
} // namespace veltra::store

namespace veltra::store {
namespace {

// Each instance opens the main database of one native backend before its test, and keeps the
// module for the whole test.
class SharedRecordSets : public testing::TestWithParam<test::Backend> {
protected:
  void SetUp() override {
    sdata = dataModuleFor(database.dataFolder(), database.mainSettings());
    veltra::shell::openMainDatabase(*sdata);
  }
  test::TestDatabase database{GetParam()};
  std::unique_ptr<DataModule> sdata;
};

TEST_P(SharedRecordSets, EveryTableAndFurtherSetOpensWithItsDerivedFields) {
  QStringList names;
  // Every table from the schema, plus the three extra shared set names.
  for (const TableDefinition* table : allTables())
    names << toQString(table->name);
  names << sharedSets::items2 << sharedSets::categories2 << sharedSets::users2;
  for (const QString& name : names) {
    RecordSet& recordSet = sdata->recordSet(name);
    EXPECT_NO_THROW(recordSet.open()) << name.toStdString();
  }
  // The Items set carries a derived Totalamountpur field and no picture field. Costumers gains
  // AreaName2, and Branch_stock gains StoreName.
  EXPECT_TRUE(sdata->items().findField(u"Totalamountpur"));
  EXPECT_FALSE(sdata->items().findField(u"picture"));
  EXPECT_TRUE(sdata->recordSet(QStringLiteral("Costumers")).findField(u"AreaName2"));
  EXPECT_TRUE(sdata->recordSet(QStringLiteral("Branch_stock")).findField(u"StoreName"));
}

TEST_P(SharedRecordSets, AFilterOrPositionSetThroughOneUserStaysForTheNext) {
  Connection& main = sdata->markitingAdo();
  main.execute(
      QStringLiteral(R"(INSERT INTO "Costumers" ("Costumer_name") VALUES ('a'), ('b'), ('c'))"));
  RecordSet& firstWindow = sdata->recordSet(QStringLiteral("Costumers"));
  firstWindow.open();
  firstWindow.setFilter(QStringLiteral("Costumer_name <> 'a'"));
  // The filter leaves "b" and "c", and next moves from "b" to "c".
  firstWindow.next();
  // The same object is returned for a name that differs only in case.
  RecordSet& secondWindow = sdata->recordSet(QStringLiteral("costumers"));
  EXPECT_EQ(&secondWindow, &firstWindow);
  secondWindow.open(); // already open: nothing moves
  EXPECT_EQ(secondWindow.filter(), QStringLiteral("Costumer_name <> 'a'"));
  EXPECT_EQ(secondWindow.text(u"Costumer_name"), QStringLiteral("c"));
}

TEST_P(SharedRecordSets, TheSecondItemSetFollowsTheSecondCategorySet) {
  Connection& main = sdata->markitingAdo();
  main.execute(
      QStringLiteral(R"(INSERT INTO "Main_Catagory" ("Name_Arabic") VALUES ('Tools'), ('Paint'))"));
  main.execute(QStringLiteral(
      R"(INSERT INTO "Stock" ("Sub_Catagory_id", "Main_Catagory_id") VALUES (1, 1), (2, 2), (3, 2))"));
  RecordSet& categories = sdata->recordSet(sharedSets::categories2);
  RecordSet& items = sdata->recordSet(sharedSets::items2);
  categories.open();
  items.open();
  // The test expects the second item set to hold the Stock rows of the current category: one row
  // for the first category, two for the second.
  EXPECT_EQ(items.recordCount(), 1);
  categories.next();
  EXPECT_EQ(items.recordCount(), 2);
  EXPECT_FALSE(sdata->items().isOpen()); // a separate object from the second item set
}

TEST_P(SharedRecordSets, ReconnectingClosesTheMainRecordSets) {
  RecordSet& users = sdata->recordSet(QStringLiteral("Users"));
  users.open();
  // Opening the main database again closes the sets on it. Reopening the Users set lands on the
  // first user.
  veltra::shell::openMainDatabase(*sdata);
  EXPECT_FALSE(users.isOpen());
  users.open();
  EXPECT_EQ(users.text(u"User_Name"), shell::firstUserName);
}

// Only the backends that test::nativeBackends lists.
INSTANTIATE_TEST_SUITE_P(Backends, SharedRecordSets, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

// Copies of the program share their data folder; a restore holds it alone, and a copy that
// starts meanwhile is refused with the reason (after waiting a moment for the restore to end)
// rather than opening a database being replaced.
TEST(DataFolderLock, IsSharedByCopiesAndHeldAloneByARestore) {
  QTemporaryDir folder;
  DataModule first(folder.path());
  first.openCompanyDatabase();
  // A single holder shares the lock with no one, so it can take the lock alone.
  EXPECT_FALSE(folderLockOf(first).sharedWithOthers());
  ASSERT_TRUE(folderLockOf(first).takeAlone());
  {
    DataModule starting(folder.path());
    try {
      // While the first module holds the lock alone, opening from another module is refused with
      // the restore message.
      starting.openCompanyDatabase();
      ADD_FAILURE() << "a copy should not open a folder a restore holds";
    } catch (const ConnectionError& error) {
      EXPECT_EQ(error.message(), restoreInProgress.arg(QDir::toNativeSeparators(folder.path())));
    }
  }
  // Back in shared mode, a second module opens. Each module now shares the lock with the other, so
  // neither can take it alone.
  folderLockOf(first).share();
  DataModule second(folder.path());
  second.openCompanyDatabase();
  EXPECT_TRUE(folderLockOf(second).sharedWithOthers());
  EXPECT_FALSE(folderLockOf(first).takeAlone());
  EXPECT_FALSE(folderLockOf(second).takeAlone());
  // A lock file readable by its owner only, like the databases beside it.
  EXPECT_EQ(QFile::permissions(first.mainFilePath() + QStringLiteral(".lock")) &
                (QFileDevice::ReadOther | QFileDevice::ReadGroup),
            0);
}

} // namespace
} // namespace veltra::store
