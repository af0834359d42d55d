#include "posting/document_posting.h"

#include "accounts/cash_accounts.h"
#include "posting/posting_messages.h"
#include "stock/count_closing.h"
#include "stock/item_rules.h"
#include "store/errors.h"
#include "store/parameter_list.h"
#include "store/row_insert.h"
#include "store/row_locks.h"
#include "store/schema/schema.h"

#include <algorithm>

namespace veltra::posting {

namespace {

using accounts::PartyKind;
using store::SqlDialect;

const QString kStock = QStringLiteral("Stock");
const QString kStoreStock = QStringLiteral("Branch_stock");
const QString kCountedStock = QStringLiteral("Stock.Qty_Enventory");
const QString kCashAccounts = QStringLiteral("Cash_Accounts");
constexpr PartyKind kPartyKinds[] = {PartyKind::Customer, PartyKind::Supplier, PartyKind::Salesman};
// Bound values per statement stay well under what every engine takes.
constexpr qsizetype kRowsPerStatement = 500;

std::optional<PartyKind> partyKindOf(const QString& table) {
  for (PartyKind kind : kPartyKinds)
    if (accounts::partyTable(kind) == table)
      return kind;
  return std::nullopt;
}

} // namespace

DocumentPosting::DocumentPosting(store::Connection& main, Document document)
    : main_(main), document_(std::move(document)), transaction_(main) {}

std::optional<store::QueryResult> DocumentPosting::claim(int from, int to, const QStringList& read,
                                                         const store::SqlParameters& alsoSet) {
  QStringList assignments{SqlDialect::quote(document_.state) + QStringLiteral(" = :to")};
  store::SqlParameters parameters{{QStringLiteral("to"), to},
                                  {QStringLiteral("from"), from},
                                  {QStringLiteral("id"), document_.id}};
  for (auto it = alsoSet.cbegin(); it != alsoSet.cend(); ++it) {
    const QString name = QStringLiteral("s%1").arg(assignments.size());
    assignments << SqlDialect::quote(it.key()) + QStringLiteral(" = :") + name;
    parameters.insert(name, it.value());
  }
  QStringList columns;
  for (const QString& column : read)
    columns << SqlDialect::quote(column);
  // The state is compared in the statement that changes it: of two workstations claiming
  // one document, the second waits for the first and then finds nothing to change.
  const store::QueryResult header = main_.query(
      QStringLiteral(R"(UPDATE %1 SET %2 WHERE %3 = :id AND COALESCE(%4, 0) = :from RETURNING %5)")
          .arg(SqlDialect::quote(document_.table), assignments.join(QStringLiteral(", ")),
               SqlDialect::quote(document_.key), SqlDialect::quote(document_.state),
               columns.isEmpty() ? SqlDialect::quote(document_.key)
                                 : columns.join(QStringLiteral(", "))),
      parameters);
  if (header.isEmpty())
    return std::nullopt;
  return header;
}

void DocumentPosting::addToStock(const std::map<int, double>& deltaByItem,
                                 std::optional<QDateTime> lastSale) {
  stock::addToItemQuantities(main_, deltaByItem, lastSale);
  for (const auto& [item, delta] : deltaByItem)
    effects_.push_back({kStock, item, delta, 0});
}

void DocumentPosting::adjustStock(const std::map<int, double>& deltaByItem,
                                  const std::map<int, double>& countedByItem) {
  std::map<int, double> moved = deltaByItem;
  for (const auto& [item, counted] : countedByItem)
    moved.try_emplace(item, 0); // locked with the others
  addToStock(moved);
  stock::addToCountedQuantities(main_, countedByItem);
  for (const auto& [item, counted] : countedByItem)
    effects_.push_back({kCountedStock, item, counted, 0});
}

void DocumentPosting::receiveIntoStock(const std::vector<stock::ItemReceipt>& lines,
                                       bool averageCost, const QDateTime& received) {
  for (const auto& [item, added] : stock::receiveIntoItems(main_, lines, averageCost, received))
    effects_.push_back({kStock, item, added, 0});
}

void DocumentPosting::lockItemsInStores(const std::set<int>& codes, const std::set<int>& stores) {
  stock::lockItemsAndStoreRows(main_, codes, stores);
}

std::vector<stock::StoreRowChange>
DocumentPosting::addToStoreStock(int store, const std::map<int, double>& deltaByItem) {
  std::vector<stock::StoreRowChange> changed =
      stock::addToStoreQuantities(main_, store, deltaByItem);
  for (const stock::StoreRowChange& row : changed)
    effects_.push_back({kStoreStock, row.row, row.added, 0});
  return changed;
}

void DocumentPosting::addStoreRows(int store, const std::vector<stock::NewStoreRow>& rows) {
  for (const stock::StoreRowChange& row : stock::insertStoreRows(main_, store, rows))
    effects_.push_back({kStoreStock, row.row, row.added, 0});
}

void DocumentPosting::takeCountIntoStock(int count) {
  for (const auto& [item, added] : stock::takeCountIntoItems(main_, count))
    effects_.push_back({kStock, item, added, 0});
}

store::QueryResult DocumentPosting::lockParties(PartyKind kind, std::vector<int> ids,
                                                const QStringList& columns) {
  return lockRows(accounts::partyTable(kind), accounts::partyKey(kind), std::move(ids), columns);
}

store::QueryResult DocumentPosting::lockCashAccounts(std::vector<int> ids,
                                                     const QStringList& columns) {
  return lockRows(kCashAccounts, QStringLiteral("ID"), std::move(ids), columns);
}

store::QueryResult DocumentPosting::lockRows(const QString& table, const QString& key,
                                             std::vector<int> ids, const QStringList& columns) {
  std::vector<QVariant> keys(ids.begin(), ids.end());
  store::SqlParameters parameters;
  QStringList quoted;
  for (const QString& column : columns)
    quoted << SqlDialect::quote(column);
  return main_.query(QStringLiteral("SELECT %1 FROM %2 WHERE %3 IN (%4) ORDER BY %3%5")
                         .arg(quoted.join(QStringLiteral(", ")), SqlDialect::quote(table),
                              SqlDialect::quote(key),
                              store::parameterList(QStringLiteral("p"), keys, parameters),
                              store::lockingClause(main_)),
                     parameters);
}

int DocumentPosting::appendPartyEntry(PartyKind kind, const accounts::LedgerEntry& entry) {
  const int row = accounts::appendLedgerRow(main_, kind, entry);
  appended(accounts::ledgerTable(kind), row);
  auto& [credits, debits] = partyTotals_[{kind, entry.partyId}];
  credits += entry.cr;
  debits += entry.dr;
  return row;
}

int DocumentPosting::appendJournalRow(const QString& table, const store::SqlParameters& values) {
  const int row = store::insertRow(main_, table, values).toInt();
  appended(table, row);
  return row;
}

void DocumentPosting::appended(const QString& table, int row) {
  if (document_.id == 0 && table == document_.table)
    document_.id = row;
  else
    effects_.push_back({table, row, 0, 0});
}

void DocumentPosting::addToCashAccount(int account, double dr, double cr) {
  auto& [debits, credits] = cashAccountTotals_[account];
  debits += dr;
  credits += cr;
}

bool DocumentPosting::removeDocumentRow() {
  // Of two workstations removing one row, the second waits for the first and then finds
  // nothing to delete.
  return main_.execute(
             QStringLiteral("DELETE FROM %1 WHERE %2 = :id")
                 .arg(SqlDialect::quote(document_.table), SqlDialect::quote(document_.key)),
             {{QStringLiteral("id"), document_.id}}) > 0;
}

void DocumentPosting::reverseRecorded() {
  reversing_ = true;
  const store::SqlParameters byDocument{{QStringLiteral("type"), document_.type},
                                        {QStringLiteral("id"), document_.id}};
  const store::QueryResult recorded = main_.query(
      QStringLiteral(R"(SELECT "Target", "Row_Id", "Amount1", "Amount2" FROM "Posted_Effects" )"
                     R"(WHERE "Doc_Type" = :type AND "Doc_Id" = :id ORDER BY "Lineno")"),
      byDocument);
  if (recorded.isEmpty())
    throw store::Refusal(messages::postingNotRecorded);

  std::map<int, double> stockBack;
  std::map<int, double> countedBack;
  std::map<int, double> storeRowsBack;                   // by `Branch_stock` row
  std::map<QString, std::vector<QVariant>> appendedRows; // by table
  for (qsizetype i = 0; i < recorded.rowCount(); ++i) {
    const QString target = recorded.value(i, 0).toString();
    const int row = recorded.value(i, 1).toInt();
    if (target == document_.table)
      continue; // the mark that the posting was recorded
    if (target == kStock) {
      stockBack[row] -= store::asNumber(recorded.value(i, 2));
    } else if (target == kCountedStock) {
      countedBack[row] -= store::asNumber(recorded.value(i, 2));
    } else if (target == kStoreStock) {
      storeRowsBack[row] -= store::asNumber(recorded.value(i, 2));
    } else if (const std::optional<PartyKind> kind = partyKindOf(target)) {
      auto& [credits, debits] = partyTotals_[{*kind, row}];
      credits -= store::asNumber(recorded.value(i, 2));
      debits -= store::asNumber(recorded.value(i, 3));
    } else if (target == kCashAccounts) {
      auto& [debits, credits] = cashAccountTotals_[row];
      debits -= store::asNumber(recorded.value(i, 2));
      credits -= store::asNumber(recorded.value(i, 3));
    } else {
      appendedRows[target].push_back(row);
    }
  }
  stock::addToItemQuantities(main_, stockBack);
  stock::addToCountedQuantities(main_, countedBack);
  stock::addToStoreRowQuantities(main_, storeRowsBack);
  addToRunningTotals();
  for (const auto& [table, rows] : appendedRows) {
    const store::TableDefinition* definition = store::findTable(table);
    if (!definition || !definition->primaryKey())
      throw store::Error(
          QStringLiteral("A posting recorded rows of an unknown table %1.").arg(table));
    for (qsizetype start = 0; start < qsizetype(rows.size()); start += kRowsPerStatement) {
      const std::vector<QVariant> chunk(
          rows.begin() + start,
          rows.begin() + std::min(start + kRowsPerStatement, qsizetype(rows.size())));
      store::SqlParameters parameters;
      main_.execute(QStringLiteral("DELETE FROM %1 WHERE %2 IN (%3)")
                        .arg(SqlDialect::quote(definition->name),
                             SqlDialect::quote(definition->primaryKey()->name),
                             store::parameterList(QStringLiteral("p"), chunk, parameters)),
                    parameters);
    }
  }
  main_.execute(
      QStringLiteral(R"(DELETE FROM "Posted_Effects" WHERE "Doc_Type" = :type AND "Doc_Id" = :id)"),
      byDocument);
}

void DocumentPosting::commit() {
  if (!reversing_) {
    addToRunningTotals();
    recordEffects();
  }
  transaction_.commit();
}

void DocumentPosting::addToRunningTotals() {
  // In the order of the locks: party kinds in declaration order, then keys; then accounts.
  for (const auto& [party, amounts] : partyTotals_) {
    accounts::addToPartyTotals(main_, party.first, party.second, amounts.first, amounts.second);
    if (!reversing_)
      effects_.push_back(
          {accounts::partyTable(party.first), party.second, amounts.first, amounts.second});
  }
  for (const auto& [account, amounts] : cashAccountTotals_) {
    accounts::addToCashAccountTotals(main_, account, amounts.first, amounts.second);
    if (!reversing_)
      effects_.push_back({kCashAccounts, account, amounts.first, amounts.second});
  }
}

void DocumentPosting::recordEffects() {
  effects_.push_back({document_.table, document_.id, 0, 0});
  for (qsizetype start = 0; start < qsizetype(effects_.size()); start += kRowsPerStatement) {
    const qsizetype end = std::min(start + kRowsPerStatement, qsizetype(effects_.size()));
    QStringList rows;
    store::SqlParameters parameters{{QStringLiteral("type"), document_.type},
                                    {QStringLiteral("id"), document_.id}};
    for (qsizetype i = start; i < end; ++i) {
      const Effect& effect = effects_[size_t(i)];
      const QString n = QString::number(i - start);
      rows << QStringLiteral("(:type, :id, :t%1, :r%1, :a%1, :b%1)").arg(n);
      parameters.insert(QStringLiteral("t") + n, effect.target);
      parameters.insert(QStringLiteral("r") + n, effect.row);
      parameters.insert(QStringLiteral("a") + n, effect.amount1);
      parameters.insert(QStringLiteral("b") + n, effect.amount2);
    }
    main_.execute(
        QStringLiteral(
            R"(INSERT INTO "Posted_Effects" ("Doc_Type", "Doc_Id", "Target", "Row_Id", "Amount1", "Amount2") VALUES %1)")
            .arg(rows.join(QStringLiteral(", "))),
        parameters);
  }
}

} // namespace veltra::posting
