#pragma once

#include "store/data_module.h"

#include <QString>

namespace veltra::messaging {

namespace whatsAppTexts {
inline const QString askSend = QStringLiteral("Send to Customer WhatsApp ");
inline const QString noNumber = QStringLiteral("WhtatApp Number not define then customer data");
inline const QString fileQueued = QStringLiteral("Sended to WhatsApp");
} // namespace whatsAppTexts

// Whether the company hands messages to the WhatsApp sender (`smssystem` 1).
bool whatsAppQueueIsOn(store::DataModule& sdata);

// Queues a text for the external WhatsApp sender in the workstation's company database: the
// chat address is the number followed by "@c.us", dated today.
void queueWhatsAppText(store::Connection& company, const QString& number, const QString& text);

// Queues a document window's PDF for the number, trimmed, with no send type. A number shorter
// than seven characters is refused with `whatsAppTexts::noNumber`.
void queueDocumentForWhatsApp(store::Connection& company, const QString& number,
                              const QString& path);

} // namespace veltra::messaging
