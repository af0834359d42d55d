#pragma once

#include <QPixmap>
#include <QWidget>

namespace veltra::shell {

// The main window's background: a picture filling the area (cropped, never distorted), or a
// plain background when there is none.
class PictureBackground : public QWidget {
  Q_OBJECT

public:
  explicit PictureBackground(QWidget* parent = nullptr);

  // Image file contents as stored in a picture column; anything unreadable shows no picture.
  void setPicture(const QByteArray& imageData);
  bool hasPicture() const { return !picture_.isNull(); }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QPixmap picture_;
};

} // namespace veltra::shell
