/*
 * Builds a widget of stacked horizontal button rows, whose number is fixed in the constructor.
 * Buttons, stretches and other widgets go into a row by its index. Buttons are also kept in a map
 * by caption so that button() finds them later.
 */
#include "widgets/command_buttons.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace veltra::stock::ui {

CommandButtons::CommandButtons(int rows, QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  for (int i = 0; i < rows; ++i)
    column->addLayout(new QHBoxLayout);
}

QBoxLayout* CommandButtons::row(int index) const {
  // The index must name a row made in the constructor, because itemAt gives null for any other.
  return static_cast<QBoxLayout*>(layout()->itemAt(index)->layout());
}

QPushButton* CommandButtons::add(int rowIndex, const QString& caption,
                                 std::function<void()> command) {
  auto* pushButton = new QPushButton(caption, this);
  row(rowIndex)->addWidget(pushButton);
  // A second button with the same caption replaces the first in the map, so button() finds only
  // the later one. Both stay in the row.
  buttons_[caption] = pushButton;
  if (command)
    connect(pushButton, &QPushButton::clicked, this, std::move(command));
  else
    pushButton->setEnabled(false);
  return pushButton;
}

void CommandButtons::addWidget(int rowIndex, QWidget* widget) { row(rowIndex)->addWidget(widget); }

void CommandButtons::addStretch(int rowIndex) { row(rowIndex)->addStretch(); }

void CommandButtons::addNavigator(int rowIndex,
                                  std::function<void(void (store::RecordSet::*)())> move) {
  // Each caption is paired with the RecordSet member function its button passes to move.
  const std::pair<const char*, void (store::RecordSet::*)()> steps[] = {
      {"|<", &store::RecordSet::first},
      {"<", &store::RecordSet::prior},
      {">", &store::RecordSet::next},
      {">|", &store::RecordSet::last}};
  for (const auto& [caption, step] : steps)
    add(rowIndex, QString::fromLatin1(caption), [move, step = step] {
      move(step);
    })->setMaximumWidth(40);
}

// An unknown caption gives nullptr.
QPushButton* CommandButtons::button(const QString& caption) const {
  auto found = buttons_.find(caption);
  return found == buttons_.end() ? nullptr : found->second;
}

} // namespace veltra::stock::ui
