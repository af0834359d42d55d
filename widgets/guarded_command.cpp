/*
 * Runs a command and turns a thrown store::Error into a message box; any other exception still
 * propagates.
 */
#include "widgets/guarded_command.h"

#include "store/errors.h"
#include "widgets/messages.h"

namespace veltra::accounts {

bool runGuarded(QWidget* window, const std::function<void()>& command) {
  try {
    command();
    return true;
  } catch (const store::Error& error) {
    ui::showMessage(window, error.message());
  }
  return false;
}

} // namespace veltra::accounts
