/*
 * Builds a statement's PDF file name, with each path separator, reserved punctuation or control
 * character replaced by "_": "A/B" gives "Statment of A_B.pdf".
 */
#include "accounts/statement_sending.h"

#include <QRegularExpression>

namespace veltra::accounts {

QString statementFileName(const QString& customerName) {
  static const QRegularExpression unsafe(QStringLiteral(R"([/\\:*?"<>|\x00-\x1f])"));
  return QStringLiteral("Statment of ") +
         QString(customerName).replace(unsafe, QStringLiteral("_")) + QStringLiteral(".pdf");
}

} // namespace veltra::accounts
