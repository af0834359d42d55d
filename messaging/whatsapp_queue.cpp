#include "messaging/whatsapp_queue.h"

#include "store/row_insert.h"

#include <QDate>

namespace veltra::messaging {

void queueWhatsAppText(store::Connection& company, const QString& number, const QString& text) {
  store::insertRow(company, u"WhatsAppSend",
                   {{QStringLiteral("WhatsAppNo"), number + QStringLiteral("@c.us")},
                    {QStringLiteral("Test"), text},
                    {QStringLiteral("sendtype"), 1},
                    {QStringLiteral("date1"), QDate::currentDate()}});
}

void queueWhatsAppFile(store::Connection& company, const QString& number, const QString& path) {
  store::insertRow(company, u"WhatsAppSend",
                   {{QStringLiteral("WhatsAppNo"), number + QStringLiteral("@c.us")},
                    {QStringLiteral("fliename"), path},
                    {QStringLiteral("date1"), QDate::currentDate()}});
}

} // namespace veltra::messaging
