// The default printer, switched through CUPS, as a running print server and its command-line
// clients see it. See private_cups.h for the server the tests talk to.
#include "session/default_printer.h"
#include "tests/shell/ui/private_cups.h"
#include "tests/shell/ui/shop_with_main_window.h"

#include <QFile>

#include <cups/cups.h>

#include <gtest/gtest.h>

namespace veltra::shell {
namespace {

using test::PrivateCups;
using namespace Qt::StringLiterals;

// Returns the whole file, or an empty array when the file cannot be opened. A file that is missing
// both before and after therefore compares equal.
QByteArray fileContents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// cups is bound to the shared server as a member initializer, which runs before SetUp. If starting
// the server already recorded a failure, SetUp stops the test.
class DefaultPrinter : public testing::Test {
protected:
  void SetUp() override { ASSERT_FALSE(HasFailure()) << "no print server"; }
  const PrivateCups& cups = PrivateCups::server();
};

TEST_F(DefaultPrinter, ListsTheInstalledPrinters) {
  // The list is sorted before the comparison, so the order that installedPrinters gives does not
  // matter.
  QStringList printers = installedPrinters();
  printers.sort();
  EXPECT_EQ(printers, (QStringList{PrivateCups::office, PrivateCups::receipt}));
}

// For each printer, three readings must agree: the program's own, lpstat -d, and where a job that
// names no printer ends up.
TEST_F(DefaultPrinter, BecomesTheDefaultOfThisAndEveryOtherProgramOfTheUser) {
  for (const QString& printer : {PrivateCups::receipt, PrivateCups::office}) {
    ASSERT_TRUE(setDefaultPrinter(printer));
    EXPECT_EQ(defaultPrinter(), printer);
    EXPECT_EQ(cups.run(u"lpstat"_s, {u"-d"_s}).trimmed(),
              u"system default destination: %1"_s.arg(printer));
    // A later print that names no printer, from another program, goes there.
    EXPECT_EQ(cups.queueOfAJobWithoutPrinter(), printer);
  }
}

TEST_F(DefaultPrinter, KeepsTheOptionsTheUserSavedForOtherPrinters) {
  // Saves copies=2 for the office printer through lpoptions. Switching the default to the receipt
  // printer must keep that option.
  cups.run(u"lpoptions"_s, {u"-p"_s, PrivateCups::office, u"-o"_s, u"copies=2"_s});
  ASSERT_TRUE(setDefaultPrinter(PrivateCups::receipt));
  EXPECT_TRUE(cups.run(u"lpoptions"_s, {u"-p"_s, PrivateCups::office}).contains(u"copies=2"_s));
}

// An unknown name, an empty name and a blank name are each refused. After each one, the default
// printer, the user's options file and the destination of a printerless job all stay at office.
TEST_F(DefaultPrinter, ANameNotInstalledChangesNothing) {
  ASSERT_TRUE(setDefaultPrinter(PrivateCups::office));
  const QByteArray before = fileContents(PrivateCups::userOptionsFile());
  for (const QString& name : {u"Kitchen"_s, QString(), u"  "_s}) {
    EXPECT_FALSE(setDefaultPrinter(name)) << name.toStdString();
    EXPECT_EQ(defaultPrinter(), PrivateCups::office);
    EXPECT_EQ(fileContents(PrivateCups::userOptionsFile()), before);
  }
  EXPECT_EQ(cups.queueOfAJobWithoutPrinter(), PrivateCups::office);
}

TEST(DefaultPrinterWithoutServer, FindsNoPrinterAndChangesNothing) {
  const QByteArray before = fileContents(PrivateCups::userOptionsFile());
  // Points this process's later CUPS calls at a socket that does not exist. Only EXPECTs come
  // before the restore below, so the server is put back even when one of them fails.
  cupsSetServer("/nonexistent/veltra/cups.sock");
  EXPECT_EQ(installedPrinters(), QStringList());
  EXPECT_FALSE(setDefaultPrinter(PrivateCups::office));
  cupsSetServer(nullptr); // back to CUPS_SERVER
  EXPECT_EQ(fileContents(PrivateCups::userOptionsFile()), before);
}

// The printer-mode buttons and menu items of the main window, with the printers named in
// the Company row.
class PrinterMode : public ShopWithMainWindow {
protected:
  // Starts the shared print server and stops the test if that failed. The Company row then names
  // both installed printers before the user signs in.
  void SetUp() override {
    ShopWithMainWindow::SetUp();
    PrivateCups::server();
    ASSERT_FALSE(HasFailure());
    namePrinters(PrivateCups::office, PrivateCups::receipt);
    signInWith({});
  }
  // The UPDATE has no WHERE clause, so every Company row gets both printer names.
  void namePrinters(const QString& report, const QString& receipt) {
    sdata->companyAdo().execute(
        uR"(UPDATE "Company" SET "reportprinter" = :report, "reciptprinter" = :receipt)"_s,
        {{u"report"_s, report}, {u"receipt"_s, receipt}});
  }
};

TEST_F(PrinterMode, ButtonsAndMenuItemsSwitchBetweenTheTwoPrinters) {
  struct Step {
    QAction* trigger;
    QString expected;
  };
  // Tool-bar buttons and menu items alternate between the two printers, so each trigger changes
  // the default.
  const Step steps[] = {
      {window->toolBarAction(u"Termal Printer"_s), PrivateCups::receipt},
      {window->toolBarAction(u"Normal Printer"_s), PrivateCups::office},
      {window->action({u"Reports    "_s, u"Set Printer to Termal Printer"_s}),
       PrivateCups::receipt},
      {window->action({u"Reports    "_s, u"Set to Normal Printer"_s}), PrivateCups::office},
  };
  for (const Step& step : steps) {
    ASSERT_NE(step.trigger, nullptr);
    step.trigger->trigger();
    EXPECT_EQ(defaultPrinter(), step.expected) << step.trigger->text().toStdString();
  }
  // Every switch is silent: no message and no status text.
  EXPECT_TRUE(answers.shown.isEmpty());
  EXPECT_EQ(window->statusText(), QString());
}

TEST_F(PrinterMode, APrinterNotInstalledLeavesTheDefaultWithoutAWord) {
  ASSERT_TRUE(setDefaultPrinter(PrivateCups::office));
  // Neither name is an installed printer. The thermal button must then leave office as the
  // default, with no message.
  namePrinters(u"Office"_s, u"Thermal-80mm"_s);
  window->toolBarAction(u"Termal Printer"_s)->trigger();
  EXPECT_EQ(defaultPrinter(), PrivateCups::office);
  EXPECT_TRUE(answers.shown.isEmpty());
  EXPECT_EQ(window->statusText(), QString());
}

} // namespace
} // namespace veltra::shell
