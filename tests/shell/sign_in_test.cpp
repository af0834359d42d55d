/*
 * Drives signIn against a new shop made in a temporary folder and checks what it leaves behind:
 * the session state, the record sets it opens, the stored password and the rows it prunes or
 * recomputes. The fixture records each step callback, the percentages in progress and the other
 * three as text in calls, so a test can compare their order and arguments with an exact list.
 */
#include "session/first_user.h"
#include "session/password.h"
#include "shell/sign_in.h"
#include "store/schema/schema.h"
#include "store/shared_record_sets.h"
#include "tests/support/test_databases.h"

#include <QDate>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace veltra::shell {
namespace {

class SignInTest : public testing::Test {
protected:
  void SetUp() override {
    sdata.openCompanyDatabase();
    veltra::shell::openMainDatabase(sdata);
    session.users().open();
  }

  store::Connection& main() { return sdata.markitingAdo(); }
  bool signInWith(const QString& password) { return signIn(session, password, steps); }

  // Members initialise in declaration order, so the folder must come before sdata, which takes its
  // path, and sdata before session, which takes sdata.
  QTemporaryDir folder;
  store::DataModule sdata{folder.path()};
  Session session{sdata};
  QList<int> progress;
  QStringList calls;
  // The four callbacks, in order: a progress percentage, a rights step, the user's labels as
  // salesman, name and id, and whether messaging is shown.
  SignInSteps steps{[this](int percent) { progress << percent; },
                    [this] { calls << QStringLiteral("rights"); },
                    [this](int salesman, const QString& name, int id) {
                      calls << QStringLiteral("labels %1 %2 %3").arg(salesman).arg(name).arg(id);
                    },
                    [this](bool visible) { calls << QStringLiteral("whatsapp %1").arg(visible); }};
};

TEST_F(SignInTest, TheFirstUserSignsInWithAnEmptyPasswordAndEverySetIsOpened) {
  ASSERT_TRUE(signInWith(QString()));
  EXPECT_TRUE(session.isSignedIn());
  EXPECT_EQ(session.userName(), QStringLiteral("Veltra Admin"));
  // 10 is reported twice before the rest climb in tens to 100.
  EXPECT_EQ(progress, (QList<int>{10, 10, 30, 40, 50, 60, 70, 80, 90, 100}));
  EXPECT_EQ(calls, (QStringList{QStringLiteral("rights"), QStringLiteral("labels 0 Veltra Admin 1"),
                                QStringLiteral("whatsapp 0")}));
  for (const char* name :
       {"Stock", "Stock2", "Sales_Main", "Sales_Detial", "Costumers", "Main_Catagory2", "Company",
        "Branch_stock", "SalesMan_Transection", "CurrencyFile", "Colors", "Users2"})
    EXPECT_TRUE(sdata.recordSet(QString::fromLatin1(name)).isOpen()) << name;
  // A new shop has messaging off, so its queue set stays closed and the whatsapp call gets 0.
  EXPECT_FALSE(sdata.recordSet(QStringLiteral("WhatsAppSend")).isOpen());
  EXPECT_TRUE(QFileInfo(QDir(folder.path()).filePath(QStringLiteral("Backup"))).isDir());
  EXPECT_TRUE(session.has(QStringLiteral("setup")));
  EXPECT_FALSE(session.has(QStringLiteral("Sales")));
}

TEST_F(SignInTest, AWrongPasswordChangesNothing) {
  main().execute(QStringLiteral(R"(UPDATE "Users" SET "Password" = :p)"),
                 {{QStringLiteral("p"), hashPassword(QStringLiteral("Secret"))}});
  session.users().reopen();
  // Case and a trailing space count, and an empty password fails once a hash is stored.
  for (const QString& wrong : {QString(), QStringLiteral("secret"), QStringLiteral("Secret ")})
    EXPECT_FALSE(signInWith(wrong)) << wrong.toStdString();
  EXPECT_FALSE(session.isSignedIn());
  // A refused sign-in reports no progress and opens no set, here the items set.
  EXPECT_TRUE(progress.isEmpty());
  EXPECT_FALSE(sdata.items().isOpen());
  EXPECT_TRUE(signInWith(QStringLiteral("Secret")));
}

TEST_F(SignInTest, APasswordStoredAsTypedSignsInAndIsStoredHashed) {
  main().execute(QStringLiteral(R"(UPDATE "Users" SET "Password" = '1234')"));
  session.users().reopen();
  // A failed try leaves the plain value as typed; only a successful one rewrites it as a hash.
  EXPECT_FALSE(signInWith(QStringLiteral("12345")));
  EXPECT_EQ(main().scalar(QStringLiteral(R"(SELECT "Password" FROM "Users")")).toString(),
            QStringLiteral("1234"));
  ASSERT_TRUE(signInWith(QStringLiteral("1234")));
  const QString stored =
      main().scalar(QStringLiteral(R"(SELECT "Password" FROM "Users")")).toString();
  EXPECT_TRUE(isPasswordHash(stored));
  EXPECT_TRUE(passwordMatches(stored, QStringLiteral("1234")));
}

TEST_F(SignInTest, TheQueueKeepsTenDaysOfRowsWhenMessagingIsOn) {
  const QDate today = QDate::currentDate();
  store::Connection& company = sdata.companyAdo();
  // Rows dated 11 and 40 days back fall outside the ten days and are removed; age 10 and the
  // undated row stay, giving three of the five.
  for (int age : {0, 10, 11, 40})
    company.execute(
        QStringLiteral(R"(INSERT INTO "WhatsAppSend" ("WhatsAppNo", "date1") VALUES (:no, :date))"),
        {{QStringLiteral("no"), QStringLiteral("age %1").arg(age)},
         {QStringLiteral("date"), today.addDays(-age)}});
  company.execute(
      QStringLiteral(R"(INSERT INTO "WhatsAppSend" ("WhatsAppNo") VALUES ('undated'))"));

  ASSERT_TRUE(signInWith(QString())); // messaging off: nothing is pruned
  EXPECT_EQ(company.scalar(QStringLiteral(R"(SELECT count(*) FROM "WhatsAppSend")")).toInt(), 5);

  company.execute(QStringLiteral(R"(UPDATE "Company" SET "smssystem" = 1)"));
  calls.clear();
  ASSERT_TRUE(signInWith(QString()));
  const store::QueryResult kept =
      company.query(QStringLiteral(R"(SELECT "WhatsAppNo" FROM "WhatsAppSend" ORDER BY "Lineno")"));
  QStringList numbers;
  for (qsizetype i = 0; i < kept.rowCount(); ++i)
    numbers << kept.value(i, 0).toString();
  EXPECT_EQ(numbers, (QStringList{QStringLiteral("age 0"), QStringLiteral("age 10"),
                                  QStringLiteral("undated")}));
  EXPECT_TRUE(calls.contains(QStringLiteral("whatsapp 1")));
  EXPECT_TRUE(sdata.recordSet(QStringLiteral("WhatsAppGroupMain")).isOpen());
}

TEST_F(SignInTest, EverySignInRebuildsThePartyTotals) {
  // The stored 999s are replaced from Sales_Transection: cr becomes 100 and netbalance 100 minus
  // 30, that is 70; the supplier's 5, with no transactions, becomes 0.
  main().execute(QStringLiteral(
      R"(INSERT INTO "Costumers" ("Costumer_name", "cr", "dr") VALUES ('a', 999, 999))"));
  main().execute(QStringLiteral(
      R"(INSERT INTO "Sales_Transection" ("Costumer_id", "CR", "DR") VALUES (1, 100, 30))"));
  main().execute(
      QStringLiteral(R"(INSERT INTO "Supliers" ("Suplier_name", "cr") VALUES ('s', 5))"));
  for (int signIns = 0; signIns < 2; ++signIns) {
    ASSERT_TRUE(signInWith(QString()));
    store::RecordSet& customers = sdata.recordSet(QStringLiteral("Costumers"));
    EXPECT_EQ(customers.number(u"cr"), 100);
    EXPECT_EQ(customers.number(u"netbalance"), 70);
    EXPECT_EQ(main().scalar(QStringLiteral(R"(SELECT "cr" FROM "Supliers")")).toDouble(), 0);
    // Spoiling cr before the second pass shows that each sign-in recomputes the totals, not only
    // the first.
    main().execute(QStringLiteral(R"(UPDATE "Costumers" SET "cr" = 1)"));
  }
}

} // namespace
} // namespace veltra::shell
