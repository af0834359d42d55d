/*
 * Turns the text of the sales screens' search boxes into filter conditions, with * as the like
 * wildcard; every typed value goes through stock::quoted.
 */
#include "sales/item_search.h"

#include "stock/item_filters.h"

namespace veltra::sales {

QString itemSearchFilter(const QString& typed, bool categoryTicked, int category) {
  // With category 3 ticked, "tea" matches only names starting with tea in category 3. Unticked, it
  // matches tea anywhere in the name, or a barcode of exactly "tea".
  if (categoryTicked)
    return QStringLiteral("Main_Catagory_id = %1 and  Arabic_Name  like ").arg(category) +
           stock::quoted(typed + u'*');
  return QStringLiteral("Arabic_Name  like ") + stock::quoted(u'*' + typed + u'*') +
         QStringLiteral(" or [barcode] = ") + stock::quoted(typed);
}

QString emptySearchFilter(bool categoryTicked, bool categoryChosen, int category) {
  return categoryTicked && categoryChosen ? QStringLiteral("Main_Catagory_id = %1").arg(category)
                                          : QString();
}

QString categorySearchFilter(const QString& typed) {
  return QStringLiteral("Name_Arabic like ") + stock::quoted(u'*' + typed + u'*');
}

QString nameStartFilter(const QString& typed, bool partial) {
  return QStringLiteral("[Arabic_Name]  like ") +
         stock::quoted(partial ? u'*' + typed + u'*' : typed + u'*');
}

QString barcodeFilter(const QString& typed) {
  return QStringLiteral("barcode = ") + stock::quoted(typed);
}

} // namespace veltra::sales
