// The work rows of the full statement and the day book: what each fills, in which order,
// and that two workstations filling at once each read their own rows.
#include "accounts/day_book.h"
#include "accounts/full_statement.h"
#include "accounts/statement_work_table.h"
#include "reports/report_filler.h"
#include "store/row_insert.h"
#include "tests/accounts/statement_shop.h"
#include "tests/support/station.h"

#include <gtest/gtest.h>

namespace veltra::accounts {
namespace {

// A work row as "col1|col2|...|col9", numbers in their shortest form whatever text the
// engine wrote them as.
QStringList rowTexts(const store::QueryResult& rows) {
  QStringList texts;
  for (qsizetype row = 0; row < rows.rowCount(); ++row) {
    QStringList values;
    // Column 0 of the query is skipped; columns 1 to 9 are read.
    for (int column = 1; column <= 9; ++column) {
      const QString text = rows.value(row, column).toString();
      bool number = false;
      const double value = text.toDouble(&number);
      // Only columns from 3 on are normalised, so "1234.50" and "1234.5" both read "1234.5" while
      // the date and description stay as stored.
      values << (number && column > 2 ? QString::number(value, 'g', 15) : text);
    }
    texts << values.join(u'|');
  }
  return texts;
}

// Turns UTF-8 literals into a list to compare against rowTexts.
QStringList texts(std::initializer_list<const char*> lines) {
  QStringList list;
  for (const char* line : lines)
    list << QString::fromUtf8(line);
  return list;
}

// Each test runs on one backend, with its own statement shop.
class WorkRowsTest : public testing::TestWithParam<test::Backend> {
protected:
  void insert(const char* table, const store::SqlParameters& values) {
    store::insertRow(shop.main(), QString::fromLatin1(table), values);
  }
  void line(const char* table, const char* link, int document, const char* item, double qty,
            double price) {
    insert(table, {{QString::fromLatin1(link), document},
                   {QStringLiteral("Sub_Catagory_Name"), QString::fromLatin1(item)},
                   {QStringLiteral("Qty"), qty},
                   {QStringLiteral("Unit_Prince"), price},
                   {QStringLiteral("T_Prince"), qty * price}});
  }
  void post(int customer, const QDateTime& when, const char* description, int refno, double dr,
            double cr, const char* type) {
    // Posts to the customer ledger with the given TranType; below, the SI rows list lines from the
    // sales detail table and the SR rows from the sales-return detail table.
    shop.post(PartyKind::Customer, customer, when, QString::fromLatin1(description), refno, dr, cr,
              {{QStringLiteral("TranType"), QString::fromLatin1(type)}});
  }

  StatementShop shop{GetParam()};
  // The period every test fills: the whole of March.
  const StatementPeriod march{QDate(2026, 3, 1), QDate(2026, 3, 31)};
};

TEST_P(WorkRowsTest, TheFullStatementListsDocumentLinesUnderTheirLedgerRows) {
  // A starting balance of 1000.
  const int ali = shop.addStatementCustomer(QStringLiteral("Ali"), 1000);
  // February's row falls before March and only moves the opening balance: 1000 + 500 credit − 700
  // debit = 800.
  post(ali, at(2026, 2, 1), "Sales Invoice - Ref No5", 5, 700, 500, "SI");
  post(ali, at(2026, 3, 2), "Sales Invoice - Ref No6", 6, 100, 250, "SI");
  post(ali, at(2026, 3, 3), "Recive to A/c User Cash", 1, 50, 0, "CA");
  post(ali, at(2026, 3, 4), "Sales Return - Ref No 2", 2, 30, 0, "SR");
  post(ali, at(2026, 3, 4), "S/Retun Amount Paid - Ref No 2", 2, 0, 30, "SR");
  // Ref 5 belongs to the February invoice, so Tea is never listed.
  line("Sales_Detial", "Sales_Main_Id", 5, "Tea", 1, 500);
  line("Sales_Detial", "Sales_Main_Id", 6, "Sugar", 2, 75);
  line("Sales_Detial", "Sales_Main_Id", 6, "Rice", 4, 25);
  line("Sales_Detial_Return", "Sales_Main_Return_Id", 2, "Rice", 1.5, 20);

  // Eight rows: the opening balance, four March ledger rows and three document lines.
  EXPECT_EQ(fillFullStatement(shop.main(), ali, march), 8);
  const QStringList rows = rowTexts(workTable::rows(shop.main()));
  // Each balance adds the credit and takes the debit: 800 − 100 + 250 = 950, − 50 = 900, − 30 =
  // 870, + 30 = 900; document lines carry qty, price and amount with no balance.
  const QStringList expected = texts({
      "|Opening Balance|||||||800",
      "02/03/2026|Sales Invoice - Ref No6||||6|100|250|950",
      "|Sugar|2|75|150||||",
      "|Rice|4|25|100||||",
      "03/03/2026|Recive to A/c User Cash||||1|50|0|900",
      "04/03/2026|Sales Return - Ref No 2||||2|30|0|870",
      "|Rice|1.5|20|30||||",
      "04/03/2026|S/Retun Amount Paid - Ref No 2||||2|0|30|900",
  });
  // The return's line appears once, under the first of the two ref-2 return rows and not under the
  // payment row.
  EXPECT_EQ(rows.join(u'\n').toStdString(), expected.join(u'\n').toStdString());

  // The search narrows on the description as typed, its wildcards taken literally.
  EXPECT_EQ(workTable::rows(shop.main(), QStringLiteral("rICE")).rowCount(), 2);
  EXPECT_EQ(workTable::rows(shop.main(), QStringLiteral("100%")).rowCount(), 0);

  // The printed report fills from the same period; amounts gain two decimals, e.g. 800 prints as
  // 800.00.
  const StatementReport report = fullStatementReport(shop.sdata(), ali, march);
  QStringList printed;
  for (const QString& text : reports::fillReport(report.layout, report.data).pages.at(0).lines())
    printed << text.simplified();
  for (const char* text :
       {"Statment of Account Full", "01/03/2026 To 31/03/2026",
        "Date Description Qty Price Amount Ref No Debit Cridet Balance", "Opening Balance 800.00",
        "Sugar 2 75.00 150.00", "02/03/2026 Sales Invoice - Ref No6 6 100.00 250.00 950.00"})
    EXPECT_TRUE(printed.contains(QString::fromLatin1(text))) << text << "\n"
                                                             << printed.join(u'\n').toStdString();
}

TEST_P(WorkRowsTest, TheDayBookHasAHeadingDocumentsAndATotalPerChosenSection) {
  const QDateTime inside = at(2026, 3, 10);
  // One minute before March, so this sale is left out.
  const QDateTime before = at(2026, 2, 28, 23, 59);
  insert("Purchase_Main", {{QStringLiteral("Date"), inside},
                           {QStringLiteral("Suplier_Name"), QStringLiteral("Rafiq")},
                           {QStringLiteral("paid"), 100},
                           {QStringLiteral("outstanding"), 400},
                           {QStringLiteral("Total_Amount"), 500},
                           {QStringLiteral("Save1"), 1}});
  insert("Sales_Main", {{QStringLiteral("Date"), inside},
                        {QStringLiteral("Costumer_Name"), QStringLiteral("Ali")},
                        {QStringLiteral("Paid"), 1234.5},
                        {QStringLiteral("outstanding"), 0},
                        {QStringLiteral("Save1"), 1}});
  insert("Sales_Main", {{QStringLiteral("Date"), before},
                        {QStringLiteral("Costumer_Name"), QStringLiteral("Old")},
                        {QStringLiteral("Paid"), 1},
                        {QStringLiteral("outstanding"), 0},
                        {QStringLiteral("Save1"), 1}});
  // 23:00 on the last day is still inside, so the period runs to the end of its last day.
  insert("Sales_Main_Return", {{QStringLiteral("Date"), at(2026, 3, 31, 23, 0)},
                               {QStringLiteral("Costumer_Name"), QStringLiteral("Badr")},
                               {QStringLiteral("Costumer_Id"), 77},
                               {QStringLiteral("paid"), 20},
                               {QStringLiteral("remainingamount"), 5},
                               {QStringLiteral("Save1"), 1}});
  // Documents still open (a sale half rung on a till, a reopened invoice) count for nothing.
  insert("Sales_Main", {{QStringLiteral("Date"), inside},
                        {QStringLiteral("Costumer_Name"), QStringLiteral("Open sale")},
                        {QStringLiteral("Paid"), 999},
                        {QStringLiteral("outstanding"), 0},
                        {QStringLiteral("Save1"), 0}});
  insert("Purchase_Main", {{QStringLiteral("Date"), inside},
                           {QStringLiteral("Suplier_Name"), QStringLiteral("Open purchase")},
                           {QStringLiteral("paid"), 999},
                           {QStringLiteral("Total_Amount"), 999},
                           {QStringLiteral("Save1"), 0}});
  // This purchase return has no Save1 value set and still counts for nothing: the purchase return
  // total stays 0.
  insert("Purchase_Main_Return", {{QStringLiteral("Date"), inside},
                                  {QStringLiteral("Suplier_Name"), QStringLiteral("Open return")},
                                  {QStringLiteral("recive"), 999}});
  insert("Sales_Main_Return", {{QStringLiteral("Date"), inside},
                               {QStringLiteral("Costumer_Name"), QStringLiteral("Open return")},
                               {QStringLiteral("paid"), 999},
                               {QStringLiteral("Save1"), 0}});
  // Two points of sale: 500 and 1000 received, 100 paid out at each.
  for (int pos : {1, 2})
    insert("Cash_Transection", {{QStringLiteral("Date"), inside},
                                {QStringLiteral("Description"), QStringLiteral("Till %1").arg(pos)},
                                {QStringLiteral("Refno"), QString::number(pos)},
                                {QStringLiteral("DR"), 500.0 * pos},
                                {QStringLiteral("CR"), 100},
                                {QStringLiteral("POSId"), pos}});
  insert("Expancess_details", {{QStringLiteral("Date"), inside},
                               {QStringLiteral("Expancess Name"), QStringLiteral("Rent")},
                               {QStringLiteral("Refno"), QStringLiteral("R-1")},
                               {QStringLiteral("Amount"), 300}});

  // Only "Cash": receipts of every point of sale, and receipts less payments at the end.
  EXPECT_EQ(fillDayBook(shop.main(), march, {DayBookSection::Cash}), 4);
  EXPECT_EQ(rowTexts(workTable::rows(shop.main())),
            texts({"Cash||||||||H", "10/03/2026|Till 1|1|500|100||CH||",
                   "10/03/2026|Till 2|2|1000|100||CH||", "||Total|1500|200|1300|||T"}))
      << rowTexts(workTable::rows(shop.main())).join(u'\n').toStdString();

  const std::vector<DayBookSection> all = {
      DayBookSection::Expenses,    DayBookSection::Sales,          DayBookSection::Purchase,
      DayBookSection::SalesReturn, DayBookSection::PurchaseReturn, DayBookSection::Cash};
  // Eighteen rows: a heading and a total for each of the six sections, plus six document rows.
  EXPECT_EQ(fillDayBook(shop.main(), march, all), 18);
  const QStringList rows = rowTexts(workTable::rows(shop.main()));
  // Sections come out in a fixed order, not the order of the list passed; document rows show
  // debit, credit and their sum (100 + 400 = 500, 20 + 5 = 25), while cash and expense rows leave
  // the amount empty.
  const QStringList expected =
      texts({"Purchase||||||||H", "10/03/2026|Rafiq|1|100|400|500|PI||", "||Total|100|400|500|||T",
             "Purchase Return||||||||H", "||Total|0|0|0|||T", "Sales||||||||H",
             "10/03/2026|Ali|1|1234.5|0|1234.5|SI||", "||Total|1234.5|0|1234.5|||T",
             "Sales Return||||||||H", "31/03/2026|Badr|1|20|5|25|SR||", "||Total|20|5|25|||T",
             "Cash||||||||H", "10/03/2026|Till 1|1|500|100||CH||",
             "10/03/2026|Till 2|2|1000|100||CH||", "||Total|1500|200|1300|||T",
             "Expencess||||||||H", "10/03/2026|Rent|R-1|300|||EX||", "||Total|300|0|300|||T"});
  EXPECT_EQ(rows.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
  // The searches narrow on the description and the number.
  EXPECT_EQ(workTable::rows(shop.main(), QStringLiteral("till"), QStringLiteral("2")).rowCount(),
            1);
  // The number filter also matches the "Total" label of each of the six total rows, ignoring case.
  EXPECT_EQ(workTable::rows(shop.main(), QString(), QStringLiteral("TOTAL")).rowCount(), 6);

  // false asks for the A4 layout; "1 / 1" shows the whole day book fits one page.
  const StatementReport a4 = dayBookReport(shop.sdata(), march, false);
  const QString page = reports::fillReport(a4.layout, a4.data).pages.at(0).lines().join(u'\n');
  for (const char* text :
       {"From 01/03/2026 To 31/03/2026", "Date Description Ref # Debit Cridet Amount",
        "10/03/2026 Ali 1 1,234.50 0.00 1,234.50", "Total 1,500.00 200.00 1,300.00", "1 / 1"})
    EXPECT_TRUE(page.contains(QString::fromLatin1(text))) << text << "\n" << page.toStdString();
  // true gives a layout on a roll page.
  const StatementReport roll = dayBookReport(shop.sdata(), march, true);
  EXPECT_TRUE(roll.layout.page.isRoll());
  const QString receipt =
      reports::fillReport(roll.layout, roll.data).pages.at(0).lines().join(u'\n');
  EXPECT_TRUE(receipt.contains(QStringLiteral("Expencess"))) << receipt.toStdString();
  EXPECT_TRUE(receipt.contains(QStringLiteral("Rent R-1 300.00"))) << receipt.toStdString();
}

TEST_P(WorkRowsTest, TwoWorkstationsFillingAtOnceEachReadTheirOwnRows) {
  const int ali = shop.addStatementCustomer(QStringLiteral("Ali"), 10);
  const int badr = shop.addStatementCustomer(QStringLiteral("Badr"), 20);
  // Ali gets one credit a day and Badr two, so with the opening row their statements hold 6 and 11
  // rows.
  for (int day = 1; day <= 5; ++day) {
    post(ali, at(2026, 3, day), "a", day, 0, 1, "CA");
    post(badr, at(2026, 3, day), "b", day, 0, 1, "CA");
    post(badr, at(2026, 3, day, 11), "b", day, 0, 1, "CA");
  }
  const auto statementsOf = [&](int customer, int expectedRows) {
    // The inner lambda copies customer, expectedRows and ali, and reaches march through this,
    // because it runs on its station after statementsOf has returned.
    return [=, this](shell::Session& session) {
      // Each station fills through its own session's connection, not the shop's.
      store::Connection& main = session.sdata().markitingAdo();
      // Fifteen fill-and-read rounds give the two stations many chances to overlap.
      for (int run = 0; run < 15; ++run) {
        if (fillFullStatement(main, customer, march) != expectedRows)
          throw store::Error(QStringLiteral("filled the wrong number of rows"));
        const store::QueryResult rows = workTable::rows(main);
        if (rows.rowCount() != expectedRows)
          throw store::Error(
              QStringLiteral("read %1 rows, not %2").arg(rows.rowCount()).arg(expectedRows));
        // Row 0 is the opening balance; every later row must carry this customer's description, so
        // a row from the other station's fill would show as "a" among "b" or the reverse.
        for (qsizetype row = 1; row < rows.rowCount(); ++row)
          if (rows.value(row, 2).toString() != (customer == ali ? u"a" : u"b"))
            throw store::Error(QStringLiteral("read another workstation's row"));
      }
    };
  };
  // Both stations open the same data folder, so they work on the same database.
  test::Station first(shop.database().dataFolder(), statementsOf(ali, 6));
  test::Station second(shop.database().dataFolder(), statementsOf(badr, 11));
  test::runTogether({&first, &second});
}

// Runs every test once per native backend.
INSTANTIATE_TEST_SUITE_P(Backends, WorkRowsTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::accounts
