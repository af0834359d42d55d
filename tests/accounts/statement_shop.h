#pragma once

#include "accounts/party_accounts.h"
#include "accounts/party_ledger.h"
#include "tests/support/signed_in_shop.h"

#include <QDateTime>

namespace veltra::accounts {

// A signed-in shop with the account rules and helpers that write parties and ledger rows as
// the postings do.
class StatementShop : public test::SignedInShop {
public:
  explicit StatementShop(test::Backend backend) : SignedInShop(backend) {
    installAccountRules(sdata());
  }

  int addCustomer(const QString& name, int openingCredit = 0, double openingDebit = 0,
                  int supplier = 0) {
    return main()
        .scalar(
            QStringLiteral(
                R"(INSERT INTO "Costumers" ("Costumer_name", "Costumer_address", )"
                R"("Costumer_Phone", "Start_balance_cr", "Start_balance_dr", "SupplierID", "cr", )"
                R"("dr", "netbalance") VALUES (:n, 'Main Bazaar', '0300-555', :o, :d, :s, 0, 0, )"
                R"(:b) RETURNING "Costumer_id")"),
            {{QStringLiteral("n"), name},
             {QStringLiteral("o"), openingCredit},
             {QStringLiteral("d"), openingDebit},
             {QStringLiteral("s"), supplier},
             {QStringLiteral("b"), openingCredit - openingDebit}})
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
  // A ledger row at a moment of a day, through the one posting routine.
  void post(PartyKind kind, int party, const QDateTime& when, const QString& description, int refno,
            double dr, double cr, store::SqlParameters columns = {}) {
    postPartyEntry(main(), kind, {party, when, description, refno, dr, cr, std::move(columns)});
  }
};

inline QDateTime at(int year, int month, int day, int hour = 10, int minute = 0) {
  return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

} // namespace veltra::accounts
