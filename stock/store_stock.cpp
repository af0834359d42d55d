/*
 * Changes the quantities in `Branch_stock`, one set statement per call. lockItemsAndStoreRows()
 * takes row locks in a fixed key order before a posting changes anything. addToStoreQuantities()
 * and addToStoreRowQuantities() both go through addByCase(), which builds one UPDATE holding a
 * `CASE` on the key and reads back the changed rows with RETURNING. insertStoreRows() builds one
 * multi-row INSERT. Parameters are numbered by entry position (k0, d0, c0, q0 …), so every entry
 * binds in a single call.
 */
#include "stock/store_stock.h"

#include "stock/item_rules.h"
#include "store/field.h"
#include "store/parameter_list.h"
#include "store/row_locks.h"

namespace veltra::stock {

namespace {

// Adds the deltas (SQL `CASE` on `key`) to the rows `where` selects; returns those rows.
std::vector<StoreRowChange> addByCase(store::Connection& main, const QString& key,
                                      const std::map<int, double>& deltaByKey, const QString& where,
                                      store::SqlParameters parameters) {
  QString whens;
  QStringList keys;
  // Each map entry gets its own key and delta parameters, numbered by position. For example, {7:
  // 2.5, 9: -1} yields " WHEN :k0 THEN <d0> WHEN :k1 THEN <d1>" with keys ":k0, :k1", where each
  // delta placeholder is written by realParameter().
  for (const auto& [value, delta] : deltaByKey) {
    const QString n = QString::number(keys.size());
    keys << QStringLiteral(":k") + n;
    whens += QStringLiteral(" WHEN :k%1 THEN %2").arg(n, realParameter(QStringLiteral("d") + n));
    parameters.insert(QStringLiteral("k") + n, value);
    parameters.insert(QStringLiteral("d") + n, delta);
  }
  // ELSE 0 adds nothing to a row the CASE misses. The IN list below already limits the rows to the
  // map's keys.
  const QString added = QStringLiteral(R"(CASE "%1"%2 ELSE 0 END)").arg(key, whens);
  // COALESCE treats a null quantity as 0, since null plus a delta would stay null in SQL.
  const store::QueryResult changed = main.query(
      QStringLiteral(R"(UPDATE "Branch_stock" SET "Qty" = COALESCE("Qty", 0) + %1 )"
                     R"(WHERE %2 AND "%3" IN (%4) RETURNING "Lineno", "Sub_Catagory_id")")
          .arg(added, where, key, keys.join(QStringLiteral(", "))),
      parameters);
  std::vector<StoreRowChange> rows;
  for (qsizetype i = 0; i < changed.rowCount(); ++i) {
    const int row = changed.value(i, 0).toInt();
    const int code = changed.value(i, 1).toInt();
    // The delta is looked up by row number when keyed on `Lineno`, otherwise by item code. A
    // returned key is always one of the map's keys because of the IN list. Several rows with the
    // same code each report that code's delta.
    rows.push_back({row, code, deltaByKey.at(key == u"Lineno" ? row : code)});
  }
  return rows;
}

} // namespace

void lockItemsAndStoreRows(store::Connection& main, const std::set<int>& codes,
                           const std::set<int>& stores) {
  // With no codes nothing is locked, not even store rows.
  if (codes.empty())
    return;
  store::SqlParameters parameters;
  // The same parameters collect the code placeholders and later the store placeholders, so the
  // second statement can reuse codeList.
  const QString codeList = store::parameterList(QStringLiteral("c"), codes, parameters);
  // Items are locked first, by code and then row, before any store row: the fixed order the header
  // describes.
  store::lockRows(main,
                  QStringLiteral(R"(SELECT "Lineno" FROM "Stock" WHERE "Sub_Catagory_id" IN (%1) )"
                                 R"(ORDER BY "Sub_Catagory_id", "Lineno")")
                      .arg(codeList),
                  parameters);
  // With codes but no stores, only the item rows are locked.
  if (stores.empty())
    return;
  const QString storeList = store::parameterList(QStringLiteral("s"), stores, parameters);
  store::lockRows(
      main,
      QStringLiteral(R"(SELECT "Lineno" FROM "Branch_stock" WHERE "Sub_Catagory_id" IN (%1) )"
                     R"(AND "branchid" IN (%2) ORDER BY "Sub_Catagory_id", "branchid", "Lineno")")
          .arg(codeList, storeList),
      parameters);
}

std::vector<StoreRowChange> addToStoreQuantities(store::Connection& main, int store,
                                                 const std::map<int, double>& deltaByCode) {
  if (deltaByCode.empty())
    return {};
  // `:store` is bound here; addByCase() adds its own k and d names, so they do not clash.
  return addByCase(main, QStringLiteral("Sub_Catagory_id"), deltaByCode,
                   QStringLiteral(R"("branchid" = :store)"), {{QStringLiteral("store"), store}});
}

std::vector<StoreRowChange> insertStoreRows(store::Connection& main, int store,
                                            const std::vector<NewStoreRow>& rows) {
  std::vector<StoreRowChange> inserted;
  // An empty list sends no statement and returns nothing.
  if (rows.empty())
    return inserted;
  store::SqlParameters parameters{{QStringLiteral("store"), store}};
  QStringList values;
  for (const NewStoreRow& row : rows) {
    const QString n = QString::number(values.size());
    // All tuples share the single `:store`. For example, two rows give "(:store, :c0, …), (:store,
    // :c1, …)", with the quantity placeholder written by realParameter().
    values << QStringLiteral("(:store, :c%1, :g%1, :n%1, %2, :p%1, :u%1, :b%1, :w%1)")
                  .arg(n, realParameter(QStringLiteral("q") + n));
    parameters.insert(QStringLiteral("c") + n, row.code);
    parameters.insert(QStringLiteral("g") + n, row.categoryId);
    parameters.insert(QStringLiteral("n") + n, row.name);
    parameters.insert(QStringLiteral("q") + n, row.quantity);
    parameters.insert(QStringLiteral("p") + n, row.cost);
    parameters.insert(QStringLiteral("u") + n, row.unitId);
    parameters.insert(QStringLiteral("b") + n, row.barcode);
    parameters.insert(QStringLiteral("w") + n, row.wholesalePrice);
  }
  const store::QueryResult keys = main.query(
      QStringLiteral(
          R"(INSERT INTO "Branch_stock" ("branchid", "Sub_Catagory_id", "Main_Catagory_id", )"
          R"("Arabic_Name", "Qty", "Unit_Prince", "Unit_Id", "Barcode", "wholesaleprice") )"
          R"(VALUES %1 RETURNING "Lineno", "Sub_Catagory_id", "Qty")")
          .arg(values.join(QStringLiteral(", "))),
      parameters);
  // The returned quantity fills `added`, so an inserted row reports its whole quantity as added.
  for (qsizetype i = 0; i < keys.rowCount(); ++i)
    inserted.push_back(
        {keys.value(i, 0).toInt(), keys.value(i, 1).toInt(), store::asNumber(keys.value(i, 2))});
  return inserted;
}

void addToStoreRowQuantities(store::Connection& main, const std::map<int, double>& deltaByRow) {
  if (!deltaByRow.empty())
    addByCase(main, QStringLiteral("Lineno"), deltaByRow, QStringLiteral("1 = 1"), {});
}

} // namespace veltra::stock
