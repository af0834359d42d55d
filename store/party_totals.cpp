#include "store/party_totals.h"

#include "store/party_balance.h"
#include "store/transaction.h"

namespace veltra::store {

namespace {

struct Party {
  const char* table;
  const char* key;
  const char* ledger;
  const char* ledgerKey;
};

constexpr Party kSuppliers{"Supliers", "Suplier_id", "Purchase_Transection", "Suplier_id"};
constexpr Party kCustomers{"Costumers", "Costumer_id", "Sales_Transection", "Costumer_id"};

// Two set statements instead of a save per party: every party first takes the totals of
// an empty ledger, then the parties with ledger rows take their sums, read in one grouped
// pass over the ledger. The sums ignore empty amounts as the row-by-row form did. The
// unary plus keeps SQLite from grouping through the party index, which reads the ledger in
// random order: a scan and a sort take a fifth of the time.
void recompute(DataModule& sdata, const Party& party, bool emptyWithoutRows) {
  Connection& main = sdata.markitingAdo();
  const QString table = SqlDialect::quote(std::string_view(party.table));
  const QString key = SqlDialect::quote(std::string_view(party.key));
  const QString ledgerKey = SqlDialect::quote(std::string_view(party.ledgerKey));
  const auto total = [&](const QString& sum) {
    return emptyWithoutRows ? sum : QStringLiteral("COALESCE(%1, 0)").arg(sum);
  };
  const QString noTotal = emptyWithoutRows ? QStringLiteral("NULL") : QStringLiteral("0");
  const QString zero = QStringLiteral("0");
  Transaction transaction(main);
  main.execute(QStringLiteral(R"(UPDATE %1 SET "cr" = %2, "dr" = %2, "netbalance" = %3)")
                   .arg(table, noTotal, partyBalanceSql(QString(), zero, zero)));
  main.execute(
      QStringLiteral(R"(UPDATE %1 SET "cr" = %2, "dr" = %3, "netbalance" = %4 )"
                     R"(FROM (SELECT +%5 AS party, SUM("CR") AS credits, SUM("DR") AS debits )"
                     R"(FROM %6 GROUP BY +%5) ledger WHERE %1.%7 = ledger.party)")
          .arg(table, total(QStringLiteral("ledger.credits")),
               total(QStringLiteral("ledger.debits")),
               partyBalanceSql(QString(), QStringLiteral("COALESCE(ledger.credits, 0)"),
                               QStringLiteral("COALESCE(ledger.debits, 0)")),
               ledgerKey, SqlDialect::quote(std::string_view(party.ledger)), key));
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

} // namespace

void recomputeSupplierTotals(DataModule& sdata) { recompute(sdata, kSuppliers, false); }

void recomputeCustomerTotals(DataModule& sdata) {
  const bool server = readMainDatabaseSettings(sdata.companyAdo()).kind == DatabaseKind::Server;
  recompute(sdata, kCustomers, server);
}

} // namespace veltra::store
