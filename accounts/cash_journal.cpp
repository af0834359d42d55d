/*
 * Maps each cash journal to its table and its balance field name, works out a party's balance
 * after a journal row both in C++ and as matching SQL, and builds the filter texts of the journal
 * grids. `installCashJournalFields` joins these: each journal's shared record set gets a
 * calculated field that carries both forms of the same rule.
 */
#include "accounts/cash_journal.h"

#include "accounts/cash_messages.h"
#include "store/errors.h"

#include <QDate>

namespace veltra::accounts {

QString journalTable(CashJournal journal) {
  return journal == CashJournal::CounterCash ? QStringLiteral("Cash_Transection")
                                             : QStringLiteral("cashacounttransaction");
}

QString newBalanceField(CashJournal journal) {
  return journal == CashJournal::CounterCash ? QStringLiteral("Newbalance")
                                             : QStringLiteral("newbalance");
}

QVariant balanceAfterJournalRow(const QString& type, double balanceBefore, double dr, double cr) {
  // The sign by which each amount moves the balance, for customers and suppliers.
  int drSign = 0;
  // The type is compared after trimming, so padded values still match "CUS" or "SUP".
  if (type.trimmed() == QLatin1String("CUS"))
    drSign = -1;
  else if (type.trimmed() == QLatin1String("SUP"))
    drSign = 1;
  if (drSign == 0)
    return {};
  // Example: a customer with pbalance 500 and DR 200 gives 300; with only CR 50 it gives 550. `DR`
  // is checked first, so it decides when both amounts are above 0.
  if (dr > 0)
    return balanceBefore + drSign * dr;
  if (cr > 0)
    return balanceBefore - drSign * cr;
  return {};
}

QString balanceAfterJournalRowSql() {
  return QStringLiteral(
      R"((CASE TRIM(COALESCE(t."TranType", '')) )"
      R"(WHEN 'CUS' THEN CASE WHEN t."DR" > 0 THEN COALESCE(t."pbalance", 0) - t."DR" )"
      R"(WHEN t."CR" > 0 THEN COALESCE(t."pbalance", 0) + t."CR" END )"
      R"(WHEN 'SUP' THEN CASE WHEN t."DR" > 0 THEN COALESCE(t."pbalance", 0) + t."DR" )"
      R"(WHEN t."CR" > 0 THEN COALESCE(t."pbalance", 0) - t."CR" END END))");
}

QString stationFilter(int station) { return QStringLiteral("POSId = %1").arg(station); }

QString lineNumberFilter(const QString& typed) {
  if (typed.trimmed().isEmpty())
    return {};
  bool whole = false;
  // Only the parsed integer reaches the filter text; something like "12a" fails the parse and is
  // refused.
  const int line = typed.trimmed().toInt(&whole);
  if (!whole)
    throw store::Refusal(cashTexts::notALineNumber.arg(typed));
  return QStringLiteral("Lineno = %1").arg(line);
}

QString dayFilter(const QString& typed) {
  if (typed.trimmed().isEmpty())
    return {};
  // The "d/M/yyyy" format takes days and months with or without a leading zero. The filter runs
  // from that day up to, but not including, the next day, so rows at any time of the day match.
  const QDate day = QDate::fromString(typed.trimmed(), QStringLiteral("d/M/yyyy"));
  if (!day.isValid())
    throw store::Refusal(cashTexts::notADate.arg(typed));
  const QString format = QStringLiteral("dd/MM/yyyy");
  return QStringLiteral("Date >= %1 and Date < %2")
      .arg(day.toString(format), day.addDays(1).toString(format));
}

QString allOf(const QStringList& filters) {
  QStringList given;
  for (const QString& filter : filters)
    if (!filter.isEmpty())
      given << filter;
  // Example: "POSId = 2", an empty line filter and a day filter join as "POSId = 2 and Date >=
  // ...". If every filter is empty, the result is an empty string.
  return given.join(QStringLiteral(" and "));
}

void installCashJournalFields(store::DataModule& sdata) {
  for (const CashJournal journal : {CashJournal::CounterCash, CashJournal::Bank})
    sdata.recordSet(journalTable(journal))
        .addCalculatedField(
            newBalanceField(journal), store::ColumnType::Real,
            [](const store::RowReader& row) {
              // The row function reads `TranType`, `pbalance`, `DR` and `CR`, the same columns the
              // SQL form reads through `t`.
              return balanceAfterJournalRow(row.text(u"TranType"), row.number(u"pbalance"),
                                            row.number(u"DR"), row.number(u"CR"));
            },
            balanceAfterJournalRowSql());
}

} // namespace veltra::accounts
