// The settings a workstation keeps for its sales: its invoice layout, chosen in "InvoiceType"
// from the sales window, and its "Computer ID", set in "Setup", which keeps each
// workstation to its own invoices on a shared database.
#include "sales/invoice_entry.h"
#include "sales/sales_record_sets.h"
#include "session/first_user.h"
#include "session/setup_texts.h"
#include "shell/ui/setup_window.h"
#include "tests/sales/ui/sales_window_shop.h"
#include "tests/shell/ui/setup_user.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTimer>

namespace veltra::sales::ui {
namespace {

namespace setupTexts = shell::setupTexts;

class WorkstationSettingsTest : public SalesWindowShop, protected shell::SetupUser {
protected:
  int storedInvoiceType() {
    return sdata->companyAdo()
        .scalar(QStringLiteral(R"(SELECT "SalesInvoiceType" FROM "Company")"))
        .toInt();
  }

  // The POSIDs of the invoices the sales window of a workstation shows.
  static QList<int> shownStations(shell::Session& station) {
    prepareSalesWindow(station);
    QList<int> stations;
    store::RecordSet& shown = salesHeaders(station.sdata());
    for (shown.first(); !shown.atEnd(); shown.next())
      stations << shown.integer(u"POSID");
    return stations;
  }
};

TEST_P(WorkstationSettingsTest, InvoiceTypeOpensFromTheSalesWindowAndSavesOnExtOrTheCloseBox) {
  ASSERT_NE(openSales(), nullptr);
  QPushButton* invoiceType = window->button(QStringLiteral("Invoice Type"));
  ASSERT_NE(invoiceType, nullptr);
  ASSERT_TRUE(invoiceType->isEnabled());
  const struct {
    QString choice;
    bool closeBox; // else "Ext"
    int stored;
  } kChoices[] = {{QStringLiteral("Use A5 Size "), false, 4},
                  {QStringLiteral("Use Termal Printer"), true, 2}};
  for (const auto& entry : kChoices) {
    QString caption;
    QStringList captions;
    QTimer::singleShot(0, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      ASSERT_NE(dialog, nullptr);
      caption = dialog->windowTitle();
      auto* types = dialog->findChild<QComboBox*>(QStringLiteral("SalesInvoiceType"));
      ASSERT_NE(types, nullptr);
      for (int i = 0; i < types->count(); ++i)
        captions << types->itemText(i);
      choose(dialog, "SalesInvoiceType", entry.choice);
      if (entry.closeBox)
        dialog->close();
      else
        pressButton(dialog, setupTexts::ext);
    });
    QTest::mouseClick(invoiceType, Qt::LeftButton);
    EXPECT_EQ(caption, QStringLiteral("InvoiceType"));
    QStringList expected;
    for (const auto& [value, text] : setupTexts::invoiceTypeWindowChoices)
      expected << text;
    EXPECT_EQ(captions, expected);
    EXPECT_EQ(storedInvoiceType(), entry.stored) << entry.choice.toStdString();
  }
  EXPECT_TRUE(answers.shown.isEmpty()) << answers.shown.join(u'\n').toStdString();
}

TEST_P(WorkstationSettingsTest, TwoWorkstationsOnOneDatabaseEachSeeOnlyTheirOwnInvoices) {
  // A second workstation: its own settings, the first one's main database.
  QTemporaryDir secondFolder;
  ASSERT_TRUE(secondFolder.isValid());
  store::DataModule secondData(secondFolder.path());
  secondData.openCompanyDatabase();
  if (GetParam() == test::Backend::Sqlite) // the shop's file, as a file share shows it
    ASSERT_TRUE(QFile::link(sdata->mainFilePath(), secondData.mainFilePath()));
  else
    store::writeMainDatabaseSettings(secondData.companyAdo(), database.mainSettings());
  veltra::shell::openMainDatabase(secondData);
  shell::Session second(secondData);
  second.users().open();
  second.signedIn(QStringLiteral("Veltra Admin"), 1, 0);
  accounts::installBalanceRules(secondData);
  installSalesRules(second);

  // Its "Computer ID" becomes 2 in its "Setup".
  {
    shell::SetupWindow setup(second);
    setup.show();
    typeInto(&setup, "POSID", QStringLiteral("2"));
    ASSERT_TRUE(setup.close());
  }

  startNewInvoice(*session);
  startNewInvoice(second);
  startNewInvoice(*session);
  EXPECT_EQ(shownStations(*session), (QList<int>{1, 1}));
  EXPECT_EQ(shownStations(second), (QList<int>{2}));
  EXPECT_EQ(main().scalar(QStringLiteral(R"(SELECT count(*) FROM "Sales_Main")")).toInt(), 3);
}

INSTANTIATE_TEST_SUITE_P(Backends, WorkstationSettingsTest,
                         testing::ValuesIn(test::nativeBackends()), test::backendTestName);

} // namespace
} // namespace veltra::sales::ui
