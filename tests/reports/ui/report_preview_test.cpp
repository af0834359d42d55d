/*
 * Drives the report preview window with simulated key presses and saves, on a twelve-record
 * statement that fills three pages. The fixture shows the preview at whole-page zoom and routes
 * message boxes into answers, so a test can assert that none was shown; keys go to whichever
 * widget has focus. The tests cover turning pages, zooming, Ctrl+S through the file dialog to a
 * PDF, saving by file suffix, and a spreadsheet that holds every page's rows. A separate test
 * checks that a preview takes on the stay-on-top flag of the window it was opened from.
 */
#include "reports/report_filler.h"
#include "tests/reports/pdf_text.h"
#include "tests/reports/report_fixtures.h"
#include "tests/reports/workbook_text.h"
#include "widgets/messages.h"
#include "widgets/report_preview.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace veltra::reports::ui {
namespace {

using namespace reports::testing;

class ReportPreviewTest : public ::testing::Test {
protected:
  // Message answers are installed before the preview exists, so any message raised while it is
  // built is recorded instead of waiting for a click.
  void SetUp() override {
    veltra::ui::answerMessagesWith(&answers);
    ReportData data;
    data.master = numbered(12); // three pages of the statement
    ReportLayout layout = statementLayout(60);
    layout.previewZoom = PreviewZoom::WholePage;
    preview = std::make_unique<ReportPreview>(layout, data);
    preview->show();
    preview->activateWindow();
    // Key clicks go to the focus widget, so the window must be active before any press.
    ASSERT_TRUE(QTest::qWaitForWindowActive(preview.get()));
  }
  // Removed here, before the members, answers among them, are destroyed.
  void TearDown() override { veltra::ui::answerMessagesWith(nullptr); }

  void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Falls back to the preview itself when no widget has focus.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : preview.get(),
                    Qt::Key(key), modifiers);
  }

  veltra::ui::MessageAnswers answers;
  // Declared after answers, so the preview is destroyed before it.
  std::unique_ptr<ReportPreview> preview;
  QTemporaryDir folder;
};

// A preview opened from a window that stays on top (sales, point of sale) comes in front of it
// and stays there; one from an ordinary window is ordinary.
TEST(ReportPreviewInFront, APreviewOfAWindowThatStaysOnTopStaysOnTopToo) {
  // Both flag values are tried, so the preview must neither lose nor gain the flag.
  for (const bool onTop : {true, false}) {
    QWidget window;
    window.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    // The preview's parent is a child control, not the window, yet the preview must still come up
    // as a window of its own.
    auto* button = new QWidget(&window); // opened from a control of the window
    window.show();
    ReportData data;
    data.master = numbered(2);
    ReportPreview* preview = showPreview(statementLayout(60), data, button);
    EXPECT_EQ(preview->parentWidget(), button);
    EXPECT_TRUE(preview->isWindow());
    EXPECT_EQ(preview->windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop);
    EXPECT_TRUE(preview->isVisible());
    // The preview is owned by button, so it is deleted along with the window at the end of each
    // pass.
    preview->close();
  }
}

TEST_F(ReportPreviewTest, PagesTurnFromTheKeyboard) {
  ASSERT_EQ(preview->pageCount(), 3);
  // Pages count from 0. PageDown stops at the last page and PageUp at the first, while Home and
  // End jump to either end.
  const std::pair<int, int> steps[] = {
      {Qt::Key_PageDown, 1}, {Qt::Key_PageDown, 2}, {Qt::Key_PageDown, 2}, {Qt::Key_Home, 0},
      {Qt::Key_PageUp, 0},   {Qt::Key_End, 2},      {Qt::Key_PageUp, 1}};
  for (const auto& [key, page] : steps) {
    press(key);
    EXPECT_EQ(preview->currentPage(), page) << "after key " << key;
  }
}

TEST_F(ReportPreviewTest, ZoomFitsThePageThenFollowsTheKeys) {
  // The viewport is the room the scroll area gives the page.
  const QSize room = preview->findChild<QScrollArea*>()->viewport()->size();
  const QSize whole = preview->pageView()->size();
  EXPECT_LE(whole.height(), room.height()) << "the whole page is in view";
  EXPECT_LE(whole.width(), room.width());
  // Whole-page zoom is the reference: one Plus step goes above it, and two Minus steps from there
  // end below it.
  const double fitted = preview->zoom();
  press(Qt::Key_Plus);
  EXPECT_GT(preview->zoom(), fitted);
  EXPECT_GT(preview->pageView()->width(), whole.width());
  press(Qt::Key_Minus);
  press(Qt::Key_Minus);
  EXPECT_LT(preview->zoom(), fitted);
  // Fitting to width fills between 90% and 100% of the viewport width.
  preview->zoomToWidth();
  EXPECT_LE(preview->pageView()->width(), room.width());
  EXPECT_GT(preview->pageView()->width(), room.width() * 9 / 10);
}

TEST_F(ReportPreviewTest, CtrlSSavesThePagesAsAPdf) {
  const QString path = folder.filePath(QStringLiteral("statement.pdf"));
  // Once the dialog is up, the user names the file and saves (a click on its Save button
  // does not reach it on the offscreen platform).
  QTimer typist;
  // The dialog runs modally inside press(), so a timer polling every 20 ms does the user's part.
  // It stops itself first, so it fires no more once the dialog is found.
  QObject::connect(&typist, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog)
      return;
    typist.stop();
    dialog->selectFile(path);
    // accept is invoked by name, as a slot of the dialog.
    QMetaObject::invokeMethod(dialog, "accept");
  });
  typist.start(20);
  press(Qt::Key_S, Qt::ControlModifier);
  // press returns only after the dialog has closed and the file has been written, so the PDF can
  // be read at once.
  const std::vector<QStringList> pages = pdfPageLines(path);
  ASSERT_EQ(pages.size(), 3u);
  // The last page's footer names page 3 of 3 and its page total.
  EXPECT_EQ(pages[2].last(), QStringLiteral("Page 3 of 3 Page total 33.00"));
  // No message box was raised during the save.
  EXPECT_TRUE(answers.shown.isEmpty()) << answers.shown.join(u'\n').toStdString();
}

TEST_F(ReportPreviewTest, SavesSpreadsheetsAndDrawingsByTheirSuffix) {
  preview->lastPage();
  for (const char* name : {"rows.xlsx", "page.svg"}) {
    const QString path = folder.filePath(QString::fromLatin1(name));
    // The suffix picks the format, .xlsx for a workbook and .svg for a drawing, and each must
    // leave a non-empty file.
    preview->saveAs(path);
    EXPECT_GT(QFile(path).size(), 0) << name;
  }
  // An unknown suffix is refused with ReportError.
  EXPECT_THROW(preview->saveAs(folder.filePath(QStringLiteral("page.doc"))), ReportError);
}

// The spreadsheet holds the report as printed over all its pages, not the data set behind it.
TEST_F(ReportPreviewTest, ASpreadsheetHoldsThePrintedColumnsOfEveryPageAndTheTotal) {
  const QString path = folder.filePath(QStringLiteral("statement.xlsx"));
  // Row 1 holds the title and row 2 the headings. Rows 3 to 14 hold the twelve records with
  // nothing between pages, and row 15 holds the total.
  preview->saveAs(path);
  EXPECT_EQ(cellText(path, QStringLiteral("A2")), QStringLiteral("No"));
  EXPECT_EQ(cellText(path, QStringLiteral("B2")), QStringLiteral("Amount"));
  EXPECT_EQ(cellText(path, QStringLiteral("A14")), QStringLiteral("12"));
  // No opening balance is set, so the running balance after the last record equals the total
  // amount.
  EXPECT_EQ(cellText(path, QStringLiteral("C14")), QStringLiteral("78")); // the running balance
  EXPECT_EQ(cellText(path, QStringLiteral("A15")), QStringLiteral("Total"));
  EXPECT_EQ(cellText(path, QStringLiteral("B15")), QStringLiteral("78"));
  // The data set's field name stays out of the workbook.
  EXPECT_FALSE(sharedStrings(path).contains(QStringLiteral("amount")));
}

} // namespace
} // namespace veltra::reports::ui
