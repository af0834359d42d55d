#include "stock/look_up_lists.h"

namespace veltra::stock {

void installLookUpListRules(store::DataModule& sdata) {
  sdata.recordSet(QStringLiteral("Units")).onBeforeSave([&sdata](store::RecordSet& units) {
    if (units.text(u"Name_Eng").isEmpty())
      units.setValue(QStringLiteral("Name_Eng"), units.text(u"Name_Arb"));
    if (units.value(u"Uni_Id").isNull())
      units.setValue(QStringLiteral("Uni_Id"),
                     store::asNumber(sdata.markitingAdo().scalar(
                         QStringLiteral(R"(SELECT MAX("Uni_Id") FROM "Units")"))) +
                         1);
  });
}

void addListRow(store::RecordSet& list, const QString& nameField, const QString& name) {
  list.insert();
  try {
    list.setValue(nameField, name);
    list.save();
  } catch (...) {
    list.cancel();
    throw;
  }
}

void addDescribedCategory(store::RecordSet& categories, const QString& name) {
  if (name.trimmed().isEmpty())
    throw store::Refusal(messages::describeCategory);
  addListRow(categories, QStringLiteral("Name_Arabic"), name);
}

bool deleteListRow(store::RecordSet& list, const QString& question, const Confirm& confirm) {
  if (!list.isOpen() || list.isEmpty() || !confirm(question))
    return false;
  list.remove();
  return true;
}

void closeCategories(store::DataModule& sdata) {
  store::RecordSet& categories = sdata.recordSet(QStringLiteral("Main_Catagory"));
  categories.save();
  const QVariant blanks = sdata.markitingAdo().scalar(QStringLiteral(
      R"(SELECT count(*) FROM "Main_Catagory" WHERE "Name_Arabic" IS NULL OR TRIM("Name_Arabic") = '')"));
  if (store::asNumber(blanks) > 0)
    throw store::Refusal(messages::blankCategory);
  categories.setFilter(QString());
}

void assignCategory(store::RecordSet& items, const store::RecordSet& categories) {
  if (categories.isEmpty())
    return;
  items.edit();
  items.setValue(QStringLiteral("Main_Catagory_id"), categories.value(u"Main_Catagory_Id"));
  items.setValue(QStringLiteral("Main_Catagory_Name"), categories.value(u"Name_Arabic"));
}

void assignManufacturer(store::RecordSet& items, const store::RecordSet& manufacturers) {
  if (manufacturers.isEmpty())
    return;
  items.edit();
  items.setValue(QStringLiteral("menufacturer_id"), manufacturers.value(u"id"));
  items.setValue(QStringLiteral("menufacturer_name"), manufacturers.value(u"menufacturername"));
}

std::vector<UnitEntry> unitList(store::Connection& main) {
  const store::QueryResult rows =
      main.query(QStringLiteral(R"(SELECT "Uni_Id", "Name_Arb" FROM "Units" ORDER BY "Name_Eng")"));
  std::vector<UnitEntry> units;
  for (qsizetype i = 0; i < rows.rowCount(); ++i)
    units.push_back({int(store::asNumber(rows.value(i, 0))), store::asText(rows.value(i, 1))});
  return units;
}

QStringList colorList(store::Connection& main) {
  const store::QueryResult rows =
      main.query(QStringLiteral(R"(SELECT "Color" FROM "Colors" ORDER BY "ID")"));
  QStringList colors;
  for (qsizetype i = 0; i < rows.rowCount(); ++i)
    colors << store::asText(rows.value(i, 0));
  return colors;
}

void assignUnit(store::RecordSet& items, const UnitEntry& unit) {
  items.edit();
  items.setValue(QStringLiteral("Unit_Id"), unit.id);
  items.setValue(QStringLiteral("Units"), unit.name);
}

void assignColor(store::RecordSet& items, const QString& color) {
  items.edit();
  items.setValue(QStringLiteral("color"), color);
}

} // namespace veltra::stock
