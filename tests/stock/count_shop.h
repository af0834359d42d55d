#pragma once

#include "inventory/inventory_count.h"
#include "inventory/inventory_count_record_sets.h"
#include "tests/stock/stock_shop.h"

namespace veltra::stock {

// A signed-in shop with the item and count rules in place and helpers that enter counts as
// the "Enventory" window does.
class CountShop : public StockShop {
public:
  explicit CountShop(test::Backend backend) : StockShop(backend) {
    installInventoryCountRules(sdata());
    prepareCountWindow(sdata());
  }

  store::RecordSet& headers() { return countHeaders(sdata()); }
  store::RecordSet& lines() { return countLines(sdata()); }

  // An item with its quantities and cost.
  void addStockedItem(int code, double quantity, double counted, double cost) {
    main().execute(
        QStringLiteral(
            R"(INSERT INTO "Stock" ("Sub_Catagory_id", "Arabic_Name", "Qty", "Qty_Enventory", )"
            R"("Unit_Prince", "Sales_Price", "SalesPrice1", "LesQty") VALUES (:c, :n, :q, :e, :k, 1, 1, 5))"),
        {{QStringLiteral("c"), code},
         {QStringLiteral("n"), QStringLiteral("item %1").arg(code)},
         {QStringLiteral("q"), quantity},
         {QStringLiteral("e"), counted},
         {QStringLiteral("k"), cost}});
  }
  // A line typed into the current count's grid: code, counted quantity, cost and more.
  void addLine(const QVariant& code, double quantity, double cost,
               const store::SqlParameters& more = {}) {
    lines().insert();
    lines().setValue(QStringLiteral("Sub_Catatory_id"), code);
    lines().setValue(QStringLiteral("Qty"), quantity);
    lines().setValue(QStringLiteral("Cost_Price"), cost);
    for (auto it = more.cbegin(); it != more.cend(); ++it)
      lines().setValue(it.key(), it.value());
    lines().save();
  }
  int currentCount() { return headers().integer(u"Enverntoryid"); }
  int countState(int count) {
    return int(
        number(QStringLiteral(R"(SELECT "save" FROM "Enventorymain" WHERE "Enverntoryid" = :i)"),
               {{QStringLiteral("i"), count}}));
  }
  double counted(int code) { return store::asNumber(itemValue(code, "Qty_Enventory")); }
};

} // namespace veltra::stock
