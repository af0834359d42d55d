#pragma once

#include <QString>

namespace veltra::reports {

// A number written through a layout's mask, as the report masks have always printed:
// `0` a digit that always prints, `#` (and `9`) a digit that prints only when significant,
// `,` anywhere before the point groups the whole part in threes, `.` the decimal point.
// The value is rounded half away from zero to the mask's decimals. "#.##" prints 0 as an
// empty text, "##,###,###.00" prints it as ".00", "0,000.00" prints 5 as "0,005.00".
// Text before the first and after the last digit place prints as it stands.
QString formatNumeric(const QString& mask, double value);

// The mask of an amount of money on paper: thousands grouped, always its cents, a zero as
// "0.00" and -0.4 as "-0.40".
inline const QString kMoneyMask = QStringLiteral("##,###,##0.00");

} // namespace veltra::reports
