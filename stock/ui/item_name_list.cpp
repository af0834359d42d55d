/*
 * Pages item names out of the Stock table in code-then-row order, starting each page after the
 * last name held rather than at an offset. reload starts over with the first page, and the view
 * asks canFetchMore and fetchMore for further pages as it scrolls, until a short page sets
 * complete_.
 */
#include "stock/ui/item_name_list.h"

namespace veltra::stock::ui {

ItemNameList::ItemNameList(std::function<store::Connection&()> connection, QObject* parent)
    : QAbstractListModel(parent), connection_(std::move(connection)) {}

void ItemNameList::reload() {
  beginResetModel();
  names_ = read(nullptr);
  // A page shorter than kPage means the table has ended: reading 150 rows leaves complete_ true,
  // while reading 200 leaves it false.
  complete_ = names_.size() < size_t(kPage);
  endResetModel();
}

int ItemNameList::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(names_.size());
}

QVariant ItemNameList::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= int(names_.size()))
    return {};
  if (role == Qt::DisplayRole || role == Qt::EditRole)
    return names_[size_t(index.row())].text;
  return {};
}

bool ItemNameList::canFetchMore(const QModelIndex& parent) const {
  // An empty list has no last name to continue after, so it asks for nothing more.
  return !parent.isValid() && !complete_ && !names_.empty();
}

void ItemNameList::fetchMore(const QModelIndex& parent) {
  if (!canFetchMore(parent))
    return;
  std::vector<Name> more = read(&names_.back());
  complete_ = more.size() < size_t(kPage);
  // With exactly 200 names, the second read is empty: complete_ becomes true and no rows are
  // inserted.
  if (more.empty())
    return;
  beginInsertRows({}, int(names_.size()), int(names_.size() + more.size()) - 1);
  names_.insert(names_.end(), std::make_move_iterator(more.begin()),
                std::make_move_iterator(more.end()));
  endInsertRows();
}

std::vector<ItemNameList::Name> ItemNameList::read(const Name* after) const {
  // The next page after the last name read, by code and then row: the list's own order.
  const QString sql =
      QStringLiteral(R"(SELECT "Arabic_Name", "Sub_Catagory_id", "Lineno" FROM "Stock" %1 )"
                     R"(ORDER BY "Sub_Catagory_id", "Lineno" LIMIT %2)")
          .arg(after ? QStringLiteral(R"(WHERE "Sub_Catagory_id" > :code OR )"
                                      R"(("Sub_Catagory_id" = :code AND "Lineno" > :row))")
                     : QString())
          .arg(kPage);
  store::SqlParameters parameters;
  if (after)
    parameters = {{QStringLiteral("code"), after->code}, {QStringLiteral("row"), after->row}};
  const store::QueryResult rows = connection_().query(sql, parameters);
  std::vector<Name> names;
  names.reserve(size_t(rows.rowCount()));
  for (qsizetype row = 0; row < rows.rowCount(); ++row)
    names.push_back({rows.value(row, 0).toString(), rows.value(row, 1), rows.value(row, 2)});
  return names;
}

} // namespace veltra::stock::ui
