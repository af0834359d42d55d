// "Setup" and "Database Setup": what the user types and chooses reaches the settings row when
// the window closes, by whatever means, and shows again when it opens.
#include "cash/cash_receipt_report.h"
#include "reports/report_filler.h"
#include "reports/report_painter.h"
#include "session/default_printer.h"
#include "session/setup_texts.h"
#include "shell/ui/database_setup_window.h"
#include "shell/ui/picture_background.h"
#include "shell/ui/setting_widgets.h"
#include "shell/ui/setup_window.h"
#include "shell/ui/shell_windows.h"
#include "tests/reports/pdf_text.h"
#include "tests/shell/ui/private_cups.h"
#include "tests/shell/ui/setup_user.h"
#include "tests/shell/ui/shop_with_main_window.h"
#include "widgets/field_box.h"
#include "widgets/file_choosers.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace veltra::shell {
namespace {

using namespace Qt::StringLiterals;
namespace texts = setupTexts;

// Each test starts from a fresh shop and main window from ShopWithMainWindow, with the SetupUser
// helpers mixed in for typing, ticking and clicking.
class SetupWindowTest : public ShopWithMainWindow, protected SetupUser {
protected:
  void SetUp() override {
    ShopWithMainWindow::SetUp();
    // The windows are registered before applyRights and setCommandsEnabled, so the File > Setup
    // action exists and can be triggered.
    signInWith({rights::usersAdmin, rights::setup});
    registerShellWindows(registry, *window, *session);
    window->applyRights();
    window->setCommandsEnabled(true);
  }
  void TearDown() override {
    // The picture test installs a pointer to a local callback; clearing it here keeps later tests
    // from calling into a test that has ended.
    ui::answerFileChoicesWith(nullptr);
    ShopWithMainWindow::TearDown();
  }

  // "File  " > "Setup", as the user opens it.
  SetupWindow* openSetup() {
    window->action({u"File  "_s, u"Setup"_s})->trigger();
    auto* setup = registry.window<SetupWindow>(u"Setup"_s);
    EXPECT_NE(setup, nullptr);
    // EXPECT rather than ASSERT, so the helper can still return and each caller asserts on the
    // pointer.
    EXPECT_TRUE(setup && setup->isVisible());
    return setup;
  }

  QVariant stored(const QString& column) {
    // Reads the column straight from the Company table rather than through the cached row, so it
    // shows what was really written.
    return sdata->companyAdo().scalar(uR"(SELECT "%1" FROM "Company")"_s.arg(column));
  }

  // A picture file of the given format in the test's folder.
  QString pictureFile(const char* format, Qt::GlobalColor colour) {
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = QDir(folder.path()).filePath(u"picture."_s + QLatin1String(format));
    // The format name picks the encoder, so the file holds real PNG or JPEG bytes.
    EXPECT_TRUE(image.save(path, format));
    return path;
  }
};

// A value typed into a box and what the settings row holds afterwards.
struct Typed {
  const char* box;
  QString typed;
  QVariant stored;
};

// Number boxes store numbers: "2" is compared as the int 2 and "17.5" as the double 17.5. The
// quotes and apostrophes in the text values check that they reach the row unchanged.
const Typed kTyped[] = {
    {"Compnayname", u"Ali's \"Best\" Traders"_s, u"Ali's \"Best\" Traders"_s},
    {"address1", u"Shop 4, Main Bazaar"_s, u"Shop 4, Main Bazaar"_s},
    {"address2", u"Lahore"_s, u"Lahore"_s},
    {"phone", u"0300-1234567"_s, u"0300-1234567"_s},
    {"mobile", u"0321-7654321"_s, u"0321-7654321"_s},
    {"fax", u"042-3500100"_s, u"042-3500100"_s},
    {"email", u"ali.o'brien@example.com"_s, u"ali.o'brien@example.com"_s},
    {"POSID", u"2"_s, 2},
    {"POSName", u"3"_s, 3},
    {"salestax", u"17.5"_s, 17.5},
    {"smssystem", u"1"_s, 1},
};

TEST_F(SetupWindowTest, EveryValueTypedOrChosenIsStoredOnExitAndShownWhenItOpensAgain) {
  SetupWindow* setup = openSetup();
  ASSERT_NE(setup, nullptr);
  for (const Typed& entry : kTyped)
    typeInto(setup, entry.box, entry.typed);
  auto* footer = setup->findChild<QPlainTextEdit*>(u"invoicefooter"_s);
  ASSERT_NE(footer, nullptr);
  // selectAll makes the typing replace any footer text; Return adds a line break, so the stored
  // text holds "\n".
  footer->selectAll();
  QTest::keyClicks(footer, u"Thank you"_s);
  QTest::keyClick(footer, Qt::Key_Return);
  QTest::keyClicks(footer, u"No return without bill"_s);
  // Each toggle flips a tick; the checks below expect all six ticked, so they rely on all of them
  // starting unticked.
  for (const char* box : {"purchaseprice", "salesmanmsg", "qtymsg", "lastsalesprice",
                          "salesiteminsert", "pos_invoice"})
    toggle(setup, box);
  // The fourth entry of invoiceTypes; its stored code, checked below, is 4, and the reopened
  // window shows it as "A5 Size ".
  choose(setup, "SalesInvoiceType", texts::invoiceTypes.at(3).second);
  choose(setup, "paymentrecipt", u"User Termal Printer"_s);
  choose(setup, "smslanguage", u"Urdu"_s);
  // Nothing reaches the row before the window closes.
  EXPECT_EQ(stored(u"POSID"_s).toInt(), 1);
  pressButton(setup, texts::exit);
  EXPECT_FALSE(setup->isVisible());
  // answers.shown collects every message the application showed; empty means nothing was refused.
  EXPECT_TRUE(answers.shown.isEmpty()) << answers.shown.join(u'\n').toStdString();

  for (const Typed& entry : kTyped)
    EXPECT_EQ(stored(QLatin1String(entry.box)), entry.stored) << entry.box;
  EXPECT_EQ(stored(u"invoicefooter"_s).toString(), u"Thank you\nNo return without bill"_s);
  for (const char* yes : {"purchaseprice", "salesmanmsg", "qtymsg", "lastsalesprice",
                          "salesiteminsert", "pos_invoice"})
    EXPECT_TRUE(stored(QLatin1String(yes)).toBool()) << yes;
  EXPECT_EQ(stored(u"SalesInvoiceType"_s).toInt(), 4);
  EXPECT_EQ(stored(u"paymentrecipt"_s).toInt(), 1);
  EXPECT_EQ(stored(u"smslanguage"_s).toInt(), 1);
  // What the rules read (the cached settings row) has the new values at once.
  EXPECT_EQ(sdata->companyRow().value(0, u"POSID").toInt(), 2);

  // Changed behind the window's back, then opened again: the window shows the row.
  sdata->companyAdo().execute(uR"(UPDATE "Company" SET "phone" = '042-111')"_s);
  setup = openSetup();
  EXPECT_EQ(box(setup, "Compnayname")->text(), u"Ali's \"Best\" Traders"_s);
  EXPECT_EQ(box(setup, "phone")->text(), u"042-111"_s);
  EXPECT_EQ(box(setup, "salestax")->text(), u"17.5"_s);
  // footer is the widget found before the first close, so this check relies on the reopened window
  // being the same object.
  EXPECT_EQ(footer->toPlainText(), u"Thank you\nNo return without bill"_s);
  EXPECT_TRUE(setup->findChild<QCheckBox*>(u"qtymsg"_s)->isChecked());
  EXPECT_EQ(setup->findChild<QComboBox*>(u"SalesInvoiceType"_s)->currentText(), u"A5 Size "_s);
}

// The WhatsApp switch keeps its caption once it holds a value, and a refusal names it.
TEST_F(SetupWindowTest, TheWhatsAppSwitchHasACaptionOfItsOwn) {
  SetupWindow* setup = openSetup();
  ASSERT_NE(setup, nullptr);
  QLineEdit* whatsApp = box(setup, "smssystem");
  typeInto(setup, "smssystem", u"1"_s);
  EXPECT_EQ(whatsApp->text(), u"1"_s);
  const QLabel* caption = nullptr;
  // The caption is the label whose buddy is the box, checked both directly and through
  // ui::captionOf.
  for (const QLabel* label : setup->findChildren<QLabel*>())
    if (label->buddy() == whatsApp)
      caption = label;
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->text(), texts::whatsAppSwitch);
  EXPECT_TRUE(caption->isVisible());
  EXPECT_EQ(ui::captionOf(whatsApp), texts::whatsAppSwitch);
}

TEST_F(SetupWindowTest, TheCloseBoxSavesAndAValueTheRowCannotTakeKeepsTheWindowOpen) {
  SetupWindow* setup = openSetup();
  ASSERT_NE(setup, nullptr);
  // Letters never enter a number box; a long name stops at the column's 50 characters.
  typeInto(setup, "POSID", u"7x"_s);
  EXPECT_EQ(box(setup, "POSID")->text(), u"7"_s);
  // Sixty characters are typed; the box keeps fifty.
  typeInto(setup, "Compnayname", QString(60, u'N'));
  EXPECT_EQ(box(setup, "Compnayname")->text(), QString(50, u'N'));
  // "1.5" gets into the box but is not a whole number, so the close is refused.
  typeInto(setup, "POSID", u"1.5"_s);
  // close() returns false when the window refuses to close.
  EXPECT_FALSE(setup->close());
  EXPECT_TRUE(setup->isVisible());
  EXPECT_EQ(answers.shown, QStringList{u"\"1.5\" is not a whole number for \"Computer ID\"."_s});
  // The refused close wrote nothing, so the earlier "7" never reached the row either.
  EXPECT_EQ(stored(u"POSID"_s).toInt(), 1);

  typeInto(setup, "POSID", u"3"_s);
  EXPECT_TRUE(setup->close());
  EXPECT_EQ(stored(u"POSID"_s).toInt(), 3);
  EXPECT_EQ(stored(u"Compnayname"_s).toString(), QString(50, u'N'));
}

TEST_F(SetupWindowTest, APrinterChosenFromEachListIsStoredWhenTheCloseBoxIsUsed) {
  // The scheduler starts on this first call; a failed start shows up as a test failure, checked
  // next.
  const test::PrivateCups& cups = test::PrivateCups::server();
  ASSERT_FALSE(HasFailure()) << "no print server";
  (void)cups;
  SetupWindow* setup = openSetup();
  ASSERT_NE(setup, nullptr);
  PrinterList* report = setup->printerList(u"reportprinter"_s);
  PrinterList* receipt = setup->printerList(u"reciptprinter"_s);
  PrinterList* barcode = setup->printerList(u"barcodeprinter"_s);
  ASSERT_TRUE(report && receipt && barcode);
  for (PrinterList* list : {report, receipt, barcode}) {
    // Exactly two because only the Office and Receipt queues exist, which holds as long as the
    // long-name test removes its extra queue.
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->currentItem(), nullptr); // a new shop names no printer
  }
  clickPrinter(report, test::PrivateCups::office);
  clickPrinter(receipt, test::PrivateCups::receipt);
  // The barcode and receipt lists may name the same queue.
  clickPrinter(barcode, test::PrivateCups::receipt);
  // reportprinterShown mirrors the chosen report printer as text.
  EXPECT_EQ(box(setup, "reportprinterShown")->text(), test::PrivateCups::office);
  setup->close(); // the close box
  EXPECT_FALSE(setup->isVisible());
  EXPECT_EQ(stored(u"reportprinter"_s).toString(), test::PrivateCups::office);
  EXPECT_EQ(stored(u"reciptprinter"_s).toString(), test::PrivateCups::receipt);
  EXPECT_EQ(stored(u"barcodeprinter"_s).toString(), test::PrivateCups::receipt);

  // The printer-mode buttons switch to them; the window marks them when it opens again.
  window->toolBarAction(u"Termal Printer"_s)->trigger();
  EXPECT_EQ(defaultPrinter(), test::PrivateCups::receipt);
  window->toolBarAction(u"Normal Printer"_s)->trigger();
  EXPECT_EQ(defaultPrinter(), test::PrivateCups::office);
  setup = openSetup();
  // report and receipt are the lists found before closing, reused after the window opens again.
  ASSERT_NE(report->currentItem(), nullptr);
  EXPECT_EQ(report->currentItem()->text(), test::PrivateCups::office);
  EXPECT_EQ(receipt->currentItem()->text(), test::PrivateCups::receipt);
}

TEST_F(SetupWindowTest, APrinterNameLongerThanItsColumnIsRefusedAndTheChosenOneStays) {
  const test::PrivateCups& cups = test::PrivateCups::server();
  ASSERT_FALSE(HasFailure()) << "no print server";
  // A queue name may be far longer than the 50 characters of `barcodeprinter`.
  const QString longName = u"Barcode_Printer_Of_The_Back_Office_Near_The_Store_Room"_s;
  cups.run(u"lpadmin"_s, {u"-p"_s, longName, u"-E"_s, u"-v"_s, u"file:///dev/null"_s});
  SetupWindow* setup = openSetup();
  ASSERT_NE(setup, nullptr);
  PrinterList* barcode = setup->printerList(u"barcodeprinter"_s);
  ASSERT_NE(barcode, nullptr);
  // Office is chosen first, so there is a current item that must survive the refusal.
  clickPrinter(barcode, test::PrivateCups::office);
  clickPrinter(barcode, longName);
  EXPECT_EQ(answers.shown,
            QStringList{u"\"Barcode Printer\" takes at most 50 characters; \"%1\" has 54."_s.arg(
                longName)});
  ASSERT_NE(barcode->currentItem(), nullptr);
  EXPECT_EQ(barcode->currentItem()->text(), test::PrivateCups::office);
  EXPECT_TRUE(setup->close());
  EXPECT_EQ(stored(u"barcodeprinter"_s).toString(), test::PrivateCups::office);
  // Removing the queue keeps the other printer tests at two queues per list.
  cups.run(u"lpadmin"_s, {u"-x"_s, longName});
}

TEST_F(SetupWindowTest, APictureIsStoredAtOnceAndTheMainWindowShowsIt) {
  SetupWindow* setup = openSetup();
  ASSERT_NE(setup, nullptr);
  auto* background = qobject_cast<PictureBackground*>(window->centralWidget());
  ASSERT_NE(background, nullptr);
  EXPECT_FALSE(background->hasPicture());

  QString answer;
  QStringList asked;
  // Records the title of each file dialog the window opens and answers with whatever answer holds
  // at that moment.
  ui::FileChoices choices = [&](const QString& title) {
    asked << title;
    return answer;
  };
  ui::answerFileChoicesWith(&choices);

  // Any picture format: a PNG logo, a JPEG front picture.
  const struct {
    const char* column;
    const char* format;
  } kPictures[] = {{"logo", "PNG"}, {"frontimage", "JPEG"}};
  for (const auto& picture : kPictures) {
    answer = pictureFile(picture.format, Qt::darkCyan);
    QFile file(answer);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QTest::mouseClick(chooser(setup, picture.column), Qt::LeftButton);
    // The stored bytes equal the file's own bytes, so the picture is stored without re-encoding.
    EXPECT_EQ(stored(QLatin1String(picture.column)).toByteArray(), file.readAll())
        << picture.column;
    EXPECT_TRUE(setup->pictureBox(QLatin1String(picture.column))->hasPicture());
  }
  // One dialog per chooser, in the order clicked, each with its own title.
  EXPECT_EQ(asked, (QStringList{u"Business Monograme"_s, u"Front Background"_s}));
  // After the front picture is stored, the main window's background shows it without reopening
  // anything.
  EXPECT_TRUE(background->hasPicture());
  EXPECT_TRUE(answers.shown.isEmpty()) << answers.shown.join(u'\n').toStdString();

  // Cancelling the chooser changes nothing and says nothing; a file that is no picture, or
  // cannot be read, is refused and changes nothing either.
  const QByteArray logo = stored(u"logo"_s).toByteArray();
  const QString notAPicture = QDir(folder.path()).filePath(u"notes.bmp"_s);
  QFile notes(notAPicture);
  ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
  notes.write("not a picture");
  notes.close();
  const QString missing = QDir(folder.path()).filePath(u"gone.png"_s);
  // An empty answer stands for a cancelled chooser and shows nothing; the other two paths each
  // show one message, so two in all.
  for (const QString& path : {QString(), notAPicture, missing}) {
    answer = path;
    QTest::mouseClick(chooser(setup, "logo"), Qt::LeftButton);
    EXPECT_EQ(stored(u"logo"_s).toByteArray(), logo);
  }
  ASSERT_EQ(answers.shown.size(), 2);
  EXPECT_EQ(answers.shown.at(0), u"%1 is not a picture VeltraSoft can read."_s.arg(notAPicture));
  // Only the start is compared because the reason after the colon comes from the system.
  EXPECT_TRUE(answers.shown.at(1).startsWith(u"%1 cannot be read: "_s.arg(missing)))
      << answers.shown.at(1).toStdString();
}

TEST_F(SetupWindowTest, ReportHeadingsShowTheNewCompanyAtOnce) {
  const accounts::CashReceipt receipt{u"Payment Recived Receipt"_s,
                                      QDateTime(QDate(2024, 3, 5), QTime(10, 15)),
                                      u"1042"_s,
                                      u"Ali"_s,
                                      u"Recive from Ali"_s,
                                      100,
                                      QVariant(),
                                      QVariant()};
  // Builds the cash receipt report from the current settings, writes it as a PDF and returns the
  // lines of its first page, or an empty list when it has none.
  const auto printedLines = [&] {
    const accounts::CashReceiptReport report = accounts::cashReceiptReport(*sdata, receipt);
    const QString path = QDir(folder.path()).filePath(u"receipt.pdf"_s);
    reports::writePdf(reports::fillReport(report.layout, report.data), path);
    const std::vector<QStringList> pages = reports::testing::pdfPageLines(path);
    return pages.empty() ? QStringList() : pages.front();
  };
  // Before any change, the heading carries the new shop's company name.
  EXPECT_TRUE(printedLines().contains(u"VeltraSoft"_s));

  SetupWindow* setup = openSetup();
  ASSERT_NE(setup, nullptr);
  typeInto(setup, "Compnayname", u"Noor Traders"_s);
  typeInto(setup, "phone", u"0300-7654321"_s);
  typeInto(setup, "address1", u"Main Bazaar"_s);
  // Closing saves the row, and the next report is built from sdata, so the new heading shows
  // without a restart.
  ASSERT_TRUE(setup->close());
  const QStringList lines = printedLines();
  for (const QString& expected : {u"Noor Traders"_s, u"0300-7654321"_s, u"Main Bazaar"_s})
    EXPECT_TRUE(lines.contains(expected)) << expected.toStdString() << "\n"
                                          << lines.join(u'\n').toStdString();
  EXPECT_FALSE(lines.contains(u"VeltraSoft"_s));
}

TEST_F(SetupWindowTest, DatabaseSetupShowsItsSettingsAndItsOperations) {
  SetupWindow* setup = openSetup();
  ASSERT_NE(setup, nullptr);
  DatabaseSetupWindow* databaseSetup = setup->databaseSetup();
  const QString password = u"Se'cr\"et-42"_s;
  QStringList logged;
  // Installs a Qt message handler for the rest of the test, so every logged line can be searched
  // for the password.
  const LogCapture capture(&logged);
  bool looked = false;
  // Pressing Database Setup opens a modal dialog whose event loop runs this timer; the lambda must
  // press Exit, or pressButton would not return.
  QTimer::singleShot(0, [&] {
    looked = true;
    EXPECT_EQ(QApplication::activeModalWidget(), databaseSetup);
    EXPECT_EQ(databaseSetup->windowTitle(), u"Database Setup"_s);
    auto* kinds = databaseSetup->findChild<QComboBox*>(u"databasetype"_s);
    QStringList captions;
    for (int i = 0; i < kinds->count(); ++i)
      captions << kinds->itemText(i);
    EXPECT_EQ(captions, (QStringList{u"Local Database (SQLite)"_s, u"PostgreSQL Server Database"_s,
                                     u"ODBC (VeltraData)"_s}));
    EXPECT_TRUE(databaseSetup->findChild<QLabel*>(u"nextStartNote"_s)->isVisible());
    for (const QString& operation : {texts::zeroQuantities, texts::updateQuantities, texts::ok}) {
      QPushButton* found = buttonCaptioned(databaseSetup, operation);
      ASSERT_NE(found, nullptr) << operation.toStdString();
      EXPECT_TRUE(found->isEnabled()) << operation.toStdString();
    }
    // PostgreSQL is the second entry, stored below as 1.
    choose(databaseSetup, "databasetype", u"PostgreSQL Server Database"_s);
    typeInto(databaseSetup, "server", u"db.shop.lan:5433"_s);
    typeInto(databaseSetup, "database", u"VeltraData"_s);
    typeInto(databaseSetup, "sqlusername", u"till"_s);
    typeInto(databaseSetup, "password", password);
    choose(databaseSetup, "SalesScreenType", u"POS Sales"_s);
    // The password box shows one asterisk per character: eleven for this password.
    EXPECT_EQ(box(databaseSetup, "password")->displayText(), QString(password.size(), u'*'));
    pressButton(databaseSetup, texts::exit);
  });
  pressButton(setup, texts::databaseSetup);
  // looked proves the timer ran while the dialog was open.
  EXPECT_TRUE(looked);
  EXPECT_FALSE(databaseSetup->isVisible());
  ASSERT_TRUE(setup->close());

  EXPECT_EQ(stored(u"databasetype"_s).toInt(), 1);
  EXPECT_EQ(stored(u"server"_s).toString(), u"db.shop.lan:5433"_s);
  EXPECT_EQ(stored(u"database"_s).toString(), u"VeltraData"_s);
  EXPECT_EQ(stored(u"sqlusername"_s).toString(), u"till"_s);
  // Stored exactly as typed, quotes included.
  EXPECT_EQ(stored(u"password"_s).toString(), password);
  EXPECT_EQ(stored(u"SalesScreenType"_s).toInt(), 1);
  // The main database stays where it was until the next start.
  EXPECT_TRUE(sdata->isMainDatabaseOpen());
  EXPECT_EQ(sdata->markitingAdo().engine(), store::SqlEngine::Sqlite);
  EXPECT_TRUE(answers.shown.isEmpty()) << answers.shown.join(u'\n').toStdString();
  for (const QString& line : logged)
    EXPECT_FALSE(line.contains(password)) << line.toStdString();
}

} // namespace
} // namespace veltra::shell
