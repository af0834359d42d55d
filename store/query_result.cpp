/*
 * Finds a column by name, ignoring case and taking the first match, and reads a row's value
 * through it; an unknown name throws DatabaseError.
 */
#include "store/query_result.h"

#include "store/errors.h"

namespace veltra::store {

qsizetype QueryResult::columnIndex(QStringView name) const {
  for (qsizetype i = 0; i < columns_.size(); ++i)
    if (name.compare(columns_.at(i), Qt::CaseInsensitive) == 0)
      return i;
  return -1;
}

const QVariant& QueryResult::value(qsizetype row, QStringView column) const {
  const qsizetype index = columnIndex(column);
  if (index < 0)
    throw DatabaseError(QStringLiteral("The query has no column %1.").arg(column));
  return value(row, index);
}

} // namespace veltra::store
