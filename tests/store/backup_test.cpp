/*
 * Backs up and restores the shop's main database on SQLite and PostgreSQL, checking copy names,
 * the refusal of bad files and folders, and that a copy holds whole postings. openShop fills a
 * shop with one item, one customer and five sales, each posted by recordSale in one transaction
 * across four tables; snapshot turns those tables into text so two databases can be compared row
 * for row. BackupTest runs each case on every native backend and drops the database a server
 * restore puts aside; the unparameterised tests cover behaviour of one backend or setup.
 */
#include "maintenance/backup.h"
#include "session/first_user.h"
#include "store/data_folder_lock.h"
#include "store/errors.h"
#include "store/schema_check.h"
#include "store/schema_installer.h"
#include "store/server_dump.h"
#include "store/sql_dialect.h"
#include "store/store_messages.h"
#include "store/transaction.h"
#include "tests/support/signed_in_shop.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>

namespace veltra::store {
namespace {

using test::Backend;
using test::SignedInShop;

// The four tables recordSale writes to, so every posting shows up in a snapshot.
const QStringList kComparedTables{QStringLiteral("Stock"), QStringLiteral("Costumers"),
                                  QStringLiteral("Sales_Main"),
                                  QStringLiteral("Sales_Transection")};

// Every row of the table, in key order, as text: what "equal row for row" compares.
QStringList rowsOf(Connection& main, const QString& table) {
  const QueryResult rows =
      main.query(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(SqlDialect::quote(table)));
  QStringList texts;
  for (qsizetype row = 0; row < rows.rowCount(); ++row) {
    QStringList values;
    for (qsizetype column = 0; column < rows.columns().size(); ++column)
      values << rows.value(row, column).toString();
    texts << values.join(QLatin1Char('|'));
  }
  return texts;
}

std::map<QString, QStringList> snapshot(Connection& main) {
  std::map<QString, QStringList> tables;
  for (const QString& table : kComparedTables)
    tables[table] = rowsOf(main, table);
  return tables;
}

// A sale of `quantity` of an item to a customer, as its posting leaves it: the header, the
// ledger row, the stock and the customer's totals, in one transaction.
void recordSale(Connection& main, int invoice, double quantity) {
  // All four writes sit in one transaction, committed only after the last of them.
  Transaction transaction(main);
  // The amount is 2.5 per unit: a quantity of 2 posts 5 to the header, the ledger row and the
  // customer's dr.
  main.execute(
      QStringLiteral(
          R"(INSERT INTO "Sales_Main" ("Sales_Main_Id", "Costumer_Id", "Net_Amount", "Save1") )"
          R"(VALUES (:invoice, 1, :amount, 1))"),
      {{QStringLiteral("invoice"), invoice}, {QStringLiteral("amount"), quantity * 2.5}});
  main.execute(
      QStringLiteral(
          R"(INSERT INTO "Sales_Transection" ("Costumer_id", "DR", "sales_main_id", "Description") )"
          R"(VALUES (1, :amount, :invoice, 'Sale ''quoted'' ملح'))"),
      {{QStringLiteral("invoice"), invoice}, {QStringLiteral("amount"), quantity * 2.5}});
  // Only item 1 exists, so every sale draws on the same stock row.
  main.execute(
      QStringLiteral(R"(UPDATE "Stock" SET "Qty" = "Qty" - :q WHERE "Sub_Catagory_id" = 1)"),
      {{QStringLiteral("q"), quantity}});
  main.execute(
      QStringLiteral(R"(UPDATE "Costumers" SET "dr" = "dr" + :amount WHERE "Costumer_id" = 1)"),
      {{QStringLiteral("amount"), quantity * 2.5}});
  transaction.commit();
}

void openShop(Connection& main) {
  main.execute(QStringLiteral(
      R"(INSERT INTO "Stock" ("Sub_Catagory_id", "Arabic_Name", "Qty") VALUES (1, 'Rice 5 kg', 1000))"));
  main.execute(QStringLiteral(
      R"(INSERT INTO "Costumers" ("Costumer_name", "cr", "dr") VALUES ('Ahmad''s shop', 0, 0))"));
  // Quantities 0.5, 1, 1.5, 2 and 2.5 total 7.5 units, leaving Qty at 992.5 and the customer's dr
  // at 18.75.
  for (int invoice = 1; invoice <= 5; ++invoice)
    recordSale(main, invoice, 0.5 * invoice);
}

class BackupTest : public testing::TestWithParam<Backend> {
protected:
  // Every test starts from the five sales openShop posts.
  BackupTest() : shop_(GetParam()) { openShop(shop_.main()); }
  ~BackupTest() override {
    // A restore on the server keeps the replaced database under a dated name.
    if (!keptServerDatabase_.isEmpty() && GetParam() == Backend::PostgreSql)
      adminConnection()->execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)")
                                     .arg(SqlDialect::quote(keptServerDatabase_)));
  }

  // Connects to the postgres database on the shop's server with the shop's credentials, to create
  // and drop other databases from outside them.
  std::unique_ptr<Connection> adminConnection() {
    const MainDatabaseSettings server = shop_.database().mainSettings();
    return Connection::openPostgres(test::uniqueConnectionName(),
                                    ServerAddress::parse(server.server), QStringLiteral("postgres"),
                                    server.userName, server.password);
  }

  // A backup, made with the engine's own tool, of another program's database that has the
  // shop's main table names and nothing else of its schema.
  QString foreignBackup() {
    const QStringList tables{QStringLiteral("Stock"),        QStringLiteral("Costumers"),
                             QStringLiteral("Supliers"),     QStringLiteral("Sales_Main"),
                             QStringLiteral("Sales_Detial"), QStringLiteral("Purchase_Main"),
                             QStringLiteral("Users")};
    // Each table gets only two generic columns, so the names match the shop but the schema does
    // not.
    const auto fill = [&tables](Connection& foreign) {
      for (const QString& table : tables)
        foreign.execute(QStringLiteral(R"(CREATE TABLE %1 ("Code" INTEGER, "Name" TEXT))")
                            .arg(SqlDialect::quote(table)));
    };
    const QString file = QDir(folder_.path()).filePath(QStringLiteral("foreign.bak"));
    // On SQLite the backup is the database file itself, filled in place.
    if (GetParam() == Backend::Sqlite) {
      fill(*Connection::openSqliteFile(test::uniqueConnectionName(), file, true));
      return file;
    }
    // On the server a throwaway database, named after the shop's with a suffix, is filled, dumped
    // to the file and dropped, leaving only the dump.
    MainDatabaseSettings foreign = shop_.database().mainSettings();
    foreign.database += QStringLiteral("_foreign");
    adminConnection()->execute(
        QStringLiteral("CREATE DATABASE %1").arg(SqlDialect::quote(foreign.database)));
    fill(*Connection::openPostgres(test::uniqueConnectionName(),
                                   ServerAddress::parse(foreign.server), foreign.database,
                                   foreign.userName, foreign.password));
    dumpServerDatabase(foreign, file);
    adminConnection()->execute(
        QStringLiteral("DROP DATABASE %1 WITH (FORCE)").arg(SqlDialect::quote(foreign.database)));
    return file;
  }

  // The copy a backup into the local folder makes under the database's own name.
  QString backupFile(const QDate& day) const {
    // On SQLite the copy keeps the main database's file name; on the server it is named by the
    // day, day-month-year without leading zeros, with a .bak suffix.
    return QDir(folder_.path())
        .filePath(GetParam() == Backend::Sqlite
                      ? DataModule::mainFileName
                      : day.toString(QStringLiteral("d-M-yyyy")) + QStringLiteral(".bak"));
  }

  // Backs up as of the given day, Tuesday by default, so the names backupFile expects are fixed.
  std::vector<BackupCopy> backUp(const BackupFolders& folders, const QDate& day = kTuesday) {
    return backUpMainDatabase(shop_.sdata(), folders, day);
  }

  static inline const QDate kTuesday{2024, 3, 5};
  SignedInShop shop_;
  QTemporaryDir folder_;
  QString keptServerDatabase_;
};

TEST_P(BackupTest, RestoringABackupGivesBackItsRowsAndKeepsTheReplacedDatabase) {
  const std::map<QString, QStringList> backedUp = snapshot(shop_.main());
  // Only the local folder is set; flash and cloud are left empty.
  for (const BackupCopy& copy : backUp({folder_.path(), {}, {}}))
    ASSERT_TRUE(copy.failure.isEmpty()) << copy.failure.toStdString();

  // The sixth sale changes all four compared tables and the delete removes a ledger row, so
  // changed differs from backedUp throughout.
  recordSale(shop_.main(), 6, 3);
  shop_.main().execute(
      QStringLiteral(R"(DELETE FROM "Sales_Transection" WHERE "sales_main_id" = 2)"));
  const std::map<QString, QStringList> changed = snapshot(shop_.main());

  // The restore time fixes the name the replaced database is kept under, which the call returns.
  const QString kept = restoreMainDatabase(shop_.sdata(), backupFile(kTuesday),
                                           QDateTime(QDate(2024, 3, 6), QTime(9, 30, 15)));
  keptServerDatabase_ = kept;
  // The restore leaves the main database closed, so it is reopened the way the program opens it.
  EXPECT_FALSE(shop_.sdata().isMainDatabaseOpen());
  veltra::shell::openMainDatabase(shop_.sdata());
  EXPECT_EQ(snapshot(shop_.main()), backedUp);

  // Nothing is lost: the database replaced is there under its dated name, as it was.
  std::unique_ptr<Connection> replaced;
  if (GetParam() == Backend::Sqlite) {
    // On SQLite the replaced file is kept under a name carrying the restore time; on the server
    // the database name gains the time as a suffix.
    EXPECT_EQ(QFileInfo(kept).fileName(), QStringLiteral("Zizurariz2-2024-03-06-093015.db"));
    replaced = Connection::openSqliteFile(test::uniqueConnectionName(), kept, false);
  } else {
    MainDatabaseSettings server = shop_.database().mainSettings();
    EXPECT_EQ(kept, server.database + QStringLiteral("_20240306_093015"));
    replaced =
        Connection::openPostgres(test::uniqueConnectionName(), ServerAddress::parse(server.server),
                                 kept, server.userName, server.password);
  }
  // The kept database must hold exactly the changed rows, so the restore moved it aside rather
  // than overwriting it.
  EXPECT_EQ(snapshot(*replaced), changed);
}

TEST_P(BackupTest, AFileThatIsNoBackupIsRefusedAndNothingChanges) {
  const QString text = QDir(folder_.path()).filePath(QStringLiteral("notes.bak"));
  QFile file(text);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a database, \"quoted\" and long: " + QByteArray(5000, 'x'));
  file.close();
  const std::map<QString, QStringList> before = snapshot(shop_.main());

  // Both a text file and a path that does not exist must throw Refusal.
  for (const QString& chosen : {text, QDir(folder_.path()).filePath(QStringLiteral("missing.bak"))})
    EXPECT_THROW(restoreMainDatabase(shop_.sdata(), chosen, QDateTime::currentDateTime()), Refusal)
        << chosen.toStdString();
  ASSERT_TRUE(shop_.sdata().isMainDatabaseOpen());
  EXPECT_EQ(snapshot(shop_.main()), before);
  // No kept copy is left in the data folder, so the refusal came before anything was set aside.
  EXPECT_EQ(
      QDir(shop_.database().dataFolder()).entryList({QStringLiteral("Zizurariz2-*")}, QDir::Files),
      QStringList());
}

// A file that is a sound database and a backup of something, but not of this shop's schema,
// is refused before anything is replaced: the shop opens afterwards exactly as before.
TEST_P(BackupTest, AFileNotOfTheShopIsRefusedAndTheShopStillOpens) {
  struct Case {
    const char* name;
    std::function<QString()> backupFile; // makes the file to restore
    QString refusal;
  };
  const Case cases[] = {
      {"another program's tables of the same names", [this] { return foreignBackup(); },
       notAShopBackup.arg(QStringLiteral("Its table Stock has no column Lineno."))},
      {"the suppliers missing",
       [this] {
         // Renames the suppliers table only while the backup runs, so the copy lacks it while the
         // live shop keeps it.
         shop_.main().execute(QStringLiteral(R"(ALTER TABLE "Supliers" RENAME TO "Parked")"));
         for (const BackupCopy& copy : backUp({folder_.path(), {}, {}}))
           EXPECT_TRUE(copy.failure.isEmpty()) << copy.failure.toStdString();
         shop_.main().execute(QStringLiteral(R"(ALTER TABLE "Parked" RENAME TO "Supliers")"));
         return backupFile(kTuesday);
       },
       notAShopBackup.arg(QStringLiteral("It has no table Supliers."))},
  };
  const std::map<QString, QStringList> before = snapshot(shop_.main());
  for (const Case& refused : cases) {
    SCOPED_TRACE(refused.name);
    // Each case builds its file here, after before was taken; the rename case undoes its rename
    // before returning, so before still holds.
    const QString file = refused.backupFile();
    try {
      restoreMainDatabase(shop_.sdata(), file, QDateTime(QDate(2024, 3, 6), QTime(9, 30, 15)));
      ADD_FAILURE() << "the file should have been refused";
    } catch (const Refusal& refusal) {
      EXPECT_EQ(refusal.message(), refused.refusal);
    }
    // After a refusal the main database stays open and unchanged, and comes back the same through
    // a close and reopen.
    ASSERT_TRUE(shop_.sdata().isMainDatabaseOpen());
    EXPECT_EQ(snapshot(shop_.main()), before);
    shop_.sdata().closeMainDatabase();
    veltra::shell::openMainDatabase(shop_.sdata());
    EXPECT_EQ(snapshot(shop_.main()), before);
    // Neither a kept copy nor a half-restored file may be left in the data folder.
    EXPECT_EQ(QDir(shop_.database().dataFolder())
                  .entryList({QStringLiteral("Zizurariz2-*"), QStringLiteral("*.restoring*")},
                             QDir::Files),
              QStringList());
    // A server restore in progress uses a database named after the shop's with a _restoring
    // suffix; none may be left.
    if (GetParam() == Backend::PostgreSql) {
      EXPECT_EQ(adminConnection()
                    ->scalar(QStringLiteral("SELECT COUNT(*) FROM pg_database "
                                            "WHERE datname LIKE :shop || '_restoring%'"),
                             {{QStringLiteral("shop"), shop_.database().mainSettings().database}})
                    .toInt(),
                0);
    }
  }
}

// A backup of an earlier version lacks the tables and columns added since: the restore
// brings it up to date.
TEST_P(BackupTest, ABackupOfAnEarlierVersionIsRestoredAndBroughtUpToDate) {
  // Drops a table and a column before the backup so the copy looks like an earlier schema.
  shop_.main().execute(QStringLiteral(R"(DROP TABLE "Item_Adjustments")"));
  shop_.main().execute(QStringLiteral(R"(ALTER TABLE "barcodedata" DROP COLUMN "company")"));
  for (const BackupCopy& copy : backUp({folder_.path(), {}, {}}))
    EXPECT_TRUE(copy.failure.isEmpty()) << copy.failure.toStdString();
  restoreMainDatabase(shop_.sdata(), backupFile(kTuesday),
                      QDateTime(QDate(2024, 3, 6), QTime(9, 30, 15)));
  // The program starts again on the restored database.
  veltra::shell::openMainDatabase(shop_.sdata());
  // schemaProblem is empty when the schema matches, and the dropped table is back, empty.
  EXPECT_TRUE(schemaProblem(shop_.main(), DatabaseRole::Main).isEmpty());
  EXPECT_EQ(shop_.main().scalar(QStringLiteral(R"(SELECT count(*) FROM "Item_Adjustments")")).toInt(),
            0);
}

TEST_P(BackupTest, ACopyThatCannotBeMadeSaysWhichFolderAndWhy) {
  // A folder below a plain file can be neither made nor written, not even by root.
  const QString blocker = QDir(folder_.path()).filePath(QStringLiteral("a file"));
  QFile file(blocker);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  QTemporaryDir cloud;
  const std::vector<BackupCopy> copies =
      backUp({folder_.path(), QDir(blocker).filePath(QStringLiteral("flash")), cloud.path()});

  std::vector<std::pair<QString, bool>> outcome;
  for (const BackupCopy& copy : copies)
    outcome.emplace_back(copy.folder, copy.failure.isEmpty());
  if (GetParam() == Backend::Sqlite) {
    // Every copy is tried; only the flash disk's fails.
    EXPECT_EQ(outcome, (std::vector<std::pair<QString, bool>>{{messages::localDrive, true},
                                                              {messages::localDrive, true},
                                                              {messages::localDrive, true},
                                                              {messages::flashDisk, false},
                                                              {messages::googleDrive, true}}));
    EXPECT_TRUE(QFile::exists(QDir(cloud.path()).filePath(DataModule::mainFileName)));
  } else {
    // The first failure stops the rest, in the error's own words.
    EXPECT_EQ(outcome, (std::vector<std::pair<QString, bool>>{{messages::localDrive, true},
                                                              {messages::flashDisk, false}}));
    EXPECT_TRUE(
        copies.back().failure.startsWith(QStringLiteral("pg_dump error raised, with message : ")))
        << copies.back().failure.toStdString();
    EXPECT_TRUE(QDir(cloud.path()).isEmpty());
  }
}

TEST_P(BackupTest, ABackupTakenWhileAnotherStationPostsHoldsWholePostings) {
  // stop ends the station's loop; posted counts sales it has finished, read from this thread.
  std::atomic<bool> stop{false};
  std::atomic<int> posted{0};
  QString error;
  // The station has its own connection, so its postings run while the backup is taken.
  std::unique_ptr<QThread> station(QThread::create([&] {
    try {
      std::unique_ptr<Connection> main = shop_.database().connect(test::uniqueConnectionName());
      // Invoices start at 100 to stay clear of openShop's 1 to 5; posted rises only after a sale
      // commits.
      for (int invoice = 100; !stop; ++invoice, ++posted)
        recordSale(*main, invoice, 1);
    } catch (const std::exception& failure) {
      // error is read only after wait, so it needs no lock.
      error = QString::fromUtf8(failure.what());
    }
  }));
  station->start();
  // Waits for three committed sales, so the copy must hold at least 5 + 3 invoices.
  while (posted < 3)
    QThread::msleep(5);
  const std::vector<BackupCopy> copies = backUp({folder_.path(), {}, {}});
  // stop is set only after the backup returns, so postings run throughout the copy.
  stop = true;
  station->wait();
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  for (const BackupCopy& copy : copies)
    ASSERT_TRUE(copy.failure.isEmpty()) << copy.failure.toStdString();

  keptServerDatabase_ =
      restoreMainDatabase(shop_.sdata(), backupFile(kTuesday), QDateTime::currentDateTime());
  veltra::shell::openMainDatabase(shop_.sdata());
  // Each posting is in the copy whole or not at all: headers, ledger rows, stock and
  // customer totals all agree.
  const double invoices =
      asNumber(shop_.main().scalar(QStringLiteral(R"(SELECT COUNT(*) FROM "Sales_Main")")));
  const double ledgerRows =
      asNumber(shop_.main().scalar(QStringLiteral(R"(SELECT COUNT(*) FROM "Sales_Transection")")));
  const double sold = asNumber(
      shop_.main().scalar(QStringLiteral(R"(SELECT SUM("Net_Amount") FROM "Sales_Main")")));
  EXPECT_GE(invoices, 5 + 3);
  // Each sale writes one header and one ledger row, so equal counts show no posting was split.
  EXPECT_EQ(ledgerRows, invoices);
  EXPECT_DOUBLE_EQ(asNumber(shop_.main().scalar(QStringLiteral(R"(SELECT "dr" FROM "Costumers")"))),
                   sold);
  // Units sold are sold / 2.5; after openShop alone, 18.75 / 2.5 = 7.5 units leave 992.5.
  EXPECT_DOUBLE_EQ(asNumber(shop_.main().scalar(QStringLiteral(R"(SELECT "Qty" FROM "Stock")"))),
                   1000 - sold / 2.5);
}

INSTANTIATE_TEST_SUITE_P(Backends, BackupTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

// The names of the copies by day: one per folder, and in the local folder the weekday copy
// (1 Monday ... 7 Sunday) and the day copy, which a later backup of that day replaces.
TEST(LocalBackup, CopiesAreNamedByWeekdayAndDayAndReplacedByLaterOnes) {
  SignedInShop shop(Backend::Sqlite);
  openShop(shop.main());
  QTemporaryDir local, flash, cloud;
  const BackupFolders folders{local.path(), flash.path(), cloud.path()};
  backUpMainDatabase(shop.sdata(), folders, QDate(2024, 3, 5)); // a Tuesday
  recordSale(shop.main(), 7, 1);
  // The second backup of the day replaces that day's copy, which now includes invoice 7.
  backUpMainDatabase(shop.sdata(), folders, QDate(2024, 3, 5));  // the same day again
  backUpMainDatabase(shop.sdata(), folders, QDate(2024, 3, 10)); // the Sunday after
  backUpMainDatabase(shop.sdata(), folders, QDate(2024, 3, 12)); // Tuesday a week later
  // Tuesday gives Backup-2.db and Sunday Backup-7.db, three days give three day copies, and the
  // main file's copy makes six, listed in name order.
  EXPECT_EQ(
      QDir(local.path()).entryList(QDir::Files, QDir::Name),
      (QStringList{QStringLiteral("Backup-10-3-2024.db"), QStringLiteral("Backup-12-3-2024.db"),
                   QStringLiteral("Backup-2.db"), QStringLiteral("Backup-5-3-2024.db"),
                   QStringLiteral("Backup-7.db"), QStringLiteral("Zizurariz2.db")}));
  for (const QString& other : {flash.path(), cloud.path()})
    EXPECT_EQ(QDir(other).entryList(QDir::Files), QStringList{QStringLiteral("Zizurariz2.db")});
  // The day copy of the 5th was replaced by the second backup of that day.
  std::unique_ptr<Connection> dayCopy = Connection::openSqliteFile(
      test::uniqueConnectionName(),
      QDir(local.path()).filePath(QStringLiteral("Backup-5-3-2024.db")), false);
  // Six sales: openShop's five and invoice 7, posted between the two backups of that day.
  EXPECT_EQ(dayCopy->scalar(QStringLiteral(R"(SELECT COUNT(*) FROM "Sales_Main")")).toInt(), 6);
}

// A copy into the data folder, named as the main database, would replace the live file under
// the open connection: each folder that is the data folder, however it is reached, is refused
// with the reason, and the shop's database is left as it was.
TEST(LocalBackup, TheDataFolderIsRefusedHoweverItIsNamed) {
  SignedInShop shop(Backend::Sqlite);
  openShop(shop.main());
  const QString data = shop.sdata().dataFolder();
  QTemporaryDir elsewhere;
  const QString link = QDir(elsewhere.path()).filePath(QStringLiteral("shop link"));
  // A symbolic link gives the data folder a second name.
  ASSERT_TRUE(QFile::link(data, link));
  const QStringList before = rowsOf(shop.main(), QStringLiteral("Sales_Main"));

  // The data folder three ways: as is, through the link, and with a trailing "/./".
  const BackupFolders folders{data, link, data + QStringLiteral("/./")};
  const std::vector<BackupCopy> copies =
      backUpMainDatabase(shop.sdata(), folders, QDate(2024, 3, 5));
  // The local folder yields three copies, main file, weekday and day, and flash and cloud one
  // each: five, all refused.
  ASSERT_EQ(copies.size(), 5u);
  for (const BackupCopy& copy : copies)
    EXPECT_EQ(copy.failure, messages::backupIntoDataFolder) << copy.file.toStdString();
  EXPECT_EQ(rowsOf(shop.main(), QStringLiteral("Sales_Main")), before);
  // The live file must still pass SQLite's integrity check after the refused copies.
  EXPECT_EQ(shop.main().scalar(QStringLiteral("PRAGMA integrity_check")).toString(),
            QStringLiteral("ok"));
  // Not even the weekday copy, whose name differs from the main file, was written into the data
  // folder.
  EXPECT_FALSE(QFile::exists(QDir(data).filePath(QStringLiteral("Backup-2.db"))));
}

// Every copy of the program on a folder holds its database: a restore with another copy open
// would replace the file under it, and what that copy posts next would go into the file put
// aside. It is refused, naming the reason, until the other copy has ended.
TEST(LocalRestore, IsRefusedWhileAnotherCopyHasTheShopOpen) {
  SignedInShop shop(Backend::Sqlite);
  openShop(shop.main());
  QTemporaryDir backups;
  backUpMainDatabase(shop.sdata(), {backups.path(), {}, {}}, QDate(2024, 3, 5));
  const QString backup = QDir(backups.path()).filePath(DataModule::mainFileName);
  recordSale(shop.main(), 6, 3);
  const QStringList before = rowsOf(shop.main(), QStringLiteral("Sales_Main"));
  EXPECT_FALSE(folderLockOf(shop.sdata()).sharedWithOthers());
  {
    // A second data module on the same folder plays another copy of the program; its scope ends
    // before the last restore.
    DataModule other(shop.sdata().dataFolder());
    other.openCompanyDatabase();
    veltra::shell::openMainDatabase(other);
    EXPECT_TRUE(folderLockOf(other).sharedWithOthers());
    try {
      restoreMainDatabase(shop.sdata(), backup, QDateTime::currentDateTime());
      ADD_FAILURE() << "the restore should have been refused";
    } catch (const Refusal& refusal) {
      EXPECT_EQ(refusal.message(), shopOpenElsewhere);
    }
    ASSERT_TRUE(shop.sdata().isMainDatabaseOpen());
    EXPECT_EQ(rowsOf(shop.main(), QStringLiteral("Sales_Main")), before);
    // Both the shop and the other copy still read the same rows.
    EXPECT_EQ(rowsOf(other.markitingAdo(), QStringLiteral("Sales_Main")), before);
    EXPECT_EQ(QDir(shop.sdata().dataFolder()).entryList({QStringLiteral("Zizurariz2-*")}),
              QStringList());
  }
  // With other destroyed the lock is no longer shared, so the restore goes through and brings back
  // the backup's five sales.
  restoreMainDatabase(shop.sdata(), backup, QDateTime::currentDateTime());
  veltra::shell::openMainDatabase(shop.sdata());
  EXPECT_EQ(rowsOf(shop.main(), QStringLiteral("Sales_Main")).size(), 5);
}

// The role "Sharing a PostgreSQL database between workstations" in the README makes, and no
// more: a login that may create databases, owning the shop's database.
class ReadmeRole {
public:
  ReadmeRole() {
    const test::PostgresCluster& cluster = test::PostgresCluster::instance();
    settings_.kind = DatabaseKind::Server;
    settings_.server = QStringLiteral("%1:%2").arg(cluster.host).arg(cluster.port);
    // The process id keeps role names apart when test processes share the cluster.
    settings_.userName = QStringLiteral("shopkeeper_%1").arg(QCoreApplication::applicationPid());
    settings_.password = QStringLiteral("it's a secret");
    settings_.database = settings_.userName + QStringLiteral("_data");
    // createuser --createdb --pwprompt, then createdb --owner.
    administration()->execute(
        QStringLiteral("CREATE ROLE %1 LOGIN CREATEDB PASSWORD 'it''s a secret'")
            .arg(SqlDialect::quote(settings_.userName)));
    administration()->execute(
        QStringLiteral("CREATE DATABASE %1 OWNER %2")
            .arg(SqlDialect::quote(settings_.database), SqlDialect::quote(settings_.userName)));
  }
  ReadmeRole(const ReadmeRole&) = delete;
  ReadmeRole& operator=(const ReadmeRole&) = delete;
  ~ReadmeRole() {
    // Drops every database whose name starts with the shop's, covering the one a restore keeps
    // under a time suffix, then the role, which PostgreSQL drops only once it owns nothing.
    const std::unique_ptr<Connection> admin = administration();
    const QueryResult owned = admin->query(
        QStringLiteral("SELECT datname FROM pg_database WHERE datname LIKE :name || '%'"),
        {{QStringLiteral("name"), settings_.database}});
    for (qsizetype row = 0; row < owned.rowCount(); ++row)
      admin->execute(QStringLiteral("DROP DATABASE %1 WITH (FORCE)")
                         .arg(SqlDialect::quote(owned.value(row, 0).toString())));
    admin->execute(QStringLiteral("DROP ROLE %1").arg(SqlDialect::quote(settings_.userName)));
  }

  const MainDatabaseSettings& settings() const { return settings_; }

private:
  // Uses the cluster's administrative login, since the role has no right to create roles.
  static std::unique_ptr<Connection> administration() {
    const test::PostgresCluster& cluster = test::PostgresCluster::instance();
    return Connection::openPostgres(test::uniqueConnectionName(), {cluster.host, cluster.port},
                                    QStringLiteral("postgres"), cluster.user, cluster.password);
  }

  MainDatabaseSettings settings_;
};

TEST(ServerRestore, WorksForTheRoleTheReadmeMakes) {
  ReadmeRole role;
  QTemporaryDir data, backups;
  DataModule sdata(data.path());
  sdata.openCompanyDatabase();
  // The main settings point at the role's database, so backup and restore run with that role's
  // limited rights.
  writeMainDatabaseSettings(sdata.companyAdo(), role.settings());
  veltra::shell::openMainDatabase(sdata);
  openShop(sdata.markitingAdo());
  const std::map<QString, QStringList> backedUp = snapshot(sdata.markitingAdo());
  const std::vector<BackupCopy> copies =
      backUpMainDatabase(sdata, {backups.path(), {}, {}}, QDate(2024, 3, 5));
  ASSERT_EQ(copies.size(), 1u);
  ASSERT_EQ(copies[0].failure, QString());
  recordSale(sdata.markitingAdo(), 6, 3);

  const QString kept =
      restoreMainDatabase(sdata, copies[0].file, QDateTime(QDate(2024, 3, 6), QTime(9, 30, 15)));
  EXPECT_EQ(kept, role.settings().database + QStringLiteral("_20240306_093015"));
  veltra::shell::openMainDatabase(sdata);
  EXPECT_EQ(snapshot(sdata.markitingAdo()), backedUp);
}

TEST(ServerBackup, OneDumpPerSetFolderNamedByTheDay) {
  SignedInShop shop(Backend::PostgreSql);
  QTemporaryDir local;
  // A file already in the folder under another name.
  QFile older(QDir(local.path()).filePath(QStringLiteral("VeltraData.bak")));
  ASSERT_TRUE(older.open(QIODevice::WriteOnly));
  older.close();
  // With no folder set, no copy is made and none is reported.
  EXPECT_TRUE(backUpMainDatabase(shop.sdata(), {}, QDate(2024, 3, 5)).empty());
  const std::vector<BackupCopy> copies =
      backUpMainDatabase(shop.sdata(), {local.path(), {}, {}}, QDate(2024, 3, 5));
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(copies[0].failure, QString());
  // Only the day-named dump remains; the file made beforehand is gone.
  EXPECT_EQ(QDir(local.path()).entryList(QDir::Files), QStringList{QStringLiteral("5-3-2024.bak")});
}

TEST(OdbcBackup, IsRefusedWithAMessage) {
  SignedInShop shop(Backend::OdbcSqlite);
  QTemporaryDir local;
  try {
    // On an ODBC backend the backup throws Refusal with noBackupOfOdbc before writing anything to
    // the folder.
    backUpMainDatabase(shop.sdata(), {local.path(), {}, {}}, QDate(2024, 3, 5));
    ADD_FAILURE() << "an ODBC backup should be refused";
  } catch (const Refusal& refusal) {
    EXPECT_EQ(refusal.message(), messages::noBackupOfOdbc);
  }
  EXPECT_TRUE(QDir(local.path()).isEmpty());
}

TEST(BackupFolders, AreKeptInTheirRowMadeOnFirstUse) {
  SignedInShop shop(Backend::Sqlite);
  Connection& main = shop.main();
  // readBackupFolders gives empty folders before the first write.
  EXPECT_EQ(readBackupFolders(main).local, QString());
  writeBackupFolders(main, {QStringLiteral("/backups/it's here"), {}, QStringLiteral("/cloud")});
  // The second write replaces all three folders, clearing cloud, and updates the same row instead
  // of adding one.
  writeBackupFolders(main,
                     {QStringLiteral("/backups/it's here"), QStringLiteral("/media/usb"), {}});
  const BackupFolders folders = readBackupFolders(main);
  EXPECT_EQ(folders.local, QStringLiteral("/backups/it's here"));
  EXPECT_EQ(folders.flash, QStringLiteral("/media/usb"));
  EXPECT_EQ(folders.cloud, QString());
  EXPECT_EQ(main.scalar(QStringLiteral(R"(SELECT COUNT(*) FROM "Backupdb")")).toInt(), 1);
}

} // namespace
} // namespace veltra::store
