/*
 * Writes each spreadsheet template against every row of the table its list is exported from, once
 * per native database backend, through a signed-in shop. A template that named a column its table
 * lacks would make writeWorkbook throw, so a clean pass shows every template's fields exist.
 */
#include "reports/spreadsheet_templates.h"

#include "tests/support/signed_in_shop.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace veltra::reports {
namespace {

class SpreadsheetTemplatesTest : public ::testing::TestWithParam<test::Backend> {
protected:
  test::SignedInShop shop{GetParam()};
};

// Each template takes its columns from the table of the list it exports.
TEST_P(SpreadsheetTemplatesTest, EveryTemplateFindsItsColumnsInItsTable) {
  // Table names are written as the schema spells them.
  const std::pair<SpreadsheetTemplate, const char*> templates[] = {
      {SpreadsheetTemplate::CustomerBalances, "Costumers"},
      {SpreadsheetTemplate::Stock, "Stock"},
      {SpreadsheetTemplate::PriceList, "Stock"},
      {SpreadsheetTemplate::SalesInvoice, "Sales_Detial"}};
  QTemporaryDir folder;
  for (const auto& [which, table] : templates) {
    // SELECT * so the rows carry every column the table has.
    const store::QueryResult rows =
        shop.main().query(QStringLiteral(R"(SELECT * FROM "%1")").arg(QString::fromLatin1(table)));
    const Sheet sheet = templateSheet(which);
    // Every template shares the same sheet title.
    EXPECT_EQ(sheet.title, QStringLiteral("VeltraSoft"));
    EXPECT_NO_THROW(writeWorkbook(folder.filePath(templateFileName(which)), sheet, rows))
        << templateFileName(which).toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, SpreadsheetTemplatesTest,
                         ::testing::ValuesIn(test::nativeBackends()), test::backendTestName);

} // namespace
} // namespace veltra::reports
