/*
 * Tests for creating items with createItem and saving them with saveAddedItem and saveItem, run
 * once for each native backend. createItem writes a Stock row, clears the items filter and leaves
 * the record set browsing on the new row. When it refuses, it throws Refusal, DuplicateBarcode or
 * FieldError, and the Stock table stays empty or unchanged. The saving checks report a missing
 * category before a missing name.
 */
#include "stock/item_creation.h"
#include "stock/stock_messages.h"
#include "tests/stock/stock_shop.h"

#include <gtest/gtest.h>

namespace veltra::stock {
namespace {

// The shop is a member built from GetParam(), so each test constructs its own shop on the backend
// it runs with.
class ItemCreationTest : public testing::TestWithParam<test::Backend> {
protected:
  StockShop shop{GetParam()};
};

// Item 900 exists and is filtered to before the creation, so the expectations below show that
// createItem dropped that filter and moved onto the new row. The new code equals its Lineno, and
// the first category and maker added are the ones chosen.
TEST_P(ItemCreationTest, ANewItemTakesItsRowNumberAsCodeAndBarcodeAndTheFirstCategoryAndMaker) {
  shop.addItem({.code = 900, .quantity = 1});
  const int firstCategory = shop.addCategory(QStringLiteral("Fruit"));
  shop.addCategory(QStringLiteral("Bread"));
  const int firstMaker = shop.addManufacturer(QStringLiteral("Acme"));
  shop.addManufacturer(QStringLiteral("Other"));
  shop.items().open();
  shop.items().setFilter(QStringLiteral("Sub_Catagory_id = 900"));

  // An empty barcode makes the stored barcode the new code written as text.
  const int code = createItem(shop.sdata(), QStringLiteral("Green apple"), QString());

  store::RecordSet& items = shop.items();
  EXPECT_TRUE(items.filter().isEmpty());
  EXPECT_EQ(items.state(), store::RecordSetState::Browsing);
  EXPECT_EQ(items.integer(u"Sub_Catagory_id"), code);
  EXPECT_EQ(items.integer(u"Lineno"), code);
  EXPECT_EQ(shop.itemValue(code, "Barcode").toString(), QString::number(code));
  EXPECT_EQ(shop.itemValue(code, "Arabic_Name").toString(), QStringLiteral("Green apple"));
  EXPECT_EQ(shop.itemValue(code, "Main_Catagory_id").toInt(), firstCategory);
  EXPECT_EQ(shop.itemValue(code, "Main_Catagory_Name").toString(), QStringLiteral("Fruit"));
  EXPECT_EQ(shop.itemValue(code, "menufacturer_id").toInt(), firstMaker);
  EXPECT_EQ(shop.itemValue(code, "menufacturer_name").toString(), QStringLiteral("Acme"));
  EXPECT_EQ(shop.itemValue(code, "LesqtyDef").toDouble(), 0); // the save rule ran
}

TEST_P(ItemCreationTest, ATypedBarcodeIsKeptAndASecondItemWithItIsRefused) {
  // The spaces around the typed barcode are trimmed before it is stored.
  const int code =
      createItem(shop.sdata(), QStringLiteral("Soap"), QStringLiteral(" 5012345678900 "));
  EXPECT_EQ(shop.itemValue(code, "Barcode").toString(), QStringLiteral("5012345678900"));
  // Renaming the stored row means the refusal's existingName can only come from the row already in
  // Stock, not from the name typed when it was created.
  shop.main().execute(QStringLiteral(R"(UPDATE "Stock" SET "Sub_Catagory_Name" = 'Soap bar')"));

  // A try block is used instead of EXPECT_THROW so that the thrown object's message and existing
  // name can be checked.
  try {
    createItem(shop.sdata(), QStringLiteral("Other soap"), QStringLiteral("5012345678900"));
    FAIL() << "a duplicate barcode was accepted";
  } catch (const DuplicateBarcode& refusal) {
    EXPECT_EQ(refusal.message(), messages::barcodeExists);
    EXPECT_EQ(refusal.existingName(), QStringLiteral("Soap bar"));
  }
  // One row and the same current code show that the refused creation wrote nothing and did not
  // move the record set.
  EXPECT_EQ(shop.count(QStringLiteral("Stock")), 1);
  EXPECT_EQ(shop.items().integer(u"Sub_Catagory_id"), code);
}

// A name of only spaces is refused with a Refusal. A 51-character name or barcode throws
// FieldError. The final 50-character name is accepted, which places the limit at 50.
TEST_P(ItemCreationTest, ABlankOrTooLongNameCreatesNothing) {
  try {
    createItem(shop.sdata(), QStringLiteral("   "), QString());
    FAIL() << "a blank name was accepted";
  } catch (const store::Refusal& refusal) {
    EXPECT_EQ(refusal.message(), messages::enterItemName);
  }
  EXPECT_THROW(createItem(shop.sdata(), QString(51, QLatin1Char('x')), QString()),
               store::FieldError);
  EXPECT_THROW(createItem(shop.sdata(), QStringLiteral("ok"), QString(51, QLatin1Char('9'))),
               store::FieldError);
  EXPECT_EQ(shop.count(QStringLiteral("Stock")), 0);
  // No edit is left open after the failed creations.
  EXPECT_FALSE(shop.items().isEditing());
  // The creation after a refusal works as usual.
  EXPECT_GT(createItem(shop.sdata(), QString(50, QLatin1Char('x')), QString()), 0);
}

// The cases check the order of the save rules. A missing category is reported even when a name is
// given, and also when both are missing. A name of one space is refused once the category is
// present. With both filled in, nothing is refused.
TEST_P(ItemCreationTest, SavingAnAddedItemNeedsACategoryThenAName) {
  struct Case {
    QString category, name, refusal;
  };
  const Case cases[] = {
      {QString(), QStringLiteral("Tea"), messages::enterItemType},
      {QStringLiteral("Drinks"), QStringLiteral(" "), messages::enterItemNameToSave},
      {QString(), QString(), messages::enterItemType},
      {QStringLiteral("Drinks"), QStringLiteral("Tea"), QString()},
  };
  // One draft item is reused: each case edits it, and the refused cases are cancelled.
  const int code = createItem(shop.sdata(), QStringLiteral("draft"), QString());
  store::RecordSet& items = shop.items();
  for (const Case& c : cases) {
    items.edit();
    items.setValue(QStringLiteral("Main_Catagory_Name"), c.category);
    items.setValue(QStringLiteral("Arabic_Name"), c.name);
    QString refused;
    try {
      saveAddedItem(items);
    } catch (const store::Refusal& refusal) {
      refused = refusal.message();
    }
    EXPECT_EQ(refused, c.refusal) << c.category.toStdString() << "/" << c.name.toStdString();
    // A refused save leaves the row in editing. A successful one ends the edit.
    EXPECT_EQ(items.isEditing(), !c.refusal.isEmpty());
    // Cancelling throws away a refused case's values, so each case starts from the stored row.
    // Only the last case, which saved, changes the name to Tea.
    items.cancel();
  }
  EXPECT_EQ(shop.itemValue(code, "Arabic_Name").toString(), QStringLiteral("Tea"));

  // saveItem has its own rule and message for an empty name, separate from saveAddedItem's.
  items.edit();
  items.setValue(QStringLiteral("Arabic_Name"), QString());
  try {
    saveItem(items);
    FAIL() << "an item without a name was saved";
  } catch (const store::Refusal& refusal) {
    EXPECT_EQ(refusal.message(), messages::itemNameRequired);
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, ItemCreationTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::stock
