/*
 * Checks the party account rules. typedAmount turns typed text into a number or a Refusal, and the
 * name search filter builds its like clause. Other tests cover when a customer may be deleted, and
 * the copying and clearing of area, salesman and WhatsApp group fields. Party pickers write a
 * chosen supplier or customer into the row being edited. The fixture inserts four customers, a
 * supplier with a long name, one area and one salesman. It then opens the customer and supplier
 * record sets the tests work through.
 */
#include "accounts/account_messages.h"
#include "accounts/party_accounts.h"
#include "accounts/party_picker.h"
#include "tests/support/signed_in_shop.h"

#include <gtest/gtest.h>

namespace veltra::accounts {
namespace {

TEST(TypedAmounts, NumbersAreTakenAndAnythingElseIsRefused) {
  // Empty text is 0, surrounding spaces are dropped and a leading sign is taken.
  EXPECT_EQ(typedAmount(QString()), 0);
  EXPECT_EQ(typedAmount(QStringLiteral(" -12.5 ")), -12.5);
  EXPECT_EQ(typedAmount(QStringLiteral("12.75")), 12.75);
  EXPECT_EQ(typedAmount(QStringLiteral("+40")), 40);
  // Letters, trailing junk and an exponent too big for a double are each refused with notANumber
  // naming the typed text.
  for (const char* bad : {"abc", "12a", "1e999"}) {
    try {
      typedAmount(QString::fromLatin1(bad));
      ADD_FAILURE() << bad << " was taken";
    } catch (const store::Refusal& refusal) {
      EXPECT_EQ(refusal.message(), messages::notANumber.arg(QString::fromLatin1(bad)));
    }
  }
}

class PartyAccountsTest : public testing::TestWithParam<test::Backend> {
protected:
  void SetUp() override {
    installAccountRules(shop.sdata());
    // Later tests edit the first row of the set and read it back as Costumer_id 1.
    for (const char* name : {"Ali", "ali baba", "O'Brien", "Zaid"})
      shop.main().execute(
          QStringLiteral(R"(INSERT INTO "Costumers" ("Costumer_name") VALUES (:n))"),
          {{QStringLiteral("n"), QString::fromLatin1(name)}});
    shop.main().execute(QStringLiteral(
        R"(INSERT INTO "Supliers" ("Suplier_name") VALUES ('A supplier with a long name'))"));
    shop.main().execute(QStringLiteral(R"(INSERT INTO "Areafile" ("Areaname") VALUES ('North'))"));
    shop.main().execute(QStringLiteral(R"(INSERT INTO "Salesmane" ("name") VALUES ('Sami'))"));
    customers().open();
    suppliers().open();
  }
  store::RecordSet& customers() { return shop.sdata().recordSet(QStringLiteral("Costumers")); }
  store::RecordSet& suppliers() { return shop.sdata().recordSet(QStringLiteral("Supliers")); }
  QStringList customerNames() {
    QStringList names;
    for (customers().first(); !customers().atEnd(); customers().next())
      names << customers().text(u"Costumer_name");
    return names;
  }
  test::SignedInShop shop{GetParam()};
};

TEST_P(PartyAccountsTest, TheSearchBoxFindsTheTypedTextAnywhereAndOnlyAsText) {
  struct Case {
    const char* typed;
    QStringList names;
  };
  // An empty search lists all four, the text matches anywhere in the name and a typed quote
  // matches a quote. An asterisk matches any run, so "i*a" finds only the name with an a after an
  // i. Text built to change the condition matches nothing.
  const Case cases[] = {
      {"",
       {QStringLiteral("Ali"), QStringLiteral("ali baba"), QStringLiteral("O'Brien"),
        QStringLiteral("Zaid")}},
      {"bab", {QStringLiteral("ali baba")}},
      {"O'B", {QStringLiteral("O'Brien")}},
      {"i*a", {QStringLiteral("ali baba")}}, // the user's own asterisk is a wildcard too
      {"' or Costumer_id > '0", {}},
  };
  for (const Case& c : cases) {
    customers().setFilter(
        nameSearchFilter(QStringLiteral("Costumer_name"), QString::fromUtf8(c.typed)));
    EXPECT_EQ(customerNames(), c.names) << c.typed;
  }
  // The quote is doubled inside the literal and the text is wrapped in asterisks, the wildcard
  // this like uses.
  EXPECT_EQ(nameSearchFilter(QStringLiteral("name"), QStringLiteral("it's")),
            QStringLiteral("name like '*it''s*'"));
}

TEST_P(PartyAccountsTest, OnlyAPartyWithNoBalanceMayBeDeleted) {
  struct Case {
    int openingCredit;
    double openingDebit, credits, debits;
    bool mayDelete;
  };
  // The cases fit opening credit less opening debit plus credits less debits being zero. 100 + 250
  // - 300 is 50, so that one stays, while 50 against 50 may go. An opening debit of 0.5 alone
  // blocks it.
  for (const Case& c : {Case{0, 0, 0, 0, true}, Case{100, 0, 250, 300, false},
                        Case{0, 0, 50, 50, true}, Case{0, 0.5, 0, 0, false}}) {
    customers().first();
    customers().edit();
    customers().setValue(QStringLiteral("Start_balance_cr"), c.openingCredit);
    customers().setValue(QStringLiteral("Start_balance_dr"), c.openingDebit);
    customers().setValue(QStringLiteral("cr"), c.credits);
    customers().setValue(QStringLiteral("dr"), c.debits);
    customers().save();
    EXPECT_EQ(mayDeleteParty(customers()), c.mayDelete) << c.openingCredit << " " << c.openingDebit;
  }
}

TEST_P(PartyAccountsTest, ChoosingAnAreaOrSalesmanCopiesItsNameAndRemovingClearsIt) {
  customers().first();
  customers().edit();
  // Saving the ids fills the name columns from the area and salesman tables, the area name into
  // both columns.
  customers().setValue(QStringLiteral("areyaid"), 1);
  customers().setValue(QStringLiteral("salesmanid"), 1);
  customers().setValue(QStringLiteral("WhatsAppGroupId"), 4);
  customers().save();
  EXPECT_EQ(customers().text(u"areyaname"), QStringLiteral("North"));
  EXPECT_EQ(customers().text(u"AreaName2"), QStringLiteral("North"));
  EXPECT_EQ(customers().text(u"salesmanname"), QStringLiteral("Sami"));

  // The salesman and group ids become null and the salesman name null or empty, while the area id
  // stays.
  removeCustomerSalesman(customers());
  removeCustomerWhatsAppGroup(customers());
  const store::QueryResult stored = shop.main().query(QStringLiteral(
      R"(SELECT "salesmanid", "salesmanname", "WhatsAppGroupId", "areyaid" FROM "Costumers" WHERE "Costumer_id" = 1)"));
  EXPECT_TRUE(stored.value(0, 0).isNull());
  EXPECT_TRUE(stored.value(0, 1).isNull() || stored.value(0, 1).toString().isEmpty());
  EXPECT_TRUE(stored.value(0, 2).isNull());
  EXPECT_EQ(stored.value(0, 3).toInt(), 1);

  // An area customers belong to stays; an unused one may go.
  EXPECT_THROW(checkAreaMayBeDeleted(shop.main(), 1), store::Refusal);
  // Id 2 names no inserted area, so no customer refers to it.
  EXPECT_NO_THROW(checkAreaMayBeDeleted(shop.main(), 2));
}

TEST_P(PartyAccountsTest, LinkPickersWriteTheChosenPartyIntoTheRowBeingEdited) {
  PartyPicker supplierPicker, customerPicker;
  addSupplierPickerActions(supplierPicker, shop.sdata());
  addCustomerPickerActions(customerPicker, shop.sdata());

  // locate leaves the customer set on Zaid, the row the supplier link is written into.
  ASSERT_TRUE(customers().locate(QStringLiteral("Costumer_name"), QStringLiteral("Zaid")));
  supplierPicker.setMode(pickerModes::linkSupplier);
  // choose returns true once the link is written, and picking ends.
  EXPECT_TRUE(supplierPicker.choose(suppliers()));
  EXPECT_FALSE(supplierPicker.isPicking());
  EXPECT_EQ(shop.number(QStringLiteral(
                R"(SELECT "SupplierID" FROM "Costumers" WHERE "Costumer_name" = 'Zaid')")),
            1);
  // The copy holds 20 characters: a longer name is cut, not refused.
  EXPECT_EQ(shop.main().scalar(QStringLiteral(
                R"(SELECT "SupplierName" FROM "Costumers" WHERE "Costumer_name" = 'Zaid')")),
            QStringLiteral("A supplier with a lo"));

  customerPicker.setMode(pickerModes::linkCustomer);
  EXPECT_TRUE(customerPicker.choose(customers()));
  // The customer picker writes the current customer into the current supplier row.
  EXPECT_EQ(suppliers().text(u"CustomerName"), QStringLiteral("Zaid"));
  EXPECT_EQ(suppliers().integer(u"CustomerID"), customers().integer(u"Costumer_id"));

  // Unlinking clears the ids on both sides, checked in the stored tables.
  unlinkSupplier(customers());
  unlinkCustomer(suppliers());
  EXPECT_EQ(shop.number(QStringLiteral(
                R"(SELECT count(*) FROM "Costumers" WHERE "SupplierID" IS NOT NULL)")),
            0);
  EXPECT_EQ(shop.number(QStringLiteral(
                R"(SELECT count(*) FROM "Supliers" WHERE "CustomerID" IS NOT NULL)")),
            0);
}

TEST_P(PartyAccountsTest, APickerWhoseTargetIsMissingChangesNothing) {
  PartyPicker customerPicker;
  addCustomerPickerActions(customerPicker, shop.sdata());
  customers().first();
  // A mode whose window has not added its action, a mode that reads nothing back, and a
  // link whose target set is closed.
  suppliers().close();
  for (const QString& mode : {pickerModes::cashCustomer, pickerModes::salesInvoice,
                              pickerModes::recovery, pickerModes::linkCustomer}) {
    customerPicker.setMode(mode);
    customerPicker.choose(customers());
    // Whatever the mode, choosing ends picking.
    EXPECT_FALSE(customerPicker.isPicking()) << mode.toStdString();
  }
  EXPECT_EQ(shop.number(QStringLiteral(
                R"(SELECT count(*) FROM "Supliers" WHERE "CustomerID" IS NOT NULL)")),
            0);
  // The customer set is left browsing, with no edit left open by the picker.
  EXPECT_EQ(customers().state(), store::RecordSetState::Browsing);
}

INSTANTIATE_TEST_SUITE_P(Backends, PartyAccountsTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::accounts
