#pragma once

#include "store/connection.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace veltra::store {

// A stored total and how its documents give it, written once and run two ways: rebuilt
// (the stored values take the recomputed ones) or checked (the rows whose stored values
// differ are listed, nothing changes). Both read `source` once, whole, and find the table's
// rows by key, never the other way round.
struct RecomputedTotal {
  QString kind;      // what the check calls the rows: "item", "party" or "account"
  QString table;     // the table holding the totals
  QString rowKey;    // its key, which the source's column `k` matches
  QString shownKey;  // SQL of the key the check shows (unqualified columns of the row)
  QString shownName; // SQL of the name the check shows
  // SELECT k, <sums> ... GROUP BY k: one row per row of `table` that has documents.
  QString source;
  // The names of the source's sums.
  QStringList sums;
  // Each stored column with the SQL of its recomputed value; the SQL reads the row's own
  // columns unqualified and the source's sums as s.<name>, which are empty for a row
  // without documents.
  std::vector<std::pair<QString, QString>> columns;
  // Columns the row's save rule derives from the recomputed ones: set by a rebuild, not
  // checked.
  std::vector<std::pair<QString, QString>> derived = {};
};

// One stored value that differs from its documents.
struct Drift {
  QString kind;
  QString key;
  QString name;
  QString column;
  double stored = 0;
  double recomputed = 0;
  double difference() const { return recomputed - stored; }
};

// The stored values take their recomputed ones, in one statement.
void rebuild(Connection& main, const RecomputedTotal& total);

// The stored values that differ in cents from their recomputed ones (empty values read as
// 0), in key order; nothing is written.
std::vector<Drift> driftOf(Connection& main, const RecomputedTotal& total);

} // namespace veltra::store
