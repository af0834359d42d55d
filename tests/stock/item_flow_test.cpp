/*
 * Tests building the item flow: rebuildItemFlow writes the Catagory_Flow journal,
 * itemFlowStatement gives an opening balance plus movement rows, itemFlowReport prints them, and
 * itemFlowCode reads a typed code. The documents are written by ItemFlowShop. journal reads an
 * item's journal rows as text, ordered by date and then ID. printedLines fills the report and
 * returns the first page's lines. The tests cover one row per posted movement, running balances
 * from the movements before the period, skipping open documents, a rebuild replacing the whole
 * journal, cutting long descriptions, and two stations printing at once.
 */
#include "inventory/item_adjustments.h"
#include "reports/report_filler.h"
#include "stock/item_flow.h"
#include "stock/item_flow_messages.h"
#include "stock/item_flow_report.h"
#include "stock/item_quantities.h"
#include "stock/item_quantity_totals.h"
#include "tests/stock/item_flow_shop.h"
#include "tests/support/station.h"

#include <gtest/gtest.h>

namespace veltra::stock {
namespace {

class ItemFlowTest : public testing::TestWithParam<test::Backend> {
protected:
  using Shop = ItemFlowShop;

  // The journal as "Apply" left it: description, in, out, reference, day, in reading order.
  QStringList journal(int item) {
    // Rows are ordered by Date1 and then ID, so movements on the same day keep the order they were
    // written in.
    const store::QueryResult rows = shop.main().query(
        QStringLiteral(
            R"(SELECT "Description", "In", "Out", "refno", "Date1" FROM "Catagory_Flow" )"
            R"(WHERE "Catagory_id" = :item ORDER BY "Date1", "ID")"),
        {{QStringLiteral("item"), item}});
    const auto cell = [&rows](qsizetype row, int column) {
      const QVariant& value = rows.value(row, column);
      // A null In or Out is printed empty, so each row shows only the side it moves as a number.
      return value.isNull() ? QString() : value.toString();
    };
    QStringList lines;
    for (qsizetype row = 0; row < rows.rowCount(); ++row)
      lines << QStringLiteral("%1|%2|%3|%4|%5")
                   .arg(cell(row, 0), cell(row, 1), cell(row, 2), cell(row, 3),
                        rows.value(row, 4).toDateTime().date().toString(Qt::ISODate));
    return lines;
  }
  QStringList printedLines(int item, const QDate& from, const QDate& to) {
    const ItemFlowReport report =
        itemFlowReport(shop.sdata(), item, QStringLiteral("Green Tea"), from, to);
    // Only the first page is returned, so the tests expect the whole report to fit on one page.
    return reports::fillReport(report.layout, report.data).pages.at(0).lines();
  }

  ItemFlowShop shop{GetParam()};
};

// Each document's returned key is expected as the row's reference. The journal is ordered by date,
// not by the order of writing: the purchase is written after the sale but comes first.
TEST_P(ItemFlowTest, EveryKindOfDocumentLineBecomesOneRowWithItsTextDateAndNumber) {
  const int count = shop.inventoryCount(7, 10, Shop::day(3, 1));
  const int sale = shop.sale(7, 3, Shop::day(3, 3), QStringLiteral("Ali"));
  const int purchase = shop.purchase(7, 5, Shop::day(3, 2), QStringLiteral("Noor"), 2);
  const int salesReturn = shop.salesReturn(7, 1, Shop::day(3, 4), QStringLiteral("Badr"));
  const int purchaseReturn = shop.purchaseReturn(7, 2, Shop::day(3, 5), QStringLiteral("Noor"));
  const int toStore = shop.transfer(7, 4, Shop::day(3, 6), 0, 2);
  const int fromStore = shop.transfer(7, 1, Shop::day(3, 7), 2, 0);
  shop.transfer(7, 1, Shop::day(3, 7), 2, 3); // between stores: the main stock does not move
  // Lines of other items stay out.
  shop.sale(8, 4, Shop::day(3, 3), QStringLiteral("Ali"));
  shop.inventoryCount(8, 1, Shop::day(3, 1));

  // Only item 7 is rebuilt. Item 8's sale and count are written too, to show they stay out.
  rebuildItemFlow(shop.main(), 7);

  // The purchase's free goods come in with it; returns take the header's date and party.
  EXPECT_EQ(journal(7),
            (QStringList{QStringLiteral("Enventory # %1|10||%1|2026-03-01").arg(count),
                         QStringLiteral("Purchase: Noor|7||%1|2026-03-02").arg(purchase),
                         QStringLiteral("Sales: Ali||3|%1|2026-03-03").arg(sale),
                         QStringLiteral("S-Return: Badr|1||%1|2026-03-04").arg(salesReturn),
                         QStringLiteral("P-Return: Noor||2|%1|2026-03-05").arg(purchaseReturn),
                         QStringLiteral("To store: Store 2||4|%1|2026-03-06").arg(toStore),
                         QStringLiteral("From store: Store 2|1||%1|2026-03-07").arg(fromStore)}));
  // Seven rows in the whole table show that item 8's lines and the transfer between two stores
  // were never journalled.
  EXPECT_EQ(shop.count(QStringLiteral("Catagory_Flow")), 7);
}

// The flow reads the movements the quantity rebuild reads: count 10, purchase 5 + 2 free,
// posted sale 3, open sale 2, 1 to a store: its closing balance is the rebuilt quantity, 13.
TEST_P(ItemFlowTest, TheClosingBalanceIsTheQuantityTheRebuildGives) {
  shop.addItem({.code = 7, .quantity = 0.0});
  shop.inventoryCount(7, 10, Shop::day(3, 1));
  shop.purchase(7, 5, Shop::day(3, 2), QStringLiteral("Noor"), 2);
  shop.sale(7, 3, Shop::day(3, 3), QStringLiteral("Ali"));
  // Passing 0 leaves this sale of 2 open, so it moves nothing. The closing figure is 10 + 5 + 2 −
  // 3 − 1 = 13.
  shop.sale(7, 2, Shop::day(3, 3), QStringLiteral("Ali"), 0);
  shop.transfer(7, 1, Shop::day(3, 4), 0, 2);
  store::recomputeItemQuantities(shop.sdata());
  const ItemFlowStatement statement =
      itemFlowStatement(shop.main(), 7, QDate(2026, 3, 1), QDate(2026, 3, 31));
  // The closing figure starts at the opening balance and adds In minus Out for each row. The
  // opening is 0 because the period starts on the count day.
  double closing = statement.opening;
  for (qsizetype row = 0; row < statement.rows.rowCount(); ++row)
    closing += store::asNumber(statement.rows.value(row, u"In")) -
               store::asNumber(statement.rows.value(row, u"Out"));
  EXPECT_EQ(closing, 13);
  // The Stock quantity from the rebuild matches the flow's closing figure.
  EXPECT_EQ(shop.number(QStringLiteral(R"(SELECT "Qty" FROM "Stock" WHERE "Sub_Catagory_id" = 7)")),
            13);
}

TEST_P(ItemFlowTest, TheRunningBalanceStartsFromTheMovementsBeforeThePeriod) {
  struct Case {
    QDate from, to;
    QStringList expected;
  };
  shop.inventoryCount(7, 10, Shop::day(3, 1));
  shop.purchase(7, 5, Shop::day(3, 2), QStringLiteral("Noor"), 2);
  // Late on the last day: the whole of that day belongs to the period.
  shop.sale(7, 3, Shop::day(3, 3, 23), QStringLiteral("Ali"));
  // The half-unit return shows how a fraction is printed, as ".5".
  shop.salesReturn(7, 0.5, Shop::day(3, 4), QStringLiteral("Badr"));
  // First case: the count before the period opens at 10, the purchase of 5 + 2 free gives 17, and
  // the sale of 3 gives 14. Second case: starting on the count day, it opens at 0 and ends at 10 +
  // 7 − 3 + 0.5 = 14.5. Third case: the later month carries 14.5 through with zero totals.
  const Case cases[] = {
      {QDate(2026, 3, 2),
       QDate(2026, 3, 3),
       {QStringLiteral("From 02/03/2026 To 03/03/2026 Balance 10"),
        QStringLiteral("1 02/03/2026 Purchase: Noor 1 7 17"),
        QStringLiteral("2 03/03/2026 Sales: Ali 1 3 14"), QStringLiteral("Total 7 3 14")}},
      {QDate(2026, 3, 1),
       QDate(2026, 3, 4),
       {QStringLiteral("From 01/03/2026 To 04/03/2026 Balance 0"),
        QStringLiteral("1 01/03/2026 Enventory # 1 1 10 10"),
        QStringLiteral("4 04/03/2026 S-Return: Badr 1 .5 14.5"),
        QStringLiteral("Total 17.5 3 14.5")}},
      // Nothing in the period: the opening balance carries through.
      {QDate(2026, 4, 1),
       QDate(2026, 4, 30),
       {QStringLiteral("From 01/04/2026 To 30/04/2026 Balance 14.5"),
        QStringLiteral("Total 0 0 14.5")}},
  };
  for (const Case& c : cases) {
    // The test checks only that each expected line appears on the page, so other lines may be
    // printed too.
    const QStringList lines = printedLines(7, c.from, c.to);
    for (const QString& line : c.expected)
      EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\n"
                                        << lines.join(u'\n').toStdString();
  }
}

// No documents are written, so the period opens at a balance of 0.
TEST_P(ItemFlowTest, TheReportCarriesTheHeadingItemAndPeriod) {
  const QStringList lines = printedLines(7, QDate(2026, 3, 2), QDate(2026, 3, 9));
  for (const char* line :
       {"Item Flow", "Item Code 7 Green Tea", "From 02/03/2026 To 09/03/2026 Balance 0",
        "S/No Date Description Ref In Out Balance", "Page 1"})
    EXPECT_TRUE(lines.contains(QString::fromLatin1(line))) << line << "\n"
                                                           << lines.join(u'\n').toStdString();
}

// Only item 8 has a sale. Item 7's statement is empty, and the journal table stays empty.
TEST_P(ItemFlowTest, AnItemWithoutMovementsHasAnEmptyFlowAndANilBalance) {
  shop.sale(8, 4, Shop::day(3, 3), QStringLiteral("Ali"));
  const ItemFlowStatement statement =
      itemFlowStatement(shop.main(), 7, QDate(2026, 1, 1), QDate(2026, 12, 31));
  EXPECT_EQ(statement.opening, 0);
  EXPECT_EQ(statement.rows.rowCount(), 0);
  EXPECT_EQ(shop.count(QStringLiteral("Catagory_Flow")), 0);
}

// A sale saved as 0 and a purchase saved as 0 both stay out of the statement.
TEST_P(ItemFlowTest, OpenDocumentsStayOutOfTheFlow) {
  shop.sale(7, 3, Shop::day(3, 3), QStringLiteral("Ali"), 0);
  shop.purchase(7, 4, Shop::day(3, 3), QStringLiteral("Noor"), 0, 0);
  const ItemFlowStatement statement =
      itemFlowStatement(shop.main(), 7, QDate(2026, 3, 1), QDate(2026, 3, 31));
  EXPECT_EQ(statement.rows.rowCount(), 0);
}

// The conversion from main item 30 to sub-item 31 posts adjustment rows. After item 8's rebuild,
// the journal holds only item 8's sale, with none of those transfer rows. Item 7's rebuild then
// leaves only item 7's single row.
TEST_P(ItemFlowTest, ApplyingOneItemEmptiesTheJournalOfEveryOtherIncludingTransfers) {
  shop.addItem({.code = 30, .quantity = 5.0});
  shop.addItem({.code = 31, .quantity = 0.0, .mainCode = 30, .perMainUnit = 6});
  shop.items().open();
  ASSERT_TRUE(shop.items().locate(QStringLiteral("Sub_Catagory_id"), 31));
  Answer answer;
  ASSERT_TRUE(itemAdjustments().convertFromMainItem(shop.session(), answer.confirm()));
  shop.sale(8, 4, Shop::day(3, 3), QStringLiteral("Ali"));
  rebuildItemFlow(shop.main(), 8);
  ASSERT_EQ(shop.count(QStringLiteral("Catagory_Flow")), 1);

  shop.sale(7, 1, Shop::day(3, 3), QStringLiteral("Ali"));
  rebuildItemFlow(shop.main(), 7);
  EXPECT_EQ(shop.count(QStringLiteral("Catagory_Flow")), 1);
  EXPECT_EQ(journal(7).size(), 1);
}

TEST_P(ItemFlowTest, ALongPartyNameIsCutToTheDescriptionColumn) {
  // Fifty characters of party name after the sale prefix overflow, and the description keeps the
  // first 50 characters of prefix plus name.
  const QString longName = QString(50, u'x');
  shop.sale(7, 1, Shop::day(3, 3), longName);
  rebuildItemFlow(shop.main(), 7);
  const QString description = journal(7).at(0).section(u'|', 0, 0);
  EXPECT_EQ(description, (flowTexts::sale + longName).left(50));
}

TEST_P(ItemFlowTest, AnItemCodeThatIsNotAWholeNumberIsRefusedBeforeAnythingIsWritten) {
  // The inputs refused are an empty string, letters, a decimal, digits followed by other text, and
  // exponent notation. A code with spaces around it is trimmed and accepted.
  for (const char* typed : {"", "abc", "12.5", "7'; DELETE", "1e3"})
    EXPECT_THROW(itemFlowCode(QString::fromLatin1(typed)), store::FieldError) << typed;
  EXPECT_EQ(itemFlowCode(QStringLiteral(" 42 ")), 42);
}

TEST_P(ItemFlowTest, TwoWorkstationsPrintingAtOnceEachSeeTheFlowOnceWhateverTheItem) {
  // Days 1 to 3 each get a sale of item 7 and a purchase of item 8, so each item has exactly three
  // movements in the month.
  for (int day = 1; day <= 3; ++day) {
    shop.sale(7, day, Shop::day(3, day), QStringLiteral("Ali"));
    shop.purchase(8, day, Shop::day(3, day), QStringLiteral("Noor"));
  }
  // Each station prints its rounds of items in its own order, one after the other at once
  // with the other; every print must show exactly its item's three lines.
  const auto printing = [](std::vector<int> items) {
    // Each station runs ten rounds over its list of items. A statement that does not have three
    // rows throws, and that fails the station.
    return [items](shell::Session& session) {
      for (int round = 0; round < 10; ++round)
        for (const int item : items) {
          const ItemFlowStatement statement = itemFlowStatement(
              session.sdata().markitingAdo(), item, QDate(2026, 3, 1), QDate(2026, 3, 31));
          if (statement.rows.rowCount() != 3)
            throw std::runtime_error("item " + std::to_string(item) + " printed " +
                                     std::to_string(statement.rows.rowCount()) + " lines");
        }
    };
  };
  // Both stations share one data folder but take the items in different orders, so one item's
  // statement is built while the other item's is being built.
  test::Station first(shop.database().dataFolder(), printing({7, 8, 7}));
  test::Station second(shop.database().dataFolder(), printing({8, 7, 7}));
  test::runTogether({&first, &second});
  // At the end the journal holds three rows, the lines of one item.
  EXPECT_EQ(shop.count(QStringLiteral("Catagory_Flow")), 3);
}

INSTANTIATE_TEST_SUITE_P(Backends, ItemFlowTest, testing::ValuesIn(test::nativeBackends()),
                         test::backendTestName);

} // namespace
} // namespace veltra::stock
