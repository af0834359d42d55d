// Party ledgers, cash journals, expenses and salesmen's collections.
#include "store/schema/schema.h"

namespace veltra::store {

namespace {

using namespace columns;

constexpr ColumnDefinition kSalesTransectionColumns[] = {
    autoKey("Lineno"),
    integer("Costumer_id"),
    dateTime("Date"),
    text("Description", 150),
    integer("Refno"),
    real("DR"),
    real("CR"),
    text("Remarks", 50),
    integer("sales_main_id"),
    real("CurrencyRat"),
    fixedText("Tran_type", 10),
    integer("salesman_id"),
    text("TranType", 255),
};
constexpr std::string_view kSalesTransectionIndexes[] = {"Costumer_id", "Refno", "sales_main_id",
                                                         "salesman_id"};

constexpr ColumnDefinition kPurchaseTransectionColumns[] = {
    autoKey("Lineno"),
    integer("Suplier_id"),
    dateTime("Date"),
    text("Description", 150),
    text("Refno", 50), // the supplier's invoice number, as printed
    real("DR"),
    real("CR"),
    text("Remarks", 50),
    integer("purchase_main_id"),
    real("CurrencyRat"),
    yesNo("sendonline"),
    real("ForgenDr"),
    real("ForgenCr"),
    fixedText("Tran_Type", 10),
    real("fdr"),
    real("fcr"),
    text("TranType", 255),
};
constexpr std::string_view kPurchaseTransectionIndexes[] = {"Suplier_id", "Refno",
                                                            "purchase_main_id"};

constexpr ColumnDefinition kSalesManTransectionColumns[] = {
    autoKey("Lineno"),
    integer("Costumer_id"),
    dateTime("Date"),
    text("Description", 150),
    integer("Refno"),
    real("DR"),
    real("CR"),
    text("Remarks", 50),
    integer("salesman_id"),
    text("salesman_name", 50),
};
constexpr std::string_view kSalesManTransectionIndexes[] = {"Costumer_id", "Refno", "salesman_id"};

constexpr ColumnDefinition kCashTransectionColumns[] = {
    autoKey("Lineno"),
    dateTime("Date"),
    text("Description", 150),
    text("Refno", 50),
    real("DR"),
    real("CR"),
    integer("Remarks"),
    integer("User_Id"),
    integer("Branch_id"),
    integer("costumer_id"),
    integer("suplier_id"),
    text("targetacountname", 255),
    integer("sales_main_id"),
    integer("computer_id"),
    real("pbalance"),
    integer("POSId"),
    integer("PurchaseMainID"),
    text("TranType", 255),
};
constexpr std::string_view kCashTransectionIndexes[] = {"Refno", "costumer_id", "suplier_id",
                                                        "sales_main_id"};

constexpr ColumnDefinition kCashacounttransactionColumns[] = {
    autoKey("Lineno"),
    dateTime("Date"),
    text("Description", 50),
    text("Refno", 50),
    real("DR"),
    real("CR"),
    integer("Remarks"),
    integer("User_Id"),
    integer("Branch_id"),
    integer("costumer_id"),
    integer("suplier_id"),
    integer("cashacountid"),
    integer("cashacountname"),
    text("targetacountname", 255),
    fixedText("Tran_Type", 10),
    real("pbalance"),
    text("TranType", 255),
};
constexpr std::string_view kCashacounttransactionIndexes[] = {"Refno", "costumer_id", "suplier_id"};

constexpr ColumnDefinition kExpancessdetailsColumns[] = {
    autoKey("ID"),
    dateTime("Date"),
    text("Refno", 255),
    integer("Expancess_Id"),
    text("Expancess Name", 255),
    real("Amount"),
    text("Remarks", 255),
    integer("accountno"),
    text("accountname", 255),
    integer("vat"),
};
constexpr std::string_view kExpancessdetailsIndexes[] = {"Refno"};

constexpr ColumnDefinition kRecoveryMainColumns[] = {
    autoKey("ID"), dateTime("Date"), integer("Salesman_id"), text("Salesman_name", 255),
    real("Total"), integer("save"),
};
constexpr std::string_view kRecoveryMainIndexes[] = {"Salesman_id"};

constexpr ColumnDefinition kRecoveryEntryColumns[] = {
    autoKey("ID"),           dateTime("Date"),
    integer("Cust_id"),      integer("Salesman_id"),
    text("Cust_Name", 255),  text("Salesman_Name", 255),
    integer("InvNo"),        text("Description", 255),
    integer("InvAmount"),    integer("Recovery_Mian_ID"),
    real("Amount_Recieved"), real("Cust_Balance"),
};
constexpr std::string_view kRecoveryEntryIndexes[] = {"Cust_id", "Salesman_id", "Recovery_Mian_ID"};

// What each posting wrote, stamped with the document's type and number, so that reopening the
// document undoes exactly that: ledger and journal rows by their key, item quantities, party
// and cash-account totals by the amounts added. The document's own row (its header, or the
// journal row that is a cash entry) marks that its posting was recorded here.
constexpr ColumnDefinition kPostedEffectsColumns[] = {
    autoKey("Lineno"), text("Doc_Type", 10), integer("Doc_Id"), text("Target", 50),
    integer("Row_Id"), real("Amount1"),      real("Amount2"),
};
constexpr std::string_view kPostedEffectsIndexes[] = {"Doc_Id"};

constexpr TableDefinition kTables[] = {
    {"Sales_Transection", DatabaseRole::Main, kSalesTransectionColumns, kSalesTransectionIndexes},
    {"Purchase_Transection", DatabaseRole::Main, kPurchaseTransectionColumns,
     kPurchaseTransectionIndexes},
    {"SalesMan_Transection", DatabaseRole::Main, kSalesManTransectionColumns,
     kSalesManTransectionIndexes},
    {"Cash_Transection", DatabaseRole::Main, kCashTransectionColumns, kCashTransectionIndexes},
    {"cashacounttransaction", DatabaseRole::Main, kCashacounttransactionColumns,
     kCashacounttransactionIndexes},
    {"Expancess_details", DatabaseRole::Main, kExpancessdetailsColumns, kExpancessdetailsIndexes},
    {"Recovery_Main", DatabaseRole::Main, kRecoveryMainColumns, kRecoveryMainIndexes},
    {"Recovery_Entry", DatabaseRole::Main, kRecoveryEntryColumns, kRecoveryEntryIndexes},
    {"Posted_Effects", DatabaseRole::Main, kPostedEffectsColumns, kPostedEffectsIndexes},
};

} // namespace

std::span<const TableDefinition> ledgerTables() { return kTables; }

} // namespace veltra::store
