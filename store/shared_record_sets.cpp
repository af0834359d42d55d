#include "store/shared_record_sets.h"

#include "store/schema/schema.h"

namespace veltra::store {

namespace {

struct Lookup {
  const char* table;
  const char* field;
  const char* keyField;
  const char* sourceTable;
  const char* sourceKey;
  const char* sourceColumn;
};

// Look-up fields: a column of another table's row found by key.
constexpr Lookup kLookups[] = {
    {"Costumers", "AreaName2", "areyaid", "Areafile", "ID", "Areaname"},
    {"Branch_stock", "StoreName", "branchid", "Branch", "Brachid", "name"},
    {"Item_raw_meterials", "name", "rawmeterial_id", "Rawmeterials", "ID", "name1"},
    {"Invoice_Main", "custumername", "Costumer_id", "Costumers", "Costumer_id", "Costumer_name"},
    {"Pur_Main_Raw", "Suplier_name", "Suplier_id", "Supliers", "Suplier_id", "Suplier_name"},
    {"Pur_Details_raw", "Item_name", "item_code", "Rawmeterials", "ID", "name1"},
    {"Pur_Details_raw", "Unit_name", "Unit_code", "Rawmeterials", "ID", "units"},
    {"Persone_Issu_Details", "Sub_Catagory_Name", "Sub_Catagory_id", "Stock", "Sub_Catagory_id",
     "Arabic_Name"},
    // The held item's name, which is itself the item's name.
    {"Persone_Return_Details", "Sub_Catagory_Name", "Sub_Catagory_id", "Stock", "Sub_Catagory_id",
     "Arabic_Name"},
    {"Persone_Details", "Sub_Catagory_Name", "Sub_Catagory_id", "Stock", "Sub_Catagory_id",
     "Arabic_Name"},
    // In place of the stored unit name, which the count lines leave unset.
    {"Enventorydetails", "units", "unit_id", "Units", "Uni_Id", "Name_Arb"},
};

struct Link {
  const char* detail;
  const char* master;
  const char* masterField;
  const char* linkField;
};

// Line tables and the headers they follow.
constexpr Link kLinks[] = {
    {"Sales_Detial", "Sales_Main", "Sales_Main_Id", "Sales_Main_Id"},
    {"Sales_Detial_Return", "Sales_Main_Return", "Sales_Main_Return_ID", "Sales_Main_Return_Id"},
    {"Invoice_Details", "Invoice_Main", "Invoice_id", "Invoice_id"},
    {"Invoice_Details_in", "Invoice_Main_In", "Invoice_id", "Invoice_id"},
    {"Deman_Detail", "Demands_Main", "Demand_id", "Demand_Main_ID"},
    {"Purchase_Detial", "Purchase_Main", "Purchase_Main_Id", "Purchase_Main_ID"},
    {"Purchase_Detial_Return", "Purchase_Main_Return", "Purchase_Main_Return_Id",
     "Purchase_Main_Return_ID"},
    {"PurchaseOrder_Details", "PurchaseOrder_Main", "PO_ID", "PO_ID"},
    {"Pur_Details_raw", "Pur_Main_Raw", "ID", "Pur_Main_Id"},
    {"Transfer_Details", "Transfer_Main", "Transfer_Main_Id", "Transfer_Main_Id"},
    {"Enventorydetails", "Enventorymain", "Enverntoryid", "Enventorymain"},
    {"Persone_Issu_Details", "Persone_Issu_Main", "Issu_id", "Persone_Issu_Id"},
    {"Persone_Return_Details", "Persone_Return_Main", "Persone_Ret_id", "Persone_Issu_Id"},
    {"Persone_Details", "Persone", "Personid", "Persone_Id"},
    {"Recovery_Entry", "Recovery_Main", "ID", "Recovery_Mian_ID"},
    {"Main_Catagory_Salesman", "Salesmane", "Salesmane_id", "Salesmanid"},
    {"Item_raw_meterials", "Stock", "Lineno", "Item_id"},
    {"Stock2", "Main_Catagory2", "Main_Catagory_Id", "Main_Catagory_id"},
};

bool is(const QString& name, const char* table) {
  return name.compare(QLatin1String(table), Qt::CaseInsensitive) == 0;
}

} // namespace

std::optional<MasterLink> masterLinkOf(const QString& sharedSet) {
  for (const Link& link : kLinks)
    if (is(sharedSet, link.detail))
      return MasterLink{QString::fromLatin1(link.master), QString::fromLatin1(link.masterField),
                        QString::fromLatin1(link.linkField)};
  return std::nullopt;
}

QString tableOf(const QString& sharedSet) {
  if (sharedSet == sharedSets::items2)
    return QStringLiteral("Stock");
  if (sharedSet == sharedSets::categories2)
    return QStringLiteral("Main_Catagory");
  if (sharedSet == sharedSets::users2)
    return QStringLiteral("Users");
  return sharedSet;
}

QStringList columnsOf(const QString& sharedSet) {
  // The item record sets read a stored query over the item table that leaves out the
  // picture and two columns no window shows.
  if (is(sharedSet, "Enventorydetails")) {
    QStringList columns;
    for (const ColumnDefinition& column : findTable(u"Enventorydetails")->columns)
      if (column.name != "units")
        columns << toQString(column.name);
    return columns;
  }
  if (!is(tableOf(sharedSet), "Stock"))
    return {};
  QStringList columns;
  for (const ColumnDefinition& column : findTable(u"Stock")->columns)
    if (column.name != "picture" && column.name != "QtyMoving" && column.name != "VAT")
      columns << toQString(column.name);
  return columns;
}

void addDerivedFields(RecordSet& recordSet) {
  const QString& table = recordSet.tableName();
  for (const Lookup& lookup : kLookups)
    if (is(table, lookup.table))
      recordSet.addLookupField(
          QString::fromLatin1(lookup.field), QString::fromLatin1(lookup.keyField),
          QString::fromLatin1(lookup.sourceTable), QString::fromLatin1(lookup.sourceKey),
          QString::fromLatin1(lookup.sourceColumn));
  if (is(table, "Stock") && recordSet.findField(u"Unit_Prince"))
    recordSet.addCalculatedField(
        QStringLiteral("Totalamountpur"), ColumnType::Real,
        [](const RowReader& row) { return row.number(u"Qty") * row.number(u"Unit_Prince"); },
        QStringLiteral(R"((COALESCE(t."Qty", 0) * COALESCE(t."Unit_Prince", 0)))"));
  if (is(table, "Enventorydetails")) {
    recordSet.addCalculatedField(
        QStringLiteral("TotalCost"), ColumnType::Real,
        [](const RowReader& row) { return row.number(u"Cost_Price") * row.number(u"Qty"); },
        QStringLiteral(R"((COALESCE(t."Cost_Price", 0) * COALESCE(t."Qty", 0)))"));
    recordSet.addCalculatedField(
        QStringLiteral("TotalSales"), ColumnType::Real,
        [](const RowReader& row) { return row.number(u"Sales_Price") * row.number(u"Qty"); },
        QStringLiteral(R"((COALESCE(t."Sales_Price", 0) * COALESCE(t."Qty", 0)))"));
  }
  if (is(table, "Rawmeterials"))
    recordSet.addCalculatedField(
        QStringLiteral("Net"), ColumnType::Real,
        [](const RowReader& row) {
          return row.number(u"Qty_first") + row.number(u"Qty_in") - row.number(u"Qty_Out");
        },
        QStringLiteral(
            R"((COALESCE(t."Qty_first", 0) + COALESCE(t."Qty_in", 0) - COALESCE(t."Qty_Out", 0)))"));
}

} // namespace veltra::store
