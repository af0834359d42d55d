#include "stock/item_search_list.h"

#include "stock/item_filters.h"
#include "stock/item_search_messages.h"
#include "store/shared_record_sets.h"

#include <QLocale>

namespace veltra::stock {

std::unique_ptr<store::RecordSet> makeItemSearchList(store::DataModule& sdata) {
  store::DataModule* data = &sdata;
  auto list = std::make_unique<store::RecordSet>(
      [data]() -> store::Connection& { return data->markitingAdo(); }, QStringLiteral("Stock"),
      store::columnsOf(QStringLiteral("Stock")));
  store::addDerivedFields(*list);
  list->addLookupField(QStringLiteral("itemtype"), QStringLiteral("Main_Catagory_id"),
                       QStringLiteral("Main_Catagory"), QStringLiteral("Main_Catagory_Id"),
                       QStringLiteral("Name_Arabic"));
  list->addLookupField(QStringLiteral("unitsname"), QStringLiteral("Unit_Id"),
                       QStringLiteral("Units"), QStringLiteral("Uni_Id"),
                       QStringLiteral("Name_Arb"));
  list->setSort(QStringLiteral("Sub_Catagory_id"));
  return list;
}

QString searchBarcodeFilter(const QString& typed) {
  if (typed.isEmpty())
    return {};
  return QStringLiteral("barcode like ") + quoted(u'*' + typed + u'*');
}

QString searchNameFilter(const QString& typed, bool categoryTicked, int category) {
  if (typed.isEmpty())
    return {};
  const QString byName = itemNameFilter(typed);
  return categoryTicked ? byName + QStringLiteral(" and ") + searchCategoryFilter(category)
                        : byName;
}

QString searchCategoryFilter(int category) {
  return QStringLiteral("Main_Catagory_id = %1").arg(category);
}

QString searchQuantityFilter(const QString& typed) {
  const QString text = typed.trimmed();
  if (text.isEmpty())
    return {};
  bool number = false;
  const double quantity = QLocale::c().toDouble(text, &number);
  if (!number)
    throw store::FieldError(QStringLiteral("\"%1\" is not a quantity.").arg(text));
  return QStringLiteral("qty < ") + QString::number(quantity, 'g', 17);
}

store::QueryResult searchCategories(store::Connection& main) {
  return main.query(
      QStringLiteral(R"(SELECT "Main_Catagory_Id", "Name_Arabic" FROM "Main_Catagory" )"
                     R"(WHERE "Name_Arabic" IS NOT NULL AND "Name_Arabic" <> '' )"
                     R"(ORDER BY "Main_Catagory_Id")"));
}

store::QueryResult searchListRows(store::Connection& main, const store::RecordSet& list) {
  const store::FilterExpression filter =
      store::FilterExpression::parse(list.filter(), list.filterResolver());
  const store::SqlCondition condition = filter.toSql(main.engine(), QStringLiteral("f"));
  return main.query(
      QStringLiteral(
          R"(SELECT t."Sub_Catagory_id", t."Arabic_Name", t."Units", t."Qty", t."Unit_Prince", )"
          R"(t."wholesaleprice", t."Sales_Price", t."location" FROM "Stock" t WHERE %1 )"
          R"(ORDER BY t."Sub_Catagory_id", t."Lineno")")
          .arg(condition.sql.isEmpty() ? QStringLiteral("1 = 1") : condition.sql),
      condition.parameters);
}

bool makeChosenItemCurrent(store::DataModule& sdata, const QVariant& lineno) {
  store::RecordSet& items = sdata.items();
  if (!items.isOpen())
    items.open();
  items.save();
  items.setFilter({});
  return items.locate(QStringLiteral("Lineno"), lineno);
}

void setMainItem(store::DataModule& sdata, const QVariant& rememberedRow, int mainCode) {
  store::RecordSet& items = sdata.items();
  if (!items.locate(QStringLiteral("Lineno"), rememberedRow))
    return;
  items.edit();
  items.setValue(QStringLiteral("Maib_Code"), mainCode);
  items.save();
}

QByteArray itemPicture(store::Connection& main, const QVariant& lineno) {
  return main
      .scalar(QStringLiteral(R"(SELECT "picture" FROM "Stock" WHERE "Lineno" = :row)"),
              {{QStringLiteral("row"), lineno}})
      .toByteArray();
}

void storeItemPicture(store::Connection& main, const QVariant& lineno, const QByteArray& picture) {
  if (picture.size() > kMaxPictureBytes)
    throw store::Refusal(searchMessages::pictureTooBig);
  main.execute(QStringLiteral(R"(UPDATE "Stock" SET "picture" = :picture WHERE "Lineno" = :row)"),
               {{QStringLiteral("picture"), picture}, {QStringLiteral("row"), lineno}});
}

void removeItemPicture(store::Connection& main, const QVariant& lineno) {
  main.execute(QStringLiteral(R"(UPDATE "Stock" SET "picture" = NULL WHERE "Lineno" = :row)"),
               {{QStringLiteral("row"), lineno}});
}

} // namespace veltra::stock
