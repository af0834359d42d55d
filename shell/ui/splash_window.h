#pragma once

#include <QWidget>

class QProgressBar;

namespace veltra::shell {

// The start-up splash: no border, on top of everything, a picture with the product title and
// version, and a progress bar that the start-up moves as it creates the windows and data.
class SplashWindow : public QWidget {
  Q_OBJECT

public:
  explicit SplashWindow(QWidget* parent = nullptr);

  void setProgress(int percent);
  int progress() const;
  QString title() const;
  // Centred on the window when it is shown, else on its screen (the primary one without a
  // window).
  void centreOn(const QWidget* window);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QProgressBar* progress_;
};

} // namespace veltra::shell
