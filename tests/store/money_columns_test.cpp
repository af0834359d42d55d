// Which figures are money, shown to the cent, and how an amount reads.
#include "store/money_columns.h"

#include <gtest/gtest.h>

namespace veltra::store {
namespace {

Field realField(const char* name, FieldKind kind = FieldKind::Stored) {
  Field field;
  field.name = QString::fromLatin1(name);
  field.type = ColumnType::Real;
  field.kind = kind;
  return field;
}

TEST(MoneyColumns, AmountsAreMoneyAndQuantitiesRatesAndPercentagesAreNot) {
  for (const char* amount : {"Net_Amount", "Unit_Prince", "T_Prince", "Paid", "tax", "pbalance",
                             "Start_balance_cr", "DR", "CR", "balance", "Total", "Commision"})
    EXPECT_TRUE(holdsMoney(realField(amount))) << amount;
  for (const char* measure :
       {"Qty", "freeqty", "Qty_Return", "TotalQty", "store3", "Store1", "total", "In", "Out",
        "disc%", "CurrencyRat", "salestax", "com_recowry", "DiscountPer"})
    EXPECT_FALSE(holdsMoney(realField(measure))) << measure;
  Field code = realField("Net_Amount");
  code.type = ColumnType::Integer;
  EXPECT_FALSE(holdsMoney(code));
  // A look-up is what its source column is.
  Field lookedUp = realField("ItemQuantity", FieldKind::Lookup);
  lookedUp.lookup.resultColumn = QStringLiteral("Sales_Price");
  EXPECT_TRUE(holdsMoney(lookedUp));
}

TEST(MoneyText, EveryAmountHasItsCents) {
  const std::pair<double, const char*> cases[] = {{2.7, "2.70"},
                                                  {100.5, "100.50"},
                                                  {12.5, "12.50"},
                                                  {0, "0.00"},
                                                  {-0.0, "0.00"},
                                                  {-0.4, "-0.40"},
                                                  {-0.004, "0.00"},
                                                  {333.25, "333.25"},
                                                  {0.1 + 0.2, "0.30"},
                                                  {2.675, "2.68"},
                                                  {1234567.891, "1234567.89"}};
  for (const auto& [amount, text] : cases)
    EXPECT_EQ(moneyText(amount), QString::fromLatin1(text)) << amount;
}

} // namespace
} // namespace veltra::store
