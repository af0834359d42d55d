#pragma once

#include "accounts/party_ledger.h"
#include "sales/sales_rules.h"
#include "stock/item_rules.h"
#include "tests/support/signed_in_shop.h"

namespace veltra::sales {

// A signed-in shop with the sales rules in place and helpers that enter invoices as the
// sales screen does.
class SalesShop : public test::SignedInShop {
public:
  explicit SalesShop(test::Backend backend, int salesmanId = 0)
      : SignedInShop(backend, salesmanId) {
    accounts::installBalanceRules(sdata());
    stock::installItemRules(sdata());
    installSalesRules(session());
    headers().open();
    lines().open();
  }

  store::RecordSet& headers() { return sdata().recordSet(QStringLiteral("Sales_Main")); }
  store::RecordSet& lines() { return sdata().recordSet(QStringLiteral("Sales_Detial")); }

  void addItem(int code, double quantity, double salePrice, double wholesale = 0, double cost = 0,
               int category = 0) {
    main().execute(
        QStringLiteral(
            R"(INSERT INTO "Stock" ("Sub_Catagory_id", "Arabic_Name", "Qty", "Sales_Price", )"
            R"("wholesaleprice", "Unit_Prince", "Main_Catagory_id") VALUES (:c, :n, :q, :s, :w, :p, :g))"),
        {{QStringLiteral("c"), code},
         {QStringLiteral("n"), QStringLiteral("item %1").arg(code)},
         {QStringLiteral("q"), quantity},
         {QStringLiteral("s"), salePrice},
         {QStringLiteral("w"), wholesale},
         {QStringLiteral("p"), cost},
         {QStringLiteral("g"), category}});
  }
  int addCustomer(const QString& name, int priceType = 0, double limit = 0, double credits = 0) {
    main().execute(
        QStringLiteral(
            R"(INSERT INTO "Costumers" ("Costumer_name", "pricetype", "balancelimet", "cr", "dr", )"
            R"("netbalance", "areyaid") VALUES (:n, :t, :l, :c, 0, :c, 3))"),
        {{QStringLiteral("n"), name},
         {QStringLiteral("t"), priceType},
         {QStringLiteral("l"), limit},
         {QStringLiteral("c"), credits}});
    return int(number(QStringLiteral(R"(SELECT MAX("Costumer_id") FROM "Costumers")")));
  }
  // A new open invoice for the customer (0: the cash customer).
  void newInvoice(int customer = 0, const QString& name = {}) {
    headers().insert();
    if (customer != 0) {
      headers().setValue(QStringLiteral("Costumer_Id"), customer);
      headers().setValue(QStringLiteral("Costumer_Name"), name);
    }
    headers().save();
  }
  void addLine(int item, double quantity, double price = 0, double freeQuantity = 0) {
    lines().insert();
    lines().setValue(QStringLiteral("Sub_Catagory_id"), item);
    lines().setValue(QStringLiteral("Qty"), quantity);
    lines().setValue(QStringLiteral("Unit_Prince"), price);
    lines().setValue(QStringLiteral("freeqty"), freeQuantity);
    lines().save();
  }
  void setPaid(double paid) {
    headers().edit();
    headers().setValue(QStringLiteral("Paid"), paid);
    headers().save();
  }
  double itemQuantity(int code) {
    return number(QStringLiteral(R"(SELECT "Qty" FROM "Stock" WHERE "Sub_Catagory_id" = :c)"),
                  {{QStringLiteral("c"), code}});
  }
  double count(const char* table) {
    return number(QStringLiteral(R"(SELECT count(*) FROM "%1")").arg(QLatin1String(table)));
  }
};

} // namespace veltra::sales
