/*
 * A test shop, built like SignedInShop, that writes rows straight into the main database's tables
 * as postings would leave them. add() inserts one row through insertRow and returns its key.
 * enter() builds one stock-moving document of a Movement kind with a single line for an item; it
 * enters the document open and afterwards gives it its posted or open state. addItem() and
 * addStoreRow() seed Stock and Branch_stock, and row() reads a query's first row as numbers.
 */
#pragma once

#include "store/row_insert.h"
#include "tests/support/signed_in_shop.h"

#include <vector>

namespace veltra::test {

// The documents that move stock, each entered as a header and one line, posted or open.
enum class Movement { Count, Purchase, Sale, SalesReturn, PurchaseReturn, Transfer };

// One document for enter(): its kind, the line's quantity and free goods, whether it is posted,
// and, for transfers, the two stores.
struct Moved {
  Movement kind;
  double quantity;
  // Written to the line only for purchases and sales.
  double free = 0;
  bool posted = true;
  int fromStore = 0; // transfers: 0 is the main stock
  int toStore = 0;
};

// A shop whose documents a test writes straight into the tables, as their postings leave
// them, to test the rebuilds against.
class RecomputeShop : public SignedInShop {
public:
  using SignedInShop::SignedInShop;

  // Returns the key that insertRow gives back, as an int.
  int add(const char* table, const store::SqlParameters& values) {
    return store::insertRow(main(), QString::fromLatin1(table), values).toInt();
  }

  // A document of `moved.kind` with one line of item `code`.
  void enter(int code, const Moved& moved) {
    // Save1, and the count's save flag, take 1 for posted and 0 for open.
    const int posted = moved.posted ? 1 : 0;
    // The line goes in while its document is open: a posted document takes no more lines.
    const auto document = [&](const char* header, const char* key, const char* table,
                              const char* link, store::SqlParameters headerValues = {}) {
      // The header is always inserted open, whatever its final state, because a posted document
      // takes no more lines.
      headerValues.insert(QStringLiteral("Save1"), 0);
      const int id = add(header, headerValues);
      store::SqlParameters values{{QString::fromLatin1(link), id},
                                  {QStringLiteral("Sub_Catagory_id"), code},
                                  {QStringLiteral("Qty"), moved.quantity}};
      // Only purchase and sale lines get a freeqty value.
      if (moved.kind == Movement::Purchase || moved.kind == Movement::Sale)
        values.insert(QStringLiteral("freeqty"), moved.free);
      add(table, values);
      // Only once the line is in does the header get its final Save1.
      main().execute(QStringLiteral(R"(UPDATE "%1" SET "Save1" = :posted WHERE "%2" = :id)")
                         .arg(QLatin1String(header), QLatin1String(key)),
                     {{QStringLiteral("posted"), posted}, {QStringLiteral("id"), id}});
    };
    switch (moved.kind) {
    // A count is an Enventorymain header, written with its final save flag at once, and one
    // Enventorydetails line linked to the header's new key.
    case Movement::Count:
      add("Enventorydetails",
          {{QStringLiteral("Enventorymain"), add("Enventorymain", {{QStringLiteral("save"), posted}})},
           {QStringLiteral("Sub_Catatory_id"), code},
           {QStringLiteral("Qty"), moved.quantity}});
      break;
    case Movement::Purchase:
      document("Purchase_Main", "Purchase_Main_Id", "Purchase_Detial", "Purchase_Main_ID");
      break;
    case Movement::Sale:
      document("Sales_Main", "Sales_Main_Id", "Sales_Detial", "Sales_Main_Id");
      break;
    case Movement::SalesReturn:
      document("Sales_Main_Return", "Sales_Main_Return_ID", "Sales_Detial_Return",
               "Sales_Main_Return_Id");
      break;
    case Movement::PurchaseReturn:
      document("Purchase_Main_Return", "Purchase_Main_Return_Id", "Purchase_Detial_Return",
               "Purchase_Main_Return_ID");
      break;
    case Movement::Transfer:
      // A transfer carries its source store in Fromid and its destination in Branch_ID, where 0 is
      // the main stock.
      document("Transfer_Main", "Transfer_Main_Id", "Transfer_Details", "Transfer_Main_Id",
               {{QStringLiteral("Fromid"), moved.fromStore},
                {QStringLiteral("Branch_ID"), moved.toStore}});
      break;
    }
  }

  // The name is "Item " followed by the code, which the store rebuild copies into a new
  // Branch_stock row. LesQty is fixed at 5.
  int addItem(int code, double quantity, double counted = 0) {
    return add("Stock", {{QStringLiteral("Sub_Catagory_id"), code},
                         {QStringLiteral("Arabic_Name"), QStringLiteral("Item %1").arg(code)},
                         {QStringLiteral("Qty"), quantity},
                         {QStringLiteral("Qty_Enventory"), counted},
                         {QStringLiteral("LesQty"), 5}});
  }

  // Returns the new Branch_stock key; several rows may be added for the same store and item.
  int addStoreRow(int store, int code, double quantity) {
    return add("Branch_stock", {{QStringLiteral("branchid"), store},
                                {QStringLiteral("Sub_Catagory_id"), code},
                                {QStringLiteral("Arabic_Name"), QStringLiteral("Item %1").arg(code)},
                                {QStringLiteral("Qty"), quantity}});
  }

  // Returns an empty list when the query finds no row. Otherwise it returns the first row, with
  // numbers read through asNumber and nulls kept as invalid QVariants.
  QVariantList row(const QString& sql, const store::SqlParameters& parameters = {}) {
    const store::QueryResult result = main().query(sql, parameters);
    QVariantList values;
    if (result.isEmpty())
      return values;
    for (const QVariant& value : result.row(0))
      values << (value.isNull() ? QVariant() : QVariant(store::asNumber(value)));
    return values;
  }
};

} // namespace veltra::test
