/*
 * Refills a drop-down with its signals blocked, so listeners see no change, then reselects the
 * earlier code, or else the first item, or none when the list is empty.
 */
#include "accounts/ui/choice_box.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace veltra::accounts {

void fillChoiceBox(QComboBox* box, const std::vector<Choice>& choices) {
  const QVariant kept = box->currentData();
  const QSignalBlocker blocker(box);
  box->clear();
  for (const Choice& choice : choices)
    box->addItem(choice.name, choice.id);
  const int index = box->findData(kept);
  box->setCurrentIndex(index >= 0 ? index : (box->count() > 0 ? 0 : -1));
}

} // namespace veltra::accounts
