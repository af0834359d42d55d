#pragma once

#include <QString>

// The fixed texts of point-of-sale cash sales, as the user reads them.
namespace veltra::sales::pos_messages {

inline const QString cashDescription = QStringLiteral("POS Cash Sales Invoice  ");
inline const QString checkTheData = QStringLiteral("Please check the data");
// A cash sale above this net amount is refused as a typing mistake.
inline constexpr double largestSale = 9900000;
// The customer of a sale opened with the screen.
inline const QString cashCustomer = QStringLiteral("Cash Customer");

} // namespace veltra::sales::pos_messages
