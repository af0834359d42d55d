// The totals lists of the statement menus: which parties each type lists, their amounts with
// and without a period, the day counts and the collection sheet.
#include "accounts/statement_lists.h"
#include "reports/report_filler.h"
#include "tests/accounts/statement_shop.h"

#include <gtest/gtest.h>

namespace veltra::accounts {
namespace {

class StatementListsTest : public testing::TestWithParam<test::Backend> {
protected:
  void SetUp() override {
    shop.main().execute(QStringLiteral(
        R"(INSERT INTO "Areafile" ("ID", "Areaname") VALUES (1, 'North'), (2, 'South'))"));
    shop.main().execute(QStringLiteral(
        R"(INSERT INTO "Salesmane" ("Salesmane_id", "name") VALUES (1, 'Imran'), (2, 'Zia'))"));
    customer("Ali", 1, 1, 100);
    customer("Badr", 1, 2, 0);
    customer("Chen", 2, 1, 0);
    customer("Dina", 2, 2, 0);
    // Ali: 100 opening; before March +500 -549.5; in March an invoice of 40 and a receipt of 60.
    post(1, at(2026, 2, 1), 0, 500, "SI");
    post(1, at(2026, 2, 20), 549.5, 0, "CA");
    post(1, at(2026, 3, 1, 0, 0), 0, 40, "SI");
    post(1, at(2026, 3, 31, 23, 0), 60, 0, "CA");
    post(3, at(2026, 3, 5), 0, 0.5, "SI"); // Chen 0.50: not within a cent of 0, yet below 1
    post(4, at(2026, 4, 1), 12, 0, "CA");  // Dina -12, after March
    // A customer is due on the earliest due date of the posted invoices still owing: Ali and
    // Dina on 31/3; Badr's March invoice is paid and Chen's is still open.
    invoice(1, QDate(2026, 4, 20), 1, 10);
    invoice(1, QDate(2026, 3, 31), 1, 40);
    invoice(4, QDate(2026, 3, 31), 1, 12);
    invoice(2, QDate(2026, 3, 10), 1, 0);
    invoice(3, QDate(2026, 3, 10), 0, 5);
  }
  void invoice(int customer, const QDate& due, int posted, double outstanding) {
    shop.main().execute(
        QStringLiteral(
            R"(INSERT INTO "Sales_Main" ("Costumer_Id", "DueDate", "Save1", "outstanding") )"
            R"(VALUES (:c, :due, :posted, :outstanding))"),
        {{QStringLiteral("c"), customer},
         {QStringLiteral("due"), due},
         {QStringLiteral("posted"), posted},
         {QStringLiteral("outstanding"), outstanding}});
  }
  void customer(const char* name, int area, int salesman, int opening) {
    const int id = shop.addStatementCustomer(QString::fromLatin1(name), opening);
    shop.main().execute(
        QStringLiteral(
            R"(UPDATE "Costumers" SET "areyaid" = :a, "salesmanid" = :s WHERE "Costumer_id" = :id)"),
        {{QStringLiteral("a"), area}, {QStringLiteral("s"), salesman}, {QStringLiteral("id"), id}});
  }
  void post(int customer, const QDateTime& when, double dr, double cr, const char* type) {
    shop.post(PartyKind::Customer, customer, when, QStringLiteral("entry"), 1, dr, cr,
              {{QStringLiteral("TranType"), QString::fromLatin1(type)}});
  }
  QStringList printed(const CustomerListChoice& choice) {
    const StatementReport report = customerListReport(shop.sdata(), choice, QDate(2026, 4, 10));
    QStringList lines;
    for (const QString& line : reports::fillReport(report.layout, report.data).pages.at(0).lines())
      lines << line.simplified();
    return lines;
  }

  StatementShop shop{GetParam()};
  const StatementPeriod march{QDate(2026, 3, 1), QDate(2026, 3, 31)};
};

TEST_P(StatementListsTest, EachTypeListsItsCustomersWithTheirTotals) {
  using L = CustomerList;
  struct Case {
    CustomerListChoice choice;
    std::vector<const char*> present;
    std::vector<const char*> absent;
  };
  const DateBasis byLedger = DateBasis::Transaction;
  const Case cases[] = {
      // Without a period: opening amounts, stored totals, days since the last payment (60 on
      // 31/3 is 10 days before 10/4) and since the last invoice.
      {{L::All, byLedger, 0, {}, march},
       {"All Customers", "1 Ali 0.00 100.00 609.50 540.00 30.50 0300-555 North Imran 10 40",
        "4 Dina 0.00 0.00 12.00 0.00 -12.00 0300-555 South Zia 9",
        "Total 0.00 100.00 621.50 540.00 18.50"},
       {"Chen", "Badr"}},
      {{L::ByArea, byLedger, 2, QStringLiteral("South"), march},
       {"Area: South", "3 Chen 0.00 0.00 0.00 0.50 0.50 0300-555 South Imran 36"},
       {"Ali", "Badr"}},
      {{L::BySalesman, byLedger, 1, QStringLiteral("Imran"), march},
       {"Salesman: Imran", "Total 0.00 100.00 609.50 540.50 31.00"},
       {"Dina", "Badr"}},
      // Due date: the customers due within the period, the due date in place of the days.
      {{L::All, DateBasis::DueDate, 0, {}, march},
       {"Due Date", "4 Dina 0.00 0.00 12.00 0.00 -12.00 0300-555 South Zia 31/03/2026 "},
       {"Chen"}},
      // With a period: sums before it join the opening amounts, whole numbers only.
      {{L::AllPeriod, byLedger, 0, {}, march},
       {"From 01/03/2026 To 31/03/2026", "1 Ali 549.50 600.00 60.00 40.00 30.50", "4 Dina",
        "Total 549.50 600.00 60.00 40.50 31.00"},
       {"Badr"}},
      {{L::ByAreaPeriod, byLedger, 1, QStringLiteral("North"), march},
       {"1 Ali 549.50 600.00 60.00 40.00 30.50", "2 Badr"},
       {"Chen"}},
      // The collection sheet: balances of the area with an empty payment column.
      {{L::RecoveryForm, byLedger, 1, QStringLiteral("North"), march},
       {"Customer Recovery Form", "Id Name Balance Mobile # Address Payment",
        "1 Ali 30.50 0300-555 Main Bazaar", "Total 30.50"},
       {"Badr"}},
  };
  for (const Case& c : cases) {
    const QStringList lines = printed(c.choice);
    const QString text = lines.join(u'\n');
    for (const char* line : c.present)
      EXPECT_TRUE(text.contains(QString::fromUtf8(line).trimmed())) << line << "\n"
                                                                    << text.toStdString();
    for (const char* name : c.absent)
      EXPECT_FALSE(text.contains(QString::fromUtf8(name))) << name << "\n" << text.toStdString();
  }
}

TEST_P(StatementListsTest, SupplierTotalsListTheBalancesAboveACent) {
  shop.addSupplier(QStringLiteral("Rafiq"), 300);
  const int zero = shop.addSupplier(QStringLiteral("Settled"), 0);
  shop.post(PartyKind::Supplier, zero, at(2026, 3, 1), QStringLiteral("x"), 1, 0.5, 0);
  const StatementReport report = supplierTotalsReport(shop.sdata());
  const QString text =
      reports::fillReport(report.layout, report.data).pages.at(0).lines().join(u'\n').simplified();
  EXPECT_TRUE(text.contains(QStringLiteral("Suppliers Transaction Total"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("1 Rafiq 0.00 300.00 0.00 0.00 300.00")))
      << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("Settled"))) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Backends, StatementListsTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::accounts
