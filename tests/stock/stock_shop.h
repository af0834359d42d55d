/*
 * Provides a signed-in shop with the item and look-up list rules installed. Its helpers insert
 * items, categories and manufacturers with SQL and read values and counts back. shownCodes walks
 * the items record set to report what it shows, and refusalOf turns a command's store::Refusal
 * into its message. Answer replies to confirmation questions with a fixed choice and records each
 * question asked.
 */
#pragma once

#include "stock/item_rules.h"
#include "stock/look_up_lists.h"
#include "tests/support/signed_in_shop.h"

namespace veltra::stock {

// A signed-in shop with the item rules in place and helpers that put rows in its tables.
class StockShop : public test::SignedInShop {
public:
  explicit StockShop(test::Backend backend) : SignedInShop(backend) {
    installItemRules(sdata());
    installLookUpListRules(sdata());
  }

  store::RecordSet& items() { return sdata().items(); }
  store::RecordSet& categories() { return sdata().recordSet(QStringLiteral("Main_Catagory")); }

  // The defaults give a finished item (Save1 of 0) with no stock, no main item and no minimum.
  // addItem fills in an empty name or barcode.
  struct Item {
    int code = 0;
    QString name = {};
    QVariant quantity = 0.0;
    QString barcode = {};
    int mainCode = 0;
    int perMainUnit = 0;
    double minimum = 0;
    int unfinished = 0; // Save1
  };
  // Returns the row's Lineno.
  int addItem(const Item& item) {
    return main()
        .scalar(
            QStringLiteral(
                R"(INSERT INTO "Stock" ("Sub_Catagory_id", "Arabic_Name", "Sub_Catagory_Name", "Qty", )"
                R"("Barcode", "Maib_Code", "mainitemqty", "LesQty", "Save1") )"
                R"(VALUES (:c, :n, :s, :q, :b, :m, :p, :l, :u) RETURNING "Lineno")"),
            {{QStringLiteral("c"), item.code},
             {QStringLiteral("n"),
              item.name.isEmpty() ? QStringLiteral("item %1").arg(item.code) : item.name},
             {QStringLiteral("s"), QStringLiteral("second %1").arg(item.code)},
             {QStringLiteral("q"), item.quantity},
             {QStringLiteral("b"),
              item.barcode.isEmpty() ? QString::number(item.code) : item.barcode},
             {QStringLiteral("m"), item.mainCode},
             {QStringLiteral("p"), item.perMainUnit},
             {QStringLiteral("l"), item.minimum},
             {QStringLiteral("u"), item.unfinished}})
        .toInt();
  }
  int addCategory(const QString& name) {
    return main()
        .scalar(
            QStringLiteral(
                R"(INSERT INTO "Main_Catagory" ("Name_Arabic") VALUES (:n) RETURNING "Main_Catagory_Id")"),
            {{QStringLiteral("n"), name}})
        .toInt();
  }
  int addManufacturer(const QString& name) {
    return main()
        .scalar(
            QStringLiteral(
                R"(INSERT INTO "Menufacturer" ("menufacturername") VALUES (:n) RETURNING "id")"),
            {{QStringLiteral("n"), name}})
        .toInt();
  }
  // When several rows share a code, the row with the lowest Lineno is read.
  QVariant itemValue(int code, const char* column) {
    return main().scalar(
        QStringLiteral(
            R"(SELECT "%1" FROM "Stock" WHERE "Sub_Catagory_id" = :c ORDER BY "Lineno" LIMIT 1)")
            .arg(QLatin1String(column)),
        {{QStringLiteral("c"), code}});
  }
  double quantityOf(int code) { return store::asNumber(itemValue(code, "Qty")); }
  // The default condition 1 = 1 counts every row. The where text is pasted into the SQL as
  // written.
  double count(const QString& table, const QString& where = QStringLiteral("1 = 1")) {
    return number(QStringLiteral(R"(SELECT count(*) FROM "%1" WHERE %2)").arg(table, where));
  }
  // Codes of the rows the item record set shows, in its order.
  QList<int> shownCodes() {
    QList<int> codes;
    // Leaves the items record set at its end, so a caller that needs a current row must move it
    // again.
    for (items().first(); !items().atEnd(); items().next())
      codes << items().integer(u"Sub_Catagory_id");
    return codes;
  }
};

// The refusal a command gave, or an empty text when it went through.
template <typename Command> QString refusalOf(Command command) {
  // Only store::Refusal is caught; any other exception passes on to the caller.
  try {
    command();
  } catch (const store::Refusal& refusal) {
    return refusal.message();
  }
  return {};
}

// Answers every question with OK or Cancel and remembers what was asked.
struct Answer {
  bool ok = true;
  QStringList asked;
  // The callable keeps this, so the Answer must outlive it, and changing ok later changes the
  // replies it gives.
  Confirm confirm() {
    return [this](const QString& question) {
      asked << question;
      return ok;
    };
  }
};

} // namespace veltra::stock
