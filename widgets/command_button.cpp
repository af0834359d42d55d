/*
 * Creates a named push button in a row layout and connects it to a command.
 */
#include "widgets/command_button.h"

#include <QBoxLayout>
#include <QPushButton>

namespace veltra::shell {

QPushButton* addCommandButton(QBoxLayout* row, const QString& caption, const char* name,
                              std::function<void()> command) {
  auto* button = new QPushButton(caption, row->parentWidget());
  button->setObjectName(QString::fromLatin1(name));
  // Not auto-default, so the button does not become the default button when it gets focus.
  button->setAutoDefault(false);
  // The button is the connection's context, so the command goes with the button when it is
  // deleted.
  QObject::connect(button, &QPushButton::clicked, button, std::move(command));
  row->addWidget(button);
  return button;
}

} // namespace veltra::shell
