#include "stock/look_up_lists.h"
#include "tests/stock/stock_shop.h"

#include <gtest/gtest.h>

namespace veltra::stock {
namespace {

class LookUpListsTest : public testing::TestWithParam<test::Backend> {
protected:
  StockShop shop{GetParam()};
  Answer answer;
};

TEST_P(LookUpListsTest, CategoriesCloseOnlyWithoutABlankNameAndADeletedOneIsGone) {
  store::RecordSet& categories = shop.categories();
  categories.open();
  addListRow(categories, QStringLiteral("Name_Arabic"), QStringLiteral("Fruit"));
  addListRow(categories, QStringLiteral("Name_Arabic"), QStringLiteral("  "));
  categories.setFilter(QStringLiteral("Name_Arabic like 'F*'"));
  EXPECT_THROW(closeCategories(shop.sdata()), store::Refusal);
  EXPECT_FALSE(categories.filter().isEmpty());

  categories.setFilter(QString());
  categories.last();
  answer.ok = false;
  EXPECT_FALSE(deleteListRow(categories, messages::confirmDeleteCategory, answer.confirm()));
  answer.ok = true;
  EXPECT_TRUE(deleteListRow(categories, messages::confirmDeleteCategory, answer.confirm()));
  EXPECT_EQ(answer.asked, QStringList(2, messages::confirmDeleteCategory));
  categories.setFilter(QStringLiteral("Name_Arabic like 'F*'"));
  EXPECT_NO_THROW(closeCategories(shop.sdata()));
  EXPECT_TRUE(categories.filter().isEmpty());
  EXPECT_EQ(shop.count(QStringLiteral("Main_Catagory")), 1);

  try {
    addDescribedCategory(categories, QString());
    FAIL() << "a blank category was added";
  } catch (const store::Refusal& refusal) {
    EXPECT_EQ(refusal.message(), messages::describeCategory);
  }
  EXPECT_THROW(addDescribedCategory(categories, QString(51, QLatin1Char('c'))), store::FieldError);
  EXPECT_FALSE(categories.isEditing());
  EXPECT_EQ(shop.count(QStringLiteral("Main_Catagory")), 1);
}

TEST_P(LookUpListsTest, AnItemTakesTheChosenCategoryMakerUnitAndColour) {
  const int category = shop.addCategory(QStringLiteral("Fruit"));
  const int maker = shop.addManufacturer(QStringLiteral("Acme"));
  store::RecordSet& units = shop.sdata().recordSet(QStringLiteral("Units"));
  units.open();
  addListRow(units, QStringLiteral("Name_Arb"), QStringLiteral("Box"));
  addListRow(units, QStringLiteral("Name_Arb"), QStringLiteral("Dozen"));
  shop.addItem({.code = 5});
  shop.categories().open();
  store::RecordSet& makers = shop.sdata().recordSet(QStringLiteral("Menufacturer"));
  makers.open();
  shop.items().open();

  assignCategory(shop.items(), shop.categories());
  assignManufacturer(shop.items(), makers);
  const std::vector<UnitEntry> unitEntries = unitList(shop.main());
  ASSERT_EQ(unitEntries.size(), 2u);
  EXPECT_EQ(unitEntries[0].name, QStringLiteral("Box"));
  EXPECT_EQ(unitEntries[1].id, unitEntries[0].id + 1);
  assignUnit(shop.items(), unitEntries[1]);
  assignColor(shop.items(), QStringLiteral("Blue"));
  shop.items().save();

  EXPECT_EQ(shop.itemValue(5, "Main_Catagory_id").toInt(), category);
  EXPECT_EQ(shop.itemValue(5, "Main_Catagory_Name").toString(), QStringLiteral("Fruit"));
  EXPECT_EQ(shop.itemValue(5, "menufacturer_id").toInt(), maker);
  EXPECT_EQ(shop.itemValue(5, "menufacturer_name").toString(), QStringLiteral("Acme"));
  EXPECT_EQ(shop.itemValue(5, "Unit_Id").toInt(), unitEntries[1].id);
  EXPECT_EQ(shop.itemValue(5, "Units").toString(), QStringLiteral("Dozen"));
  EXPECT_EQ(shop.itemValue(5, "color").toString(), QStringLiteral("Blue"));
}

INSTANTIATE_TEST_SUITE_P(Backends, LookUpListsTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::stock
