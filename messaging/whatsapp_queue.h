#pragma once

#include "store/connection.h"

#include <QString>

namespace veltra::messaging {

// Queues a text for the external WhatsApp sender in the workstation's company database: the
// chat address is the number followed by "@c.us", dated today.
void queueWhatsAppText(store::Connection& company, const QString& number, const QString& text);

// Queues a file of a document window (a statement's PDF): its full path, no send type.
void queueWhatsAppFile(store::Connection& company, const QString& number, const QString& path);

} // namespace veltra::messaging
