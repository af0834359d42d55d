/*
 * Checks the field boxes' number handling and length limits: how typedNumber reads text, which
 * keystrokes NumberValidator lets into whole and fractional boxes, and how fitBoxToField caps a
 * text column's box.
 */
#include "widgets/field_box.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace veltra::ui {
namespace {

TEST(FieldBoxTest, ATypedNumberIsReadWithItsPointAndGrouping) {
  struct Case {
    const char* typed;
    std::optional<double> number;
  };
  // Commas count only in full groups of three, so "1,23" and "12,5" are refused. A lone sign or
  // point, a letter or a second point also give no number. A missing digit beside the point and
  // surrounding spaces are allowed.
  const Case cases[] = {
      {"12.5", 12.5}, {"0.75", 0.75}, {"1,234.5", 1234.5}, {"1,234,567", 1234567},
      {".5", 0.5},    {"-.5", -0.5},  {"12.", 12},         {" -7 ", -7},
      {"12,5", {}},   {"1,23", {}},   {"1,2345", {}},      {"-", {}},
      {".", {}},      {"", {}},       {"7a", {}},          {"1.2.3", {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(typedNumber(QString::fromLatin1(c.typed)), c.number) << c.typed;
}

TEST(FieldBoxTest, ANumberBoxTakesWhatANumberIsMadeOfAndNoLetters) {
  struct Case {
    const char* typed;
    const char* kept;
    bool complete;
  };
  // A key that cannot continue a number is dropped as typed, so "7a" keeps "7" and "3.2.1" loses
  // its second point. "1,23" is kept but is not complete, and an empty box counts as acceptable.
  const Case cases[] = {
      {"12.5", "12.5", true}, {"0.75", "0.75", true},  {"1,234.5", "1,234.5", true},
      {"7a", "7", true},      {"3.2.1", "3.21", true}, {"1,23", "1,23", false},
      {"-", "-", false},      {"abc", "", true},
  };
  for (const bool whole : {false, true}) {
    for (const Case& c : cases) {
      QLineEdit box;
      box.setValidator(new NumberValidator(whole, &box));
      QTest::keyClicks(&box, QString::fromLatin1(c.typed));
      EXPECT_EQ(box.text(), QString::fromLatin1(c.kept)) << c.typed;
      // A fraction is shown in a box of whole numbers, to be refused, not dropped.
      const bool fraction = box.text().contains(QLatin1Char('.'));
      EXPECT_EQ(box.hasAcceptableInput(), c.complete && !(whole && fraction)) << c.typed;
    }
  }
}

// A width of 50 caps the box at 50 characters, so 10 of the 60 typed are dropped.
TEST(FieldBoxTest, ATextBoxStopsAtItsColumnsWidth) {
  store::Field name;
  name.name = QStringLiteral("Arabic_Name");
  name.type = store::ColumnType::Text;
  name.width = 50;
  QLineEdit box;
  fitBoxToField(&box, name);
  QTest::keyClicks(&box, QString(60, QLatin1Char('x')));
  EXPECT_EQ(box.text().size(), 50);
}

} // namespace
} // namespace veltra::ui
