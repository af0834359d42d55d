#pragma once

#include <QString>

// The fixed texts of the stores, as the user reads them.
namespace veltra::stock::messages {

// "Store File".
inline const QString storeFileCaption = QStringLiteral("Store File");
inline const QString storeHoldsItems = QStringLiteral("Ther is som items in store ");
inline const QString confirmDeleteStore = QStringLiteral("Are you sure to delete ");

// "Stores".
inline const QString storesCaption = QStringLiteral("Stores");

} // namespace veltra::stock::messages
