#pragma once

#include <QtGlobal>

#include <cmath>

namespace veltra::store {

// An amount in whole cents. Amounts are stored as floating-point numbers, whose sums are
// off by a few billionths (698.16 + 301.84 gives 999.9999999999999): money is compared in
// cents, never as the sums themselves.
inline qint64 cents(double amount) { return std::llround(amount * 100); }

} // namespace veltra::store
