// The generated shop's history: items, customers, invoices with their lines and the
// customer ledger, with totals that agree with each other.
#include "bench/shop_history.h"

#include "store/errors.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <string>
#include <vector>

namespace veltra::bench {

namespace {

// splitmix64: the same sequence on every platform.
class Random {
public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() { return scramble(state_ += kGoldenStep); }
  int below(int n) { return int(next() % std::uint64_t(n)); }
  int between(int low, int high) { return low + below(high - low + 1); }

private:
  std::uint64_t state_;
};

// Pronounceable words: 'ab' occurs only where a syllable ending in 'a' meets one starting
// with 'b', so that a search for it finds a few percent of the names.
QString word(Random& random) {
  static constexpr char consonants[] = "bdfghjklmnrstwyz";
  static constexpr char vowels[] = "aeiou";
  static constexpr char endings[] = "lmnrs";
  QString text;
  const int syllables = random.between(2, 3);
  for (int i = 0; i < syllables; ++i) {
    text += QLatin1Char(consonants[random.below(16)]);
    text += QLatin1Char(vowels[random.below(5)]);
    if (random.below(5) == 0)
      text += QLatin1Char(endings[random.below(5)]);
  }
  text[0] = text[0].toUpper();
  return text;
}

QString words(Random& random, int count) {
  QString text = word(random);
  for (int i = 1; i < count; ++i)
    text += QLatin1Char(' ') + word(random);
  return text;
}

// An amount in cents, written with two decimals.
struct Money {
  qint64 cents;
};
struct Null {};

// Rows gathered into multi-row INSERTs, their values written as SQL literals. The values are
// made here (letters, digits, spaces), never typed by anyone; binding them would cost about a
// microsecond per value in Qt's SQLite driver, most of the generation time.
class RowWriter {
public:
  RowWriter(const QSqlDatabase& database, const char* table,
            std::initializer_list<const char*> columns)
      : query_(database) {
    sql_ = std::string("INSERT INTO \"") + table + "\" (";
    for (const char* column : columns)
      sql_ += std::string("\"") + column + "\",";
    sql_.back() = ')';
    sql_ += " VALUES ";
    headSize_ = sql_.size();
  }

  template <typename... Values> void write(const Values&... values) {
    sql_ += rows_ == 0 ? "(" : ",(";
    ((append(values), sql_ += ','), ...);
    sql_.back() = ')';
    if (++rows_ == kRowsPerStatement)
      flush();
  }

  // Writes the rows still gathered; call it after the last row.
  void flush() {
    if (rows_ == 0)
      return;
    if (!query_.exec(QString::fromStdString(sql_)))
      throw store::DatabaseError(query_.lastError().text());
    sql_.resize(headSize_);
    rows_ = 0;
  }

private:
  static constexpr int kRowsPerStatement = 200;

  void append(int value) { append(qint64(value)); }
  void append(qint64 value) {
    char digits[24];
    sql_.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
  }
  void append(Money value) {
    if (value.cents < 0)
      sql_ += '-';
    const qint64 cents = value.cents < 0 ? -value.cents : value.cents;
    append(cents / 100);
    sql_ += '.';
    sql_ += char('0' + cents % 100 / 10);
    sql_ += char('0' + cents % 10);
  }
  void append(const QString& text) {
    sql_ += '\'';
    for (const char c : text.toUtf8()) {
      if (c == '\'')
        sql_ += c;
      sql_ += c;
    }
    sql_ += '\'';
  }
  void append(const char* text) { append(QString::fromUtf8(text)); }
  void append(Null) { sql_ += "NULL"; }

  QSqlQuery query_;
  std::string sql_;
  std::size_t headSize_ = 0;
  int rows_ = 0;
};

// The prices of an item, in cents.
struct Item {
  qint64 cost;
  qint64 price;
  qint64 wholesale;
};

struct Customer {
  QString name;
  int priceType;
  qint64 cr = 0;
  qint64 dr = 0;
  qint64 balance() const { return cr - dr; }
};

class Generator {
public:
  Generator(const QSqlDatabase& database, const GeneratedCounts& counts, std::uint64_t seed)
      : database_(database), counts_(counts), random_(seed) {}

  void run() {
    writeCategoriesAndItems();
    prepareCustomers();
    writeSales();
    writeCustomers();
  }

private:
  static inline const QStringList kUnits = {QStringLiteral("PCS"), QStringLiteral("BOX"),
                                            QStringLiteral("KG"), QStringLiteral("LTR"),
                                            QStringLiteral("DOZ")};

  void writeCategoriesAndItems() {
    RowWriter categoryRow(database_, "Main_Catagory",
                          {"Main_Catagory_Id", "Main_Catagory_Name", "Name_Arabic"});
    for (int id = 1; id <= counts_.categories; ++id) {
      const QString name = words(random_, 2);
      categoryNames_.push_back(name);
      categoryRow.write(id, name, name);
    }
    categoryRow.flush();
    RowWriter itemRow(database_, "Stock",
                      {"Lineno", "Main_Catagory_id", "Sub_Catagory_id", "Main_Catagory_Name",
                       "Sub_Catagory_Name", "Units", "Unit_Id", "Qty", "Unit_Prince", "Sales_Price",
                       "Arabic_Name", "Barcode", "wholesaleprice", "SalesPrice1", "SalesPrice2",
                       "Save1", "Discount", "VAT"});
    items_.reserve(std::size_t(counts_.items));
    for (int code = 1; code <= counts_.items; ++code) {
      const int category = random_.between(1, counts_.categories);
      const int unit = random_.below(int(kUnits.size()));
      Item item;
      item.cost = random_.between(50, 50'000);
      item.price = item.cost * random_.between(115, 145) / 100;
      item.wholesale = (item.cost + item.price) / 2;
      const QString name = words(random_, random_.between(2, 3));
      // Lineno = code: the sales lines find their item by it.
      itemRow.write(code, category, code, categoryNames_[std::size_t(category - 1)], name,
                    kUnits[unit], unit + 1, random_.between(0, 500), Money{item.cost},
                    Money{item.price}, name, GeneratedDatabase::barcodeOf(code),
                    Money{item.wholesale}, Money{item.price}, Money{item.wholesale}, 0, 0, 0);
      items_.push_back(item);
    }
    itemRow.flush();
  }

  void prepareCustomers() {
    customers_.reserve(std::size_t(counts_.customers));
    for (int id = 1; id <= counts_.customers; ++id)
      customers_.push_back({words(random_, 2), random_.below(5) == 0 ? 1 : 0});
  }

  // Line counts from 1 to 19 that add up to exactly the requested number of lines.
  std::vector<int> lineCounts() {
    std::vector<int> lines(std::size_t(counts_.invoices));
    qint64 total = 0;
    for (int& count : lines)
      total += count = random_.between(1, 19);
    while (total != counts_.invoiceLines) {
      int& count = lines[std::size_t(random_.below(counts_.invoices))];
      if (total < counts_.invoiceLines && count < 19) {
        ++count;
        ++total;
      } else if (total > counts_.invoiceLines && count > 1) {
        --count;
        --total;
      }
    }
    return lines;
  }

  // Three years of trade in invoice order: each invoice's header, lines and "SI" ledger row as
  // a posting writes them (stock quantities and the cash journal are left alone).
  void writeSales() {
    RowWriter header(database_, "Sales_Main",
                     {"Sales_Main_Id", "Date", "Total_Amount", "Costumer_Name", "Costumer_Id",
                      "Paid", "Net_Amount", "pbalance", "profit", "Total_Cost", "pricetype", "time",
                      "TotalQty", "Descripton", "Save1", "discount", "userid", "username",
                      "POSID"});
    execute("CREATE TEMP TABLE line_staging (number INTEGER, code INTEGER, qty INTEGER, "
            "price REAL)");
    RowWriter line(database_, "line_staging", {"number", "code", "qty", "price"});
    RowWriter ledger(
        database_, "Sales_Transection",
        {"Costumer_id", "Date", "Description", "Refno", "DR", "CR", "sales_main_id", "TranType"});
    const QString user = QStringLiteral("Veltra Admin");
    const QDate firstDay(2021, 1, 1);
    constexpr int days = 3 * 365;
    const std::vector<int> lines = lineCounts();
    for (int number = 1; number <= counts_.invoices; ++number) {
      const QString when =
          firstDay.addDays(qint64(number - 1) * days / counts_.invoices).toString(Qt::ISODate) +
          QStringLiteral(" %1:%2:00")
              .arg(random_.between(8, 21), 2, 10, QLatin1Char('0'))
              .arg(random_.below(60), 2, 10, QLatin1Char('0'));
      const int customerId = random_.between(1, counts_.customers);
      Customer& customer = customers_[std::size_t(customerId - 1)];
      qint64 total = 0;
      qint64 cost = 0;
      int quantity = 0;
      for (int i = 0; i < lines[std::size_t(number - 1)]; ++i) {
        const int code = random_.between(1, counts_.items);
        const Item& item = items_[std::size_t(code - 1)];
        const int qty = random_.below(3) == 0 ? random_.between(2, 12) : 1;
        const qint64 price = customer.priceType == 1 ? item.wholesale : item.price;
        total += qty * price;
        cost += qty * item.cost;
        quantity += qty;
        line.write(number, code, qty, Money{price});
      }
      const qint64 paid = random_.below(5) < 2 ? total : 0;
      header.write(number, when, Money{total}, customer.name, customerId, Money{paid}, Money{total},
                   Money{customer.balance()}, Money{total - cost}, Money{cost}, customer.priceType,
                   when, quantity, QString(), 0, 0, 1, user, 1);
      ledger.write(customerId, when, QStringLiteral("Sales Invoice - Ref No%1 ").arg(number),
                   number, Money{paid}, Money{total}, number, "SI");
      customer.cr += total;
      customer.dr += paid;
      writeReceipt(ledger, when, number);
    }
    header.flush();
    line.flush();
    ledger.flush();
    writeLines();
    // Posted once their lines are in: a posted invoice takes no more lines.
    execute(R"(UPDATE "Sales_Main" SET "Save1" = 1)");
  }

  // Lines copy the item's and the header's columns as the sales screen does; a join copies
  // them far faster than a million rows of literals would.
  void writeLines() {
    execute(R"(INSERT INTO "Sales_Detial" ("date", "Main_Catagory_id", "Main_Catagory_Name",
        "Sub_Catagory_id", "Sub_Catagory_Name", "Unit", "Qty", "Unit_Prince", "T_Prince",
        "Costumer_Id", "Costumer_Name", "Sales_Main_Id", "units_id", "p_price", "barcode",
        "profit", "User_ID", "User_Name")
      SELECT h."Date", s."Main_Catagory_id", s."Main_Catagory_Name", s."Sub_Catagory_id",
        s."Arabic_Name", s."Units", l.qty, l.price, l.qty * l.price, h."Costumer_Id",
        h."Costumer_Name", h."Sales_Main_Id", s."Unit_Id", s."Unit_Prince", s."Barcode",
        l.qty * (l.price - s."Unit_Prince"), h."userid", h."username"
      FROM temp.line_staging l
        JOIN "Sales_Main" h ON h."Sales_Main_Id" = l.number
        JOIN "Stock" s ON s."Lineno" = l.code
      ORDER BY l.rowid)");
    execute("DROP TABLE temp.line_staging");
  }

  void execute(const char* sql) {
    QSqlQuery query(database_);
    if (!query.exec(QString::fromUtf8(sql)))
      throw store::DatabaseError(query.lastError().text());
  }

  // A customer pays part of what is owed, or an advance when nothing is.
  void writeReceipt(RowWriter& ledger, const QString& when, int number) {
    const int customerId = random_.between(1, counts_.customers);
    Customer& customer = customers_[std::size_t(customerId - 1)];
    const qint64 owed = customer.balance();
    const qint64 amount = owed > 0 ? std::max<qint64>(1, owed * random_.between(20, 100) / 100)
                                   : random_.between(1'000, 50'000);
    ledger.write(customerId, when, "Recive to A/c User Cash ", number, Money{amount}, Money{0},
                 Null(), "CA");
    customer.dr += amount;
  }

  void writeCustomers() {
    RowWriter customerRow(database_, "Costumers",
                          {"Costumer_id", "Costumer_name", "Costumer_address", "Costumer_Phone",
                           "dr", "cr", "pricetype", "netbalance", "Start_balance_dr",
                           "Start_balance_cr"});
    for (int id = 1; id <= counts_.customers; ++id) {
      const Customer& customer = customers_[std::size_t(id - 1)];
      customerRow.write(id, customer.name, words(random_, 2),
                        QStringLiteral("05%1").arg(random_.between(10'000'000, 99'999'999)),
                        Money{customer.dr}, Money{customer.cr}, customer.priceType,
                        Money{customer.balance()}, Money{0}, 0);
    }
    customerRow.flush();
  }

  QSqlDatabase database_;
  const GeneratedCounts& counts_;
  Random random_;
  std::vector<QString> categoryNames_;
  std::vector<Item> items_;
  std::vector<Customer> customers_;
};

} // namespace

void writeShopHistory(const QSqlDatabase& database, const GeneratedCounts& counts,
                      std::uint64_t seed) {
  Generator(database, counts, seed).run();
}

} // namespace veltra::bench
