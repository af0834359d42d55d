#pragma once

#include "tests/accounts/cash_shop.h"

#include <QDateTime>

namespace veltra::accounts {

// The cash shop with a customer's address, phone, opening debit and linked supplier, and
// ledger rows written as the postings write them.
class StatementShop : public CashShop {
public:
  using CashShop::CashShop;

  int addStatementCustomer(const QString& name, int openingCredit = 0, double openingDebit = 0,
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
