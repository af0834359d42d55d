#include "accounts/party_totals.h"

#include "accounts/party_balance.h"
#include "store/row_locks.h"
#include "store/transaction.h"

namespace veltra::store {

namespace {

struct Party {
  const char* table;
  const char* key;
  const char* name;
  const char* storedBalance;
  const char* ledger;
  const char* ledgerKey;
};

constexpr Party kSuppliers{"Supliers",   "Suplier_id",           "Suplier_name",
                           "netbalance", "Purchase_Transection", "Suplier_id"};
constexpr Party kCustomers{"Costumers",  "Costumer_id",       "Costumer_name",
                           "netbalance", "Sales_Transection", "Costumer_id"};
// The salesmen's commissions reach their ledger and totals through the same postings.
constexpr Party kSalesmen{"Salesmane", "Salesmane_id",         "name",
                          "balance",   "SalesMan_Transection", "salesman_id"};

RecomputedTotal partyTotals(const Party& party, bool emptyWithoutRows) {
  const auto total = [&](const QString& sum) {
    return emptyWithoutRows ? sum : QStringLiteral("COALESCE(%1, 0)").arg(sum);
  };
  const QString ledgerKey = SqlDialect::quote(std::string_view(party.ledgerKey));
  // The sums ignore empty amounts as the row-by-row form did. The unary plus keeps SQLite
  // from grouping through the party index, which reads the ledger in random order: a scan
  // and a sort take a fifth of the time.
  return {QStringLiteral("party"),
          QString::fromLatin1(party.table),
          QString::fromLatin1(party.key),
          SqlDialect::quote(std::string_view(party.key)),
          SqlDialect::quote(std::string_view(party.name)),
          QStringLiteral(R"(SELECT +%1 AS k, SUM("CR") AS credits, SUM("DR") AS debits )"
                         R"(FROM %2 GROUP BY +%1)")
              .arg(ledgerKey, SqlDialect::quote(std::string_view(party.ledger))),
          {QStringLiteral("credits"), QStringLiteral("debits")},
          {{QStringLiteral("cr"), total(QStringLiteral("s.credits"))},
           {QStringLiteral("dr"), total(QStringLiteral("s.debits"))},
           {QString::fromLatin1(party.storedBalance),
            partyBalanceSql(QString(), QStringLiteral("COALESCE(s.credits, 0)"),
                            QStringLiteral("COALESCE(s.debits, 0)"))}}};
}

void recompute(DataModule& sdata, const Party& party, bool emptyWithoutRows) {
  Connection& main = sdata.markitingAdo();
  Transaction transaction(main);
  // Sign-in rebuilds while other stations post. A posting locks its party before it writes
  // the ledger, so with every party held first the sums read next count each posting whole
  // or not at all, and no posting adds to a total the rebuild then overwrites.
  const QString key = SqlDialect::quote(std::string_view(party.key));
  lockRows(main, QStringLiteral("SELECT %1 FROM %2 ORDER BY %1")
                     .arg(key, SqlDialect::quote(std::string_view(party.table))));
  rebuild(main, partyTotals(party, emptyWithoutRows));
  transaction.commit();

  // The shared record sets show the new totals, with their filters cleared.
  for (const char* name : {party.table, party.ledger}) {
    RecordSet& recordSet = sdata.recordSet(QString::fromLatin1(name));
    if (recordSet.isOpen()) {
      recordSet.setFilter(QString());
      recordSet.reopen();
    }
  }
}

bool isServer(DataModule& sdata) {
  return readMainDatabaseSettings(sdata.companyAdo()).kind == DatabaseKind::Server;
}

} // namespace

RecomputedTotal supplierTotals() { return partyTotals(kSuppliers, false); }

RecomputedTotal customerTotals(bool emptyWithoutRows) {
  return partyTotals(kCustomers, emptyWithoutRows);
}

RecomputedTotal salesmanTotals() { return partyTotals(kSalesmen, false); }

void recomputeSupplierTotals(DataModule& sdata) { recompute(sdata, kSuppliers, false); }

void recomputeSalesmanTotals(DataModule& sdata) { recompute(sdata, kSalesmen, false); }

void recomputeCustomerTotals(DataModule& sdata) { recompute(sdata, kCustomers, isServer(sdata)); }

void updateTransactions(DataModule& sdata) {
  recomputeSupplierTotals(sdata);
  recomputeCustomerTotals(sdata);
}

} // namespace veltra::store
