/*
 * Fills a new data folder with a sample shop by calling the same posting code the forms use.
 * makeDemoShop opens both databases and refuses a main database that already holds items, parties,
 * purchases or invoices. It then signs in the first user, installs the record rules, and adds
 * units, items, parties and users. After that it posts, in order, purchases, credit invoices, cash
 * receipts, till sales and a return. Items start with no stock, so the purchases must come before
 * any sale. The dated documents take their day as an offset from a start 24 days back, and later
 * steps read what earlier ones saved.
 */
#include "demo/demo_shop.h"

#include "shell/record_rules.h"

#include "cash/cash_entries.h"
#include "purchasing/purchase_posting.h"
#include "purchasing/purchase_record_sets.h"
#include "sales/invoice_entry.h"
#include "sales/pos_posting.h"
#include "sales/pos_sale.h"
#include "sales/sales_posting.h"
#include "sales/sales_return_posting.h"
#include "sales/sales_return_record_sets.h"
#include "sales/sales_return_rules.h"
#include "session/first_user.h"
#include "session/password.h"
#include "session/rights.h"
#include "session/session.h"
#include "session/users.h"
#include "stock/item_rules.h"
#include "store/data_module.h"
#include "store/record_set.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include <array>

namespace veltra::demo {

namespace {

using store::SqlParameters;

// basePrice is the small-size cost of the category's first product; addItems scales it by size and
// by product position.
struct Category {
  const char* name;
  const char* arabicName;
  std::array<const char*, 5> products;
  double basePrice;
};

// Eight categories of five products in five sizes: 200 items.
const std::array<Category, 8> kCategories = {{
    {"Beverages",
     "مشروبات",
     {"Orange Juice", "Apple Juice", "Mineral Water", "Cola", "Iced Tea"},
     1.5},
    {"Dairy", "ألبان", {"Fresh Milk", "Laban", "Yoghurt", "Cheddar Cheese", "Butter"}, 2.0},
    {"Bakery", "مخبوزات", {"White Bread", "Brown Bread", "Croissant", "Pita Bread", "Muffin"}, 1.0},
    {"Rice and Grains",
     "أرز وحبوب",
     {"Basmati Rice", "Lentils", "Chickpeas", "Oats", "Bulgur"},
     3.0},
    {"Canned Food",
     "معلبات",
     {"Tuna", "Sweet Corn", "Baked Beans", "Tomato Paste", "Fava Beans"},
     1.8},
    {"Snacks",
     "وجبات خفيفة",
     {"Potato Chips", "Salted Peanuts", "Chocolate Bar", "Biscuits", "Dates"},
     1.2},
    {"Cleaning",
     "منظفات",
     {"Dish Soap", "Laundry Powder", "Bleach", "Glass Cleaner", "Sponges"},
     2.5},
    {"Personal Care",
     "عناية شخصية",
     {"Shampoo", "Toothpaste", "Hand Soap", "Tissues", "Deodorant"},
     3.5},
}};
const std::array<const char*, 5> kSizes = {"Small", "Medium", "Large", "Family Pack", "Carton"};
// Index for index with kSizes, so a Carton (index 4) costs 12 times a Small one.
const std::array<double, 5> kSizeFactors = {1, 1.8, 3, 5, 12};
// Items whose name is in Arabic script: the first product of each category, small size.
const std::array<const char*, 8> kArabicItemNames = {"عصير برتقال", "حليب طازج", "خبز أبيض",
                                                     "أرز بسمتي",   "تونة",      "رقائق بطاطس",
                                                     "صابون صحون",  "شامبو"};

// Customers take areas and salesmen in turn, so customer i gets area i mod 3 and salesman i mod 2.
const std::array<const char*, 3> kAreas = {"City Centre", "North District", "Harbour"};
struct Salesman {
  const char* name;
  double invoicePercent;    // of the invoice's profit
  double collectionPercent; // of the cash collected
};
const std::array<Salesman, 2> kSalesmen = {{{"Sami Haddad", 5, 1}, {"Lina Farouk", 4, 2}}};
const std::array<const char*, 6> kCustomers = {"Al Noor Cafe", "Green Valley Hotel",
                                               "Omar Khalil",  "Sunrise School",
                                               "Mariam Saleh", "Harbour Restaurant"};
const std::array<const char*, 3> kSuppliers = {"Gulf Foods Trading", "Fresh Farms Dairy",
                                               "Clean Home Supplies"};

// Answers yes to every question the posting code asks, since no one is there to answer them.
const auto accept = [](const QString&) { return true; };

// The highest key in the table, read just after an insert to learn the new row's id; an empty
// table gives 0.
int lastKey(store::Connection& main, const QString& table, const QString& key) {
  return main.scalar(QStringLiteral(R"(SELECT MAX("%1") FROM "%2")").arg(key, table)).toInt();
}

void setCompanyHeading(store::DataModule& sdata) {
  sdata.companyAdo().execute(
      QStringLiteral(R"(UPDATE "Company" SET "Compnayname" = :name, "address1" = :address, )"
                     R"("phone" = :phone)"),
      {{QStringLiteral("name"), QStringLiteral("Veltra Corner Market")},
       {QStringLiteral("address"), QStringLiteral("12 Harbour Road")},
       {QStringLiteral("phone"), QStringLiteral("555-0142")}});
}

void addUnits(store::Connection& main) {
  const std::array<std::pair<const char*, const char*>, 3> units = {
      {{"Piece", "حبة"}, {"Pack", "علبة"}, {"Carton", "كرتون"}}};
  // Unit ids are set here as 1 to 3, and addItems relies on them: 1 for Piece and 3 for Carton.
  int number = 1;
  for (const auto& [english, arabic] : units)
    main.execute(QStringLiteral(R"(INSERT INTO "Units" ("Name_Eng", "Name_Arb", "Uni_Id") )"
                                R"(VALUES (:e, :a, :n))"),
                 {{QStringLiteral("e"), QString::fromUtf8(english)},
                  {QStringLiteral("a"), QString::fromUtf8(arabic)},
                  {QStringLiteral("n"), number++}});
}

// Pads the item code to seven digits after a fixed prefix, so code 42 gives 629100000042.
QString barcodeOf(int code) { return QStringLiteral("62910%1").arg(code, 7, 10, QLatin1Char('0')); }

// Rounds to two places: 2.97 × 1.35 = 4.0095 gives 4.01.
double cents(double amount) { return std::round(amount * 100) / 100; }

// Categories and their items, all with no stock: stock comes only from the purchases.
void addItems(store::Connection& main) {
  // code runs across all categories, so items are numbered 1 to 200 category by category, product
  // by product and size by size. The purchases, sales and till sales all depend on that numbering.
  int code = 0;
  for (const Category& category : kCategories) {
    main.execute(
        QStringLiteral(R"(INSERT INTO "Main_Catagory" ("Main_Catagory_Name", "Name_Arabic") )"
                       R"(VALUES (:n, :a))"),
        {{QStringLiteral("n"), QString::fromUtf8(category.name)},
         {QStringLiteral("a"), QString::fromUtf8(category.arabicName)}});
    // The category id is read back right after its insert and stored on every item of the
    // category.
    const int categoryId =
        lastKey(main, QStringLiteral("Main_Catagory"), QStringLiteral("Main_Catagory_Id"));
    for (std::size_t product = 0; product < category.products.size(); ++product) {
      for (std::size_t size = 0; size < kSizes.size(); ++size) {
        ++code;
        // Only the small size of each category's first product takes its name from
        // kArabicItemNames.
        const bool arabic = size == 0 && product == 0;
        const QString name =
            arabic ? QString::fromUtf8(kArabicItemNames[std::size_t(categoryId - 1) % 8])
                   : QStringLiteral("%1 %2").arg(QString::fromUtf8(category.products[product]),
                                                 QString::fromUtf8(kSizes[size]));
        // Cost grows 10% for each product position in a category: the third Dairy product (index
        // 2) in Large costs 2.0 × 3 × 1.2 = 7.2.
        const double cost = cents(category.basePrice * kSizeFactors[size] * (1 + 0.1 * product));
        // Qty is inserted as 0. The sales price is cost plus 35% and the wholesale price cost plus
        // 20%, each rounded; cartons take unit 3 and everything else unit 1.
        main.execute(
            QStringLiteral(
                R"(INSERT INTO "Stock" ("Sub_Catagory_id", "Arabic_Name", "Sub_Catagory_Name", )"
                R"("Barcode", "Qty", "Unit_Prince", "Sales_Price", "wholesaleprice", )"
                R"("Main_Catagory_id", "Main_Catagory_Name", "Unit_Id", "Units") )"
                R"(VALUES (:c, :n, :n, :b, 0, :p, :s, :w, :g, :gn, :u, :un))"),
            {{QStringLiteral("c"), code},
             {QStringLiteral("n"), name},
             {QStringLiteral("b"), barcodeOf(code)},
             {QStringLiteral("p"), cost},
             {QStringLiteral("s"), cents(cost * 1.35)},
             {QStringLiteral("w"), cents(cost * 1.2)},
             {QStringLiteral("g"), categoryId},
             {QStringLiteral("gn"), QString::fromUtf8(category.name)},
             {QStringLiteral("u"), size == 4 ? 3 : 1},
             {QStringLiteral("un"),
              size == 4 ? QStringLiteral("Carton") : QStringLiteral("Piece")}});
      }
    }
  }
}

// Areas and salesmen are inserted before the customers, which refer to them by index + 1.
void addParties(store::Connection& main) {
  for (const char* area : kAreas)
    main.execute(QStringLiteral(R"(INSERT INTO "Areafile" ("Areaname") VALUES (:n))"),
                 {{QStringLiteral("n"), QString::fromUtf8(area)}});
  for (const Salesman& salesman : kSalesmen)
    main.execute(QStringLiteral(R"(INSERT INTO "Salesmane" ("name", "com_invoice_profit", )"
                                R"("comesionaqty", "com_recowry", "cr", "dr", "balance") )"
                                R"(VALUES (:n, :i, 0, :c, 0, 0, 0))"),
                 {{QStringLiteral("n"), QString::fromUtf8(salesman.name)},
                  {QStringLiteral("i"), salesman.invoicePercent},
                  {QStringLiteral("c"), salesman.collectionPercent}});
  for (std::size_t i = 0; i < kCustomers.size(); ++i) {
    const std::size_t area = i % kAreas.size();
    const std::size_t salesman = i % kSalesmen.size();
    main.execute(
        QStringLiteral(
            R"(INSERT INTO "Costumers" ("Costumer_name", "Costumer_Phone", "pricetype", )"
            R"("balancelimet", "cr", "dr", "netbalance", "areyaid", "areyaname", "salesmanid", )"
            R"("salesmanname") VALUES (:n, :p, 0, 0, 0, 0, 0, :a, :an, :s, :sn))"),
        {{QStringLiteral("n"), QString::fromUtf8(kCustomers[i])},
         {QStringLiteral("p"), QStringLiteral("555-01%1").arg(i + 10)},
         {QStringLiteral("a"), int(area) + 1},
         {QStringLiteral("an"), QString::fromUtf8(kAreas[area])},
         {QStringLiteral("s"), int(salesman) + 1},
         {QStringLiteral("sn"), QString::fromUtf8(kSalesmen[salesman].name)}});
  }
  for (const char* supplier : kSuppliers)
    main.execute(
        QStringLiteral(R"(INSERT INTO "Supliers" ("Suplier_name", "discouttype", "cr", )"
                       R"("dr", "netbalance") VALUES (:n, :d, 0, 0, 0))"),
        {{QStringLiteral("n"), QString::fromUtf8(supplier)}, {QStringLiteral("d"), false}});
}

// The owner gets every right and a password; the cashier the rights of a till.
void addUsers(shell::Session& session) {
  // setRight acts on the user row current at each call. That is the first user for every right
  // box, then, after addUser, the cashier for the three till rights.
  store::Connection& main = session.sdata().markitingAdo();
  shell::refreshUsers(session);
  store::RecordSet& users = session.users();
  users.first();
  for (const shell::RightBox& right : shell::rightBoxes())
    shell::setRight(session, QString::fromLatin1(right.column), true);
  shell::addUser(session, cashierName);
  for (const QString& right :
       {shell::rights::sales, shell::rights::salesReturn, shell::rights::cash})
    shell::setRight(session, right, true);
  // Passwords are stored hashed and written straight into Users by user name.
  const auto setPassword = [&main](const QString& user, const QString& password) {
    main.execute(
        QStringLiteral(R"(UPDATE "Users" SET "Password" = :p WHERE "User_Name" = :u)"),
        {{QStringLiteral("p"), shell::hashPassword(password)}, {QStringLiteral("u"), user}});
  };
  setPassword(ownerName, ownerPassword);
  setPassword(cashierName, cashierPassword);
  // The user row is the session's user for every rights test: back to the owner.
  shell::refreshUsers(session);
  // locate puts the set back on the signed-in user's row, the owner's.
  users.locate(QStringLiteral("User_Id"), session.userId());
}

// Every dated document is stamped 10:00 on its day, counting days from start.
QDateTime dayOf(const QDate& start, int day) { return QDateTime(start.addDays(day), QTime(10, 0)); }

// Each supplier delivers its share of the items, a quarter paid in cash.
void postPurchases(shell::Session& session, const QDate& start) {
  // Supplier n (1 to 3) gets items n, n+3, n+6 and so on, so the three suppliers share all the
  // items and no item is bought twice.
  store::RecordSet& headers = stock::purchaseHeaders(session.sdata());
  store::RecordSet& lines = stock::purchaseLines(session.sdata());
  store::Connection& main = session.sdata().markitingAdo();
  headers.open();
  lines.open();
  const int itemCount = lastKey(main, QStringLiteral("Stock"), QStringLiteral("Sub_Catagory_id"));
  for (int supplier = 1; supplier <= int(kSuppliers.size()); ++supplier) {
    headers.insert();
    headers.setValue(QStringLiteral("Supler_id"), supplier);
    headers.setValue(QStringLiteral("Suplier_Name"), QString::fromUtf8(kSuppliers[supplier - 1]));
    // Supplier 1 delivers on the start day, supplier 2 a day later and supplier 3 two days later.
    headers.setValue(QStringLiteral("Date"), dayOf(start, supplier - 1));
    headers.save();
    for (int item = supplier; item <= itemCount; item += int(kSuppliers.size())) {
      // The posting gives the item the line's prices, so the line carries the list prices.
      const store::QueryResult prices = main.query(
          QStringLiteral(R"(SELECT "Unit_Prince", "Sales_Price", "wholesaleprice" FROM "Stock" )"
                         R"(WHERE "Sub_Catagory_id" = :c)"),
          {{QStringLiteral("c"), item}});
      lines.insert();
      lines.setValue(QStringLiteral("Sub_Catagory_id"), item);
      // Items run through the five sizes in turn, so codes 5, 10, ... are cartons: (5 - 1) % 5 =
      // 4.
      const bool carton = (item - 1) % int(kSizes.size()) == int(kSizes.size()) - 1;
      // Cartons come 6 at a time; other items come 10, 14 or 18 by item mod 3, so item 7 gives 10
      // + 1 × 4 = 14.
      lines.setValue(QStringLiteral("Qty"), carton ? 6 : 10 + item % 3 * 4);
      lines.setValue(QStringLiteral("Unit_Prince"), prices.value(0, 0));
      lines.setValue(QStringLiteral("sale_price"), prices.value(0, 1));
      lines.setValue(QStringLiteral("wholesaleprice"), prices.value(0, 2));
      lines.save();
    }
    stock::finishPurchase(session);
    headers.edit();
    // Net_Amount is read only after finishPurchase, and a quarter of it is paid, rounded to cents:
    // 123.45 gives 30.86.
    headers.setValue(QStringLiteral("paid"),
                     cents(store::asNumber(headers.value(QStringLiteral("Net_Amount"))) / 4));
    headers.save();
    stock::postPurchase(session);
  }
}

// Three weeks of credit invoices, each partly paid, by the customers' salesmen.
void postSalesInvoices(shell::Session& session, const QDate& start) {
  store::RecordSet& headers = session.sdata().recordSet(QStringLiteral("Sales_Main"));
  store::RecordSet& lines = session.sdata().recordSet(QStringLiteral("Sales_Detial"));
  store::Connection& main = session.sdata().markitingAdo();
  headers.open();
  lines.open();
  // Twelve invoices cycle through the six customers twice. Each invoice takes the salesman
  // addParties gave its customer, (customer - 1) mod 2 + 1.
  for (int invoice = 0; invoice < 12; ++invoice) {
    const int customer = invoice % int(kCustomers.size()) + 1;
    const int salesman = (customer - 1) % int(kSalesmen.size()) + 1;
    headers.insert();
    headers.setValue(QStringLiteral("Costumer_Id"), customer);
    headers.setValue(QStringLiteral("Costumer_Name"), QString::fromUtf8(kCustomers[customer - 1]));
    headers.setValue(QStringLiteral("salesman_id"), salesman);
    headers.setValue(QStringLiteral("salesmanname"),
                     QString::fromUtf8(kSalesmen[salesman - 1].name));
    // invoice * 3 / 2 is integer division, so the invoices fall on days 4, 5, 7, 8, 10 and so on,
    // up to day 20.
    headers.setValue(QStringLiteral("Date"), dayOf(start, 4 + invoice * 3 / 2));
    headers.save();
    for (int line = 0; line < 4; ++line) {
      const int item = (invoice * 17 + line * 23) % 200 + 1;
      const double price = store::asNumber(main.scalar(
          QStringLiteral(R"(SELECT "Sales_Price" FROM "Stock" WHERE "Sub_Catagory_id" = :c)"),
          {{QStringLiteral("c"), item}}));
      lines.insert();
      lines.setValue(QStringLiteral("Sub_Catagory_id"), item);
      // Quantities cycle from 1 to 4.
      lines.setValue(QStringLiteral("Qty"), 1 + (invoice + line) % 4);
      lines.setValue(QStringLiteral("Unit_Prince"), price);
      lines.save();
    }
    // The paid amount is set only after prepareForPayment. Invoices 0, 3, 6 and 9 stay fully on
    // credit, and the others pay 10.
    sales::prepareForPayment(session);
    headers.edit();
    headers.setValue(QStringLiteral("Paid"), invoice % 3 == 0 ? 0 : 10);
    headers.save();
    sales::postInvoice(session);
  }
}

// Each customer pays something on account at the end of the period.
void receiveCash(shell::Session& session, const QDate& start) {
  // Only every second customer pays: customers 1, 3 and 5 pay 15 each, on day 21.
  for (std::size_t i = 0; i < kCustomers.size(); i += 2) {
    accounts::CashEntry entry;
    entry.party = accounts::CashParty::Customer;
    entry.direction = accounts::CashDirection::Receive;
    entry.partyId = int(i) + 1;
    entry.partyName = QString::fromUtf8(kCustomers[i]);
    entry.date = start.addDays(21);
    entry.description = QStringLiteral("Payment on account");
    entry.amount = 15;
    // The result is not checked, and accept answers yes to whatever is asked.
    accounts::saveCashEntry(session, entry, accept);
  }
}

void scanTillSales(shell::Session& session, store::Connection& main) {
  // The till sale is prepared once; after each post, continueWithOpenSale carries on with the next
  // sale.
  sales::preparePointOfSale(session);
  for (int sale = 0; sale < 5; ++sale) {
    for (int line = 0; line < 3; ++line) {
      const int code = (sale * 31 + line * 11) % 200 + 1;
      const std::optional<int> item = sales::itemWithBarcode(main, barcodeOf(code));
      // A barcode with no item is skipped, and the sale goes on with its other lines.
      if (item)
        sales::addItemToSale(session, *item);
    }
    sales::postPointOfSaleSale(session);
    sales::continueWithOpenSale(session);
  }
}

// Today's till sales, scanned by barcode. The till is a workstation whose settings open the
// point-of-sale screen; this workstation takes them on for the sales and then goes back.
void postTillSales(shell::Session& session) {
  store::DataModule& sdata = session.sdata();
  store::Connection& main = sdata.markitingAdo();
  // The company's screen type is read first and written back after the sales, so the setting ends
  // where it began.
  const QVariant screenType =
      sdata.companyAdo().scalar(QStringLiteral(R"(SELECT "SalesScreenType" FROM "Company")"));
  const auto setScreenType = [&sdata](const QVariant& type) {
    sdata.companyAdo().execute(QStringLiteral(R"(UPDATE "Company" SET "SalesScreenType" = :t)"),
                               {{QStringLiteral("t"), type}});
  };
  setScreenType(1);
  scanTillSales(session, main);
  setScreenType(screenType);
}

// The first customer brings back one of the first invoice's first item and is paid for it.
void postReturn(shell::Session& session, const QDate& start) {
  store::RecordSet& headers = sales::returnHeaders(session.sdata());
  store::RecordSet& lines = sales::returnLines(session.sdata());
  store::Connection& main = session.sdata().markitingAdo();
  headers.open();
  lines.open();
  // The lines of the lowest-numbered invoice, in line order; row 0 holds its first item and that
  // item's price.
  const store::QueryResult sold = main.query(
      QStringLiteral(R"(SELECT d."Sub_Catagory_id", d."Unit_Prince" FROM "Sales_Detial" d )"
                     R"(WHERE d."Sales_Main_Id" = (SELECT MIN("Sales_Main_Id") FROM "Sales_Main") )"
                     R"(ORDER BY d."Sales_id")"));
  // The header is inserted and saved empty, then edited with the customer and date, and the line
  // is added only after that second save.
  headers.insert();
  headers.save();
  headers.edit();
  headers.setValue(QStringLiteral("Costumer_Id"), 1);
  headers.setValue(QStringLiteral("Costumer_Name"), QString::fromUtf8(kCustomers[0]));
  headers.setValue(QStringLiteral("Date"), dayOf(start, 20));
  headers.save();
  lines.insert();
  lines.setValue(QStringLiteral("Sub_Catagory_id"), sold.value(0, 0));
  lines.setValue(QStringLiteral("Qty"), 1);
  lines.setValue(QStringLiteral("Unit_Prince"), sold.value(0, 1));
  lines.save();
  headers.edit();
  // paid is the full price of the one item returned, so the customer is refunded in full.
  headers.setValue(QStringLiteral("paid"), store::asNumber(sold.value(0, 1)));
  headers.save();
  sales::prepareReturnPayment(session);
  sales::postSalesReturn(session);
}

// The first user of a new main database, signed in so that every document carries its name;
// a database without that user is not new.
void signInOwner(shell::Session& session) {
  store::RecordSet& users = session.users();
  users.open();
  if (!users.locate(QStringLiteral("User_Name"), ownerName))
    throw store::Refusal(shopAlreadyThere);
  session.signedIn(ownerName, users.integer(u"User_Id"), 0);
}

} // namespace

// Returns true as soon as any one of the five tables has a row; makeDemoShop requires all of them
// to be empty.
bool holdsShop(store::Connection& main) {
  for (const char* table : {"Stock", "Costumers", "Supliers", "Purchase_Main", "Sales_Main"})
    if (main.scalar(QStringLiteral(R"(SELECT count(*) FROM "%1")").arg(QLatin1String(table)))
            .toInt() > 0)
      return true;
  return false;
}

// A folder is new only when neither the company file nor the main file exists; either one alone
// makes it not new.
bool isNewDataFolder(const QString& folder) {
  const QDir dir(folder);
  return !QFile::exists(dir.filePath(store::DataModule::companyFileName)) &&
         !QFile::exists(dir.filePath(store::DataModule::mainFileName));
}

void makeDemoShop(const QString& folder) {
  // The DataModule lives only for this call, and every step below writes through it.
  store::DataModule sdata(folder);
  sdata.openCompanyDatabase();
  veltra::shell::openMainDatabase(sdata);
  store::Connection& main = sdata.markitingAdo();
  // The check runs after both databases are opened and before any demo data is written.
  if (holdsShop(main))
    throw store::Refusal(shopAlreadyThere);
  shell::Session session(sdata);
  // Record rules and item rules are installed before any posting, so the demo data passes through
  // them just like typed data.
  app::installRecordRules(session);
  stock::installItemRules(sdata);
  signInOwner(session);
  // start is 24 days back, so the cash received on day 21 falls three days ago.
  const QDate start = QDate::currentDate().addDays(-24);
  setCompanyHeading(sdata);
  addUnits(main);
  addItems(main);
  addParties(main);
  // Users are added after the parties and before any posting, while the owner stays the signed-in
  // user.
  addUsers(session);
  postPurchases(session, start);
  postSalesInvoices(session, start);
  receiveCash(session, start);
  postTillSales(session);
  postReturn(session, start);
}

} // namespace veltra::demo
