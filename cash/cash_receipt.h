#pragma once

#include "accounts/cash_journal.h"
#include "store/connection.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace veltra::accounts {

// What the payment receipt of a journal row shows, below the company's heading.
struct CashReceipt {
  QString title; // "Payment Recived Receipt" or "Payment Paid Receipt"
  QDateTime date;
  QString reference;
  QString party;
  QString description;
  double amount = 0;
  QVariant oldBalance; // the party's balance before the row
  QVariant balance;    // and after it
};

// The receipt of a row of either journal. The reference is the counter-cash row's Ref No,
// or its line number when it is a payment; a bank row's line number. Throws a Refusal when
// the row is gone.
CashReceipt cashReceipt(store::Connection& main, CashJournal journal, int row);

// The text queued for a customer's WhatsApp after a receipt, amounts in their shortest form.
QString cashReceiptMessage(const QString& partyName, double amount, double newBalance,
                           const QString& companyName);

// An amount in whole cents, written in its shortest decimal form: 1500, 12.5.
QString shortestAmount(double amount);

} // namespace veltra::accounts
