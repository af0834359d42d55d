// Purchase invoices, purchase returns, purchase orders and raw-material purchases.
#include "store/schema/schema.h"

namespace veltra::store {

namespace {

using namespace columns;

constexpr ColumnDefinition kPurchaseMainColumns[] = {
    autoKey("Purchase_Main_Id"),
    dateTime("Date"),
    text("Descripton", 50),
    real("Total_Amount"),
    text("Suplier_Name", 50),
    integer("Supler_id"),
    integer("Save1"),
    text("invoiceno", 50),
    integer("DELEVERNO"),
    integer("print"),
    integer("Poerder_id"),
    real("paid"),
    real("Net_Amount"),
    real("outstanding"),
    real("discount"),
    real("salestax"),
    integer("userid"),
    text("username", 255),
    text("address", 255),
    text("phone", 255),
    text("trn", 255),
    integer("currencyid"),
    fixedText("currencyname", 10),
    real("CurrencyRat"),
    real("ForgenAmount"),
    integer("Userid_Edit"),
    text("Username_Edit", 50),
    integer("AccNo"),
    integer("cash"),
    real("cost"),
    yesNo("recived"),
    real("tax"),
    real("FAmount"),
    real("Pbalance"),
    real("OtherCost"),
};

constexpr ColumnDefinition kPurchaseDetialColumns[] = {
    autoKey("Lineno"),
    integer("Purchase_Main_ID"),
    dateTime("date"),
    integer("Main_Catagory_id"),
    text("Main_Catagory_Name", 50),
    integer("Sub_Catagory_id"),
    text("Sub_Catagory_Name", 50),
    text("Unit", 50),
    real("Qty"),
    real("Unit_Prince"),
    real("T_Prince"),
    text("Remarks", 50),
    integer("Suplier_ID"),
    text("Suplier_Name", 50),
    integer("User_ID"),
    text("User_Name", 50),
    integer("save1"),
    integer("units_id"),
    text("barcode", 255),
    real("sale_price"),
    dateTime("dateexpiry"),
    text("batchno", 50),
    integer("freeqty"),
    real("disc%"),
    real("discountamount"),
    real("Net_Amount"),
    real("wholesaleprice"),
    real("sal_qty"),
    real("net_qty"),
    integer("menufacturer_id"),
    text("menufacturer_name", 255),
    real("costprice"),
    integer("storeId"),
    text("StoreName", 255),
    text("location", 255),
    real("CurrencyRat"),
    real("ForgenPrice"),
    real("ForgenAmount"),
    real("VAT"),
    real("SalesTax"),
    real("FPrice"),
    real("FAmount"),
    real("SalesPrice1"),
    real("SalesPrice2"),
    text("color", 255),
};
constexpr std::string_view kPurchaseDetialIndexes[] = {"Purchase_Main_ID", "Sub_Catagory_id",
                                                       "Suplier_ID"};

constexpr ColumnDefinition kPurchaseMainReturnColumns[] = {
    autoKey("Purchase_Main_Return_Id"),
    dateTime("Date"),
    text("Descripton", 50),
    real("Total_Amount"),
    text("Suplier_Name", 50),
    integer("Supler_id"),
    integer("Save1"),
    text("invoiceno", 50),
    integer("DELEVERNO"),
    integer("print"),
    real("deduction"),
    real("recive"),
    real("remainingamount"),
    real("netamount"),
    real("Tax"),
    fixedText("trn", 30),
    integer("Accno"),
    integer("SupRef"),
    integer("SupInvRef"),
    integer("cash"),
};

constexpr ColumnDefinition kPurchaseDetialReturnColumns[] = {
    autoKey("Lineno"),
    integer("Purchase_Main_Return_ID"),
    dateTime("date"),
    integer("Main_Catagory_id"),
    text("Main_Catagory_Name", 50),
    integer("Sub_Catagory_id"),
    text("Sub_Catagory_Name", 50),
    text("Unit", 50),
    real("Qty"),
    real("Unit_Prince"),
    real("T_Prince"),
    text("Remarks", 50),
    integer("Suplier_ID"),
    text("Suplier_Name", 50),
    integer("User_ID"),
    text("User_Name", 50),
    integer("save1"),
    integer("units_id"),
    text("barcode", 255),
    text("batchno", 50),
    integer("StoreId"),
    text("StoreName", 255),
    real("VAT"),
    real("TAX"),
};
constexpr std::string_view kPurchaseDetialReturnIndexes[] = {"Purchase_Main_Return_ID",
                                                             "Sub_Catagory_id", "Suplier_ID"};

constexpr ColumnDefinition kPurchaseOrderMainColumns[] = {
    autoKey("PO_ID"),      dateTime("date1"),        text("Suplier_Name", 50),
    integer("Suplier_ID"), dateTime("Requird_Date"), dateTime("Reciving_Date"),
    integer("Driver_id"),  text("Driver_Name", 50),  text("Remarks", 50),
    integer("Recive"),     integer("Print"),         real("T_Amount"),
};
constexpr std::string_view kPurchaseOrderMainIndexes[] = {"Suplier_ID"};

constexpr ColumnDefinition kPurchaseOrderDetailsColumns[] = {
    autoKey("lineno"),
    dateTime("date"),
    integer("PO_ID"),
    integer("Main_Catagory_id"),
    text("Main_Catagory_Name", 50),
    integer("Sub_Catagory_id"),
    text("Sub_Catagory_Name", 50),
    text("Unit", 50),
    real("Qty"),
    real("Unit_Prince"),
    real("T_Prince"),
    text("Remarks", 50),
    integer("Suplier_ID"),
    text("Suplier_Name", 50),
    integer("User_ID"),
    text("User_Name", 50),
    integer("save1"),
    integer("Print"),
    real("Send"),
    real("qty_Recived"),
    real("Net_Qty"),
    integer("Qty_Reciving"),
    integer("Unit_Id"),
};
constexpr std::string_view kPurchaseOrderDetailsIndexes[] = {"PO_ID", "Sub_Catagory_id",
                                                             "Suplier_ID"};

constexpr ColumnDefinition kPurMainRawColumns[] = {
    autoKey("ID"), dateTime("Date_M"), text("Date_H", 255), integer("Suplier_id"), integer("save"),
};
constexpr std::string_view kPurMainRawIndexes[] = {"Suplier_id"};

constexpr ColumnDefinition kPurDetailsrawColumns[] = {
    autoKey("ID"),         dateTime("date_m"),   text("Date_H", 255),  integer("Pur_Main_Id"),
    integer("suplier_id"), integer("item_code"), integer("Unit_code"), real("Qty"),
    text("U_Price", 255),  text("Remarks", 255),
};
constexpr std::string_view kPurDetailsrawIndexes[] = {"Pur_Main_Id", "suplier_id"};

// What a posted document's lines may no longer change: the item, quantities and money.
constexpr std::string_view kPurchaseDetialPosted[] = {
    "Purchase_Main_ID", "Sub_Catagory_id", "Qty", "freeqty", "Unit_Prince", "T_Prince", "disc%",
    "discountamount",   "Net_Amount",
};
constexpr DocumentLines kPurchaseLines{"Purchase_Main", "Purchase_Main_Id", "Purchase_Main_ID",
                                       kPurchaseDetialPosted};
constexpr std::string_view kPurchaseDetialReturnPosted[] = {
    "Purchase_Main_Return_ID", "Sub_Catagory_id", "Qty", "Unit_Prince", "T_Prince",
};
constexpr DocumentLines kPurchaseReturnLines{"Purchase_Main_Return", "Purchase_Main_Return_Id",
                                             "Purchase_Main_Return_ID",
                                             kPurchaseDetialReturnPosted};

constexpr TableDefinition kTables[] = {
    {"Purchase_Main", DatabaseRole::Main, kPurchaseMainColumns, {}},
    {"Purchase_Detial",
     DatabaseRole::Main,
     kPurchaseDetialColumns,
     kPurchaseDetialIndexes,
     {},
     &kPurchaseLines},
    {"Purchase_Main_Return", DatabaseRole::Main, kPurchaseMainReturnColumns, {}},
    {"Purchase_Detial_Return",
     DatabaseRole::Main,
     kPurchaseDetialReturnColumns,
     kPurchaseDetialReturnIndexes,
     {},
     &kPurchaseReturnLines},
    {"PurchaseOrder_Main", DatabaseRole::Main, kPurchaseOrderMainColumns,
     kPurchaseOrderMainIndexes},
    {"PurchaseOrder_Details", DatabaseRole::Main, kPurchaseOrderDetailsColumns,
     kPurchaseOrderDetailsIndexes},
    {"Pur_Main_Raw", DatabaseRole::Main, kPurMainRawColumns, kPurMainRawIndexes},
    {"Pur_Details_raw", DatabaseRole::Main, kPurDetailsrawColumns, kPurDetailsrawIndexes},
};

} // namespace

std::span<const TableDefinition> purchaseDocumentTables() { return kTables; }

} // namespace veltra::store
