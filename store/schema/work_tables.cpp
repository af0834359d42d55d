// Work tables filled by reports, and the queue and work tables of the company database.
#include "store/schema/schema.h"

namespace veltra::store {

namespace {

using namespace columns;

constexpr ColumnDefinition kSalesDetailTMPColumns[] = {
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
    autoNumber("units_id"),
    real("p_price"),
    text("barcode", 255),
};
constexpr std::string_view kSalesDetailTMPIndexes[] = {"Sub_Catagory_id", "Costumer_Id",
                                                       "Sales_Main_Id"};

constexpr ColumnDefinition kStoreReportsColumns[] = {
    autoKey("ID"),
    integer("Sub_catagory_id"),
    text("sub_catagory_name", 255),
    integer("Main_catagory_id"),
    text("Main_catagory_name", 255),
    integer("Menufacturer_id"),
    text("Menufacturer_name", 255),
    real("Store1"),
    real("store2"),
    real("store3"),
    real("store4"),
    real("store5"),
    real("store6"),
    real("store7"),
    real("store8"),
    real("store9"),
    real("store10"),
    real("total"),
};
constexpr std::string_view kStoreReportsIndexes[] = {"Sub_catagory_id"};

constexpr ColumnDefinition kWhatsAppSendColumns[] = {
    autoKey("Lineno"), text("WhatsAppNo", 255), longText("Test"), text("fliename", 255),
    integer("sended"), integer("sendtype"),     date("date1"),
};

constexpr ColumnDefinition kTransactionTmpColumns[] = {
    autoKey("ID"),     text("col1", 255), text("col2", 255), text("col3", 255), text("col4", 255),
    text("col5", 255), text("col6", 255), text("col7", 255), text("col8", 255), text("col9", 255),
};

constexpr ColumnDefinition kGharphDataColumns[] = {
    autoKey("ID"), text("Name1", 255), real("Amount1"), text("Name2", 255), real("Amount2"),
};

constexpr TableDefinition kTables[] = {
    {"Sales_Detail_TMP", DatabaseRole::Main, kSalesDetailTMPColumns, kSalesDetailTMPIndexes},
    {"Store_Reports", DatabaseRole::Main, kStoreReportsColumns, kStoreReportsIndexes},
    {"WhatsAppSend", DatabaseRole::Company, kWhatsAppSendColumns, {}},
    {"TransactionTmp", DatabaseRole::Company, kTransactionTmpColumns, {}},
    {"GharphData", DatabaseRole::Company, kGharphDataColumns, {}},
};

} // namespace

std::span<const TableDefinition> workTables() { return kTables; }

} // namespace veltra::store
