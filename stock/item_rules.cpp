#include "stock/item_rules.h"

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

namespace {

bool addToQuantity(store::Connection& main, const QString& row, store::SqlParameters parameters,
                   double delta, std::optional<QDateTime> lastSale) {
  // The new quantity appears twice: the save rule reads it, and SET sees only old values.
  const QString quantity = QStringLiteral(R"((COALESCE("Qty", 0) + :delta))");
  const QString sql =
      QStringLiteral(
          R"(UPDATE "Stock" SET "Qty" = %1, "LesqtyDef" = CASE WHEN "Sub_Catagory_id" = 1 THEN "LesqtyDef" )"
          R"(WHEN COALESCE("LesQty", 0) <= %1 THEN 0 ELSE COALESCE("LesQty", 0) - %1 END%2 WHERE %3)")
          .arg(quantity, lastSale ? QStringLiteral(R"(, "Lastsalesdate" = :sold)") : QString(),
               row);
  parameters.insert(QStringLiteral("delta"), delta);
  if (lastSale)
    parameters.insert(QStringLiteral("sold"), *lastSale);
  return main.execute(sql, parameters) > 0;
}

} // namespace

bool addToItemQuantity(store::Connection& main, int code, double delta,
                       std::optional<QDateTime> lastSale) {
  return addToQuantity(
      main,
      QStringLiteral(
          R"("Lineno" = (SELECT MIN("Lineno") FROM "Stock" WHERE "Sub_Catagory_id" = :code))"),
      {{QStringLiteral("code"), code}}, delta, lastSale);
}

bool addToItemRowQuantity(store::Connection& main, int lineno, double delta) {
  return addToQuantity(main, QStringLiteral(R"("Lineno" = :lineno)"),
                       {{QStringLiteral("lineno"), lineno}}, delta, std::nullopt);
}

} // namespace veltra::stock
