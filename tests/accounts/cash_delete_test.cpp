/*
 * Tests deleteCashRow, which deletes a row of the counter cash journal by its line number, once
 * for each native backend. Each test fills a fresh shop through the CashShop helper and then
 * deletes rows. The fixture's callback records every confirmation question and gives the chosen
 * answer. The checks cover what a delete takes back: the journal row, the party's ledger row, the
 * salesman's commission row, the running totals and the row's Posted_Effects records. They also
 * cover that a delete that is cancelled, refused or fails partway leaves all of these as they
 * were.
 */
#include "accounts/cash_messages.h"
#include "cash/cash_entries.h"
#include "tests/accounts/cash_shop.h"

#include <gtest/gtest.h>

namespace veltra::accounts {
namespace {

// The shop is built from the backend parameter. Each test starts from the four parties SetUp adds:
// Zaid is tied to Sami, and Meezan Bank opens at 0.
class CashDeleteTest : public testing::TestWithParam<test::Backend> {
protected:
  void SetUp() override {
    // The 2 is Sami's commission rate on collections: a receipt of 100 earns him 2 and one of 50
    // earns him 1, as the checks below expect.
    sami = shop.addSalesman(QStringLiteral("Sami"), 2);
    zaid = shop.addCustomer(QStringLiteral("Zaid"), 0, sami);
    noor = shop.addSupplier(QStringLiteral("Noor"));
    meezan = shop.addBankAccount(QStringLiteral("Meezan Bank"), 0);
  }
  // Saves a customer receipt in the counter journal, or in the bank journal against Meezan, and
  // returns the journal row's line number. It dereferences journalRow, so it relies on the save
  // writing a journal row.
  int receive(int customer, double amount, bool throughBank = false) {
    CashEntry entry = CashShop::entry(CashParty::Customer, CashDirection::Receive, customer,
                                      QStringLiteral("Zaid"), amount);
    if (throughBank) {
      entry.journal = CashJournal::Bank;
      entry.bankAccount = meezan;
    }
    return *shop.save(entry)->journalRow;
  }
  // Returns deleteCashRow's answer. The callback appends each question to `asked` and answers with
  // `confirmed`, so a test can both cancel a delete and see what was asked.
  bool remove(int row, bool confirmed = true) {
    return deleteCashRow(shop.session(), row, [&](const QString& question) {
      asked << question;
      return confirmed;
    });
  }
  // Runs a query on the main database and returns its first column, one text per row, so results
  // compare alike on every backend.
  QStringList column(const char* sql) {
    const store::QueryResult rows = shop.main().query(QString::fromLatin1(sql));
    QStringList values;
    for (qsizetype row = 0; row < rows.rowCount(); ++row)
      values << store::asText(rows.value(row, 0));
    return values;
  }

  CashShop shop{GetParam()};
  int sami = 0, zaid = 0, noor = 0, meezan = 0;
  QStringList asked;
};

// A bank receipt and a counter receipt share their line number 1, so both customer rows of
// type "CA" carry Refno 1: deleting the counter row takes exactly its own rows, and the
// totals of the customer and of the salesman at once.
TEST_P(CashDeleteTest, DeletingACustomerRowTakesBackExactlyWhatItWrote) {
  // The bank receipt goes first so that the counter journal's first row, 1, is the one deleted
  // while the bank journal also has a row 1.
  receive(zaid, 100, true);
  const int deleted = receive(zaid, 500);
  const int kept = receive(zaid, 50);
  ASSERT_EQ(deleted, 1);
  // All three receipts are counted: 100 + 500 + 50 = 650, giving a balance of -650.
  EXPECT_EQ(shop.totals("Costumers", "Costumer_id", zaid), (QVariantList{0.0, 650.0, -650.0}));

  // A confirmed delete asks one question and returns true.
  EXPECT_TRUE(remove(deleted));
  EXPECT_EQ(asked, QStringList{cashTexts::confirmDelete});
  // Only the kept counter row is left. The bank receipt lives in its own journal and is not
  // touched.
  EXPECT_EQ(column(R"(SELECT "Lineno" FROM "Cash_Transection")"),
            QStringList{QString::number(kept)});
  // The 500 ledger row is gone. The bank receipt's row stays even though it refers to the same
  // number 1.
  EXPECT_EQ(column(R"(SELECT "DR" FROM "Sales_Transection" ORDER BY "Lineno")"),
            (QStringList{QStringLiteral("100"), QStringLiteral("50")}));
  // The commission of 10 earned on the 500 is gone. The 2 from the 100 and the 1 from the 50
  // remain.
  EXPECT_EQ(column(R"(SELECT "CR" FROM "SalesMan_Transection" ORDER BY "Lineno")"),
            (QStringList{QStringLiteral("2"), QStringLiteral("1")}));
  // 650 - 500 = 150.
  EXPECT_EQ(shop.totals("Costumers", "Costumer_id", zaid), (QVariantList{0.0, 150.0, -150.0}));
  // Sami keeps 2 + 1 = 3.
  EXPECT_EQ(shop.totals("Salesmane", "Salesmane_id", sami), (QVariantList{3.0, 0.0, 3.0}));
  // The bank side is untouched: its one journal row remains, and its balance is the 100 received.
  EXPECT_EQ(shop.count("cashacounttransaction"), 1);
  EXPECT_EQ(shop.number(QStringLiteral(R"(SELECT "Balance" FROM "Cash_Accounts")")), 100);
  EXPECT_EQ(
      shop.number(
          QStringLiteral(
              R"(SELECT count(*) FROM "Posted_Effects" WHERE "Doc_Id" = :row AND "Doc_Type" = 'CASH')"),
          {{QStringLiteral("row"), deleted}}),
      0);
  // A line number that no longer exists deletes nothing and returns false.
  EXPECT_FALSE(remove(deleted)); // gone already
}

// Supplier and other payments can be deleted. A salesman payment and a row of another document
// type get false and stay in place.
TEST_P(CashDeleteTest, SupplierAndOtherRowsAreDeletedAndOtherKindsAreLeftAlone) {
  CashEntry payment =
      CashShop::entry(CashParty::Supplier, CashDirection::Paid, noor, QStringLiteral("Noor"), 70);
  const int supplierRow = *shop.save(payment)->journalRow;
  const int otherRow = *shop.save(CashShop::entry(CashParty::Other, CashDirection::Paid, 0,
                                                  QStringLiteral("Rent"), 20))
                            ->journalRow;
  const int salesmanRow = *shop.save(CashShop::entry(CashParty::Salesman, CashDirection::Paid, sami,
                                                     QStringLiteral("Sami"), 5))
                               ->journalRow;
  // Written directly with type 'SI', the way another kind of document would leave a row in the
  // cash journal.
  const int invoiceRow =
      shop.main()
          .scalar(QStringLiteral(R"(INSERT INTO "Cash_Transection" ("DR", "TranType", "Refno") )"
                                 R"(VALUES (10, 'SI', '4') RETURNING "Lineno")"))
          .toInt();

  EXPECT_TRUE(remove(supplierRow));
  // The supplier's ledger row goes too, and Noor's totals return to zero.
  EXPECT_EQ(shop.count("Purchase_Transection"), 0);
  EXPECT_EQ(shop.totals("Supliers", "Suplier_id", noor), (QVariantList{0.0, 0.0, 0.0}));
  EXPECT_TRUE(remove(otherRow));
  // These rows are turned down with false rather than a Refusal.
  EXPECT_FALSE(remove(salesmanRow));
  EXPECT_FALSE(remove(invoiceRow));
  EXPECT_EQ(column(R"(SELECT "Lineno" FROM "Cash_Transection" ORDER BY "Lineno")"),
            (QStringList{QString::number(salesmanRow), QString::number(invoiceRow)}));
  // The kept salesman payment still counts: 5 paid gives a balance of -5.
  EXPECT_EQ(shop.totals("Salesmane", "Salesmane_id", sami), (QVariantList{0.0, 5.0, -5.0}));
}

TEST_P(CashDeleteTest, ARefusedOrCancelledDeleteChangesNothing) {
  const int row = receive(zaid, 500);
  // A row written without a record of its ledger rows.
  const int unrecorded =
      shop.main()
          .scalar(QStringLiteral(R"(INSERT INTO "Cash_Transection" ("DR", "TranType") )"
                                 R"(VALUES (10, 'CUS') RETURNING "Lineno")"))
          .toInt();
  // Snapshots every table count and total a delete could change, so the refused attempts can be
  // shown to change none of them.
  const auto everything = [&] {
    return QVariantList{shop.count("Cash_Transection"),
                        shop.count("Sales_Transection"),
                        shop.count("SalesMan_Transection"),
                        shop.count("Posted_Effects"),
                        shop.totals("Costumers", "Costumer_id", zaid),
                        shop.totals("Salesmane", "Salesmane_id", sami)};
  };
  const QVariantList before = everything();

  // Cancelling asks the question once, then returns false without writing anything.
  EXPECT_FALSE(remove(row, false));
  EXPECT_EQ(asked, QStringList{cashTexts::confirmDelete});
  // A journal row whose ledger rows were never recorded is refused with a Refusal. It is not
  // returned as false.
  try {
    remove(unrecorded);
    ADD_FAILURE() << "deleted";
  } catch (const store::Refusal& refusal) {
    EXPECT_EQ(refusal.message(), cashTexts::deleteNotRecorded);
  }
  // Without the cashDelete right the delete is refused before any question is asked, so `asked` is
  // cleared to prove that.
  shop.grant(shell::rights::cashDelete, false);
  asked.clear();
  try {
    remove(row);
    ADD_FAILURE() << "deleted";
  } catch (const store::Refusal& refusal) {
    EXPECT_EQ(refusal.message(), cashTexts::deleteNotAllowed);
  }
  EXPECT_TRUE(asked.isEmpty());
  // Neither the cancelled delete nor the two refusals changed anything.
  EXPECT_EQ(everything(), before);
}

TEST_P(CashDeleteTest, ADatabaseErrorMidwayLeavesTheRowAndItsEffects) {
  const int row = receive(zaid, 500);
  const QVariantList before{shop.count("Cash_Transection"), shop.count("Sales_Transection"),
                            shop.totals("Costumers", "Costumer_id", zaid)};
  // The commission row cannot be deleted: the cash row and the totals are back by then.
  shop.main().execute(QStringLiteral(
      R"(ALTER TABLE "SalesMan_Transection" RENAME TO "SalesMan_Transection_away")"));
  // With the commission table renamed away, the delete fails with DatabaseError partway through.
  EXPECT_THROW(remove(row), store::DatabaseError);
  shop.main().execute(QStringLiteral(
      R"(ALTER TABLE "SalesMan_Transection_away" RENAME TO "SalesMan_Transection")"));
  // The earlier steps were undone: the cash row, the ledger row and the customer's totals are as
  // before.
  EXPECT_EQ((QVariantList{shop.count("Cash_Transection"), shop.count("Sales_Transection"),
                          shop.totals("Costumers", "Costumer_id", zaid)}),
            before);
  // Once the table is back, the same delete succeeds, and Zaid's totals fall to zero.
  EXPECT_TRUE(remove(row));
  EXPECT_EQ(shop.totals("Costumers", "Costumer_id", zaid), (QVariantList{0.0, 0.0, 0.0}));
}

// Runs every test once for each backend in nativeBackends, named by backendTestName.
INSTANTIATE_TEST_SUITE_P(Backends, CashDeleteTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::accounts
