/*
 * Posts to the three party ledgers and keeps each party's cr, dr and stored balance in step.
 * tablesOf maps a party kind to its table, key, stored-balance column, ledger and the ledger's
 * party column, and every function here goes through it. Postings add to the totals in SQL, while
 * installBalanceRules has the record sets recompute the balance before each save.
 */
#include "accounts/party_ledger.h"

#include "accounts/party_balance.h"
#include "store/row_insert.h"
#include "store/schema/schema.h"

namespace veltra::accounts {

namespace {

struct PartyTables {
  const char* table;
  const char* key;
  const char* storedBalance;
  const char* ledger;
  const char* ledgerKey;
};

PartyTables tablesOf(PartyKind kind) {
  switch (kind) {
  case PartyKind::Customer:
    return {"Costumers", "Costumer_id", "netbalance", "Sales_Transection", "Costumer_id"};
  case PartyKind::Supplier:
    return {"Supliers", "Suplier_id", "netbalance", "Purchase_Transection", "Suplier_id"};
  case PartyKind::Salesman:
    return {"Salesmane", "Salesmane_id", "balance", "SalesMan_Transection", "salesman_id"};
  }
  // Every enumerator returns above, so this is reached only with a value outside the enum.
  Q_UNREACHABLE();
}

QString quoted(const char* name) { return store::SqlDialect::quote(std::string_view(name)); }

} // namespace

void addToPartyTotals(store::Connection& main, PartyKind kind, int partyId, double cr, double dr) {
  const PartyTables party = tablesOf(kind);
  const QString credits = QStringLiteral(R"((COALESCE("cr", 0) + :cr))");
  const QString debits = QStringLiteral(R"((COALESCE("dr", 0) + :dr))");
  // Every right-hand side of one UPDATE sees the old row, so the balance is built from the same
  // increment expressions rather than from "cr" and "dr". For example, a stored cr of 40 with :cr
  // 10 stores 50, and the balance is computed from 50.
  main.execute(
      QStringLiteral(R"(UPDATE %1 SET "cr" = %2, "dr" = %3, %4 = %5 WHERE %6 = :party)")
          .arg(quoted(party.table), credits, debits, quoted(party.storedBalance),
               store::partyBalanceSql(QString(), credits, debits), quoted(party.key)),
      {{QStringLiteral("cr"), cr}, {QStringLiteral("dr"), dr}, {QStringLiteral("party"), partyId}});
}

int appendLedgerRow(store::Connection& main, PartyKind kind, const LedgerEntry& entry) {
  const PartyTables party = tablesOf(kind);
  const QString ledger = QString::fromLatin1(party.ledger);
  // The ledger's Description column is looked up in the schema to learn its width.
  const store::ColumnDefinition* description =
      store::findColumn(*store::findTable(ledger), u"Description");
  store::SqlParameters values = entry.columns;
  values.insert(QString::fromLatin1(party.ledgerKey), entry.partyId);
  values.insert(QStringLiteral("Date"), entry.date);
  // A long remark must not stop the posting: the description keeps what its column holds.
  values.insert(QStringLiteral("Description"), entry.description.left(description->width));
  values.insert(QStringLiteral("Refno"), entry.refno);
  values.insert(QStringLiteral("DR"), entry.dr);
  values.insert(QStringLiteral("CR"), entry.cr);
  return store::insertRow(main, ledger, values).toInt();
}

void postPartyEntry(store::Connection& main, PartyKind kind, const LedgerEntry& entry) {
  appendLedgerRow(main, kind, entry);
  // The ledger row is written first and the totals change in a second statement, so the two land
  // together only within the caller's transaction.
  addToPartyTotals(main, kind, entry.partyId, entry.cr, entry.dr);
}

QString partyTable(PartyKind kind) { return QString::fromLatin1(tablesOf(kind).table); }
QString partyKey(PartyKind kind) { return QString::fromLatin1(tablesOf(kind).key); }
QString ledgerTable(PartyKind kind) { return QString::fromLatin1(tablesOf(kind).ledger); }
QString ledgerPartyColumn(PartyKind kind) { return QString::fromLatin1(tablesOf(kind).ledgerKey); }

void installBalanceRules(store::DataModule& sdata) {
  const auto balanceOf = [](const store::RowReader& row) {
    return store::partyBalance(row.number(u"Start_balance_cr"), row.number(u"cr"),
                               row.number(u"Start_balance_dr"), row.number(u"dr"));
  };
  for (const char* table : {"Costumers", "Supliers", "Salesmane"}) {
    store::RecordSet& parties = sdata.recordSet(QString::fromLatin1(table));
    // Salesmen keep their stored balance in the balance column itself, so they get no calculated
    // field. Customers and suppliers store netbalance and get balance as a calculated field.
    const bool salesman = QLatin1String(table) == QLatin1String("Salesmane");
    const QString stored = salesman ? QStringLiteral("balance") : QStringLiteral("netbalance");
    // Before each save, the stored column is refreshed from the row's current opening amounts and
    // its cr and dr.
    parties.onBeforeSave([stored, balanceOf](store::RecordSet& row) {
      row.setValue(stored, balanceOf(row.currentRow()));
    });
    // The SQL form reads the t.-prefixed row and counts empty cr and dr as 0, so queries on
    // balance follow the same rule as the C++ form.
    if (!salesman)
      parties.addCalculatedField(QStringLiteral("balance"), store::ColumnType::Real, balanceOf,
                                 store::partyBalanceSql(QStringLiteral("t."),
                                                        QStringLiteral(R"(COALESCE(t."cr", 0))"),
                                                        QStringLiteral(R"(COALESCE(t."dr", 0))")));
  }
}

} // namespace veltra::accounts
