#pragma once

#include "accounts/party_ledger.h"
#include "stock/item_receipts.h"
#include "stock/store_stock.h"
#include "store/query_result.h"
#include "store/transaction.h"

#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace veltra::posting {

// A document as the posting path knows it: its type, stamped on what its posting records
// ("SI", "PI", ...), and its header row with the state column 0 (open) or 1 (posted). A
// document numbered 0 is the first row its posting appends to its table: a cash entry is
// its journal row, an adjustment its ledger row. Such a document has no state: it exists
// once posted and is undone by removing it (removeDocumentRow).
struct Document {
  QString type;
  QString table;
  QString key;
  int id = 0;
  QString state = QStringLiteral("Save1");
};

// Posting a document, or reopening it, in one transaction: every kind of document that
// changes stock, ledgers or cash goes through here. The transaction begins on construction
// and is rolled back unless commit() is reached, so an error or a refusal leaves the
// document and everything it touches as they were. Rows are locked in one order: the
// document's header (by its claim), items by code, parties by kind and key, then cash
// accounts by key. Two workstations posting at once therefore wait for each other and never
// deadlock.
class DocumentPosting {
public:
  DocumentPosting(store::Connection& main, Document document);
  DocumentPosting(const DocumentPosting&) = delete;
  DocumentPosting& operator=(const DocumentPosting&) = delete;

  // Claims the document's change of state in the database: sets the state from `from` to
  // `to`, with `alsoSet` on the same row, and returns the header's `read` columns as they
  // now are. Nothing when the document is not in state `from` (another workstation got
  // there first): the caller stops without writing anything.
  std::optional<store::QueryResult> claim(int from, int to, const QStringList& read,
                                          const store::SqlParameters& alsoSet = {});

  // Adds to the quantities of the items, by item code, in one statement.
  void addToStock(const std::map<int, double>& deltaByItem,
                  std::optional<QDateTime> lastSale = std::nullopt);
  // Adds to the items' quantities and to their counted opening balances (`Qty_Enventory`),
  // by item code: what an adjustment made on the item changes. Both are recorded.
  void adjustStock(const std::map<int, double>& deltaByItem,
                   const std::map<int, double>& countedByItem);
  // Receives goods into the items, line by line, with their costs and prices (see
  // stock::receiveIntoItems). The quantities are recorded, to be taken back on reopening;
  // costs and prices are not: they stay as the receipt left them.
  void receiveIntoStock(const std::vector<stock::ItemReceipt>& lines, bool averageCost,
                        const QDateTime& received);
  // Locks the items by code, then their rows in the stores, before any of them changes.
  void lockItemsInStores(const std::set<int>& codes, const std::set<int>& stores);
  // Adds to the quantities of the items in a store (`Branch_stock`), by item code, in one
  // statement; returns the rows changed, each recorded to be taken back on reversal.
  std::vector<stock::StoreRowChange> addToStoreStock(int store,
                                                     const std::map<int, double>& deltaByItem);
  // Gives the store rows for items it holds none of; their quantities are recorded as added.
  void addStoreRows(int store, const std::vector<stock::NewStoreRow>& rows);
  // Takes an inventory count's lines into stock, creating the items missing (see
  // stock::takeCountIntoItems). The quantities are recorded.
  void takeCountIntoStock(int count);
  // Locks the parties of one kind for the rest of the transaction and reads their
  // `columns`, in key order. Call for customers before suppliers before salesmen.
  store::QueryResult lockParties(accounts::PartyKind kind, std::vector<int> ids,
                                 const QStringList& columns);
  // Appends a ledger row and returns its key; its amounts reach the party's totals at
  // commit().
  int appendPartyEntry(accounts::PartyKind kind, const accounts::LedgerEntry& entry);
  // Appends a row to a journal table (the cash journal, ...), named by its columns, and
  // returns its key.
  int appendJournalRow(const QString& table, const store::SqlParameters& values);
  // Locks the cash accounts for the rest of the transaction and reads their `columns`, in
  // key order. Call after the parties.
  store::QueryResult lockCashAccounts(std::vector<int> ids, const QStringList& columns);
  // Adds to a cash account's running totals at commit(), after the parties'.
  void addToCashAccount(int account, double dr, double cr);

  // Removes a document that is one row (see Document): deletes the row, which claims the
  // removal; false, changing nothing, when the row is gone already (another workstation
  // removed it first). Then reverseRecorded() undoes the rest.
  bool removeDocumentRow();

  // Undoes what the document's posting recorded: takes the quantities (main and store), party and
  // cash-account totals back and deletes the rows it appended. A posted document with no record
  // (posted before postings were recorded) is refused: nothing of its effects is known for certain.
  void reverseRecorded();

  // Adds the party and cash-account totals (in the order of the locks), records what was
  // written and commits.
  void commit();

private:
  struct Effect {
    QString target;
    int row = 0;
    double amount1 = 0;
    double amount2 = 0;
  };
  using PartyRef = std::pair<accounts::PartyKind, int>;

  store::QueryResult lockRows(const QString& table, const QString& key, std::vector<int> ids,
                              const QStringList& columns);
  void addToRunningTotals();
  void recordEffects();
  // Records an appended row to be removed on reversal; the document's own row is its mark.
  void appended(const QString& table, int row);

  store::Connection& main_;
  Document document_;
  store::Transaction transaction_;
  std::vector<Effect> effects_;
  std::map<PartyRef, std::pair<double, double>> partyTotals_;  // cr and dr to add
  std::map<int, std::pair<double, double>> cashAccountTotals_; // dr and cr to add, by account
  bool reversing_ = false;
};

} // namespace veltra::posting
