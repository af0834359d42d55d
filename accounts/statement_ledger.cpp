/*
 * Reads a party's ledger for statements through SQL built from the party kind's table and column
 * names (partyTable, ledgerTable, ledgerPartyColumn, partyKey), each quoted by the SQL dialect.
 * The currency chooses which pair of amount columns is read. Periods are bound as a half-open
 * range of days by periodParameters, which statementRows and the list reports share. dateOf turns
 * what the database returns back into a date.
 */
#include "accounts/statement_ledger.h"

#include "accounts/party_balance.h"
#include "store/field.h"

namespace veltra::accounts {

namespace {

QString quoted(const QString& name) { return store::SqlDialect::quote(name); }

struct AmountColumns {
  QString debit;
  QString credit;
};

// Local reads the DR and CR columns; Foreign reads fdr and fcr.
AmountColumns amountColumns(StatementCurrency currency) {
  return currency == StatementCurrency::Local
             ? AmountColumns{QStringLiteral("DR"), QStringLiteral("CR")}
             : AmountColumns{QStringLiteral("fdr"), QStringLiteral("fcr")};
}

} // namespace

store::SqlParameters periodParameters(const StatementPeriod& period) {
  // Bound as whole days, so that a row stored with or without its time falls on its day.
  return {{QStringLiteral("from"), period.from}, {QStringLiteral("next"), period.to.addDays(1)}};
}

double openingBalance(store::Connection& main, PartyKind kind, int partyId, const QDate& day,
                      StatementCurrency currency) {
  const AmountColumns amounts = amountColumns(currency);
  const QString credits = QStringLiteral(R"(COALESCE(SUM(l.%1), 0))").arg(quoted(amounts.credit));
  const QString debits = QStringLiteral(R"(COALESCE(SUM(l.%1), 0))").arg(quoted(amounts.debit));
  // The local balance goes through partyBalanceSql with the party alias "p.", so it takes in the
  // party's opening amounts. The foreign balance is plain credits minus debits, since foreign
  // currency has no opening amounts.
  const QString balance = currency == StatementCurrency::Local
                              ? store::partyBalanceSql(QStringLiteral("p."), credits, debits)
                              : credits + QStringLiteral(" - ") + debits;
  const QString key = quoted(partyKey(kind));
  // Putting the date test in the LEFT JOIN's ON clause keeps the party row even when no ledger row
  // comes before the day; the sums then COALESCE to 0 and the balance is the opening amounts
  // alone. The start balance columns are in the GROUP BY so the balance expression can read them
  // beside the aggregates.
  const QString sql =
      QStringLiteral(R"(SELECT %1 FROM %2 p LEFT JOIN %3 l ON l.%4 = p.%5 AND l."Date" < :day )"
                     R"(WHERE p.%5 = :party GROUP BY p.%5, p."Start_balance_cr", )"
                     R"(p."Start_balance_dr")")
          .arg(balance, quoted(partyTable(kind)), quoted(ledgerTable(kind)),
               quoted(ledgerPartyColumn(kind)), key);
  return store::asNumber(
      main.scalar(sql, {{QStringLiteral("day"), day}, {QStringLiteral("party"), partyId}}));
}

store::QueryResult statementRows(store::Connection& main, PartyKind kind, int partyId,
                                 const StatementPeriod& period, StatementCurrency currency) {
  const AmountColumns amounts = amountColumns(currency);
  store::SqlParameters parameters = periodParameters(period);
  parameters.insert(QStringLiteral("party"), partyId);
  // The foreign amounts are aliased "DR" and "CR", so the statement layout reads the same column
  // names in either currency.
  return main.query(
      QStringLiteral(R"(SELECT "Date", "Description", "Refno", %1 AS "DR", %2 AS "CR" FROM %3 )"
                     R"(WHERE %4 = :party AND "Date" >= :from AND "Date" < :next )"
                     R"(ORDER BY "Date", "Lineno")")
          .arg(quoted(amounts.debit), quoted(amounts.credit), quoted(ledgerTable(kind)),
               quoted(ledgerPartyColumn(kind))),
      parameters);
}

QDate dateOf(const QVariant& value) {
  if (value.isNull())
    return {};
  if (value.typeId() == QMetaType::QDateTime)
    return value.toDateTime().date();
  if (value.typeId() == QMetaType::QDate)
    return value.toDate();
  // Only the first ten characters are parsed, so a text holding a date followed by a time keeps
  // its date part; text that does not parse gives an invalid date.
  return QDate::fromString(value.toString().trimmed().left(10), Qt::ISODate);
}

} // namespace veltra::accounts
