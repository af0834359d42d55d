#pragma once

#include <QDialog>

namespace veltra::shell {

// "Help" > "About": the product title and version.
class AboutDialog : public QDialog {
  Q_OBJECT

public:
  explicit AboutDialog(QWidget* parent = nullptr);
};

} // namespace veltra::shell
