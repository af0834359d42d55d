#pragma once

#include "bench/generated_database.h"

#include <QSqlDatabase>

#include <cstdint>

namespace veltra::bench {

// splitmix64's step and mixing function: they spread numbers over all 64 bits, alike on
// every platform and standard library.
inline constexpr std::uint64_t kGoldenStep = 0x9E37'79B9'7F4A'7C15ull;
inline constexpr std::uint64_t scramble(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58'476D'1CE4'E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D0'49BB'1331'11EBull;
  return z ^ (z >> 31);
}

// Writes the whole history of the generated shop (categories, items, customers, invoices
// with their lines, customer ledger) into the empty tables of an open main database, inside
// the caller's transaction. The same seed writes the same rows.
void writeShopHistory(const QSqlDatabase& database, const GeneratedCounts& counts,
                      std::uint64_t seed);

} // namespace veltra::bench
