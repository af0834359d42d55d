#include "accounts/party_ledger.h"

#include "store/schema/schema.h"

#include <cmath>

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
  Q_UNREACHABLE();
}

QString quoted(const char* name) { return store::SqlDialect::quote(std::string_view(name)); }

// The balance rule in SQL over a row's stored values; the opening credit is cut to a whole
// number as its entry box allows, whatever an older database holds.
QString balanceSql(const QString& table, const QString& credits, const QString& debits) {
  return QStringLiteral(
             R"((CAST(COALESCE(%1"Start_balance_cr", 0) AS INTEGER) + %2) - (COALESCE(%1"Start_balance_dr", 0) + %3))")
      .arg(table, credits, debits);
}

} // namespace

double partyBalance(double openingCredit, double credits, double openingDebit, double debits) {
  return (std::trunc(openingCredit) + credits) - (openingDebit + debits);
}

void addToPartyTotals(store::Connection& main, PartyKind kind, int partyId, double cr, double dr) {
  const PartyTables party = tablesOf(kind);
  const QString credits = QStringLiteral(R"((COALESCE("cr", 0) + :cr))");
  const QString debits = QStringLiteral(R"((COALESCE("dr", 0) + :dr))");
  main.execute(
      QStringLiteral(R"(UPDATE %1 SET "cr" = %2, "dr" = %3, %4 = %5 WHERE %6 = :party)")
          .arg(quoted(party.table), credits, debits, quoted(party.storedBalance),
               balanceSql(QString(), credits, debits), quoted(party.key)),
      {{QStringLiteral("cr"), cr}, {QStringLiteral("dr"), dr}, {QStringLiteral("party"), partyId}});
}

void postPartyEntry(store::Connection& main, PartyKind kind, const LedgerEntry& entry) {
  const PartyTables party = tablesOf(kind);
  const store::TableDefinition* ledger = store::findTable(QString::fromLatin1(party.ledger));
  const store::ColumnDefinition* description = store::findColumn(*ledger, u"Description");
  store::SqlParameters values = entry.columns;
  values.insert(QString::fromLatin1(party.ledgerKey), entry.partyId);
  values.insert(QStringLiteral("Date"), entry.date);
  // A long remark must not stop the posting: the description keeps what its column holds.
  values.insert(QStringLiteral("Description"), entry.description.left(description->width));
  values.insert(QStringLiteral("Refno"), entry.refno);
  values.insert(QStringLiteral("DR"), entry.dr);
  values.insert(QStringLiteral("CR"), entry.cr);
  QStringList columns, placeholders;
  store::SqlParameters parameters;
  int index = 0;
  for (auto it = values.cbegin(); it != values.cend(); ++it, ++index) {
    // The server keeps names as spelt: each column takes the ledger's own spelling.
    const store::ColumnDefinition* column = store::findColumn(*ledger, it.key());
    if (!column)
      throw store::Error(QStringLiteral("The ledger %1 has no column %2.")
                             .arg(QLatin1String(party.ledger), it.key()));
    columns << store::SqlDialect::quote(column->name);
    placeholders << QStringLiteral(":c%1").arg(index);
    parameters.insert(QStringLiteral("c%1").arg(index), it.value());
  }
  main.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(quoted(party.ledger), columns.join(QStringLiteral(", ")),
                        placeholders.join(QStringLiteral(", "))),
               parameters);
  addToPartyTotals(main, kind, entry.partyId, entry.cr, entry.dr);
}

void installBalanceRules(store::DataModule& sdata) {
  const auto balanceOf = [](const store::RowReader& row) {
    return partyBalance(row.number(u"Start_balance_cr"), row.number(u"cr"),
                        row.number(u"Start_balance_dr"), row.number(u"dr"));
  };
  for (const char* table : {"Costumers", "Supliers", "Salesmane"}) {
    store::RecordSet& parties = sdata.recordSet(QString::fromLatin1(table));
    const bool salesman = QLatin1String(table) == QLatin1String("Salesmane");
    const QString stored = salesman ? QStringLiteral("balance") : QStringLiteral("netbalance");
    parties.onBeforeSave([stored, balanceOf](store::RecordSet& row) {
      row.setValue(stored, balanceOf(row.currentRow()));
    });
    if (!salesman)
      parties.addCalculatedField(QStringLiteral("balance"), store::ColumnType::Real, balanceOf,
                                 balanceSql(QStringLiteral("t."),
                                            QStringLiteral(R"(COALESCE(t."cr", 0))"),
                                            QStringLiteral(R"(COALESCE(t."dr", 0))")));
  }
}

} // namespace veltra::accounts
