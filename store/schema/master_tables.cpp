// Items, parties, stores, users, settings and look-up lists.
#include "store/schema/schema.h"

namespace veltra::store {

namespace {

using namespace columns;

constexpr ColumnDefinition kStockColumns[] = {
    autoKey("Lineno"),
    integer("Main_Catagory_id"),
    integer("Sub_Catagory_id"),
    text("Main_Catagory_Name", 255),
    text("Sub_Catagory_Name", 50),
    text("Units", 50),
    real("Qty"),
    real("Unit_Prince"),
    real("T_Prince"),
    real("Qty_Under_Demand"),
    real("Qty_Net"),
    text("Remarks", 50),
    integer("Save1"),
    text("Type", 50),
    dateTime("Lastpurchasedate"),
    dateTime("Lastsalesdate"),
    real("Sales_Price"),
    text("location", 50),
    text("Arabic_Name", 50),
    integer("Maib_Code"),
    text("Barcode", 50),
    real("Discount"),
    integer("Unit_Id"),
    text("model", 50),
    real("Qty_Enventory"),
    integer("Production_item"),
    picture("picture"),
    integer("mainitemqty"),
    real("wholesaleprice"),
    integer("menufacturer_id"),
    text("menufacturer_name", 255),
    dateTime("expirydate"),
    real("QtyMoving"),
    real("VAT"),
    real("SalesPrice1"),
    real("SalesPrice2"),
    real("LesQty"),
    real("LesqtyDef"),
    text("color", 255),
};
constexpr std::string_view kStockIndexes[] = {"Sub_Catagory_id", "Barcode", "Main_Catagory_id"};
constexpr std::string_view kStockSearched[] = {"Arabic_Name", "Barcode"};

constexpr ColumnDefinition kMainCatagoryColumns[] = {
    autoKey("Main_Catagory_Id"), text("Name_Arabic", 50), text("Main_Catagory_Name", 50),
    real("saleprice"),           real("wholsaleprice"),
};

constexpr ColumnDefinition kUnitsColumns[] = {
    textKey("Name_Eng", 20),
    text("Name_Arb", 50),
    integer("Uni_Id"),
};

constexpr ColumnDefinition kMenufacturerColumns[] = {
    autoKey("id"),
    text("menufacturername", 255),
};

constexpr ColumnDefinition kColorsColumns[] = {
    autoKey("ID"),
    text("Color", 255),
};

constexpr ColumnDefinition kCurrencyFileColumns[] = {
    autoKey("Id"),
    text("CurrencyName", 255),
    real("Rate"),
    text("Sign", 255),
};

constexpr ColumnDefinition kCostumersColumns[] = {
    autoKey("Costumer_id"),
    text("Costumer_name", 50),
    text("Costumer_address", 50),
    text("Costumer_Phone", 50),
    real("Start_balance_dr"),
    real("Start_balance_cr"),
    real("dr"),
    real("cr"),
    real("balancelimet"),
    integer("accountno"),
    integer("pricetype"),
    real("netbalance"),
    yesNo("online"),
    text("database", 255),
    text("maindatabase", 255),
    integer("areyaid"),
    text("areyaname", 255),
    dateTime("duedate"),
    integer("salesmanid"),
    text("salesmanname", 255),
    text("Trnnumber", 255),
    integer("CurrencyID"),
    text("CurrencyName", 255),
    integer("International"),
    integer("AccNo"),
    real("DiscountPer"),
    real("profitper"),
    text("username", 255),
    text("password", 255),
    text("WhatsAppNo", 255),
    integer("WhatsAppGroupId"),
    integer("InvoicePaymentDays"),
    integer("SupplierID"),
    text("SupplierName", 20),
};
constexpr std::string_view kCostumersIndexes[] = {"salesmanid"};
constexpr std::string_view kCostumersSearched[] = {"Costumer_name"};

constexpr ColumnDefinition kSupliersColumns[] = {
    autoKey("Suplier_id"),
    text("Suplier_name", 50),
    text("Suplier_address", 50),
    text("Suplier_Phone", 50),
    real("Start_balance_dr"),
    real("Start_balance_cr"),
    real("dr"),
    real("cr"),
    integer("accountno"),
    real("netbalance"),
    longText("remarks"),
    text("trn", 255),
    yesNo("discouttype"),
    integer("currentyid"),
    fixedText("currencyname", 10),
    real("Start_balance_Forgendr"),
    real("Start_balance_Forgencr"),
    real("Forgencr"),
    real("Forgendr"),
    real("ForgenBalance"),
    integer("AccNo"),
    integer("CurrencyId"),
    integer("CustomerID"),
    text("CustomerName", 20),
};
constexpr std::string_view kSupliersSearched[] = {"Suplier_name"};

constexpr ColumnDefinition kSalesmaneColumns[] = {
    autoKey("Salesmane_id"),
    text("name", 50),
    text("address", 50),
    text("phone", 50),
    real("Start_balance_dr"),
    real("Start_balance_cr"),
    real("dr"),
    real("cr"),
    integer("accountno"),
    integer("comesiontype"),
    real("comesionaqty"),
    real("comesionalamount"),
    real("balance"),
    real("com_invoice_profit"),
    real("com_recowry"),
};

constexpr ColumnDefinition kMainCatagorySalesmanColumns[] = {
    text("Main_Catagory_Name", 50),
    text("Name_Arabic", 50),
    real("saleprice"),
    real("wholsaleprice"),
    integer("Salesmanid"),
    real("Commision"),
    autoKey("linno"),
    integer("Main_Catagory_Id"),
};
constexpr std::string_view kMainCatagorySalesmanIndexes[] = {"Salesmanid"};

constexpr ColumnDefinition kAreafileColumns[] = {
    autoKey("ID"),
    text("Areaname", 255),
};

constexpr ColumnDefinition kBranchColumns[] = {
    autoKey("Brachid"),
    text("name", 50),
    text("databasename", 50),
};

constexpr ColumnDefinition kBranchstockColumns[] = {
    autoKey("Lineno"),
    integer("Main_Catagory_id"),
    text("Main_Catagory_name", 50),
    integer("Sub_Catagory_id"),
    text("Sub_Catagory_Name", 50),
    text("Units", 50),
    real("Qty"),
    real("Unit_Prince"),
    real("T_Prince"),
    real("Qty_Under_Demand"),
    real("Qty_Net"),
    text("Remarks", 50),
    integer("Save1"),
    text("Type", 50),
    dateTime("Lastpurchasedate"),
    dateTime("Lastsalesdate"),
    real("Sales_Price"),
    text("location", 50),
    text("Arabic_Name", 50),
    integer("Maib_Code"),
    text("Barcode", 50),
    real("Discount"),
    integer("Unit_Id"),
    text("model", 50),
    real("Qty_Enventory"),
    integer("Production_item"),
    picture("picture"),
    integer("mainitemqty"),
    real("wholesaleprice"),
    integer("menufacturer_id"),
    text("menufacturer_name", 255),
    integer("branchid"),
};
constexpr std::string_view kBranchstockIndexes[] = {"Sub_Catagory_id", "branchid"};

constexpr ColumnDefinition kCashAccountsColumns[] = {
    autoKey("ID"),
    text("accountname", 255),
    real("ODR"),
    real("OCR"),
    real("DR"),
    real("CR"),
    real("Balance"),
    integer("Datelet"),
    integer("datetop"),
    integer("accnameleft"),
    integer("accnametop"),
    integer("amountextlet"),
    integer("amounttexttop"),
    integer("amountlet"),
    integer("amounttop"),
    integer("accno"),
};

constexpr ColumnDefinition kUsersColumns[] = {
    autoKey("User_Id"),
    text("User_Name", 50),
    text("Password", 50),
    yesNo("Orders"),
    yesNo("Sales"),
    yesNo("Sales_Return"),
    yesNo("Send_Items"),
    yesNo("Invoice"),
    yesNo("Purchase"),
    yesNo("Purchase_Return"),
    yesNo("Recive_Item"),
    yesNo("Invoice_Recive"),
    yesNo("Enventory"),
    yesNo("Reports_Sales"),
    yesNo("Reports_Sales_Invoice"),
    yesNo("Reports_Purchase"),
    yesNo("Reports_Purchase_Invoice"),
    yesNo("UsersAdmin"),
    yesNo("supliers"),
    yesNo("costumers"),
    yesNo("catagory"),
    yesNo("cash"),
    yesNo("backup"),
    yesNo("setup"),
    yesNo("stockprogress"),
    yesNo("expireitems"),
    yesNo("deletedata"),
    yesNo("barcodelabels"),
    yesNo("pos"),
    yesNo("transaction"),
    yesNo("stock"),
    yesNo("salesmane"),
    yesNo("catagoryflow"),
    yesNo("profit"),
    yesNo("sedit"),
    yesNo("pedit"),
    yesNo("cashtransfer"),
    yesNo("cashpaid"),
    yesNo("custedit"),
    yesNo("supedit"),
    yesNo("cashadjust"),
    yesNo("pprice"),
    yesNo("cashother"),
    integer("saleslastid"),
    yesNo("tranedit"),
    yesNo("qtyedit"),
    yesNo("cashdel"),
    yesNo("salesreturnedit"),
    integer("SalesManId"),
    text("SalesManName", 255),
};
constexpr std::string_view kUsersIndexes[] = {"SalesManId"};

constexpr ColumnDefinition kLastcodesColumns[] = {
    smallInteger("Suplier"),      smallInteger("Costuerm"),
    smallInteger("Delivery_in"),  smallInteger("Delivery_Out"),
    smallInteger("Catagory"),     integer("Item"),
    smallInteger("Qoutation_In"), smallInteger("Qoutation_Out"),
    smallInteger("Invoice_In"),   smallInteger("Invoice_Out"),
    integer("Order_in"),          integer("Order_Out"),
    integer("Unit_id"),           integer("User_id"),
};

constexpr ColumnDefinition kCompanyColumns[] = {
    text("Compnayname", 50),
    text("branchname", 50),
    text("phone", 50),
    text("fax", 50),
    text("address1", 50),
    text("address2", 50),
    picture("logo"),
    integer("hijridate"),
    text("reciptprinter", 255),
    text("reportprinter", 255),
    yesNo("pos_invoice"),
    text("barcodeprinter", 50),
    longText("invoicefooter"),
    picture("frontimage"),
    yesNo("purchaseprice"),
    text("onlinedatabase", 255),
    integer("SalesInvoiceType"),
    yesNo("salesmanmsg"),
    yesNo("qtymsg"),
    yesNo("lastsalesprice"),
    integer("portno"),
    text("comport", 255),
    text("smsnumber", 255),
    yesNo("smssales"),
    integer("POSID"),
    real("salestax"),
    text("server", 255),
    text("database", 255),
    text("password", 255),
    text("email", 255),
    text("mobile", 255),
    yesNo("PDC"),
    integer("databasetype"),
    integer("POSName"),
    integer("paymentrecipt"),
    longText("sms"),
    integer("smssystem"),
    text("salesoderfile", 255),
    text("sqlusername", 255),
    text("databasepath", 255),
    yesNo("salesiteminsert"),
    integer("smslanguage"),
    integer("SalesScreenType"),
};

constexpr ColumnDefinition kRawmeterialsColumns[] = {
    autoKey("ID"),     text("name1", 255), integer("Unitsid"), text("units", 255),
    real("Qty_first"), real("Qty_in"),     real("Qty_Out"),
};

constexpr ColumnDefinition kItemrawmeterialsColumns[] = {
    autoKey("ID"),
    integer("rawmeterial_id"),
    real("qty"),
    integer("Item_id"),
};
constexpr std::string_view kItemrawmeterialsIndexes[] = {"Item_id"};

constexpr ColumnDefinition kPymentmathoudColumns[] = {
    integer("id"),
    text("Description", 50),
};

constexpr ColumnDefinition kPersoneColumns[] = {
    autoKey("Personelineno"),
    integer("Personid"),
    text("Persone_Name", 50),
};

constexpr ColumnDefinition kExpancessColumns[] = {
    autoKey("ID"),
    text("name", 255),
    integer("accountno"),
    text("aacountname", 255),
};

constexpr ColumnDefinition kWhatsAppGroupMainColumns[] = {
    autoKey("Id"),
    text("GroupdName", 255),
};

constexpr ColumnDefinition kBackupdbColumns[] = {
    integer("id"),           text("date1", 255),       text("localdrive", 255),
    text("flashdirve", 255), text("googledrive", 255),
};

constexpr ColumnDefinition kBarcodedataColumns[] = {
    autoKey("id"), text("itemname", 50), text("barcode", 50), real("price"), text("company", 50),
};

constexpr ColumnDefinition kItemsColumns[] = {
    autoKey("Lineno"),
    integer("Main_Catagory_id"),
    text("Main_Catagory_name", 50),
    integer("Sub_Catagory_id"),
    text("Sub_Catagory_Name", 50),
    text("Units", 50),
    integer("Qty"),
    real("Unit_Prince"),
    real("T_Prince"),
    integer("Qty_Under_Demand"),
    integer("Qty_Net"),
    text("Remarks", 50),
    integer("Save1"),
    text("Type", 50),
    dateTime("Lastpurchasedate"),
    dateTime("Lastsalesdate"),
    real("Sales_Price"),
    text("location", 50),
    text("Arabic_Name", 50),
    integer("Maib_Code"),
    text("Barcode", 50),
    real("Discount"),
    integer("Unit_Id"),
    text("model", 50),
    integer("Qty_Enventory"),
    picture("picture"),
    integer("mainitemqty"),
    integer("menufactuere_id"),
    text("menufacturer_name", 255),
    real("VAT"),
};
constexpr std::string_view kItemsIndexes[] = {"Sub_Catagory_id"};

constexpr TableDefinition kTables[] = {
    {"Stock", DatabaseRole::Main, kStockColumns, kStockIndexes, kStockSearched},
    {"Main_Catagory", DatabaseRole::Main, kMainCatagoryColumns, {}},
    {"Units", DatabaseRole::Main, kUnitsColumns, {}},
    {"Menufacturer", DatabaseRole::Main, kMenufacturerColumns, {}},
    {"Colors", DatabaseRole::Main, kColorsColumns, {}},
    {"CurrencyFile", DatabaseRole::Main, kCurrencyFileColumns, {}},
    {"Costumers", DatabaseRole::Main, kCostumersColumns, kCostumersIndexes, kCostumersSearched},
    {"Supliers", DatabaseRole::Main, kSupliersColumns, {}, kSupliersSearched},
    {"Salesmane", DatabaseRole::Main, kSalesmaneColumns, {}},
    {"Main_Catagory_Salesman", DatabaseRole::Main, kMainCatagorySalesmanColumns,
     kMainCatagorySalesmanIndexes},
    {"Areafile", DatabaseRole::Main, kAreafileColumns, {}},
    {"Branch", DatabaseRole::Main, kBranchColumns, {}},
    {"Branch_stock", DatabaseRole::Main, kBranchstockColumns, kBranchstockIndexes},
    {"Cash_Accounts", DatabaseRole::Main, kCashAccountsColumns, {}},
    {"Users", DatabaseRole::Main, kUsersColumns, kUsersIndexes},
    {"Lastcodes", DatabaseRole::Main, kLastcodesColumns, {}},
    {"Company", DatabaseRole::Company, kCompanyColumns, {}},
    {"Rawmeterials", DatabaseRole::Main, kRawmeterialsColumns, {}},
    {"Item_raw_meterials", DatabaseRole::Main, kItemrawmeterialsColumns, kItemrawmeterialsIndexes},
    {"Pymentmathoud", DatabaseRole::Main, kPymentmathoudColumns, {}},
    {"Persone", DatabaseRole::Main, kPersoneColumns, {}},
    {"Expancess", DatabaseRole::Main, kExpancessColumns, {}},
    {"WhatsAppGroupMain", DatabaseRole::Main, kWhatsAppGroupMainColumns, {}},
    {"Backupdb", DatabaseRole::Main, kBackupdbColumns, {}},
    {"barcodedata", DatabaseRole::Main, kBarcodedataColumns, {}},
    {"Items", DatabaseRole::Main, kItemsColumns, kItemsIndexes},
};

} // namespace

std::span<const TableDefinition> masterTables() { return kTables; }

} // namespace veltra::store
