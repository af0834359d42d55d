/*
 * A frameless, always-on-top splash with a painted gradient, title and subtitle labels, and a
 * progress bar. Start-up code calls setProgress between its steps, and each call repaints at once.
 * centreOn places the splash over a visible window, otherwise over a screen's available area.
 * title() finds the title label again by its object name.
 */
#include "shell/ui/splash_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace veltra::shell {

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      progress_(new QProgressBar(this)) {
  setFixedSize(480, 280);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(28, 28, 28, 20);

  auto* title =
      new QLabel(QStringLiteral("VeltraSoft %1").arg(QStringLiteral(VELTRA_VERSION)), this);
  title->setObjectName(QStringLiteral("title"));
  QFont titleFont = title->font();
  titleFont.setPointSizeF(titleFont.pointSizeF() * 2.4);
  titleFont.setBold(true);
  title->setFont(titleFont);
  auto* subtitle = new QLabel(QStringLiteral("Retail and wholesale business management"), this);
  for (QLabel* label : {title, subtitle}) {
    label->setAlignment(Qt::AlignCenter);
    // White text on a transparent background lets the labels sit directly on the painted gradient.
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
  }
  // A 0–100 range makes setProgress take percents. QProgressBar ignores values outside this range.
  progress_->setRange(0, 100);
  progress_->setValue(0);
  progress_->setTextVisible(false);
  progress_->setFixedHeight(10);

  // The 2:3 stretches put more space below the subtitle than above the title, which lifts the text
  // above the middle.
  layout->addStretch(2);
  layout->addWidget(title);
  layout->addWidget(subtitle);
  layout->addStretch(3);
  layout->addWidget(progress_);
}

void SplashWindow::setProgress(int percent) {
  progress_->setValue(percent);
  repaint(); // the start-up blocks the event loop between steps
}

int SplashWindow::progress() const { return progress_->value(); }

QString SplashWindow::title() const { return findChild<QLabel*>(QStringLiteral("title"))->text(); }

void SplashWindow::centreOn(const QWidget* window) {
  QRect area;
  // A hidden window still lends its screen. With no window at all, the primary screen is used.
  if (window && window->isVisible())
    area = window->frameGeometry();
  else if (QScreen* screen = window ? window->screen() : QGuiApplication::primaryScreen())
    area = screen->availableGeometry();
  // rect() is the fixed 480×280 at the origin. Example: on a 1920×1080 area at the origin, the
  // centre is (959, 539), so the splash's top-left goes to (720, 400).
  QRect placed = rect();
  placed.moveCenter(area.center());
  move(placed.topLeft());
}

// The picture: a drawn gradient with a few stripes, so the product needs no image file.
void SplashWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient gradient(rect().topLeft(), rect().bottomRight());
  gradient.setColorAt(0.0, QColor(0x1d, 0x3f, 0x72));
  gradient.setColorAt(1.0, QColor(0x2b, 0x8a, 0x9e));
  painter.fillRect(rect(), gradient);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 28));
  // Four translucent circles with radii 140, 120, 100 and 80. Each centre moves 10 right and 30
  // down from the last, starting at (width−60, −40), so they overlap near the top-right corner and
  // brighten where they cross.
  for (int stripe = 0; stripe < 4; ++stripe)
    painter.drawEllipse(QPoint(width() - 60 + stripe * 10, -40 + stripe * 30), 140 - stripe * 20,
                        140 - stripe * 20);
}

} // namespace veltra::shell
