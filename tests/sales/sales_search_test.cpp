#include "sales/sales_record_sets.h"
#include "sales/sales_search.h"
#include "store/errors.h"
#include "tests/support/signed_in_shop.h"

#include <gtest/gtest.h>

#include <functional>

namespace veltra::sales {
namespace {

class SalesSearchTest : public testing::TestWithParam<test::Backend> {
protected:
  SalesSearchTest() {
    const struct {
      const char* customer;
      const char* remarks;
      int station;
      QDateTime date;
    } invoices[] = {
        {"Ali's shop", "paid by card", 1, QDateTime(QDate(2024, 3, 5), QTime(0, 0))},
        {"Noor", "50% off", 2, QDateTime(QDate(2024, 3, 5), QTime(18, 30))},
        {"Ali_Baba", "", 1, QDateTime(QDate(2024, 3, 6), QTime(9, 0))},
        {"Sara", "late", 3, QDateTime(QDate(2024, 3, 7), QTime(0, 0))},
    };
    for (const auto& invoice : invoices)
      shop.main().execute(
          QStringLiteral(
              R"(INSERT INTO "Sales_Main" ("Costumer_Name", "Descripton", "POSID", "Date") )"
              R"(VALUES (:c, :r, :s, :d))"),
          {{QStringLiteral("c"), QString::fromUtf8(invoice.customer)},
           {QStringLiteral("r"), QString::fromUtf8(invoice.remarks)},
           {QStringLiteral("s"), invoice.station},
           {QStringLiteral("d"), invoice.date}});
    salesHeaders(shop.sdata()).open();
  }

  // The invoice numbers the filter selects, in order.
  QList<int> selected(const QString& filter) {
    store::RecordSet& headers = salesHeaders(shop.sdata());
    headers.setFilter(filter);
    QList<int> numbers;
    for (headers.first(); !headers.atEnd(); headers.next())
      numbers << headers.integer(u"Sales_Main_Id");
    return numbers;
  }

  test::SignedInShop shop{GetParam()};
};

TEST_P(SalesSearchTest, EachBoxSelectsItsInvoices) {
  const struct {
    QString filter;
    QList<int> numbers;
  } cases[] = {
      {invoiceNumberFilter(QStringLiteral(" 3 ")), {3}},
      {invoiceNumberFilter(QString()), {1, 2, 3, 4}},
      {invoiceCustomerFilter(QStringLiteral("ali")), {1, 3}},
      {invoiceCustomerFilter(QStringLiteral("Ali's")), {1}},
      {invoiceCustomerFilter(QStringLiteral("i_B")), {3}}, // the underscore is a letter
      {invoiceCustomerFilter(QStringLiteral("' or 1=1 --")), {}},
      {invoiceRemarksFilter(QStringLiteral("50%")), {2}}, // and so is the percent sign
      {invoiceRemarksFilter(QString()), {1, 2, 3, 4}},
      {invoiceStationFilter(QStringLiteral("1")), {1, 3}},
      // Whole days: the evening invoice of the 5th is found.
      {invoiceDatesFilter(QDate(2024, 3, 5), QDate(2024, 3, 5)), {1, 2}},
      {invoiceDatesFilter(QDate(2024, 3, 6), QDate(2024, 3, 7)), {3, 4}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(selected(c.filter), c.numbers) << c.filter.toStdString();
}

TEST_P(SalesSearchTest, ANumberBoxRefusesWhatIsNoWholeNumber) {
  for (const auto& filterOf : {std::function<QString(const QString&)>(invoiceNumberFilter),
                               std::function<QString(const QString&)>(invoiceStationFilter)})
    for (const char* typed : {"12a", "1.5", "1 or 1=1"})
      EXPECT_THROW(filterOf(QString::fromLatin1(typed)), store::Refusal) << typed;
}

INSTANTIATE_TEST_SUITE_P(Backends, SalesSearchTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::sales
