#pragma once

#include "session/session.h"

#include <QStringList>

class QWidget;

namespace veltra::shell {

// The maintenance commands of "Database Setup": each asks its question, runs its rebuild and
// says what it did in the words of the kind of database in use. Cancel changes nothing; a
// failure is shown with the engine's text, and the rebuild, one transaction, changed
// nothing.

// "Update Qty".
void updateQuantitiesCommand(QWidget* parent, Session& session);
// "Make Stock Zero Qty".
void zeroQuantitiesCommand(QWidget* parent, Session& session);
// "OK" of "DOC Refrencess", with the texts of its four boxes (purchase, purchase return,
// sales, sales return).
void documentNumbersCommand(QWidget* parent, Session& session, const QStringList& typed);

} // namespace veltra::shell
