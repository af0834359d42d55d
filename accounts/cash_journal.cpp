#include "accounts/cash_journal.h"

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
  if (type.trimmed() == QLatin1String("CUS"))
    drSign = -1;
  else if (type.trimmed() == QLatin1String("SUP"))
    drSign = 1;
  if (drSign == 0)
    return {};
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

void installCashJournalFields(store::DataModule& sdata) {
  for (const CashJournal journal : {CashJournal::CounterCash, CashJournal::Bank})
    sdata.recordSet(journalTable(journal))
        .addCalculatedField(
            newBalanceField(journal), store::ColumnType::Real,
            [](const store::RowReader& row) {
              return balanceAfterJournalRow(row.text(u"TranType"), row.number(u"pbalance"),
                                            row.number(u"DR"), row.number(u"CR"));
            },
            balanceAfterJournalRowSql());
}

} // namespace veltra::accounts
