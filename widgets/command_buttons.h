#pragma once

#include "store/record_set.h"

#include <QWidget>

#include <functional>
#include <map>

class QBoxLayout;
class QPushButton;

namespace veltra::stock::ui {

// The rows of command buttons under a document screen, each button found again by its
// caption. A button without a command stays disabled: its window arrives with a later part
// of the system.
class CommandButtons : public QWidget {
  Q_OBJECT

public:
  CommandButtons(int rows, QWidget* parent);
  QPushButton* add(int row, const QString& caption, std::function<void()> command = {});
  void addWidget(int row, QWidget* widget);
  void addStretch(int row);
  // "|<", "<", ">", ">|": each runs `move` with its step of the record set.
  void addNavigator(int row, std::function<void(void (store::RecordSet::*)())> move);
  QPushButton* button(const QString& caption) const;

private:
  QBoxLayout* row(int index) const;

  std::map<QString, QPushButton*> buttons_;
};

} // namespace veltra::stock::ui
