/*
 * Lays out a grid of buttons, one per key from keyRows. Each tap sends a key press and then a key
 * release to whichever widget has the application's focus at that moment. The buttons never take
 * the focus, so the box being typed into keeps it between taps.
 */
#include "sales/ui/touch_keyboard.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>

namespace veltra::sales::ui {

namespace {

struct Key {
  QString caption;
  Qt::Key key;
  QString text;
};

// Builds four rows of ten one-character keys, then a row for Space, Back and Enter. Each
// character's Latin-1 code serves as its key code, which for digits, capital letters and these
// marks matches the Qt::Key value.
QList<QList<Key>> keyRows() {
  QList<QList<Key>> rows;
  for (const char* letters : {"1234567890", "QWERTYUIOP", "ASDFGHJKL.", "ZXCVBNM-/*"}) {
    QList<Key> row;
    for (const char* c = letters; *c; ++c) {
      const QChar character = QLatin1Char(*c);
      row.push_back({character, Qt::Key(character.unicode()), character});
    }
    rows.push_back(row);
  }
  rows.push_back({{QStringLiteral("Space"), Qt::Key_Space, QStringLiteral(" ")},
                  {QStringLiteral("Back"), Qt::Key_Backspace, QString()},
                  {QStringLiteral("Enter"), Qt::Key_Return, QString()}});
  return rows;
}

// What a hardware key would send, to the box with the focus.
void sendKey(const Key& key) {
  QWidget* target = QApplication::focusWidget();
  if (!target)
    return;
  // Letters carry lowercase text, so tapping "Q" types "q". Back and Enter carry empty text and
  // act only through their key codes.
  const QString text =
      key.text.size() == 1 && key.text.at(0).isLetter() ? key.text.toLower() : key.text;
  QKeyEvent press(QEvent::KeyPress, key.key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key.key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &release);
}

} // namespace

TouchKeyboard::TouchKeyboard(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("touchKeyboard"));
  auto* layout = new QGridLayout(this);
  layout->setSpacing(2);
  int row = 0;
  for (const QList<Key>& keys : keyRows()) {
    int column = 0;
    for (const Key& key : keys) {
      auto* button = new QPushButton(key.caption, this);
      button->setFocusPolicy(Qt::NoFocus);
      button->setMinimumSize(44, 40);
      connect(button, &QPushButton::clicked, this, [key] { sendKey(key); });
      // A row of fewer than ten keys gets wider buttons: the last row's three keys each span 10 /
      // 3 = 3 columns, placed at columns 0, 3 and 6.
      const int span = keys.size() < 10 ? 10 / int(keys.size()) : 1;
      layout->addWidget(button, row, column, 1, span);
      column += span;
    }
    ++row;
  }
  hide();
}

} // namespace veltra::sales::ui
