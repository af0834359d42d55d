/*
 * A signed-in test shop set up for cash entries. The constructor installs the account rules and
 * grants the user every cash right. The add helpers insert customers, suppliers, salesmen and bank
 * accounts straight into their tables and return the new ids. entry builds an unsaved CashEntry
 * with a fixed date and description, save stores it through saveCashEntry, and count and totals
 * read back what was written.
 */
#pragma once

#include "accounts/party_accounts.h"
#include "cash/cash_entries.h"
#include "session/rights.h"
#include "tests/support/signed_in_shop.h"

namespace veltra::accounts {

// A signed-in shop with the account rules, every cash right of the user, and helpers that
// make the parties and accounts a cash entry names.
class CashShop : public test::SignedInShop {
public:
  explicit CashShop(test::Backend backend) : SignedInShop(backend) {
    installAccountRules(sdata());
    for (const QString& right :
         {shell::rights::cash, shell::rights::cashOther, shell::rights::cashPaid,
          shell::rights::cashAdjust, shell::rights::cashDelete})
      grant(right, true);
  }

  // The right names a column of Users, quoted for the dialect; the session's users are reopened so
  // they read the changed right.
  void grant(const QString& right, bool granted) {
    main().execute(
        QStringLiteral(R"(UPDATE "Users" SET %1 = :on)").arg(store::SqlDialect::quote(right)),
        {{QStringLiteral("on"), granted}});
    session().users().reopen();
  }
  // A party with an opening credit (what it owes, or what is owed to it).
  int addCustomer(const QString& name, int openingCredit = 0, int salesman = 0) {
    // cr and dr start at 0 and netbalance equals the opening credit, as before any document;
    // RETURNING gives the new id.
    return main()
        .scalar(
            QStringLiteral(
                R"(INSERT INTO "Costumers" ("Costumer_name", "Start_balance_cr", "cr", "dr", )"
                R"("netbalance", "salesmanid") VALUES (:n, :o, 0, 0, :o, :s) RETURNING "Costumer_id")"),
            {{QStringLiteral("n"), name},
             {QStringLiteral("o"), openingCredit},
             {QStringLiteral("s"), salesman}})
        .toInt();
  }
  int addSupplier(const QString& name, int openingCredit = 0) {
    return main()
        .scalar(QStringLiteral(
                    R"(INSERT INTO "Supliers" ("Suplier_name", "Start_balance_cr", "cr", "dr", )"
                    R"("netbalance") VALUES (:n, :o, 0, 0, :o) RETURNING "Suplier_id")"),
                {{QStringLiteral("n"), name}, {QStringLiteral("o"), openingCredit}})
        .toInt();
  }
  // The concurrent test gives 2 here and expects the salesman's cr to be 2 per hundred of what its
  // customer pays in.
  int addSalesman(const QString& name, double collectionCommission = 0) {
    return main()
        .scalar(QStringLiteral(
                    R"(INSERT INTO "Salesmane" ("name", "cr", "dr", "balance", "com_recowry") )"
                    R"(VALUES (:n, 0, 0, 0, :c) RETURNING "Salesmane_id")"),
                {{QStringLiteral("n"), name}, {QStringLiteral("c"), collectionCommission}})
        .toInt();
  }
  // The opening debit is both ODR and the starting Balance.
  int addBankAccount(const QString& name, double openingDebit) {
    return main()
        .scalar(QStringLiteral(
                    R"(INSERT INTO "Cash_Accounts" ("accountname", "ODR", "OCR", "DR", "CR", )"
                    R"("Balance") VALUES (:n, :o, 0, 0, 0, :o) RETURNING "ID")"),
                {{QStringLiteral("n"), name}, {QStringLiteral("o"), openingDebit}})
        .toInt();
  }

  // An entry as the window hands it over: today, counter cash, Ref No "0".
  static CashEntry entry(CashParty party, CashDirection direction, int partyId,
                         const QString& partyName, double amount) {
    CashEntry entry;
    entry.party = party;
    entry.direction = direction;
    entry.partyId = partyId;
    entry.partyName = partyName;
    entry.amount = amount;
    // A fixed date and description keep receipts the same from run to run.
    entry.date = QDate(2026, 3, 14);
    entry.description = QStringLiteral("March");
    return entry;
  }
  std::optional<SavedCashEntry> save(const CashEntry& entry) {
    // The callback answers yes to every question saveCashEntry asks, so a save never waits on a
    // confirmation.
    return saveCashEntry(session(), entry, [](const QString&) { return true; });
  }
  // Callers pass literal table names, which go into the SQL as written.
  double count(const char* table) {
    return number(QStringLiteral(R"(SELECT count(*) FROM "%1")").arg(QLatin1String(table)));
  }
  // The stored totals and balance of a party: cr, dr and the stored balance.
  QVariantList totals(const char* table, const char* key, int id) {
    // Salesmen keep their balance in "balance", the other party tables in "netbalance".
    const bool salesman = QLatin1String(table) == QLatin1String("Salesmane");
    const store::QueryResult row = main().query(
        QStringLiteral(R"(SELECT "cr", "dr", %1 FROM "%2" WHERE "%3" = :id)")
            .arg(salesman ? QStringLiteral(R"("balance")") : QStringLiteral(R"("netbalance")"),
                 QLatin1String(table), QLatin1String(key)),
        {{QStringLiteral("id"), id}});
    return {store::asNumber(row.value(0, 0)), store::asNumber(row.value(0, 1)),
            store::asNumber(row.value(0, 2))};
  }
};

} // namespace veltra::accounts
