/*
 * Stores passwords as "p1$", a URL-safe Base64 salt, "$", then a URL-safe Base64 PBKDF2-SHA256
 * key, and checks a typed password against either that form or a value stored as typed.
 */
#include "shell/password.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace veltra::shell {

namespace {

// "p1$" + 16 characters of salt + "$" + 24 characters of hash: 44 of the column's 50.
const auto kPrefix = QStringLiteral("p1$");
constexpr int kSaltBytes = 12;
constexpr int kHashBytes = 18;
constexpr int kIterations = 60000;

QByteArray derive(const QString& password, const QByteArray& salt) {
  return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt,
                                            kIterations, kHashBytes);
}

QString encode(const QByteArray& bytes) {
  return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding));
}

} // namespace

QString hashPassword(const QString& password) {
  QByteArray salt(kSaltBytes, Qt::Uninitialized);
  // The 12 salt bytes are filled as 3 random 32-bit words. Both 12 and 18 are multiples of 3, so
  // the Base64 texts carry no padding.
  QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()),
                                        kSaltBytes / int(sizeof(quint32)));
  return kPrefix + encode(salt) + QLatin1Char('$') + encode(derive(password, salt));
}

bool isPasswordHash(const QString& stored) {
  return stored.startsWith(kPrefix) && stored.count(QLatin1Char('$')) == 2;
}

bool passwordMatches(const QString& stored, const QString& typed) {
  if (!isPasswordHash(stored))
    return stored == typed;
  // With exactly two dollar signs, the text after the prefix splits into the salt and the hash.
  const QStringList parts = stored.mid(kPrefix.size()).split(QLatin1Char('$'));
  const QByteArray salt =
      QByteArray::fromBase64(parts.at(0).toLatin1(), QByteArray::Base64UrlEncoding);
  return encode(derive(typed, salt)) == parts.at(1);
}

} // namespace veltra::shell
