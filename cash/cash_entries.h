#pragma once

#include "accounts/cash_journal.h"
#include "session/session.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

namespace veltra::accounts {

// "Transaction to " and "Payment Type" of a cash entry.
enum class CashParty { Customer, Supplier, Salesman, Other };
enum class CashDirection { Receive, Paid };

// A receipt or payment as the "Payments Entry" window holds it when "Save" is pressed.
struct CashEntry {
  std::optional<CashParty> party;
  std::optional<CashDirection> direction;
  // "Cash Account": the counter cash, or the bank journal of `bankAccount` (0: none chosen).
  std::optional<CashJournal> journal = CashJournal::CounterCash;
  int bankAccount = 0;
  bool adjustment = false; // the party's account alone, no journal row
  int partyId = 0;         // the chosen customer, supplier or salesman
  QString partyName;
  QDate date;
  QString description;
  std::optional<double> amount; // nothing: the box is empty
  double foreignAmount = 0;     // "Forgen Amount", on a supplier's account
  QString refNo = QStringLiteral("0");
  double shownBalance = 0;              // "Current Balance"
  bool journalShowsAllStations = false; // the cash journal's "Show All"
};

// What a saved entry wrote.
struct SavedCashEntry {
  QString refNo;                      // as written: proposed when it was "0"
  std::optional<int> journalRow;      // the journal row's `Lineno`; none for an adjustment
  std::optional<double> partyBalance; // the party's balance after the entry
};

using Confirm = std::function<bool(const QString& question)>;

// The point of sale whose counter cash this workstation keeps (company setting `POSID`).
int cashStation(store::DataModule& sdata);

// "Save": checks the entry in the window's order, each failing check refused with its
// message, then asks `confirm`; writes the journal row (adding to the bank account's
// totals), the party's ledger row and totals and, for a customer whose salesman earns on
// collections, the salesman's commission, all in one transaction. A "0" Ref No is replaced
// by the journal's last line number + 1. Nothing when the user cancels.
std::optional<SavedCashEntry> saveCashEntry(shell::Session& session, const CashEntry& entry,
                                            const Confirm& confirm);

// Delete on the counter-cash journal: with the right `cashdel` and once `confirm` agrees,
// removes a customer ("CUS"), supplier ("SUP") or other ("OTH") row with everything it wrote,
// in one transaction: the party's ledger row, the salesman's collection commission, and
// the party totals taken back at once. False, changing nothing, for a row of another kind,
// a row already gone, or when the user cancels.
bool deleteCashRow(shell::Session& session, int row, const Confirm& confirm);

// Whether a saved entry is offered to the customer by WhatsApp: the queue is on
// (`smssystem` 1) and the entry is a customer's.
bool offersWhatsApp(store::DataModule& sdata, const CashEntry& entry);
// Queues the receipt text for the entry's customer; refuses a customer without a number.
void queueReceiptForWhatsApp(store::DataModule& sdata, const CashEntry& entry,
                             const SavedCashEntry& saved);

} // namespace veltra::accounts
