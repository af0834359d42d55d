/*
 * Runs the "Store File" window's operations on the shared store and store-row record sets, and
 * reads the store list afresh on a connection. Opening, adding and deleting each end in
 * showStoreRows(), which filters the rows to the current store. The row view therefore follows
 * whichever store is current after each step. The filter text itself comes from storeRowsFilter().
 */
#include "stock/store_file.h"

#include "stock/item_filters.h"
#include "stock/store_file_messages.h"
#include "stock/store_record_sets.h"

namespace veltra::stock {

void openStoreFile(store::DataModule& sdata) {
  // The zero rows leave the table before the record sets reopen, so the reopened rows no longer
  // carry them. Only a quantity of exactly 0 is deleted; negative quantities stay.
  sdata.markitingAdo().execute(QStringLiteral(R"(DELETE FROM "Branch_stock" WHERE "Qty" = 0)"));
  store::RecordSet& list = stores(sdata);
  list.reopen();
  list.first();
  storeRows(sdata).reopen();
  showStoreRows(sdata);
}

void showStoreRows(store::DataModule& sdata, const QString& typed) {
  // With no store in the list, the filter falls back to store number 0.
  const int store = stores(sdata).isEmpty() ? 0 : stores(sdata).integer(u"Brachid");
  storeRows(sdata).setFilter(storeRowsFilter(store, typed));
}

void addStore(store::DataModule& sdata, const QString& name) {
  store::RecordSet& list = stores(sdata);
  list.insert();
  list.setValue(QStringLiteral("name"), name);
  list.save();
  showStoreRows(sdata);
}

bool deleteStore(store::DataModule& sdata, const Confirm& confirm) {
  store::RecordSet& list = stores(sdata);
  if (list.isEmpty())
    return false;
  // The table decides, not the rows on screen: another workstation may have transferred.
  const QVariant held = sdata.markitingAdo().scalar(
      QStringLiteral(R"(SELECT count(*) FROM "Branch_stock" WHERE "branchid" = :store)"),
      {{QStringLiteral("store"), list.value(u"Brachid")}});
  // Any count above zero refuses before the user is asked, whatever the rows' quantities.
  if (store::asNumber(held) > 0)
    throw store::Refusal(messages::storeHoldsItems);
  if (!confirm(messages::confirmDeleteStore))
    return false;
  list.remove();
  showStoreRows(sdata);
  return true;
}

QString storeRowsFilter(int store, const QString& typedName) {
  // Store 3 with nothing typed gives "branchid = 3". With text typed, the name test comes first:
  // the text is wrapped in `*` wildcards and passed through quoted().
  const QString rows = QStringLiteral("branchid = ") + QString::number(store);
  if (typedName.isEmpty())
    return rows;
  return QStringLiteral("[Arabic_Name]  like ") +
         quoted(QLatin1Char('*') + typedName + QLatin1Char('*')) + QStringLiteral(" and ") + rows;
}

QString itemInStoresFilter(int code) {
  return QStringLiteral("Sub_catagory_id =") + QString::number(code);
}

std::vector<std::pair<int, QString>> storesByNumber(store::Connection& main) {
  const store::QueryResult rows =
      main.query(QStringLiteral(R"(SELECT "Brachid", "name" FROM "Branch" ORDER BY "Brachid")"));
  std::vector<std::pair<int, QString>> stores;
  for (qsizetype i = 0; i < rows.rowCount(); ++i)
    stores.emplace_back(rows.value(i, 0).toInt(), rows.value(i, 1).toString());
  return stores;
}

std::optional<QString> storeName(store::Connection& main, int store) {
  const store::QueryResult found =
      main.query(QStringLiteral(R"(SELECT "name" FROM "Branch" WHERE "Brachid" = :id)"),
                 {{QStringLiteral("id"), store}});
  // No matching store row gives no name rather than an empty one.
  if (found.isEmpty())
    return std::nullopt;
  return found.value(0, 0).toString();
}

} // namespace veltra::stock
