/*
 * Spells an amount by rounding it to whole cents, padding the whole part to twelve digits and
 * spelling each nonzero three-digit group followed by its scale word. The cents are then added as
 * two digits.
 */
#include "reports/amount_in_words.h"

#include <array>
#include <cmath>

namespace veltra::reports {

namespace {

using Words = std::array<const char*, 10>;
constexpr Words kOnes = {"",      "ONE ", "TWO ",   "THREE ", "FOUR ",
                         "FIVE ", "SIX ", "SEVEN ", "EIGHT ", "NINE "};
constexpr Words kTeens = {"",         "ELEVEN ",  "TWELVE ",    "THIRTEEN ", "FOURTEEN ",
                          "FIFTEEN ", "SIXTEEN ", "SEVENTEEN ", "EIGHTEEN ", "NINETEEN "};
constexpr Words kTens = {"",       "TEN ",   "TWENTY ",  "THIRTY ", "FOURTY ",
                         "FIFTY ", "SIXTY ", "SEVENTY ", "EIGHTY ", "NINETY "};
constexpr std::array<const char*, 4> kGroupNames = {"BILLION,", "MILLION,", "THOUSAND,", ""};

constexpr qint64 kLargestCents = 99999999999999; // 999,999,999,999.99

QString groupInWords(int group) {
  const int hundreds = group / 100;
  const int tens = group / 10 % 10;
  const int units = group % 10;
  QString words;
  if (hundreds > 0)
    words += QLatin1String(kOnes[hundreds]) + QLatin1String("HUNDRED ");
  // A tens digit of 1 with units picks a teen, so 15 gives "FIFTEEN ". For 10 the else branch
  // gives "TEN " from kTens with an empty unit.
  if (tens == 1 && units > 0) {
    words += QLatin1String(kTeens[units]);
  } else {
    words += QLatin1String(kTens[tens]);
    words += QLatin1String(kOnes[units]);
  }
  return words;
}

} // namespace

QString amountInWords(double amount) {
  // Rounding to cents first means 2.999 becomes 300 cents, spelled "THREE .00 ".
  const qint64 cents = std::llround(amount * 100);
  if (amount < 0 || cents > kLargestCents)
    return {};
  const QString whole = QString::number(cents / 100).rightJustified(12, u'0');
  QString words;
  for (int group = 0; group < 4; ++group) {
    // Group 0 is billions and group 3 units: 5000000 pads to 000005000000, only group 1 is
    // nonzero, and the words are "FIVE MILLION,".
    const int value = whole.mid(group * 3, 3).toInt();
    if (value != 0)
      words += groupInWords(value) + QLatin1String(kGroupNames[size_t(group)]);
  }
  return words + u'.' + QString::number(cents % 100).rightJustified(2, u'0') + u' ';
}

} // namespace veltra::reports
