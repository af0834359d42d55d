#include "cash/cash_entries.h"

#include "accounts/cash_messages.h"
#include "accounts/party_accounts.h"
#include "accounts/party_balance.h"
#include "cash/cash_receipt.h"
#include "messaging/whatsapp_queue.h"
#include "posting/document_posting.h"
#include "session/rights.h"
#include "store/money.h"
#include "store/schema/schema.h"

namespace veltra::accounts {

namespace {

using store::QueryResult;

// The `TranType` of the journal row by "Transaction to ".
QString transactionType(CashParty party) {
  switch (party) {
  case CashParty::Customer:
    return QStringLiteral("CUS");
  case CashParty::Supplier:
    return QStringLiteral("SUP");
  case CashParty::Salesman:
    return QStringLiteral("SMA");
  case CashParty::Other:
    break;
  }
  return QStringLiteral("OTH");
}

std::optional<PartyKind> partyKindOf(CashParty party) {
  switch (party) {
  case CashParty::Customer:
    return PartyKind::Customer;
  case CashParty::Supplier:
    return PartyKind::Supplier;
  case CashParty::Salesman:
    return PartyKind::Salesman;
  case CashParty::Other:
    break;
  }
  return std::nullopt;
}

// What the posting stamps on its record: the journal row is the document, or, for an
// adjustment, the party's ledger row.
posting::Document cashDocument(const CashEntry& entry) {
  if (entry.adjustment) {
    const PartyKind kind = *partyKindOf(*entry.party);
    return {QStringLiteral("ADJ-") + transactionType(*entry.party), ledgerTable(kind),
            QStringLiteral("Lineno"), 0};
  }
  return {*entry.journal == CashJournal::CounterCash ? QStringLiteral("CASH")
                                                     : QStringLiteral("BANK"),
          journalTable(*entry.journal), QStringLiteral("Lineno"), 0};
}

// A text cut to what its column holds: a long name or description must not stop the save.
QString fitted(const QString& table, QStringView column, const QString& text) {
  const store::ColumnDefinition* definition = store::findColumn(*store::findTable(table), column);
  return definition->width > 0 ? text.left(definition->width) : text;
}

// The checks of "Save" in the window's order; each failing one refuses with its message.
void check(shell::Session& session, const CashEntry& entry) {
  if (entry.party == CashParty::Other && !session.has(shell::rights::cashOther))
    throw store::Refusal(cashTexts::otherNotAllowed);
  if (entry.direction == CashDirection::Paid && !session.has(shell::rights::cashPaid))
    throw store::Refusal(cashTexts::paymentNotAllowed);
  if (entry.adjustment && !session.has(shell::rights::cashAdjust))
    throw store::Refusal(cashTexts::adjustmentNotAllowed);
  const bool accountChosen = entry.journal == CashJournal::CounterCash ||
                             (entry.journal == CashJournal::Bank && entry.bankAccount != 0);
  if (!accountChosen && !entry.adjustment)
    throw store::Refusal(cashTexts::chooseCashAccount);
  if (!entry.party)
    throw store::Refusal(cashTexts::chooseTransactionTo);
  if (!entry.direction)
    throw store::Refusal(cashTexts::choosePaymentType);
  if (!entry.amount || store::cents(*entry.amount) == 0)
    throw store::Refusal(cashTexts::enterAmount);
  if (store::cents(*entry.amount) < 0)
    throw store::Refusal(cashTexts::amountBelowZero);
  if (entry.adjustment && entry.party == CashParty::Other)
    throw store::Refusal(cashTexts::adjustmentNeedsParty);
  if (entry.party != CashParty::Other && entry.partyId == 0)
    throw store::Refusal(cashTexts::chooseParty);
}

// The journal's last line number + 1: of this station's counter cash unless the journal
// shows every station's, or of the bank journal.
QString proposedRefNo(store::Connection& main, const CashEntry& entry, int station) {
  const CashJournal journal = entry.journal.value_or(CashJournal::CounterCash);
  QString sql = QStringLiteral(R"(SELECT MAX("Lineno") FROM %1)")
                    .arg(store::SqlDialect::quote(journalTable(journal)));
  if (journal == CashJournal::CounterCash && !entry.journalShowsAllStations)
    sql += QStringLiteral(R"( WHERE "POSId" = :station)");
  return QString::number(main.scalar(sql, {{QStringLiteral("station"), station}}).toLongLong() + 1);
}

// A salesman's ledger keeps the Ref No as a whole number.
int wholeRefNo(const QString& refNo) {
  bool whole = false;
  const int number = refNo.trimmed().toInt(&whole);
  if (!whole)
    throw store::Refusal(cashTexts::refNoNotWhole);
  return number;
}

// The number a customer's payment gives the salesman's commission row: its Ref No when that
// is a whole number, else the journal row the payment made (a cheque number such as
// "CHQ-55" is no reason to refuse the payment).
int commissionRefNo(const QString& refNo, int journalRow) {
  bool whole = false;
  const int number = refNo.trimmed().toInt(&whole);
  return whole ? number : journalRow;
}

// The party as locked for the entry: its balance before it and, for a customer, the
// salesman who earns on what it pays.
struct LockedParty {
  double balanceBefore = 0;
  int salesman = 0;
  double collectionCommission = 0; // percent of the amount
};

LockedParty lockParty(posting::DocumentPosting& posting, const CashEntry& entry) {
  const std::optional<PartyKind> kind = partyKindOf(*entry.party);
  if (!kind)
    return {entry.shownBalance, 0, 0};
  QStringList columns{QStringLiteral("Start_balance_cr"), QStringLiteral("cr"),
                      QStringLiteral("Start_balance_dr"), QStringLiteral("dr")};
  if (kind == PartyKind::Customer)
    columns << QStringLiteral("salesmanid");
  const QueryResult party = posting.lockParties(*kind, {entry.partyId}, columns);
  if (party.isEmpty())
    throw store::Refusal(cashTexts::chooseParty); // deleted since it was chosen
  LockedParty locked{
      store::partyBalance(store::asNumber(party.value(0, 0)), store::asNumber(party.value(0, 1)),
                          store::asNumber(party.value(0, 2)), store::asNumber(party.value(0, 3)))};
  if (kind == PartyKind::Customer && party.value(0, 4).toInt() > 0) {
    const QueryResult salesman = posting.lockParties(
        PartyKind::Salesman, {party.value(0, 4).toInt()}, {QStringLiteral("com_recowry")});
    if (!salesman.isEmpty()) {
      locked.salesman = party.value(0, 4).toInt();
      locked.collectionCommission = store::asNumber(salesman.value(0, 0));
    }
  }
  return locked;
}

// The chosen bank account's name, locked with the account; empty for the counter cash.
QString lockBankAccount(posting::DocumentPosting& posting, const CashEntry& entry) {
  if (entry.journal != CashJournal::Bank || entry.bankAccount == 0)
    return {};
  const QueryResult account =
      posting.lockCashAccounts({entry.bankAccount}, {QStringLiteral("accountname")});
  if (account.isEmpty())
    throw store::Refusal(cashTexts::chooseCashAccount); // deleted since it was chosen
  return account.value(0, 0).toString();
}

struct Amounts {
  double dr = 0;
  double cr = 0;
};

// The journal row: money received goes in as `DR`, money paid out as `CR`.
int writeJournalRow(posting::DocumentPosting& posting, const CashEntry& entry, const QString& refNo,
                    double balanceBefore, int userId, int station) {
  const CashJournal journal = *entry.journal;
  const QString table = journalTable(journal);
  const bool received = entry.direction == CashDirection::Receive;
  const QString lead = received                              ? cashTexts::receivedFrom
                       : journal == CashJournal::CounterCash ? cashTexts::paidToCash
                                                             : cashTexts::paidToBank;
  store::SqlParameters row{
      {QStringLiteral("Date"), entry.date.startOfDay()},
      {QStringLiteral("Refno"), fitted(table, u"Refno", refNo)},
      {QStringLiteral("pbalance"), balanceBefore},
      {received ? QStringLiteral("DR") : QStringLiteral("CR"), *entry.amount},
      {QStringLiteral("Description"),
       fitted(table, u"Description",
              lead + entry.partyName + QLatin1Char('-') + entry.description)},
      {QStringLiteral("User_Id"), userId},
      {QStringLiteral("targetacountname"), fitted(table, u"targetacountname", entry.partyName)},
      {QStringLiteral("TranType"), transactionType(*entry.party)}};
  if (journal == CashJournal::CounterCash)
    row.insert(QStringLiteral("POSId"), station);
  else
    row.insert(QStringLiteral("cashacountid"), entry.bankAccount);
  const int written = posting.appendJournalRow(table, row);
  if (journal == CashJournal::Bank)
    posting.addToCashAccount(entry.bankAccount, received ? *entry.amount : 0,
                             received ? 0 : *entry.amount);
  return written;
}

// The description of the customer's or supplier's ledger row, by the way the money went.
QString ledgerDescription(const CashEntry& entry, const QString& accountName) {
  const bool received = entry.direction == CashDirection::Receive;
  const bool bank = entry.journal == CashJournal::Bank;
  const QString& typed = entry.description;
  if (entry.party == CashParty::Customer) {
    if (received)
      return bank ? accountName + QLatin1Char(' ') + typed
                  : cashTexts::customerReceivedInCash + typed;
    return bank ? cashTexts::customerPaidFromBank + accountName + QLatin1Char(' ') + typed
                : cashTexts::customerPaidInCash + typed;
  }
  if (received)
    return bank ? cashTexts::supplierReceivedInBank + accountName + QLatin1Char(' ') + typed
                : cashTexts::supplierReceivedInCash + typed;
  return bank ? cashTexts::supplierPaidFromBank + accountName + QLatin1Char(' ') + typed
              : cashTexts::supplierPaidInCash + typed;
}

// The party's side: its ledger row (with its totals) and a customer's salesman commission.
// Returns the amounts the party's account took.
Amounts writePartySide(posting::DocumentPosting& posting, const CashEntry& entry,
                       const LockedParty& party, const QString& accountName, const QString& refNo,
                       int journalRow) {
  const std::optional<PartyKind> kind = partyKindOf(*entry.party);
  if (!kind)
    return {};
  const double amount = *entry.amount;
  // Money received lowers what a customer owes; a supplier's or salesman's balance rises.
  const bool received = entry.direction == CashDirection::Receive;
  const Amounts taken =
      received == (kind == PartyKind::Customer) ? Amounts{amount, 0} : Amounts{0, amount};
  const bool salesman = kind == PartyKind::Salesman;
  LedgerEntry ledger{entry.partyId,
                     entry.date.startOfDay(),
                     salesman ? cashTexts::salesmanEntry + entry.partyName
                              : ledgerDescription(entry, accountName),
                     salesman ? wholeRefNo(refNo) : journalRow,
                     taken.dr,
                     taken.cr,
                     {{QStringLiteral("TranType"), QStringLiteral("CA")}}};
  if (kind == PartyKind::Supplier)
    ledger.columns.insert(received ? QStringLiteral("fcr") : QStringLiteral("fdr"),
                          entry.foreignAmount);
  if (salesman) // its ledger has no type column
    ledger.columns = {{QStringLiteral("salesman_name"), fitted(ledgerTable(PartyKind::Salesman),
                                                               u"salesman_name", entry.partyName)}};
  posting.appendPartyEntry(*kind, ledger);
  if (kind == PartyKind::Customer && party.salesman != 0 && party.collectionCommission > 0)
    posting.appendPartyEntry(PartyKind::Salesman,
                             {party.salesman,
                              ledger.date,
                              cashTexts::collectionCommission + entry.partyName,
                              commissionRefNo(refNo, journalRow),
                              0,
                              party.collectionCommission * amount / 100,
                              {{QStringLiteral("Costumer_id"), entry.partyId}}});
  return taken;
}

} // namespace

int cashStation(store::DataModule& sdata) {
  return sdata.companyAdo().scalar(QStringLiteral(R"(SELECT "POSID" FROM "Company")")).toInt();
}

std::optional<SavedCashEntry> saveCashEntry(shell::Session& session, const CashEntry& entry,
                                            const Confirm& confirm) {
  check(session, entry);
  if (entry.party == CashParty::Salesman && entry.refNo.trimmed() != QLatin1String("0"))
    wholeRefNo(entry.refNo); // refused before the question, not after it
  if (!confirm(cashTexts::confirmSave))
    return std::nullopt;

  store::DataModule& sdata = session.sdata();
  store::Connection& main = sdata.markitingAdo();
  const int station = cashStation(sdata);
  posting::DocumentPosting posting(main, cashDocument(entry));
  const LockedParty party = lockParty(posting, entry);
  const QString accountName = lockBankAccount(posting, entry);

  SavedCashEntry saved;
  saved.refNo = entry.refNo.trimmed() == QLatin1String("0") ? proposedRefNo(main, entry, station)
                                                            : entry.refNo;
  if (!entry.adjustment)
    saved.journalRow = writeJournalRow(posting, entry, saved.refNo, party.balanceBefore,
                                       session.userId(), station);
  // An adjustment's ledger row refers to no journal row.
  const Amounts taken =
      writePartySide(posting, entry, party, accountName, saved.refNo, saved.journalRow.value_or(0));
  if (entry.party != CashParty::Other)
    saved.partyBalance = party.balanceBefore + taken.cr - taken.dr;
  posting.commit();
  return saved;
}

bool deleteCashRow(shell::Session& session, int row, const Confirm& confirm) {
  if (!session.has(shell::rights::cashDelete))
    throw store::Refusal(cashTexts::deleteNotAllowed);
  if (!confirm(cashTexts::confirmDelete))
    return false;
  store::Connection& main = session.sdata().markitingAdo();
  const QString type =
      main.scalar(
              QStringLiteral(R"(SELECT "TranType" FROM "Cash_Transection" WHERE "Lineno" = :row)"),
              {{QStringLiteral("row"), row}})
          .toString()
          .trimmed();
  // Rows of documents (sales, purchases) and salesman entries are not deleted here.
  if (type != QLatin1String("CUS") && type != QLatin1String("SUP") && type != QLatin1String("OTH"))
    return false;
  posting::DocumentPosting posting(main,
                                   {QStringLiteral("CASH"), journalTable(CashJournal::CounterCash),
                                    QStringLiteral("Lineno"), row});
  if (!posting.removeDocumentRow())
    return false;
  try {
    posting.reverseRecorded();
  } catch (const store::Refusal&) {
    throw store::Refusal(cashTexts::deleteNotRecorded);
  }
  posting.commit();
  return true;
}

bool offersWhatsApp(store::DataModule& sdata, const CashEntry& entry) {
  return entry.party == CashParty::Customer && messaging::whatsAppQueueIsOn(sdata);
}

void queueReceiptForWhatsApp(store::DataModule& sdata, const CashEntry& entry,
                             const SavedCashEntry& saved) {
  const QString number = customerWhatsAppNumber(sdata.markitingAdo(), entry.partyId);
  if (number.isEmpty())
    throw store::Refusal(cashTexts::noWhatsAppNumber);
  const QString company = sdata.companyAdo()
                              .scalar(QStringLiteral(R"(SELECT "Compnayname" FROM "Company")"))
                              .toString();
  messaging::queueWhatsAppText(sdata.companyAdo(), number,
                               cashReceiptMessage(entry.partyName, entry.amount.value_or(0),
                                                  saved.partyBalance.value_or(0), company));
}

} // namespace veltra::accounts
