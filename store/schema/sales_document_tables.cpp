// Sales invoices, sales returns, older invoices and customer orders.
#include "store/schema/schema.h"

namespace veltra::store {

namespace {

using namespace columns;

constexpr ColumnDefinition kSalesMainColumns[] = {
    autoKey("Sales_Main_Id"),
    dateTime("Date"),
    text("Descripton", 50),
    real("Total_Amount"),
    text("Costumer_Name", 50),
    integer("Costumer_Id"),
    integer("Save1"),
    integer("Demand_Id"),
    integer("print"),
    text("Costumer_Demand_ID", 50),
    real("Paid"),
    real("Net_Amount"),
    real("discount"),
    real("outstanding"),
    integer("salesman_id"),
    text("salesmanname", 50),
    real("salesmancommisiona"),
    real("pbalance"),
    real("profit"),
    real("otherdiscount"),
    real("totaldiscount"),
    real("Salestext"),
    text("TrnNumber", 255),
    integer("CurrencyID"),
    text("CurrencyName", 255),
    real("CurrencyRate"),
    text("Address", 255),
    text("Phone", 255),
    integer("userid"),
    text("username", 255),
    real("Total_Cost"),
    integer("International"),
    integer("Userid_Edit"),
    text("Username_Edit", 50),
    integer("AccNo"),
    integer("NonTaxInv"),
    integer("AreaID"),
    text("AreaName", 255),
    integer("computer_id"),
    integer("cash"),
    real("ProfitPer"),
    integer("POSID"),
    real("tax"),
    integer("pricetype"),
    dateTime("time"),
    real("TotalQty"),
    text("WhatsAppNo", 20),
    integer("InvoicePaymentDays"),
    date("DueDate"),
};
constexpr std::string_view kSalesMainIndexes[] = {"Costumer_Id", "salesman_id", "POSID"};

constexpr ColumnDefinition kSalesDetialColumns[] = {
    autoKey("Sales_id"),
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
    integer("Costumer_Id"),
    text("Costumer_Name", 50),
    integer("User_ID"),
    text("User_Name", 50),
    integer("Demand_id"),
    integer("Sales_Main_Id"),
    integer("units_id"),
    real("p_price"),
    text("barcode", 255),
    text("batchno", 50),
    integer("freeqty"),
    real("disc%"),
    real("discamount"),
    real("Netamount"),
    integer("purchaseid"),
    integer("menufacturer_id"),
    text("menufacturer_name", 255),
    dateTime("dateexpiry"),
    text("barchno", 255),
    integer("sotreid"),
    text("storename", 255),
    integer("salesman_id"),
    text("salesman_name", 255),
    integer("Area_id"),
    text("Area_name", 255),
    real("salstext"),
    text("location", 255),
    real("profit"),
    real("Total_Cost"),
    real("Total_Sale"),
    real("VAT"),
    text("color", 255),
};
constexpr std::string_view kSalesDetialIndexes[] = {"Sub_Catagory_id", "Costumer_Id",
                                                    "Sales_Main_Id", "salesman_id"};

constexpr ColumnDefinition kSalesMainReturnColumns[] = {
    autoKey("Sales_Main_Return_ID"),
    dateTime("Date"),
    text("Descripton", 50),
    real("Total_Amount"),
    text("Costumer_Name", 50),
    integer("Costumer_Id"),
    integer("Save1"),
    integer("print"),
    real("deduction"),
    real("netamount"),
    real("paid"),
    real("remainingamount"),
    real("taxt"),
    real("TotalWTax"),
    fixedText("trn", 30),
    integer("AccNo"),
    real("Total_Cost"),
    text("address", 150),
    text("phone", 50),
    integer("userid"),
    text("username", 50),
    integer("SalesInvNo"),
    integer("cash"),
    real("pbalance"),
    real("tax"),
    real("profit"),
};
constexpr std::string_view kSalesMainReturnIndexes[] = {"Costumer_Id"};

constexpr ColumnDefinition kSalesDetialReturnColumns[] = {
    autoKey("Sales_Return_id"),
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
    integer("Costumer_Id"),
    text("Costumer_Name", 50),
    integer("User_ID"),
    text("User_Name", 50),
    integer("Demand_id"),
    integer("Sales_Main_Return_Id"),
    integer("units_id"),
    text("barcode", 255),
    text("batchno", 50),
    integer("StoreId"),
    text("StoreName", 255),
    real("Pprice"),
    real("Total_Cost"),
    real("VAT"),
    real("SalesTax"),
    real("profit"),
    // The sales line this line takes back, when it came from one: what is left to return of
    // a sale is its quantity less every return line naming it.
    integer("Sales_id"),
};
constexpr std::string_view kSalesDetialReturnIndexes[] = {"Sub_Catagory_id", "Costumer_Id",
                                                          "Sales_Main_Return_Id", "Sales_id"};

constexpr ColumnDefinition kInvoiceMainColumns[] = {
    integer("Invoice_id"), integer("Sales_Id"), integer("Costumer_id"),    dateTime("Date"),
    real("T_Amount"),      text("Remarks", 50), integer("Pyment_Mathoud"), real("Discount"),
    real("NetAmount"),     integer("print"),
};
constexpr std::string_view kInvoiceMainIndexes[] = {"Invoice_id", "Costumer_id"};

constexpr ColumnDefinition kInvoiceDetailsColumns[] = {
    autoKey("linno"),        integer("Order_di"),
    integer("Sales_id"),     integer("Invoice_id"),
    integer("Costumer_id"),  integer("Sub_Catagory_id"),
    text("Description", 50), real("Qty"),
    real("U_Price"),         real("Amount"),
    text("Units", 50),       real("income"),
};
constexpr std::string_view kInvoiceDetailsIndexes[] = {"Invoice_id", "Costumer_id",
                                                       "Sub_Catagory_id"};

constexpr ColumnDefinition kInvoiceMainInColumns[] = {
    autoKey("Invoice_id"), integer("Sales_Id"), integer("Costumer_id"),    dateTime("Date"),
    real("T_Amount"),      text("Remarks", 50), integer("Pyment_Mathoud"), real("Discount"),
    real("NetAmount"),     integer("save"),     integer("print"),
};
constexpr std::string_view kInvoiceMainInIndexes[] = {"Costumer_id"};

constexpr ColumnDefinition kInvoiceDetailsinColumns[] = {
    autoKey("linno"),        integer("Order_di"),
    integer("Sales_id"),     integer("Invoice_id"),
    integer("Costumer_id"),  integer("Sub_Catagory_id"),
    text("Description", 50), real("Qty"),
    real("U_Price"),         real("Amount"),
    text("Units", 50),
};
constexpr std::string_view kInvoiceDetailsinIndexes[] = {"Invoice_id", "Costumer_id",
                                                         "Sub_Catagory_id"};

constexpr ColumnDefinition kDemandsMainColumns[] = {
    autoKey("Demand_id"),
    dateTime("date1"),
    text("Costumer_Name", 50),
    integer("Costumer_Id"),
    dateTime("Requird_Date"),
    dateTime("Sending_Date"),
    integer("Driver_id"),
    text("Driver_Name", 50),
    text("Remarks", 50),
    integer("Send"),
    integer("Print"),
    real("T_Amount"),
    text("Costumer_Demand_ID", 50),
    real("salestax"),
    real("T_AmountTax"),
    text("Address", 255),
    text("Phone", 255),
    text("Trnnumber", 255),
    real("profit"),
    integer("International"),
    integer("UserId"),
    text("Username", 50),
    integer("Accno"),
    real("Paid"),
    real("Outstanding"),
    real("Discount"),
    integer("cash"),
    integer("PriceType"),
};
constexpr std::string_view kDemandsMainIndexes[] = {"Costumer_Id"};

constexpr ColumnDefinition kDemanDetailColumns[] = {
    autoKey("Demand_Id"),
    dateTime("date"),
    integer("Demand_Main_ID"),
    integer("Main_Catagory_id"),
    text("Main_Catagory_Name", 50),
    integer("Sub_Catagory_id"),
    text("Sub_Catagory_Name", 50),
    text("Unit", 50),
    real("Qty"),
    real("Unit_Prince"),
    real("T_Prince"),
    text("Remarks", 50),
    integer("Costumer_Id"),
    text("Costumer_Name", 50),
    integer("User_ID"),
    text("User_Name", 50),
    integer("save1"),
    integer("Print"),
    real("Send"),
    real("qty_send"),
    real("Net_Qty"),
    real("Qty_Sending"),
    integer("Unit_Id"),
    integer("Branch_id"),
    text("Barcode", 255),
    integer("storeId"),
    text("StoreName", 255),
    text("Location", 255),
    integer("iteminstock"),
    yesNo("SELECT"),
    real("P_PRICE"),
    real("profit"),
    integer("invoiced"),
    real("VAT"),
    real("SalesTax"),
};
constexpr std::string_view kDemanDetailIndexes[] = {"Demand_Main_ID", "Sub_Catagory_id",
                                                    "Costumer_Id"};

// What a posted document's lines may no longer change: the item, quantities and money.
constexpr std::string_view kSalesDetialPosted[] = {
    "Sales_Main_Id", "Sub_Catagory_id", "Qty",        "freeqty",   "Unit_Prince",
    "T_Prince",      "disc%",           "discamount", "Netamount", "sotreid",
};
constexpr DocumentLines kSalesLines{"Sales_Main", "Sales_Main_Id", "Sales_Main_Id",
                                    kSalesDetialPosted};
constexpr std::string_view kSalesDetialReturnPosted[] = {
    "Sales_Main_Return_Id", "Sub_Catagory_id", "Qty", "Unit_Prince", "T_Prince", "StoreId",
};
constexpr DocumentLines kSalesReturnLines{"Sales_Main_Return", "Sales_Main_Return_ID",
                                          "Sales_Main_Return_Id", kSalesDetialReturnPosted};

constexpr TableDefinition kTables[] = {
    {"Sales_Main", DatabaseRole::Main, kSalesMainColumns, kSalesMainIndexes},
    {"Sales_Detial",
     DatabaseRole::Main,
     kSalesDetialColumns,
     kSalesDetialIndexes,
     {},
     &kSalesLines},
    {"Sales_Main_Return", DatabaseRole::Main, kSalesMainReturnColumns, kSalesMainReturnIndexes},
    {"Sales_Detial_Return",
     DatabaseRole::Main,
     kSalesDetialReturnColumns,
     kSalesDetialReturnIndexes,
     {},
     &kSalesReturnLines},
    {"Invoice_Main", DatabaseRole::Main, kInvoiceMainColumns, kInvoiceMainIndexes},
    {"Invoice_Details", DatabaseRole::Main, kInvoiceDetailsColumns, kInvoiceDetailsIndexes},
    {"Invoice_Main_In", DatabaseRole::Main, kInvoiceMainInColumns, kInvoiceMainInIndexes},
    {"Invoice_Details_in", DatabaseRole::Main, kInvoiceDetailsinColumns, kInvoiceDetailsinIndexes},
    {"Demands_Main", DatabaseRole::Main, kDemandsMainColumns, kDemandsMainIndexes},
    {"Deman_Detail", DatabaseRole::Main, kDemanDetailColumns, kDemanDetailIndexes},
};

} // namespace

std::span<const TableDefinition> salesDocumentTables() { return kTables; }

} // namespace veltra::store
