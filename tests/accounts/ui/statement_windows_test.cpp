// The statement windows driven as a user drives them: the party chosen through the search
// panel, dates typed, reports previewed, the statement sent, the day book searched.
#include "accounts/statement_work_table.h"
#include "accounts/ui/customer_statement_window.h"
#include "accounts/ui/day_book_window.h"
#include "accounts/ui/full_statement_window.h"
#include "accounts/ui/supplier_statement_window.h"
#include "store/row_insert.h"
#include "tests/accounts/ui/accounts_ui_shop.h"
#include "widgets/report_preview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

namespace veltra::accounts {
namespace {

// Fixture seeding two customers and two ledger rows for the first, so the statement tests share
// one known balance.
class StatementWindowsTest : public AccountsUiShop {
protected:
  void SetUp() override {
    AccountsUiShop::SetUp();
    // The slash and quotes in this name are kept on purpose; the send test expects them turned
    // into underscores in the PDF file name.
    ali = addCustomer(QStringLiteral("Ali/Sons \"Corner\""), QStringLiteral("03001234567"));
    addCustomer(QStringLiteral("Badr"), QStringLiteral("123"));
    // A credit of 1000 in February and a debit of 250.5 in March: a March statement opens at
    // 1,000.00 and ends at 749.50.
    ledger(ali, QDateTime(QDate(2026, 2, 1), QTime(9, 0)), 0, 1000);
    ledger(ali, QDateTime(QDate(2026, 3, 1), QTime(9, 0)), 250.5, 0);
  }
  int addCustomer(const QString& name, const QString& whatsApp) {
    // Returns the new customer's id as the insert reports it.
    return store::insertRow(main(), u"Costumers",
                            {{QStringLiteral("Costumer_name"), name},
                             {QStringLiteral("WhatsAppNo"), whatsApp},
                             {QStringLiteral("Start_balance_cr"), 0}})
        .toInt();
  }
  void ledger(int customer, const QDateTime& when, double dr, double cr) {
    // The description carries the day of the month, so the March row reads "Entry of 1".
    store::insertRow(
        main(), u"Sales_Transection",
        {{QStringLiteral("Costumer_id"), customer},
         {QStringLiteral("Date"), when},
         {QStringLiteral("Description"), QStringLiteral("Entry of %1").arg(when.date().day())},
         {QStringLiteral("Refno"), 1},
         {QStringLiteral("DR"), dr},
         {QStringLiteral("CR"), cr},
         {QStringLiteral("TranType"), QStringLiteral("CA")}});
  }
  // Types the date into the box from its day on, as dd/mm/yyyy reads without the slashes.
  static void typeDate(QDateEdit* box, const char* date) {
    box->setFocus();
    // Starting at the day section lets the eight typed digits fill day, month and year in turn,
    // e.g. "01/03/2026" is typed as "01032026".
    box->setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClicks(box, QString::fromLatin1(date).remove(u'/')); // each full part moves on
    // Tab leaves the box so the typed date is taken.
    QTest::keyClick(box, Qt::Key_Tab);
  }
  // Picks a customer by typing part of the name into the search panel.
  static void pickCustomer(PartyChooser* chooser, const char* typed) {
    // The search box exists inside the panel that the button press opens, so it is looked up only
    // afterwards.
    press(chooser->button());
    auto* search = chooser->panel()->findChild<QLineEdit*>(QStringLiteral("customerSearch"));
    ASSERT_NE(search, nullptr);
    QTest::keyClicks(search, QString::fromLatin1(typed));
    // Down moves from the search box to the results, and Return on the grid picks the row it lands
    // on.
    QTest::keyClick(search, Qt::Key_Down);
    QTest::keyClick(chooser->panel()->grid(), Qt::Key_Return);
  }
  // The lines of the first page of the preview the window opened last.
  static QStringList previewed(QWidget* window) {
    const QList<reports::ui::ReportPreview*> previews =
        window->findChildren<reports::ui::ReportPreview*>();
    // An empty list means the last press opened no preview, which the A5 list-type check relies
    // on.
    if (previews.isEmpty())
      return {};
    QStringList lines;
    for (const QString& line : previews.last()->document().pages.at(0).lines())
      lines << line.simplified();
    // Every preview is deleted so the next call sees only what the next press opens.
    for (reports::ui::ReportPreview* preview : previews)
      delete preview;
    return lines;
  }

  int ali = 0;
};

TEST_P(StatementWindowsTest, TheCustomerStatementIsPrintedForTheCustomerAndPeriodTyped) {
  CustomerStatementWindow window(*session);
  window.show();
  settle(&window);
  press(button(&window, QStringLiteral("Print A4")));
  // Printing with no customer chosen only shows this message.
  EXPECT_EQ(answers.shown, QStringList{QStringLiteral("Please choose the customer first.")});

  // "sons" matches the middle of the first customer's name.
  pickCustomer(window.customer(), "sons");
  EXPECT_EQ(window.customer()->partyName(), QStringLiteral("Ali/Sons \"Corner\""));
  typeDate(window.periodFields()->fromBox(), "01/03/2026");
  typeDate(window.periodFields()->toBox(), "31/03/2026");
  press(button(&window, QStringLiteral("Print A5")));
  const QStringList a5 = previewed(&window);
  // The opening balance is the February credit, since the period starts in March.
  EXPECT_TRUE(a5.contains(QStringLiteral("01/03/2026 - 31/03/2026 Balance 1,000.00")))
      << a5.join(u'\n').toStdString();
  // Date, description, ref 1, debit 250.50, credit 0.00, then the balance 1,000.00 − 250.50 =
  // 749.50.
  EXPECT_TRUE(a5.contains(QStringLiteral("01/03/2026 Entry of 1 1 250.50 0.00 749.50")))
      << a5.join(u'\n').toStdString();

  // A list type prints on A4 only.
  window.findChild<QComboBox*>(QStringLiteral("reportType"))->setCurrentIndex(1);
  press(button(&window, QStringLiteral("Print A5")));
  // A5 opens no preview for the list type.
  EXPECT_TRUE(previewed(&window).isEmpty());
  press(button(&window, QStringLiteral("Print A4")));
  EXPECT_TRUE(previewed(&window).contains(QStringLiteral("Customer Transaction Total")));
}

TEST_P(StatementWindowsTest, SendWritesThePdfAndQueuesItForTheCustomersNumber) {
  QTemporaryDir home;
  // HOME points at a temporary folder so the PDFs land under its Documents folder; the old value
  // is put back before any assertion can stop the test.
  const QByteArray oldHome = qgetenv("HOME");
  qputenv("HOME", home.path().toUtf8());
  // The company's smssystem flag is switched on before the window is built.
  sdata->companyAdo().execute(QStringLiteral(R"(UPDATE "Company" SET "smssystem" = 1)"));
  const int badr =
      main()
          .scalar(QStringLiteral(
              R"(SELECT "Costumer_id" FROM "Costumers" WHERE "Costumer_name" = 'Badr')"))
          .toInt();
  CustomerStatementWindow window(*session);
  window.show();
  settle(&window);
  // The first customer has a number stored; the second has only "123", which the window refuses as
  // a WhatsApp number.
  for (const char* typed : {"sons", "badr"}) {
    pickCustomer(window.customer(), typed);
    press(button(&window, QStringLiteral("Send")));
  }
  qputenv("HOME", oldHome);
  // Each Send shows the prompt first, then either the sent notice or the missing-number message.
  EXPECT_EQ(answers.shown,
            QStringList({QStringLiteral("Send to Customer WhatsApp "),
                         QStringLiteral("Statment Sended to WhatsApp"),
                         QStringLiteral("Send to Customer WhatsApp "),
                         QStringLiteral("WhtatApp Number not define then customer data")}));
  const QString pdf =
      QDir(home.path()).filePath(QStringLiteral("Documents/Statment of Ali_Sons _Corner_.pdf"));
  EXPECT_TRUE(QFile::exists(pdf)) << pdf.toStdString();
  // The PDF is written even when the number is refused.
  EXPECT_TRUE(
      QFile::exists(QDir(home.path()).filePath(QStringLiteral("Documents/Statment of Badr.pdf"))));
  const store::QueryResult queued = sdata->companyAdo().query(
      QStringLiteral(R"(SELECT "WhatsAppNo", "fliename" FROM "WhatsAppSend")"));
  // Only the customer with a usable number is queued.
  ASSERT_EQ(queued.rowCount(), 1);
  // The stored number is queued with "@c.us" appended.
  EXPECT_EQ(queued.value(0, 0).toString(), QStringLiteral("03001234567@c.us"));
  EXPECT_EQ(queued.value(0, 1).toString(), pdf);
  Q_UNUSED(badr);
}

TEST_P(StatementWindowsTest, TheSupplierMenuPrintsTheTotalsWithoutASupplier) {
  SupplierStatementWindow window(*session);
  window.show();
  settle(&window);
  press(button(&window, QStringLiteral("Print")));
  EXPECT_EQ(answers.shown, QStringList{QStringLiteral("Please choose the supplier first.")});
  // Switching to the list type lets Print run without a supplier.
  window.findChild<QComboBox*>(QStringLiteral("reportType"))->setCurrentIndex(1);
  press(button(&window, QStringLiteral("Print")));
  EXPECT_TRUE(previewed(&window).contains(QStringLiteral("Suppliers Transaction Total")));
}

TEST_P(StatementWindowsTest, TheFullStatementFillsItsGridWhenTheCustomerIsChosen) {
  FullStatementWindow window(*session);
  // setLastMonth works before the window is shown; the dates typed below then replace it.
  window.setLastMonth();
  EXPECT_EQ(window.periodFields()->period().from, QDate::currentDate().addDays(-30));
  typeDate(window.periodFields()->fromBox(), "01/03/2026");
  // A one-day period: the February credit becomes the opening balance and the single March entry
  // follows.
  typeDate(window.periodFields()->toBox(), "01/03/2026");
  window.show();
  settle(&window);
  pickCustomer(window.customer(), "ali");
  EXPECT_EQ(column(window.grid(), 1),
            QStringList({QStringLiteral("Opening Balance"), QStringLiteral("Entry of 1")}));
  // Column 6 holds the debit, empty on the opening row.
  EXPECT_EQ(column(window.grid(), 6), QStringList({QString(), QStringLiteral("250.50")}));
  // Column 8 is the running balance: 1,000.00, then 1,000.00 − 250.50.
  EXPECT_EQ(column(window.grid(), 8),
            QStringList({QStringLiteral("1,000.00"), QStringLiteral("749.50")}));
  press(button(&window, QStringLiteral("Print")));
  EXPECT_TRUE(previewed(&window).contains(QStringLiteral("Opening Balance 1,000.00")));
  window.close();
  // Closing the window empties the work table.
  EXPECT_EQ(workTable::rows(main()).rowCount(), 0);
}

TEST_P(StatementWindowsTest, TheDayBookRefreshesOnOpeningAndSearchesAsTheUserTypes) {
  const QDateTime now = QDateTime::currentDateTime();
  // Two sales dated now, paid 1500 each, so the sales total is 3,000.00.
  for (const char* name : {"Omar", "Zain"})
    store::insertRow(main(), u"Sales_Main",
                     {{QStringLiteral("Date"), now},
                      {QStringLiteral("Costumer_Name"), QString::fromLatin1(name)},
                      {QStringLiteral("Paid"), 1500},
                      {QStringLiteral("outstanding"), 0},
                      {QStringLiteral("Save1"), 1}});
  DayBookWindow window(*session);
  window.show();
  settle(&window);
  // "Sales" and "Cash" are ticked: two headings, two invoices, two totals.
  EXPECT_EQ(column(window.grid(), 0).first(), QStringLiteral("Sales"));
  // Rows are heading, two invoices, sales total, cash heading and cash total; only the invoice
  // rows have a description.
  EXPECT_EQ(column(window.grid(), 1),
            QStringList({QString(), QStringLiteral("Omar"), QStringLiteral("Zain"), QString(),
                         QString(), QString()}));
  EXPECT_EQ(column(window.grid(), 3).at(3), QStringLiteral("3,000.00"));
  const QAbstractItemModel* rows = window.grid()->model();
  // The heading row has a background set.
  EXPECT_TRUE(rows->index(0, 0).data(Qt::BackgroundRole).isValid());
  // Row 3 is the sales total, drawn in red in column 2.
  EXPECT_EQ(rows->index(3, 2).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));

  // The description search ignores case and drops headings and totals.
  QTest::keyClicks(window.descriptionSearch(), QStringLiteral("zA"));
  EXPECT_EQ(column(window.grid(), 1), QStringList{QStringLiteral("Zain")});
  window.descriptionSearch()->clear();
  // A quote and the SQL wildcards are searched as plain text and match nothing.
  QTest::keyClicks(window.numberSearch(), QStringLiteral("'%_"));
  EXPECT_EQ(window.grid()->model()->rowCount(), 0);
  window.numberSearch()->clear();

  window.sectionBox(DayBookSection::Sales)->setChecked(false);
  // Unticking a section takes effect only on Refresh.
  press(button(&window, QStringLiteral("Refresh")));
  EXPECT_EQ(column(window.grid(), 0).first(), QStringLiteral("Cash"));
  press(button(&window, QStringLiteral("Printer on Termal Printer")));
  EXPECT_TRUE(previewed(&window).contains(QStringLiteral("Day Book")));
}

// Runs every test once per native backend, each named by backendTestName.
INSTANTIATE_TEST_SUITE_P(Backends, StatementWindowsTest,
                         testing::ValuesIn(veltra::test::nativeBackends()),
                         veltra::test::backendTestName);

} // namespace
} // namespace veltra::accounts
