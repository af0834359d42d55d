#include "shell/ui/wheel_to_arrow_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>

namespace veltra::shell {
namespace {

// The translation is application-wide, as the program installs it.
class WheelToArrowKeysTest : public testing::Test {
protected:
  void SetUp() override { qApp->installEventFilter(&filter); }
  void TearDown() override { qApp->removeEventFilter(&filter); }

  static bool turnWheel(QWidget* target, QPoint angleDelta) {
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), angleDelta, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
    return wheel.isAccepted();
  }

  WheelToArrowKeys filter;
};

// Records what reaches it.
class Recorder : public QWidget {
public:
  int wheels = 0;
  QList<int> keys;
  QList<Qt::KeyboardModifiers> modifiers;

protected:
  void wheelEvent(QWheelEvent*) override { ++wheels; }
  void keyPressEvent(QKeyEvent* event) override {
    keys << event->key();
    modifiers << event->modifiers();
  }
};

TEST_F(WheelToArrowKeysTest, EachWheelTurnBecomesOneArrowKeyInsteadOfTheWheel) {
  struct Case {
    QPoint delta;
    QList<int> keys;
  };
  const Case cases[] = {
      {{0, 120}, {Qt::Key_Up}},    // away from the user
      {{0, -120}, {Qt::Key_Down}}, // towards the user
      {{0, 15}, {Qt::Key_Up}},     // a fine-grained wheel's part of a notch
      {{0, -240}, {Qt::Key_Down}}, // two notches in one event: still one key
      {{120, 0}, {}},              // a horizontal wheel is left alone
  };
  for (const Case& wheelCase : cases) {
    Recorder target;
    turnWheel(&target, wheelCase.delta);
    EXPECT_EQ(target.keys, wheelCase.keys) << wheelCase.delta.y();
    EXPECT_EQ(target.wheels, wheelCase.keys.isEmpty() ? 1 : 0) << wheelCase.delta.y();
    for (Qt::KeyboardModifiers pressed : target.modifiers)
      EXPECT_EQ(pressed, Qt::NoModifier);
  }
}

TEST_F(WheelToArrowKeysTest, AListMovesOneRowPerNotch) {
  QListWidget list;
  for (int row = 0; row < 40; ++row)
    list.addItem(QStringLiteral("Item %1").arg(row));
  list.resize(200, 120);
  list.show();
  list.setCurrentRow(20);

  turnWheel(list.viewport(), {0, 120});
  EXPECT_EQ(list.currentRow(), 19);
  turnWheel(list.viewport(), {0, -120});
  turnWheel(list.viewport(), {0, -120});
  EXPECT_EQ(list.currentRow(), 21);
}

} // namespace
} // namespace veltra::shell
