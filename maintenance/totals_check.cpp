/*
 * Compares every stored total with its value recomputed from the documents, without writing
 * anything. `checkedTotals` gives the total definitions in report order. `checkTotals` runs
 * `driftOf` for each one on the main connection and gathers the differences. `driftLines` turns
 * them into tab-separated text, whose heading the check window also uses for its column titles.
 */
#include "maintenance/totals_check.h"

#include "accounts/cash_account_totals.h"
#include "accounts/party_totals.h"
#include "stock/item_quantity_totals.h"

namespace veltra::store {

// Only the customer totals depend on whether the main database is on a server.
std::vector<RecomputedTotal> checkedTotals(bool serverKind) {
  return {itemQuantities(), storeQuantities(), customerTotals(serverKind),
          supplierTotals(), salesmanTotals(),  cashAccountTotals()};
}

std::vector<Drift> checkTotals(DataModule& sdata) {
  const bool server = readMainDatabaseSettings(sdata.companyAdo()).kind == DatabaseKind::Server;
  Connection& main = sdata.markitingAdo();
  std::vector<Drift> drift;
  for (const RecomputedTotal& total : checkedTotals(server)) {
    const std::vector<Drift> found = driftOf(main, total);
    drift.insert(drift.end(), found.begin(), found.end());
    // Rows that are missing entirely cannot show up as a stored-versus-recomputed difference, so
    // they are appended right after the `Branch_stock` total's drift.
    if (total.table == QLatin1String("Branch_stock")) {
      const std::vector<Drift> missing = missingStoreRows(main);
      drift.insert(drift.end(), missing.begin(), missing.end());
    }
  }
  return drift;
}

QStringList driftLines(const std::vector<Drift>& drift) {
  // Fixed two decimals, so stored and recomputed values line up and a difference under a cent
  // still shows as 0.00.
  const auto number = [](double value) { return QString::number(value, 'f', 2); };
  QStringList lines{QStringLiteral("Kind\tKey\tName\tTotal\tStored\tRecomputed\tDifference")};
  for (const Drift& row : drift)
    lines << QStringList{row.kind,
                         row.key,
                         row.name,
                         row.column,
                         number(row.stored),
                         number(row.recomputed),
                         number(row.difference())}
                 .join(QLatin1Char('\t'));
  return lines;
}

} // namespace veltra::store
