#include "inventory/item_adjustments.h"

#include "inventory/item_adjustment_messages.h"
#include "posting/document_posting.h"
#include "store/money.h"

#include <QDateTime>

namespace veltra::stock {

namespace {

const QString kTable = QStringLiteral("Item_Adjustments");

struct AdjustmentRow {
  int code = 0;
  double moved = 0;
  double counted = 0;
  QString description;
};

posting::Document newAdjustment() { return {QStringLiteral("IA"), kTable, QStringLiteral("ID")}; }

// Appends the rows and adds what they move; the items are locked already.
void post(posting::DocumentPosting& posting, const shell::Session& session,
          const std::vector<AdjustmentRow>& rows) {
  std::map<int, double> moved, counted;
  const QDateTime now = QDateTime::currentDateTime();
  for (const AdjustmentRow& row : rows) {
    posting.appendJournalRow(kTable, {{QStringLiteral("Date"), now},
                                      {QStringLiteral("Sub_Catagory_id"), row.code},
                                      {QStringLiteral("Qty"), row.moved},
                                      {QStringLiteral("Counted"), row.counted},
                                      {QStringLiteral("Description"), row.description},
                                      {QStringLiteral("User_ID"), session.userId()},
                                      {QStringLiteral("User_Name"), session.userName()}});
    moved[row.code] += row.moved;
    if (row.counted != 0)
      counted[row.code] += row.counted;
  }
  posting.adjustStock(moved, counted);
  posting.commit();
}

// The stored quantity and counted balance of an item's first row, read under its lock.
std::pair<double, double> storedQuantities(store::Connection& main, int code) {
  const store::QueryResult row = main.query(
      QStringLiteral(
          R"(SELECT "Qty", "Qty_Enventory" FROM "Stock" WHERE "Sub_Catagory_id" = :code )"
          R"(ORDER BY "Lineno" LIMIT 1)"),
      {{QStringLiteral("code"), code}});
  if (row.isEmpty())
    throw store::Refusal(adjustmentMessages::noSuchItem.arg(code));
  return {store::asNumber(row.value(0, 0)), store::asNumber(row.value(0, 1))};
}

// Brings one of an item's stored figures to the typed value, as the difference: `counted`
// adds it to the counted balance as well as to the quantity.
void bringTo(shell::Session& session, int code, double typed, bool counted) {
  store::Connection& main = session.sdata().markitingAdo();
  posting::DocumentPosting posting(main, newAdjustment());
  posting.lockItemsInStores({code}, {});
  const auto [quantity, countedBalance] = storedQuantities(main, code);
  const double difference = typed - (counted ? countedBalance : quantity);
  if (store::cents(difference) == 0)
    return; // nothing moves: the transaction is rolled back
  post(posting, session,
       {{code, difference, counted ? difference : 0,
         counted ? adjustmentMessages::openingBalanceTyped : adjustmentMessages::quantityTyped}});
}

class ItemAdjustments final : public ItemAdjusting {
public:
  bool convertFromMainItem(shell::Session& session, const Confirm& confirm) const override {
    store::RecordSet& items = session.sdata().items();
    items.save();
    if (items.isEmpty())
      throw store::Refusal(messages::mainItemNotDefined);
    const int mainCode = items.integer(u"Maib_Code");
    const double perUnit = items.number(u"mainitemqty");
    const int subCode = items.integer(u"Sub_Catagory_id");
    if (mainCode <= 0 || perUnit == 0)
      throw store::Refusal(messages::mainItemNotDefined);
    if (mainCode == subCode)
      throw store::Refusal(messages::sameMainAndSubItem);
    store::Connection& main = session.sdata().markitingAdo();
    // Checked on the table, not on the cursor, whose filter may hide the main item; and
    // again under the lock, as another workstation may sell it meanwhile.
    const auto refuseUnlessInStock = [&] {
      const store::QueryResult mainItem =
          main.query(QStringLiteral(R"(SELECT "Qty" FROM "Stock" WHERE "Sub_Catagory_id" = :code )"
                                    R"(ORDER BY "Lineno" LIMIT 1)"),
                     {{QStringLiteral("code"), mainCode}});
      if (mainItem.isEmpty())
        throw store::Refusal(messages::mainItemNotDefined);
      if (store::asNumber(mainItem.value(0, 0)) == 0)
        throw store::Refusal(messages::noQuantityInStock);
    };
    refuseUnlessInStock();
    if (!confirm(messages::confirmTransfer))
      return false;
    {
      posting::DocumentPosting posting(main, newAdjustment());
      posting.lockItemsInStores({mainCode, subCode}, {});
      refuseUnlessInStock();
      post(posting, session,
           {{mainCode, -1, 0, messages::transferOut}, {subCode, perUnit, 0, messages::transferIn}});
    }
    // Both rows are read again, so that grids showing either follow.
    items.locate(QStringLiteral("Sub_Catagory_id"), mainCode);
    items.locate(QStringLiteral("Sub_Catagory_id"), subCode);
    return true;
  }

  void setQuantity(shell::Session& session, int code, double typed) const override {
    bringTo(session, code, typed, false);
  }
  void setOpeningBalance(shell::Session& session, int code, double typed) const override {
    bringTo(session, code, typed, true);
  }
};

} // namespace

const ItemAdjusting& itemAdjustments() {
  static const ItemAdjustments adjustments;
  return adjustments;
}

} // namespace veltra::stock
