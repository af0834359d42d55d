/*
 * Carries out the maintenance commands of "Database Setup". Each command asks its confirmation,
 * then runs a store operation through `runShowing`, which shows the success text only when no
 * `store::Error` escaped. `onServer` reads the main database settings from the company connection
 * on each call, to pick the server or local wording.
 */
#include "maintenance/ui/database_maintenance.h"

#include "maintenance/document_numbers.h"
#include "stock/item_quantity_totals.h"
#include "store/errors.h"
#include "store/recompute_messages.h"
#include "widgets/messages.h"

#include <QLocale>

namespace veltra::shell {

namespace texts = store::recomputeMessages;

namespace {

bool onServer(Session& session) {
  return store::readMainDatabaseSettings(session.sdata().companyAdo()).kind ==
         store::DatabaseKind::Server;
}

// Runs `operation`, then shows `done` (when not empty), or the failure instead.
template <typename Operation>
void runShowing(QWidget* parent, const QString& done, Operation operation) {
  // A `store::Error` is shown and the success text skipped. Other exception types are not caught
  // here and pass to the caller.
  try {
    operation();
  } catch (const store::Error& error) {
    ui::showMessage(parent, error.message());
    return;
  }
  if (!done.isEmpty())
    ui::showMessage(parent, done);
}

} // namespace

void updateQuantitiesCommand(QWidget* parent, Session& session) {
  const bool server = onServer(session);
  // Both the question and the success text follow the kind of database in use.
  if (!ui::confirm(parent, server ? texts::confirmServerQuantities : texts::confirmLocalQuantities))
    return;
  // The result is said only once it is true: a failed rebuild changed nothing.
  runShowing(parent, server ? texts::serverQuantitiesUpdated : texts::localQuantitiesUpdated,
             [&] { store::recomputeItemQuantities(session.sdata()); });
}

void zeroQuantitiesCommand(QWidget* parent, Session& session) {
  if (!ui::confirm(parent, texts::confirmZeroQuantities))
    return;
  runShowing(parent, texts::quantitiesZero, [&] { store::zeroItemQuantities(session.sdata()); });
}

void documentNumbersCommand(QWidget* parent, Session& session, const QStringList& typed) {
  std::vector<qint64> numbers;
  for (const QString& text : typed) {
    bool isNumber = false;
    // Parsed with the C locale after trimming, so " 120 " gives 120. Text, an empty box or a value
    // of 0 stops the command with the below-one message before any question is asked.
    const qint64 number = QLocale::c().toLongLong(text.trimmed(), &isNumber);
    if (!isNumber || number < 1) {
      ui::showMessage(parent, texts::documentNumberBelowOne);
      return;
    }
    numbers.push_back(number);
  }
  // Anything other than exactly four numbers ends the command without a message.
  if (numbers.size() != 4 || !ui::confirm(parent, texts::confirmDocumentNumbers))
    return;
  // No success text: only a failure is reported.
  runShowing(parent, QString(), [&] {
    store::reseedDocumentNumbers(session.sdata().markitingAdo(),
                                 {numbers[0], numbers[1], numbers[2], numbers[3]});
  });
}

} // namespace veltra::shell
