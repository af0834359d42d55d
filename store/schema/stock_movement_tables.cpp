// Transfers, inventory counts, the item flow and custody of items.
#include "store/schema/schema.h"

namespace veltra::store {

namespace {

using namespace columns;

constexpr ColumnDefinition kTransferMainColumns[] = {
    autoKey("Transfer_Main_Id"),
    dateTime("Date"),
    text("Descripton", 50),
    real("Total_Amount"),
    text("Branch_Name", 50),
    integer("Branch_ID"),
    integer("Save1"),
    integer("print"),
    integer("Fromid"),
    text("Fromname", 255),
    integer("userid"),
    text("username", 50),
};

constexpr ColumnDefinition kTransferDetailsColumns[] = {
    autoKey("Transfer_Id"),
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
    integer("Branch_ID"),
    text("Branch_Name", 50),
    integer("User_ID"),
    text("User_Name", 50),
    integer("Demand_id"),
    integer("Transfer_Main_Id"),
    integer("units_id"),
    text("barcode", 50),
    real("purchaseprice"),
    real("wholesaleprice"),
    integer("StoreIdFrom"),
};
constexpr std::string_view kTransferDetailsIndexes[] = {"Sub_Catagory_id", "Transfer_Main_Id"};

constexpr ColumnDefinition kEnventorymainColumns[] = {
    autoKey("Enverntoryid"), dateTime("Date"),       integer("save"),
    integer("StoreId"),      text("StoreName", 255),
};

constexpr ColumnDefinition kEnventorydetailsColumns[] = {
    autoKey("lineno"),
    integer("Enventorymain"),
    integer("Sub_Catatory_id"),
    text("Description", 50),
    real("Qty"),
    real("Cost_Price"),
    real("Sales_Price"),
    integer("Transfer"),
    text("units", 50),
    integer("unit_id"),
    integer("Main_catagory_id"),
    picture("picture"),
    text("barcode", 255),
    text("location", 255),
    integer("mainitemqty"),
    dateTime("dateexpiry"),
    text("batchno", 50),
    real("wholesalepeice"),
    integer("menufactuere_id"),
    text("menufacturer_name", 255),
    dateTime("expirydate"),
    text("Main_Catagory_Name", 255),
    integer("StoreId"),
    text("StoreName", 255),
    real("VAT"),
    real("SalesPrice1"),
    real("SalesPrice2"),
    text("color", 255),
};
constexpr std::string_view kEnventorydetailsIndexes[] = {"Enventorymain", "Sub_Catatory_id"};

constexpr ColumnDefinition kCatagoryFlowColumns[] = {
    autoKey("ID"),    dateTime("Date1"),    integer("Catagory_id"),   text("Catagory_Name", 50),
    real("In"),       real("Out"),          text("Remarks", 50),      text("Description", 50),
    integer("refno"), integer("Branch_id"), fixedText("barcode", 50),
};
constexpr std::string_view kCatagoryFlowIndexes[] = {"Catagory_id", "refno"};

constexpr ColumnDefinition kPersoneIssuMainColumns[] = {
    autoKey("Issu_id"), integer("Persone_Id"), dateTime("Date"), integer("Refno"), integer("print"),
};
constexpr std::string_view kPersoneIssuMainIndexes[] = {"Persone_Id", "Refno"};

constexpr ColumnDefinition kPersoneIssuDetailsColumns[] = {
    autoKey("lineno"), integer("Persone_Issu_Id"), integer("Sub_Catagory_id"), text("Units", 50),
    real("Qty"),       real("Qty_Return"),         integer("Persone_Id"),
};
constexpr std::string_view kPersoneIssuDetailsIndexes[] = {"Persone_Issu_Id", "Sub_Catagory_id",
                                                           "Persone_Id"};

constexpr ColumnDefinition kPersoneReturnMainColumns[] = {
    autoKey("Persone_Ret_id"), integer("Persone_Id"), dateTime("Date"),
    integer("Refno"),          integer("print"),
};
constexpr std::string_view kPersoneReturnMainIndexes[] = {"Persone_Id", "Refno"};

constexpr ColumnDefinition kPersoneReturnDetailsColumns[] = {
    autoKey("lineno"), integer("Persone_Issu_Id"), integer("Sub_Catagory_id"), text("Units", 50),
    real("Qty"),       real("Qty_Return"),         integer("Persone_Id"),
};
constexpr std::string_view kPersoneReturnDetailsIndexes[] = {"Persone_Issu_Id", "Sub_Catagory_id",
                                                             "Persone_Id"};

constexpr ColumnDefinition kPersoneMainColumns[] = {
    autoKey("Issu_id"), integer("Persone_Id"), dateTime("Date"), integer("Refno"), integer("print"),
};
constexpr std::string_view kPersoneMainIndexes[] = {"Persone_Id", "Refno"};

constexpr ColumnDefinition kPersoneDetailsColumns[] = {
    autoKey("lineno"), integer("Persone_Issu_Id"), integer("Sub_Catagory_id"), text("Units", 50),
    real("Qty"),       integer("Qty_Return"),      integer("Persone_Id"),
};
constexpr std::string_view kPersoneDetailsIndexes[] = {"Persone_Issu_Id", "Sub_Catagory_id",
                                                       "Persone_Id"};

// Changes of stock made on the item itself: a conversion from the main item, a quantity or
// opening balance typed on it. Each row is a posted document of its own; `Qty` is what it
// moved into the main stock, `Counted` what it added to the counted opening balance.
constexpr ColumnDefinition kItemAdjustmentsColumns[] = {
    autoKey("ID"),   dateTime("Date"),        integer("Sub_Catagory_id"), real("Qty"),
    real("Counted"), text("Description", 50), integer("User_ID"),         text("User_Name", 50),
};
constexpr std::string_view kItemAdjustmentsIndexes[] = {"Sub_Catagory_id"};

constexpr TableDefinition kTables[] = {
    {"Transfer_Main", DatabaseRole::Main, kTransferMainColumns, {}},
    {"Transfer_Details", DatabaseRole::Main, kTransferDetailsColumns, kTransferDetailsIndexes},
    {"Enventorymain", DatabaseRole::Main, kEnventorymainColumns, {}},
    {"Enventorydetails", DatabaseRole::Main, kEnventorydetailsColumns, kEnventorydetailsIndexes},
    {"Catagory_Flow", DatabaseRole::Main, kCatagoryFlowColumns, kCatagoryFlowIndexes},
    {"Persone_Issu_Main", DatabaseRole::Main, kPersoneIssuMainColumns, kPersoneIssuMainIndexes},
    {"Persone_Issu_Details", DatabaseRole::Main, kPersoneIssuDetailsColumns,
     kPersoneIssuDetailsIndexes},
    {"Persone_Return_Main", DatabaseRole::Main, kPersoneReturnMainColumns,
     kPersoneReturnMainIndexes},
    {"Persone_Return_Details", DatabaseRole::Main, kPersoneReturnDetailsColumns,
     kPersoneReturnDetailsIndexes},
    {"Persone_Main", DatabaseRole::Main, kPersoneMainColumns, kPersoneMainIndexes},
    {"Persone_Details", DatabaseRole::Main, kPersoneDetailsColumns, kPersoneDetailsIndexes},
    {"Item_Adjustments", DatabaseRole::Main, kItemAdjustmentsColumns, kItemAdjustmentsIndexes},
};

} // namespace

std::span<const TableDefinition> stockMovementTables() { return kTables; }

} // namespace veltra::store
