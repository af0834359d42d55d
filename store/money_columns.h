#pragma once

#include "store/field.h"

#include <QString>

namespace veltra::store {

// Whether a field holds an amount of money. Every real column does, except quantities (any
// name with "qty", the stores' columns, the flow's "In" and "Out"), rates and percentages;
// the names mean the same in every table, so a query's columns and look-ups are known too.
bool holdsMoney(const Field& field);

// An amount as the user reads it, on screen and on paper: to the cent, no separators
// ("100.50", "0.00", "-0.40").
QString moneyText(double amount);

} // namespace veltra::store
