#pragma once

#include "store/field.h"

#include <QString>
#include <QVariant>

namespace veltra::ui {

// A date, or a date and time, as grids and boxes show it: dd/MM/yyyy, with HH:mm when the
// moment has a time of day.
QString shownMoment(const QVariant& value, store::ColumnType type);

} // namespace veltra::ui
