/*
 * Gives tests a signed-in shop with the balance, item and purchase rules installed and the invoice
 * header and line record sets open. Invoices are entered through those record sets, and each
 * helper saves at once so the rules run on every change. Items and suppliers are written into
 * their tables with SQL, and results are read back the same way.
 */
#pragma once

#include "accounts/party_ledger.h"
#include "purchasing/purchase_record_sets.h"
#include "purchasing/purchase_rules.h"
#include "stock/item_rules.h"
#include "tests/support/signed_in_shop.h"

namespace veltra::stock {

// A signed-in shop with the purchase rules in place and helpers that enter purchase
// invoices as the purchasing screen does.
class PurchaseShop : public test::SignedInShop {
public:
  // The rules are installed before the header and line record sets are opened here and used.
  explicit PurchaseShop(test::Backend backend) : SignedInShop(backend) {
    accounts::installBalanceRules(sdata());
    installItemRules(sdata());
    installPurchaseRules(session());
    headers().open();
    lines().open();
  }

  store::RecordSet& headers() { return purchaseHeaders(sdata()); }
  store::RecordSet& lines() { return purchaseLines(sdata()); }

  // Writes the Stock row with SQL rather than through the items record set. Every item gets a
  // sales price of 1 and a Unit_Id of 4; Qty is the opening stock and Unit_Prince the cost that
  // itemCost reads.
  void addItem(int code, double quantity, double cost, int category = 0) {
    main().execute(
        QStringLiteral(
            R"(INSERT INTO "Stock" ("Sub_Catagory_id", "Arabic_Name", "Qty", "Unit_Prince", )"
            R"("Sales_Price", "Main_Catagory_id", "Unit_Id") VALUES (:c, :n, :q, :p, 1, :g, 4))"),
        {{QStringLiteral("c"), code},
         {QStringLiteral("n"), QStringLiteral("item %1").arg(code)},
         {QStringLiteral("q"), quantity},
         {QStringLiteral("p"), cost},
         {QStringLiteral("g"), category}});
  }
  // Starts the supplier with zero cr, dr and netbalance, so tests read a return's or payment's
  // effect directly. discouttype holds perUnitDiscount, which makes a line's disc% count per unit.
  int addSupplier(const QString& name, bool perUnitDiscount = false) {
    return main()
        .scalar(
            QStringLiteral(
                R"(INSERT INTO "Supliers" ("Suplier_name", "discouttype", "cr", "dr", "netbalance") )"
                R"(VALUES (:n, :d, 0, 0, 0) RETURNING "Suplier_id")"),
            {{QStringLiteral("n"), name}, {QStringLiteral("d"), perUnitDiscount}})
        .toInt();
  }
  // A new open invoice from the supplier (0: the cash supplier).
  void newInvoice(int supplier = 0, const QString& name = QStringLiteral("Cash Supplier")) {
    headers().insert();
    headers().setValue(QStringLiteral("Supler_id"), supplier);
    headers().setValue(QStringLiteral("Suplier_Name"), name);
    headers().save();
  }
  // Edits and saves the current header, so even a single field change runs the header rules.
  void setHeader(const QString& field, const QVariant& value) {
    headers().edit();
    headers().setValue(field, value);
    headers().save();
  }
  // A line as typed: quantity, then price, then the further fields given.
  void addLine(int item, double quantity, double price, const store::SqlParameters& further = {}) {
    lines().insert();
    lines().setValue(QStringLiteral("Sub_Catagory_id"), item);
    lines().setValue(QStringLiteral("Qty"), quantity);
    lines().setValue(QStringLiteral("Unit_Prince"), price);
    for (auto it = further.cbegin(); it != further.cend(); ++it)
      lines().setValue(it.key(), it.value());
    lines().save();
  }
  // Returns the raw value from the one Stock row with that code. itemQuantity and itemCost turn it
  // into a number with store::asNumber.
  QVariant itemValue(int code, const char* column) {
    return main().scalar(QStringLiteral(R"(SELECT "%1" FROM "Stock" WHERE "Sub_Catagory_id" = :c)")
                             .arg(QLatin1String(column)),
                         {{QStringLiteral("c"), code}});
  }
  double itemQuantity(int code) { return store::asNumber(itemValue(code, "Qty")); }
  double itemCost(int code) { return store::asNumber(itemValue(code, "Unit_Prince")); }
  // Returns a double because the count goes through number().
  double count(const char* table) {
    return number(QStringLiteral(R"(SELECT count(*) FROM "%1")").arg(QLatin1String(table)));
  }
};

} // namespace veltra::stock
