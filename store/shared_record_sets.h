#pragma once

#include "store/record_set.h"

#include <QString>

namespace veltra::store {

// Names of the shared record sets that are not simply a table's.
namespace sharedSets {
// The second item record set, showing the items of the current row of the second category
// record set.
inline const QString items2 = QStringLiteral("Stock2");
inline const QString categories2 = QStringLiteral("Main_Catagory2");
inline const QString users2 = QStringLiteral("Users2");
} // namespace sharedSets

// A master link of a line table: its `linkField` holds `masterField` of a `master` row.
struct MasterLink {
  QString master;
  QString masterField;
  QString linkField;
};

// The master of a shared record set, if it follows one.
std::optional<MasterLink> masterLinkOf(const QString& sharedSet);

// The table a shared record set reads, and the columns it selects (empty: all of them).
QString tableOf(const QString& sharedSet);
QStringList columnsOf(const QString& sharedSet);

// Adds the look-up and calculated fields the data model gives a table's record set.
void addDerivedFields(RecordSet& recordSet);

} // namespace veltra::store
