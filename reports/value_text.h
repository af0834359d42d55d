#pragma once

#include "reports/report_layout.h"

#include <QString>
#include <QVariant>

namespace veltra::reports {

// A value as a number: numbers and numeric texts as they are, anything else 0.
double asNumber(const QVariant& value);

// A value as a report prints it without a mask: numbers in their shortest form, dates in
// the short date format (dd/MM/yyyy), times as hh:mm:ss AM/PM.
QString valueText(const QVariant& value, Show show);

} // namespace veltra::reports
