#pragma once

#include "store/schema/table_definition.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace veltra::store {

// The tables of each group, in the order of their listing.
std::span<const TableDefinition> masterTables();
std::span<const TableDefinition> salesDocumentTables();
std::span<const TableDefinition> purchaseDocumentTables();
std::span<const TableDefinition> stockMovementTables();
std::span<const TableDefinition> ledgerTables();
std::span<const TableDefinition> workTables();

// Every table of both databases.
const std::vector<const TableDefinition*>& allTables();
std::vector<const TableDefinition*> tablesOf(DatabaseRole role);

// The table of that name (compared without regard to case), or nullptr.
const TableDefinition* findTable(QStringView name);
const ColumnDefinition* findColumn(const TableDefinition& table, QStringView name);
// Whether the column is one of the table's searchedColumns (compared without regard to case).
bool isSearchedInside(const TableDefinition& table, QStringView column);

inline QString toQString(std::string_view name) {
  return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

} // namespace veltra::store
