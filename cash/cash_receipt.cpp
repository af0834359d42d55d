/*
 * Reads one journal row into a CashReceipt and formats amounts for the WhatsApp receipt text.
 * cashReceipt selects the row by `Lineno` from the chosen journal's table and decides from DR and
 * CR whether it is a payment or a receipt. It works out the balance after the row with
 * balanceAfterJournalRow. shortestAmount rounds to cents before formatting, and cashReceiptMessage
 * uses it for both the amount and the new balance.
 */
#include "cash/cash_receipt.h"

#include "accounts/cash_messages.h"
#include "store/errors.h"
#include "store/field.h"
#include "store/money.h"

#include <QLocale>

namespace veltra::accounts {

CashReceipt cashReceipt(store::Connection& main, CashJournal journal, int row) {
  const store::QueryResult found = main.query(
      QStringLiteral(R"(SELECT "Date", "Refno", "DR", "CR", "targetacountname", "Description", )"
                     R"("pbalance", "TranType" FROM %1 WHERE "Lineno" = :row)")
          .arg(store::SqlDialect::quote(journalTable(journal))),
      {{QStringLiteral("row"), row}});
  if (found.isEmpty())
    throw store::Refusal(QStringLiteral("The cash entry %1 is no longer there.").arg(row));
  const double dr = store::asNumber(found.value(0, 2));
  const double cr = store::asNumber(found.value(0, 3));
  // A row counts as a payment only when DR is zero and CR is not; a row with both zero or both set
  // is shown as received, with DR as its amount.
  const bool payment = dr == 0 && cr != 0;
  CashReceipt receipt;
  receipt.title = payment ? cashTexts::paidReceipt : cashTexts::receivedReceipt;
  receipt.date = found.value(0, 0).toDateTime();
  // Only a received counter-cash row shows its typed Ref No; a counter-cash payment and every bank
  // row show the line number instead, so bank row 42 shows "42".
  receipt.reference = journal == CashJournal::CounterCash && !payment
                          ? store::asText(found.value(0, 1))
                          : QString::number(row);
  receipt.party = store::asText(found.value(0, 4));
  receipt.description = store::asText(found.value(0, 5));
  receipt.amount = payment ? cr : dr;
  // Kept as the raw value so that a null `pbalance` reaches the report as null and prints empty
  // rather than as 0.
  receipt.oldBalance = found.value(0, 6);
  receipt.balance = balanceAfterJournalRow(store::asText(found.value(0, 7)),
                                           store::asNumber(found.value(0, 6)), dr, cr);
  return receipt;
}

QString shortestAmount(double amount) {
  // In whole cents first: a sum's float error must not show as 0.30000000000000004.
  return QLocale::c().toString(double(store::cents(amount)) / 100, 'g',
                               QLocale::FloatingPointShortest);
}

QString cashReceiptMessage(const QString& partyName, double amount, double newBalance,
                           const QString& companyName) {
  return QStringLiteral("Dear %1 We Recived %2 and your Net Balance is %3 Thanks from %4")
      .arg(partyName, shortestAmount(amount), shortestAmount(newBalance), companyName);
}

} // namespace veltra::accounts
