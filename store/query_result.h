#pragma once

#include <QStringList>
#include <QVariant>

#include <vector>

namespace veltra::store {

// The rows of a query, fetched whole and read-only.
class QueryResult {
public:
  QueryResult(QStringList columns, std::vector<QVariantList> rows)
      : columns_(std::move(columns)), rows_(std::move(rows)) {}

  const QStringList& columns() const { return columns_; }
  qsizetype rowCount() const { return qsizetype(rows_.size()); }
  bool isEmpty() const { return rows_.empty(); }

  // The column's position, compared without regard to case; -1 when there is none.
  qsizetype columnIndex(QStringView name) const;
  const QVariant& value(qsizetype row, qsizetype column) const {
    return rows_.at(size_t(row)).at(column);
  }
  // The value of a named column; an unknown name throws DatabaseError.
  const QVariant& value(qsizetype row, QStringView column) const;
  const QVariantList& row(qsizetype row) const { return rows_.at(size_t(row)); }

private:
  QStringList columns_;
  std::vector<QVariantList> rows_;
};

} // namespace veltra::store
