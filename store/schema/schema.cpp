#include "store/schema/schema.h"

#include <algorithm>

namespace veltra::store {

const std::vector<const TableDefinition*>& allTables() {
  static const std::vector<const TableDefinition*> tables = [] {
    std::vector<const TableDefinition*> result;
    for (auto group : {masterTables(), salesDocumentTables(), purchaseDocumentTables(),
                       stockMovementTables(), ledgerTables(), workTables()})
      for (const TableDefinition& table : group)
        result.push_back(&table);
    return result;
  }();
  return tables;
}

std::vector<const TableDefinition*> tablesOf(DatabaseRole role) {
  std::vector<const TableDefinition*> result;
  for (const TableDefinition* table : allTables())
    if (table->role == role)
      result.push_back(table);
  return result;
}

const TableDefinition* findTable(QStringView name) {
  for (const TableDefinition* table : allTables())
    if (name.compare(toQString(table->name), Qt::CaseInsensitive) == 0)
      return table;
  return nullptr;
}

const ColumnDefinition* findColumn(const TableDefinition& table, QStringView name) {
  for (const ColumnDefinition& column : table.columns)
    if (name.compare(toQString(column.name), Qt::CaseInsensitive) == 0)
      return &column;
  return nullptr;
}

bool isSearchedInside(const TableDefinition& table, QStringView column) {
  return std::any_of(table.searchedColumns.begin(), table.searchedColumns.end(),
                     [column](std::string_view searched) {
                       return column.compare(toQString(searched), Qt::CaseInsensitive) == 0;
                     });
}

} // namespace veltra::store
