#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace veltra::shell {

// The user's hands on a settings window: boxes, ticks, drop-downs and buttons found by the
// field they edit or the caption they show.
struct SetupUser {
  static QLineEdit* box(QWidget* window, const char* name) {
    auto* found = window->findChild<QLineEdit*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  // Types over what the box holds, as a user who selected it all.
  static void typeInto(QWidget* window, const char* name, const QString& text) {
    QLineEdit* edit = box(window, name);
    if (!edit)
      return;
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
      QTest::keyClick(edit, Qt::Key_Delete);
    else
      QTest::keyClicks(edit, text);
  }
  // Ticks or clears a check box with the space bar.
  static void toggle(QWidget* window, const char* name) {
    auto* tick = window->findChild<QCheckBox*>(QLatin1String(name));
    ASSERT_NE(tick, nullptr) << name;
    tick->setFocus();
    QTest::keyClick(tick, Qt::Key_Space);
  }
  // Picks the entry with the caption from the drop-down with the keyboard.
  static void choose(QWidget* window, const char* name, const QString& caption) {
    auto* list = window->findChild<QComboBox*>(QLatin1String(name));
    ASSERT_NE(list, nullptr) << name;
    const int wanted = list->findText(caption);
    ASSERT_GE(wanted, 0) << caption.toStdString();
    list->setFocus();
    QTest::keyClick(list, wanted > list->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
    for (int guard = 0; list->currentIndex() != wanted && guard < list->count(); ++guard)
      QTest::keyClick(list, wanted > list->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
    EXPECT_EQ(list->currentIndex(), wanted) << name;
  }
  static QPushButton* buttonCaptioned(QWidget* window, const QString& caption) {
    for (QPushButton* found : window->findChildren<QPushButton*>())
      if (found->text() == caption)
        return found;
    return nullptr;
  }
  static void pressButton(QWidget* window, const QString& caption) {
    QPushButton* found = buttonCaptioned(window, caption);
    ASSERT_NE(found, nullptr) << caption.toStdString();
    QTest::mouseClick(found, Qt::LeftButton);
  }
  static QPushButton* chooser(QWidget* window, const char* column) {
    auto* found = window->findChild<QPushButton*>(QLatin1String(column) + QLatin1String("Chooser"));
    EXPECT_NE(found, nullptr) << column;
    return found;
  }
  static void clickPrinter(QListWidget* list, const QString& printer) {
    const QList<QListWidgetItem*> items = list->findItems(printer, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << printer.toStdString();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(items.first()).center());
  }
};

// Everything the process logs through Qt while it lives.
class LogCapture {
public:
  explicit LogCapture(QStringList* lines) {
    capturedLines() = lines;
    previous_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&,
                                          const QString& text) { capturedLines()->append(text); });
  }
  ~LogCapture() {
    qInstallMessageHandler(previous_);
    capturedLines() = nullptr;
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

private:
  static QStringList*& capturedLines() {
    static QStringList* lines = nullptr;
    return lines;
  }
  QtMessageHandler previous_;
};

} // namespace veltra::shell
