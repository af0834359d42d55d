#include "messaging/whatsapp_queue.h"

#include "store/errors.h"
#include "store/row_insert.h"

#include <QDate>

namespace veltra::messaging {

namespace {

void queueMessage(store::Connection& company, const QString& number, const QString& column,
                  const QString& content, const QVariant& sendType) {
  store::insertRow(company, u"WhatsAppSend",
                   {{QStringLiteral("WhatsAppNo"), number + QStringLiteral("@c.us")},
                    {column, content},
                    {QStringLiteral("sendtype"), sendType},
                    {QStringLiteral("date1"), QDate::currentDate()}});
}

} // namespace

bool whatsAppQueueIsOn(store::DataModule& sdata) {
  return sdata.companyRow().value(0, u"smssystem").toInt() == 1;
}

void queueWhatsAppText(store::Connection& company, const QString& number, const QString& text) {
  queueMessage(company, number, QStringLiteral("Test"), text, 1);
}

void queueDocumentForWhatsApp(store::Connection& company, const QString& number,
                              const QString& path) {
  const QString trimmed = number.trimmed();
  if (trimmed.size() < 7)
    throw store::Refusal(whatsAppTexts::noNumber);
  queueMessage(company, trimmed, QStringLiteral("fliename"), path, QVariant());
}

} // namespace veltra::messaging
