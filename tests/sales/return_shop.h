#pragma once

#include "accounts/party_ledger.h"
#include "sales/sales_return_record_sets.h"
#include "sales/sales_return_rules.h"
#include "stock/item_rules.h"
#include "tests/support/signed_in_shop.h"

#include <gtest/gtest.h>

namespace veltra::sales {

inline const auto ok = [](const QString&) { return true; };

inline void openReturns(shell::Session& session) {
  installSalesReturnRules(session);
  returnHeaders(session.sdata()).open();
  returnLines(session.sdata()).open();
}

// A signed-in shop with the return rules in place, entering returns as the window does.
class ReturnShop : public test::SignedInShop {
public:
  explicit ReturnShop(test::Backend backend) : SignedInShop(backend) {
    accounts::installBalanceRules(sdata());
    stock::installItemRules(sdata());
    openReturns(session());
    main().execute(QStringLiteral(
        R"(INSERT INTO "Stock" ("Sub_Catagory_id", "Arabic_Name", "Qty", "Unit_Prince", "Sales_Price") )"
        R"(VALUES (1, 'Tea', 10, 30, 50), (2, 'Sugar ''fine''', 5, 1.25, 2))"));
    customer = main()
                   .scalar(QStringLiteral(
                       R"(INSERT INTO "Costumers" ("Costumer_name", "cr", "dr", "netbalance") )"
                       R"(VALUES ('Ahmad', 0, 0, 0) RETURNING "Costumer_id")"))
                   .toInt();
  }

  store::RecordSet& headers() { return returnHeaders(sdata()); }
  store::RecordSet& lines() { return returnLines(sdata()); }

  void newReturn(int forCustomer) {
    headers().insert();
    headers().save();
    if (forCustomer != 0)
      setHeader({{QStringLiteral("Costumer_Id"), forCustomer},
                 {QStringLiteral("Costumer_Name"), QStringLiteral("Ahmad")}});
  }
  void setHeader(const store::SqlParameters& values) {
    headers().edit();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
      headers().setValue(it.key(), it.value());
    headers().save();
  }
  void addLine(int item, double quantity, double price) {
    lines().insert();
    lines().setValue(QStringLiteral("Sub_Catagory_id"), item);
    lines().setValue(QStringLiteral("Qty"), quantity);
    lines().setValue(QStringLiteral("Unit_Prince"), price);
    lines().save();
  }
  double item(int code) {
    return number(QStringLiteral(R"(SELECT "Qty" FROM "Stock" WHERE "Sub_Catagory_id" = :c)"),
                  {{QStringLiteral("c"), code}});
  }
  double customerTotal(const char* column) {
    return number(QStringLiteral(R"(SELECT "%1" FROM "Costumers")").arg(QLatin1String(column)));
  }
  double count(const char* table, const QString& where = QStringLiteral("1 = 1")) {
    return number(
        QStringLiteral(R"(SELECT count(*) FROM "%1" WHERE %2)").arg(QLatin1String(table), where));
  }
  // Everything the save writes, to compare before and after.
  QVariantList footprint() {
    return {item(1),
            item(2),
            customerTotal("cr"),
            customerTotal("dr"),
            customerTotal("netbalance"),
            count("Sales_Transection"),
            count("Cash_Transection"),
            count("Posted_Effects"),
            number(QStringLiteral(R"(SELECT MAX("Save1") FROM "Sales_Main_Return")"))};
  }

  int customer = 0;
};

} // namespace veltra::sales
