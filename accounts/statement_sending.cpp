#include "accounts/statement_sending.h"

#include "messaging/whatsapp_queue.h"

#include <QRegularExpression>

namespace veltra::accounts {

QString statementFileName(const QString& customerName) {
  static const QRegularExpression unsafe(QStringLiteral(R"([/\\:*?"<>|\x00-\x1f])"));
  return QStringLiteral("Statment of ") +
         QString(customerName).replace(unsafe, QStringLiteral("_")) + QStringLiteral(".pdf");
}

bool queueStatementFile(store::DataModule& sdata, int customerId, const QString& path) {
  const QString number =
      sdata.markitingAdo()
          .scalar(
              QStringLiteral(R"(SELECT "WhatsAppNo" FROM "Costumers" WHERE "Costumer_id" = :id)"),
              {{QStringLiteral("id"), customerId}})
          .toString();
  if (number.size() < 7)
    return false;
  messaging::queueWhatsAppFile(sdata.companyAdo(), number.trimmed(), path);
  return true;
}

bool whatsAppEnabled(store::DataModule& sdata) {
  const store::QueryResult& company = sdata.companyRow();
  return !company.isEmpty() && company.value(0, u"smssystem").toInt() == 1;
}

} // namespace veltra::accounts
