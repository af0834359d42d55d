#include "stock/item_rules.h"

#include "store/row_locks.h"
#include "store/shared_record_sets.h"

namespace veltra::stock {

std::optional<double> shortfall(int code, double minimumLevel, double quantity) {
  if (code == 1)
    return std::nullopt;
  return minimumLevel <= quantity ? 0 : minimumLevel - quantity;
}

void installItemRules(store::DataModule& sdata) {
  for (const QString& name : {QStringLiteral("Stock"), store::sharedSets::items2}) {
    sdata.recordSet(name).onBeforeSave([](store::RecordSet& item) {
      if (const std::optional<double> missing = shortfall(
              item.integer(u"Sub_Catagory_id"), item.number(u"LesQty"), item.number(u"Qty")))
        item.setValue(QStringLiteral("LesqtyDef"), *missing);
    });
  }
}

QString realParameter(const QString& name) {
  return QStringLiteral("CAST(:%1 AS DOUBLE PRECISION)").arg(name);
}

QString shortfallSql(const QString& quantity) {
  return QStringLiteral(R"(CASE WHEN "Sub_Catagory_id" = 1 THEN "LesqtyDef" )"
                        R"(WHEN COALESCE("LesQty", 0) <= %1 THEN 0 ELSE COALESCE("LesQty", 0) - %1 END)")
      .arg(quantity);
}

QString quantityAssignments(const QString& delta) {
  // The new quantity appears twice: the save rule reads it, and SET sees only old values.
  const QString quantity = QStringLiteral(R"((COALESCE("Qty", 0) + %1))").arg(delta);
  return QStringLiteral(R"("Qty" = %1, "LesqtyDef" = %2)").arg(quantity, shortfallSql(quantity));
}

namespace {

// Adds `delta` (SQL, per row) to the quantity of the rows `row` selects, applying the save
// rule, in one statement that adds to the stored values.
int addToQuantity(store::Connection& main, const QString& row, store::SqlParameters parameters,
                  const QString& delta, std::optional<QDateTime> lastSale) {
  const QString sql =
      QStringLiteral(R"(UPDATE "Stock" SET %1%2 WHERE %3)")
          .arg(quantityAssignments(delta),
               lastSale ? QStringLiteral(R"(, "Lastsalesdate" = :sold)") : QString(), row);
  if (lastSale)
    parameters.insert(QStringLiteral("sold"), *lastSale);
  return main.execute(sql, parameters);
}

} // namespace

bool addToItemQuantity(store::Connection& main, int code, double delta,
                       std::optional<QDateTime> lastSale) {
  return addToQuantity(
             main,
             QStringLiteral(
                 R"("Lineno" = (SELECT MIN("Lineno") FROM "Stock" WHERE "Sub_Catagory_id" = :code))"),
             {{QStringLiteral("code"), code}, {QStringLiteral("delta"), delta}},
             QStringLiteral(":delta"), lastSale) > 0;
}

void addToItemQuantities(store::Connection& main, const std::map<int, double>& deltaByCode,
                         std::optional<QDateTime> lastSale) {
  if (deltaByCode.empty())
    return;
  store::SqlParameters parameters;
  QStringList codes, deltas;
  for (const auto& [code, delta] : deltaByCode) {
    const QString index = QString::number(codes.size());
    codes << QStringLiteral(":c") + index;
    deltas << QStringLiteral("WHEN :c%1 THEN %2")
                  .arg(index, realParameter(QStringLiteral("d") + index));
    parameters.insert(QStringLiteral("c") + index, code);
    parameters.insert(QStringLiteral("d") + index, delta);
  }
  const QString codeList = codes.join(QStringLiteral(", "));
  // The map is ordered by code, and so are the locks: two postings of the same items in
  // different line orders wait for each other instead of deadlocking.
  store::lockRows(
      main,
      QStringLiteral(
          R"(SELECT "Lineno" FROM "Stock" WHERE "Sub_Catagory_id" IN (%1) ORDER BY "Sub_Catagory_id", "Lineno")")
          .arg(codeList),
      parameters);
  addToQuantity(
      main,
      QStringLiteral(
          R"("Lineno" IN (SELECT MIN("Lineno") FROM "Stock" WHERE "Sub_Catagory_id" IN (%1) GROUP BY "Sub_Catagory_id"))")
          .arg(codeList),
      parameters,
      QStringLiteral(R"(CASE "Sub_Catagory_id" %1 ELSE 0 END)").arg(deltas.join(QLatin1Char(' '))),
      lastSale);
}

void addToCountedQuantities(store::Connection& main, const std::map<int, double>& deltaByCode) {
  for (const auto& [code, delta] : deltaByCode)
    main.execute(
        QStringLiteral(
            R"(UPDATE "Stock" SET "Qty_Enventory" = COALESCE("Qty_Enventory", 0) + :delta )"
            R"(WHERE "Lineno" = (SELECT MIN("Lineno") FROM "Stock" WHERE "Sub_Catagory_id" = :code))"),
        {{QStringLiteral("delta"), delta}, {QStringLiteral("code"), code}});
}

} // namespace veltra::stock
