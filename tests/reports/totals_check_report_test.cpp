// The check's differences printed on A4, written to PDF and read back.
#include "maintenance/totals_check_report.h"
#include "reports/report_filler.h"
#include "reports/report_painter.h"
#include "tests/reports/pdf_text.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace veltra::reports {
namespace {

TEST(TotalsCheckReport, ListsEachDifferenceUnderTheCompanysHeading) {
  QTemporaryDir folder;
  // The company database is created in the temporary folder and must be opened before companyAdo
  // can change it.
  store::DataModule sdata(folder.path());
  sdata.openCompanyDatabase();
  // The company name is set directly so the page heading has a known text to look for.
  sdata.companyAdo().execute(QStringLiteral(R"(UPDATE "Company" SET "Compnayname" = 'Noor Traders')"));
  // Each entry gives the kind, key, name, the total it concerns, the stored value and the
  // recomputed one. The printed difference is recomputed minus stored: 4 − 9 = −5, 1000 − 1250.5 =
  // −250.5 and 50 − 0 = 50. The quotes and apostrophe in the names must print unchanged.
  const std::vector<store::Drift> drift = {
      {QStringLiteral("item"), QStringLiteral("5"), QStringLiteral("Chai \"Gold\" 1kg"),
       QStringLiteral("Qty"), 9, 4},
      {QStringLiteral("party"), QStringLiteral("12"), QStringLiteral("Ali's Corner"),
       QStringLiteral("cr"), 1250.5, 1000},
      {QStringLiteral("account"), QStringLiteral("1"), QStringLiteral("Bank"), QStringLiteral("DR"),
       0, 50}};
  const Printable report = totalsCheckReport(sdata, drift);
  const QString path = QDir(folder.path()).filePath(QStringLiteral("check.pdf"));
  // The report is filled, written as PDF and read back as text lines per page.
  writePdf(fillReport(report.layout, report.data), path);
  const std::vector<QStringList> pages = testing::pdfPageLines(path);
  ASSERT_EQ(pages.size(), 1u);
  const QStringList& lines = pages.front();
  // Amounts print with two decimals and grouping, and "Differences 3" counts the entries.
  for (const char* expected :
       {"Noor Traders", "Totals Check", "Kind Key Name Total Stored Recomputed Difference",
        "item 5 Chai \"Gold\" 1kg Qty 9.00 4.00 -5.00",
        "party 12 Ali's Corner cr 1,250.50 1,000.00 -250.50",
        "account 1 Bank DR 0.00 50.00 50.00", "Differences 3", "Page 1 of 1"})
    EXPECT_TRUE(lines.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                             << lines.join(u'\n').toStdString();
}

} // namespace
} // namespace veltra::reports
