/*
 * Drives the sales graph window, which charts one year's monthly totals from saved sales invoices,
 * once per native backend. The test types a year, reads the bar values back, then switches from
 * sales to profit and refreshes.
 */
#include "sales/ui/sales_graph_window.h"
#include "tests/support/signed_in_shop.h"
#include "widgets/messages.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace veltra::reports::ui {
namespace {

class SalesGraphWindowTest : public ::testing::TestWithParam<test::Backend> {
protected:
  test::SignedInShop shop{GetParam()};
};

// Returns the values of the first bar set of the chart's first series, one per month. The list is
// empty when the chart has no bar series, so a missing chart fails the comparison instead of
// crashing.
QList<qreal> bars(QChart* chart) {
  const auto* series = qobject_cast<QBarSeries*>(chart->series().value(0));
  QList<qreal> values;
  if (series && !series->barSets().isEmpty())
    for (int month = 0; month < series->barSets().first()->count(); ++month)
      values << series->barSets().first()->at(month);
  return values;
}

TEST_P(SalesGraphWindowTest, RefreshDrawsTheTypedYearsMonthsBySalesOrProfit) {
  // Two saved invoices, one in February and one in November 2024, each with a total and a profit.
  shop.main().execute(QStringLiteral(
      R"(INSERT INTO "Sales_Main" ("Date", "Total_Amount", "profit", "Save1") VALUES )"
      R"(('2024-02-10 09:00:00', 1500, 300, 1), ('2024-11-05 12:00:00', 250, 40, 1))"));
  SalesGraphWindow window(shop.session());
  window.show();
  auto* year = window.findChild<QLineEdit*>(QStringLiteral("year"));
  year->selectAll();
  QTest::keyClicks(year, QStringLiteral("2024"));
  // Return in the year field redraws the chart for that year.
  QTest::keyClick(year, Qt::Key_Return);
  EXPECT_EQ(window.chart()->title(), QStringLiteral("Monthly sales - 2024"));
  // Months count from 0, so February is 1 and November is 10; every other month stays 0.
  QList<qreal> expected(12, 0);
  expected[1] = 1500;
  expected[10] = 250;
  EXPECT_EQ(bars(window.chart()), expected);
  EXPECT_FALSE(window.chart()->legend()->isVisible());

  // The Profit choice and the Refresh button are found by their captions.
  for (auto* choice : window.findChildren<QRadioButton*>())
    if (choice->text() == QStringLiteral("Profit"))
      choice->click();
  for (auto* button : window.findChildren<QPushButton*>())
    if (button->text() == QStringLiteral("Refresh"))
      button->click();
  EXPECT_EQ(window.chart()->title(), QStringLiteral("Monthly Profit - 2024"));
  expected[1] = 300;
  expected[10] = 40;
  EXPECT_EQ(bars(window.chart()), expected);
}

INSTANTIATE_TEST_SUITE_P(Backends, SalesGraphWindowTest,
                         ::testing::ValuesIn(test::nativeBackends()), test::backendTestName);

} // namespace
} // namespace veltra::reports::ui
