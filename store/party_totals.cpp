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

// One set statement per total instead of a save per party; the sums ignore empty amounts
// as the row-by-row form did.
void recompute(DataModule& sdata, const Party& party, bool emptyWithoutRows) {
  Connection& main = sdata.markitingAdo();
  const QString table = SqlDialect::quote(std::string_view(party.table));
  const QString sum =
      QStringLiteral("(SELECT SUM(l.%1) FROM %2 l WHERE l.%3 = %4.%5)")
          .arg(QStringLiteral("%1"), SqlDialect::quote(std::string_view(party.ledger)),
               SqlDialect::quote(std::string_view(party.ledgerKey)), table,
               SqlDialect::quote(std::string_view(party.key)));
  const auto total = [&](const char* column) {
    const QString summed = sum.arg(SqlDialect::quote(std::string_view(column)));
    return emptyWithoutRows ? summed : QStringLiteral("COALESCE(%1, 0)").arg(summed);
  };
  Transaction transaction(main);
  main.execute(
      QStringLiteral(R"(UPDATE %1 SET "cr" = %2, "dr" = %3)").arg(table, total("CR"), total("DR")));
  main.execute(QStringLiteral(R"(UPDATE %1 SET "netbalance" = %2)")
                   .arg(table, partyBalanceSql(QString(), QStringLiteral(R"(COALESCE("cr", 0))"),
                                               QStringLiteral(R"(COALESCE("dr", 0))"))));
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
