#pragma once

#include "store/data_module.h"

#include <QString>
#include <QVariant>

namespace veltra::accounts {

// The two cash journals: the counter cash of each point of sale and the bank journal of the
// named cash and bank accounts.
enum class CashJournal { CounterCash, Bank };

QString journalTable(CashJournal journal);
// The calculated field of the party's balance after a row: "Newbalance" or "newbalance".
QString newBalanceField(CashJournal journal);

// The party's balance after a journal row, from its balance before (`pbalance`): money
// received from a customer ("CUS", `DR`) lowers what the customer owes, money paid to a
// supplier ("SUP", `CR`) lowers what the shop owes. When both amounts are above 0, `DR`
// decides. Empty for any other type, or when neither amount is above 0.
QVariant balanceAfterJournalRow(const QString& type, double balanceBefore, double dr, double cr);
// The same rule in SQL over a journal row of alias `t`.
QString balanceAfterJournalRowSql();

// The filters of the journal grids. Typed text reaches a filter only as a whole number, a
// date or a quoted literal; an empty box gives no filter.
QString stationFilter(int station); // the counter cash of one point of sale
// The row with that line number; refuses a text that is no whole number.
QString lineNumberFilter(const QString& typed);
// The rows of a day typed as dd/mm/yyyy, whatever their time; refuses a text that is no date.
QString dayFilter(const QString& typed);
// All of the filters given; empty ones are left out.
QString allOf(const QStringList& filters);

// Gives the shared record sets of both journals their calculated balance field.
void installCashJournalFields(store::DataModule& sdata);

} // namespace veltra::accounts
