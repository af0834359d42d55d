/*
 * Draws the stored picture scaled up or down until it covers the whole widget, centred and cropped
 * at the edges. When no picture is loaded, the palette's Dark fill shows instead.
 */
#include "shell/ui/picture_background.h"

#include <QPainter>

namespace veltra::shell {

PictureBackground::PictureBackground(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Dark);
}

void PictureBackground::setPicture(const QByteArray& imageData) {
  // Resetting first means an unreadable or empty value leaves no picture, not the previous one.
  picture_ = QPixmap();
  if (!imageData.isEmpty())
    picture_.loadFromData(imageData);
  update();
}

void PictureBackground::paintEvent(QPaintEvent*) {
  if (picture_.isNull())
    return; // the palette's plain background
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // Example: a 400×200 picture on a 300×300 widget scales by 1.5 to 600×300. The target then
  // starts at (-150, 0), so 150 pixels are cropped from each side.
  const QSize covering = picture_.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
  const QRect target((width() - covering.width()) / 2, (height() - covering.height()) / 2,
                     covering.width(), covering.height());
  painter.drawPixmap(target, picture_);
}

} // namespace veltra::shell
