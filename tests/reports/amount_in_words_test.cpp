/*
 * Checks that amountInWords writes an amount as upper-case words in groups, with thousand, million
 * and billion each closed by a comma, then the cents as a dot and two digits and a trailing space.
 * It also checks that a negative amount, or one of thirteen digits, gives an empty string.
 */
#include "reports/amount_in_words.h"

#include <gtest/gtest.h>

namespace veltra::reports {
namespace {

struct WordsCase {
  double amount;
  const char* words;
};

TEST(AmountInWords, WritesGroupsThenTheDecimals) {
  // Empty groups leave no words: 2000000 gives "TWO MILLION,.00 " and 0 gives ".00 ". A half cent
  // rounds up: 0.005 gives ".01".
  const WordsCase cases[] = {
      {1234.5, "ONE THOUSAND,TWO HUNDRED THIRTY FOUR .50 "},
      {40, "FOURTY .00 "},
      {115, "ONE HUNDRED FIFTEEN .00 "},
      {2000000, "TWO MILLION,.00 "},
      {0, ".00 "},
      {110, "ONE HUNDRED TEN .00 "},
      {111, "ONE HUNDRED ELEVEN .00 "},
      {1000000000, "ONE BILLION,.00 "},
      {0.5, ".50 "},
      {0.005, ".01 "},
      {19, "NINETEEN .00 "},
      {1000, "ONE THOUSAND,.00 "},
      {1001001.07, "ONE MILLION,ONE THOUSAND,ONE .07 "},
      {999999999999.99, "NINE HUNDRED NINETY NINE BILLION,NINE HUNDRED NINETY NINE MILLION,"
                        "NINE HUNDRED NINETY NINE THOUSAND,NINE HUNDRED NINETY NINE .99 "},
  };
  for (const WordsCase& c : cases)
    EXPECT_EQ(amountInWords(c.amount), QString::fromLatin1(c.words)) << c.amount;
}

TEST(AmountInWords, AmountsOutsideTheTwelveDigitsGiveNoText) {
  // 1e12 is the smallest thirteen-digit amount, one past the largest case above.
  EXPECT_EQ(amountInWords(-1), QString());
  EXPECT_EQ(amountInWords(1e12), QString());
}

} // namespace
} // namespace veltra::reports
