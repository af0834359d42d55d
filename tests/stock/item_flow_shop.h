#pragma once

#include "tests/stock/stock_shop.h"

#include <QDateTime>

namespace veltra::stock {

// A shop whose documents are written straight into their tables, as the item flow reads
// them: one helper per document kind, each a header and one line of an item.
class ItemFlowShop : public StockShop {
public:
  using StockShop::StockShop;

  static QDateTime day(int month, int dayOfMonth, int hour = 10) {
    return QDateTime(QDate(2026, month, dayOfMonth), QTime(hour, 0));
  }

  int inventoryCount(int item, double quantity, const QDateTime& date) {
    const int header = insert("Enventorymain", "Enverntoryid", {{"Date", date}});
    insert("Enventorydetails", "lineno",
           {{"Enventorymain", header}, {"Sub_Catatory_id", item}, {"Qty", quantity}});
    return header;
  }
  int sale(int item, double quantity, const QDateTime& date, const QString& customer,
           int saved = 1) {
    const int header = insert("Sales_Main", "Sales_Main_Id",
                              {{"Date", date}, {"Costumer_Name", customer}, {"Save1", saved}});
    insert("Sales_Detial", "Sales_id",
           {{"Sales_Main_Id", header},
            {"Sub_Catagory_id", item},
            {"Qty", quantity},
            {"date", date},
            {"Costumer_Name", customer}});
    return header;
  }
  int purchase(int item, double quantity, const QDateTime& date, const QString& supplier,
               int free = 0, int saved = 1) {
    const int header = insert("Purchase_Main", "Purchase_Main_Id",
                              {{"Date", date}, {"Suplier_Name", supplier}, {"Save1", saved}});
    insert("Purchase_Detial", "Lineno",
           {{"Purchase_Main_ID", header},
            {"Sub_Catagory_id", item},
            {"Qty", quantity},
            {"freeqty", free},
            {"date", date},
            {"Suplier_Name", supplier}});
    return header;
  }
  // The line's own date differs from the header's: the header's counts.
  int salesReturn(int item, double quantity, const QDateTime& date, const QString& customer) {
    const int header = insert("Sales_Main_Return", "Sales_Main_Return_ID",
                              {{"Date", date}, {"Costumer_Name", customer}});
    insert("Sales_Detial_Return", "Sales_Return_id",
           {{"Sales_Main_Return_Id", header},
            {"Sub_Catagory_id", item},
            {"Qty", quantity},
            {"date", date.addYears(-1)},
            {"Costumer_Name", QStringLiteral("line name")}});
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
    return header;
  }

private:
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
