/*
 * Test helper that extends StockShop by writing document headers and lines directly with SQL, so
 * the item flow and the quantity rebuild have history to read. The insert method builds a
 * parameterised INSERT with RETURNING and gives back the new key. The post method sets a header's
 * Save1. Sales and purchases insert their header open, then the line, then post with the flag they
 * are given. Inventory counts and transfers insert their header already saved. Returns are posted
 * with the default flag of 1.
 */
#pragma once

#include "tests/stock/stock_shop.h"

#include <QDateTime>

namespace veltra::stock {

// A shop whose documents are written straight into their tables, as the item flow reads
// them: one helper per document kind, each a header and one line of an item, posted unless
// told otherwise (the line goes in first, as a posted document takes no more lines).
class ItemFlowShop : public StockShop {
public:
  using StockShop::StockShop;

  // Every helper date falls in one fixed year, at the given hour or at 10:00 by default. The hour
  // lets a test put a movement late on a day.
  static QDateTime day(int month, int dayOfMonth, int hour = 10) {
    return QDateTime(QDate(2026, month, dayOfMonth), QTime(hour, 0));
  }

  // The count header is inserted already marked in its "save" column, before its line goes in.
  int inventoryCount(int item, double quantity, const QDateTime& date) {
    const int header = insert("Enventorymain", "Enverntoryid", {{"Date", date}, {"save", 1}});
    insert("Enventorydetails", "lineno",
           {{"Enventorymain", header}, {"Sub_Catatory_id", item}, {"Qty", quantity}});
    return header;
  }
  // saved defaults to 1. Passing 0 leaves the sale open, which the flow must then skip.
  int sale(int item, double quantity, const QDateTime& date, const QString& customer,
           int saved = 1) {
    const int header = insert("Sales_Main", "Sales_Main_Id",
                              {{"Date", date}, {"Costumer_Name", customer}, {"Save1", 0}});
    insert("Sales_Detial", "Sales_id",
           {{"Sales_Main_Id", header},
            {"Sub_Catagory_id", item},
            {"Qty", quantity},
            {"date", date},
            {"Costumer_Name", customer}});
    post("Sales_Main", "Sales_Main_Id", header, saved);
    return header;
  }
  // free goes into the line's freeqty column, and the flow counts it in together with the
  // quantity.
  int purchase(int item, double quantity, const QDateTime& date, const QString& supplier,
               int free = 0, int saved = 1) {
    const int header = insert("Purchase_Main", "Purchase_Main_Id",
                              {{"Date", date}, {"Suplier_Name", supplier}, {"Save1", 0}});
    insert("Purchase_Detial", "Lineno",
           {{"Purchase_Main_ID", header},
            {"Sub_Catagory_id", item},
            {"Qty", quantity},
            {"freeqty", free},
            {"date", date},
            {"Suplier_Name", supplier}});
    post("Purchase_Main", "Purchase_Main_Id", header, saved);
    return header;
  }
  // The line's own date differs from the header's: the header's counts.
  int salesReturn(int item, double quantity, const QDateTime& date, const QString& customer) {
    // The return header is inserted without Save1, and post sets it to 1 only after the line is
    // in.
    const int header = insert("Sales_Main_Return", "Sales_Main_Return_ID",
                              {{"Date", date}, {"Costumer_Name", customer}});
    insert("Sales_Detial_Return", "Sales_Return_id",
           {{"Sales_Main_Return_Id", header},
            {"Sub_Catagory_id", item},
            {"Qty", quantity},
            {"date", date.addYears(-1)},
            {"Costumer_Name", QStringLiteral("line name")}});
    post("Sales_Main_Return", "Sales_Main_Return_ID", header);
    return header;
  }
  int purchaseReturn(int item, double quantity, const QDateTime& date, const QString& supplier) {
    const int header = insert("Purchase_Main_Return", "Purchase_Main_Return_Id",
                              {{"Date", date}, {"Suplier_Name", supplier}});
    insert("Purchase_Detial_Return", "Lineno",
           {{"Purchase_Main_Return_ID", header},
            {"Sub_Catagory_id", item},
            {"Qty", quantity},
            {"date", date.addYears(-1)},
            {"Suplier_Name", QStringLiteral("line name")}});
    post("Purchase_Main_Return", "Purchase_Main_Return_Id", header);
    return header;
  }
  // A saved transfer of the item between the main stock (0) and stores.
  int transfer(int item, double quantity, const QDateTime& date, int from, int to) {
    const int header = insert("Transfer_Main", "Transfer_Main_Id",
                              {{"Date", date},
                               {"Fromid", from},
                               {"Fromname", QStringLiteral("Store %1").arg(from)},
                               {"Branch_ID", to},
                               {"Branch_Name", QStringLiteral("Store %1").arg(to)},
                               {"Save1", 1}});
    // The transfer header is already saved when this line goes in. from and to are store numbers,
    // and 0 is the main stock.
    insert("Transfer_Details", "Transfer_Id",
           {{"Transfer_Main_Id", header}, {"Sub_Catagory_id", item}, {"Qty", quantity}});
    return header;
  }

private:
  // The table and key names are spliced into the SQL text. The flag and header id are bound as
  // parameters.
  void post(const char* table, const char* key, int header, int saved = 1) {
    main().execute(QStringLiteral(R"(UPDATE "%1" SET "Save1" = :saved WHERE "%2" = :header)")
                       .arg(QLatin1String(table), QLatin1String(key)),
                   {{QStringLiteral("saved"), saved}, {QStringLiteral("header"), header}});
  }
  // Each value gets a placeholder :v0, :v1 and so on, in the order given, and its column name is
  // quoted through SqlDialect::quote. The key named in RETURNING comes back converted to int.
  int insert(const char* table, const char* key,
             std::initializer_list<std::pair<const char*, QVariant>> values) {
    QStringList columns, placeholders;
    store::SqlParameters parameters;
    int n = 0;
    for (const auto& [column, value] : values) {
      columns << store::SqlDialect::quote(QString::fromLatin1(column));
      placeholders << QStringLiteral(":v%1").arg(n);
      parameters.insert(QStringLiteral("v%1").arg(n++), value);
    }
    return main()
        .scalar(QStringLiteral(R"(INSERT INTO "%1" (%2) VALUES (%3) RETURNING "%4")")
                    .arg(QLatin1String(table), columns.join(u','), placeholders.join(u','),
                         QLatin1String(key)),
                parameters)
        .toInt();
  }
};

} // namespace veltra::stock
