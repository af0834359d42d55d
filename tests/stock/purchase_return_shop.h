/*
 * Builds on the purchase test shop by installing the return rules, opening the return header and
 * line record sets, and adding two items and one supplier named Noor. Tests enter a return through
 * setReturn and addReturnLine, which edit the current header or add a line and then save, so the
 * rules run as they would on a screen. They read the results back with supplierTotal, countWhere
 * and footprint.
 */
#pragma once

#include "purchasing/purchase_record_sets.h"
#include "purchasing/purchase_return_record_sets.h"
#include "purchasing/purchase_return_rules.h"
#include "tests/stock/purchase_shop.h"

namespace veltra::stock {

// A signed-in shop with the purchase and purchase-return rules in place, two items and a
// supplier, and helpers that enter returns as the return window does.
class PurchaseReturnShop : public PurchaseShop {
public:
  // Item 1 starts with 10 in stock at a cost of 4, and item 2 with 5 at 1.25. The return tests
  // count down from these figures.
  explicit PurchaseReturnShop(test::Backend backend) : PurchaseShop(backend) {
    installPurchaseReturnRules(session());
    returns().open();
    returnLines().open();
    addItem(1, 10, 4);
    addItem(2, 5, 1.25);
    supplier = addSupplier(QStringLiteral("Noor"));
  }

  store::RecordSet& returns() { return purchaseReturnHeaders(sdata()); }
  store::RecordSet& returnLines() { return purchaseReturnLines(sdata()); }

  void setReturn(const store::SqlParameters& values) {
    returns().edit();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
      returns().setValue(it.key(), it.value());
    returns().save();
  }
  void addReturnLine(int item, double quantity, double price) {
    returnLines().insert();
    returnLines().setValue(QStringLiteral("Sub_Catagory_id"), item);
    returnLines().setValue(QStringLiteral("Qty"), quantity);
    returnLines().setValue(QStringLiteral("Unit_Prince"), price);
    returnLines().save();
  }
  // The query has no WHERE, so the figure belongs to the constructor's supplier only while that is
  // the one row in Supliers.
  double supplierTotal(const char* column) {
    return number(QStringLiteral(R"(SELECT "%1" FROM "Supliers")").arg(QLatin1String(column)));
  }
  double countWhere(const char* table, const QString& where) {
    return number(
        QStringLiteral(R"(SELECT count(*) FROM "%1" WHERE %2)").arg(QLatin1String(table), where));
  }
  // Everything closing a return writes, to compare before and after.
  QVariantList footprint() {
    return {itemQuantity(1),
            itemQuantity(2),
            itemCost(1),
            supplierTotal("cr"),
            supplierTotal("dr"),
            supplierTotal("netbalance"),
            count("Purchase_Transection"),
            count("Cash_Transection"),
            count("Posted_Effects"),
            number(QStringLiteral(R"(SELECT MAX("Save1") FROM "Purchase_Main_Return")"))};
  }

  // Holds the id the database gave the supplier named Noor, set in the constructor.
  int supplier = 0;
};

} // namespace veltra::stock
