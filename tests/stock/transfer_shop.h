/*
 * Test helper that extends StockShop to write stores, store rows and open transfers straight into
 * their tables through main(), and to read every store row back. Tests build the state they need
 * with these inserts, run the booking or entry code, then compare storeRows() and the item
 * quantities with what they expect. Names and quantities are passed as named parameters, so quotes
 * in store names reach the table as typed.
 */
#pragma once

#include "inventory/transfer_booking.h"
#include "inventory/transfer_record_sets.h"
#include "tests/stock/stock_shop.h"

#include <tuple>

namespace veltra::stock {

// A shop with stores and transfers: helpers that put rows in their tables and read the
// quantities back.
class TransferShop : public StockShop {
public:
  using StockShop::StockShop;

  // Returns the Brachid the database assigns, through RETURNING.
  int addStore(const QString& name) {
    return main()
        .scalar(QStringLiteral(R"(INSERT INTO "Branch" ("name") VALUES (:n) RETURNING "Brachid")"),
                {{QStringLiteral("n"), name}})
        .toInt();
  }
  // Names each row "item N", leaving the other columns at their table defaults.
  void addStoreRow(int store, int code, double quantity) {
    main().execute(
        QStringLiteral(
            R"(INSERT INTO "Branch_stock" ("branchid", "Sub_Catagory_id", "Arabic_Name", )"
            R"("Qty") VALUES (:s, :c, :n, :q))"),
        {{QStringLiteral("s"), store},
         {QStringLiteral("c"), code},
         {QStringLiteral("n"), QStringLiteral("item %1").arg(code)},
         {QStringLiteral("q"), quantity}});
  }
  // An open transfer with lines (item code, quantity) entered straight into the tables.
  int addTransfer(const std::vector<std::pair<int, double>>& lines, int toStore = 0) {
    // The header gets a fixed date at midnight and Save1 0, which keeps it open. With toStore left
    // at 0, the header names no store.
    const int transfer =
        main()
            .scalar(QStringLiteral(R"(INSERT INTO "Transfer_Main" ("Date", "Branch_ID", "Save1") )"
                                   R"(VALUES (:d, :s, 0) RETURNING "Transfer_Main_Id")"),
                    {{QStringLiteral("d"), QDateTime(QDate(2026, 3, 2), QTime(0, 0))},
                     {QStringLiteral("s"), toStore}})
            .toInt();
    // Every line costs 2.5, has wholesale 3.5, units_id 7 and Main_Catagory_id 11, and is named
    // "line N". Tests expect these values in the store rows and receipts, e.g. 4 × 2.50 = 10.00.
    for (const auto& [code, quantity] : lines)
      main().execute(
          QStringLiteral(
              R"(INSERT INTO "Transfer_Details" ("Transfer_Main_Id", "Sub_Catagory_id", )"
              R"("Sub_Catagory_Name", "Qty", "purchaseprice", "wholesaleprice", "units_id", )"
              R"("Main_Catagory_id") VALUES (:t, :c, :n, :q, 2.5, 3.5, 7, 11))"),
          {{QStringLiteral("t"), transfer},
           {QStringLiteral("c"), code},
           {QStringLiteral("n"), QStringLiteral("line %1").arg(code)},
           {QStringLiteral("q"), quantity}});
    return transfer;
  }
  // Every store row as (store, item code, quantity), in row order.
  using StoreRow = std::tuple<int, int, double>;
  // Rows come in Lineno order, and Qty is read through asNumber as a double, so the tuples compare
  // with the doubles the tests expect.
  std::vector<StoreRow> storeRows() {
    const store::QueryResult rows = main().query(QStringLiteral(
        R"(SELECT "branchid", "Sub_Catagory_id", "Qty" FROM "Branch_stock" ORDER BY "Lineno")"));
    std::vector<StoreRow> result;
    for (qsizetype i = 0; i < rows.rowCount(); ++i)
      result.emplace_back(rows.value(i, 0).toInt(), rows.value(i, 1).toInt(),
                          store::asNumber(rows.value(i, 2)));
    return result;
  }
};

} // namespace veltra::stock
