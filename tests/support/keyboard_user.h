/*
 * Presses keys on whichever widget has the focus and runs events after each one, so that focus
 * changes and slots take effect before the next key.
 */
#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace veltra::test {

// Keys as the user presses them, on whatever has the focus, for the window tests.
struct KeyboardUser {
  static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    QCoreApplication::processEvents();
  }
  // Each character goes to the widget focused at that moment, so the focus may move partway
  // through the text; the optional key follows the last character.
  static void type(const QString& text, Qt::Key then = Qt::Key_unknown) {
    for (const QChar c : text) {
      ASSERT_NE(QApplication::focusWidget(), nullptr);
      QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
      QCoreApplication::processEvents();
    }
    if (then != Qt::Key_unknown)
      press(then);
  }
  static QString focusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
  }
};

} // namespace veltra::test
