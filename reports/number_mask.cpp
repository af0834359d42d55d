/*
 * Writes a number through a mask in two steps. shapeOf reads the mask once: its literal prefix and
 * suffix, how many whole and decimal digits must print, how many decimals there are, and whether
 * grouping is on. formatNumeric then rounds the absolute value to a whole count of the smallest
 * decimal unit. From that count it builds the whole and fraction parts, padding, grouping and
 * trimming them to the shape.
 */
#include "reports/number_mask.h"

#include <cmath>

namespace veltra::reports {

namespace {

bool isDigitPlace(QChar c) { return c == u'0' || c == u'#' || c == u'9'; }

// The digit places of a mask, between its leading and trailing literal text.
struct MaskShape {
  QString prefix;
  QString suffix;
  // For "##,###,##0.00" the first `0` is the last whole place, so exactly one whole digit always
  // prints and zero shows as "0".
  int requiredWholeDigits = 0; // `0` places before the point, counted from the first `0`
  int decimals = 0;            // digit places after the point
  int requiredDecimals = 0;    // up to the last `0` after the point
  bool grouped = false;
};

MaskShape shapeOf(const QString& mask) {
  MaskShape shape;
  qsizetype first = 0;
  while (first < mask.size() && !isDigitPlace(mask[first]) && mask[first] != u'.')
    ++first;
  qsizetype last = mask.size() - 1;
  while (last >= first && !isDigitPlace(mask[last]) && mask[last] != u'.')
    --last;
  shape.prefix = mask.left(first);
  shape.suffix = mask.mid(last + 1);
  const QString places = mask.mid(first, last - first + 1);
  const qsizetype point = places.indexOf(u'.');
  const QString whole = point < 0 ? places : places.left(point);
  const QString fraction = point < 0 ? QString() : places.mid(point + 1);
  shape.grouped = whole.contains(u',');
  const qsizetype firstZero = whole.indexOf(u'0');
  if (firstZero >= 0)
    for (qsizetype i = firstZero; i < whole.size(); ++i)
      shape.requiredWholeDigits += isDigitPlace(whole[i]) ? 1 : 0;
  for (qsizetype i = 0; i < fraction.size(); ++i) {
    if (!isDigitPlace(fraction[i]))
      continue;
    ++shape.decimals;
    // A `0` after a `#` makes the `#` required too: for ".#0" requiredDecimals is 2, so the
    // fraction is never trimmed below two digits.
    if (fraction[i] == u'0')
      shape.requiredDecimals = shape.decimals;
  }
  return shape;
}

QString groupedInThrees(const QString& digits) {
  QString result;
  for (qsizetype i = 0; i < digits.size(); ++i) {
    // A comma goes before each digit whose remaining count is a multiple of three: "1234567"
    // becomes "1,234,567".
    if (i > 0 && (digits.size() - i) % 3 == 0)
      result += u',';
    result += digits[i];
  }
  return result;
}

} // namespace

QString formatNumeric(const QString& mask, double value) {
  const MaskShape shape = shapeOf(mask);
  const double scale = std::pow(10.0, shape.decimals);
  // Rounding the scaled absolute value keeps the sign apart and rounds half away from zero. For
  // example, -1234.5 under "##,###,##0.00" gives scaled 123450, whole "1,234" and fraction "50",
  // then "-1,234.50".
  const qint64 scaled = std::llround(std::fabs(value) * scale);
  const auto unit = qint64(scale);
  // A zero whole part starts empty, so it prints only through required `0` places.
  QString whole = scaled / unit == 0 ? QString() : QString::number(scaled / unit);
  if (whole.size() < shape.requiredWholeDigits)
    whole = QString(shape.requiredWholeDigits - whole.size(), u'0') + whole;
  if (shape.grouped)
    whole = groupedInThrees(whole);
  QString fraction = shape.decimals == 0
                         ? QString()
                         : QString::number(scaled % unit).rightJustified(shape.decimals, u'0');
  while (fraction.size() > shape.requiredDecimals && fraction.endsWith(u'0'))
    fraction.chop(1);
  QString number = fraction.isEmpty() ? whole : whole + u'.' + fraction;
  // The sign is tested on the rounded value, so -0.001 at two decimals prints without a minus.
  if (scaled != 0 && value < 0)
    number.prepend(u'-');
  return shape.prefix + number + shape.suffix;
}

} // namespace veltra::reports
