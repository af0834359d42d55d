/*
 * Stores passwords as salted PBKDF2-HMAC-SHA256 hashes in text form and checks typed passwords
 * against that form or a plain stored value. Each hash gets a fresh salt, so hashing one password
 * twice gives different strings.
 */
#include "session/password.h"

#include <QStringList>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace veltra::shell {

namespace {

// "p1$" + 16 characters of salt + "$" + 24 characters of hash: 44 of the column's 50.
const auto kPrefix = QStringLiteral("p1$");
constexpr int kSaltBytes = 12;
constexpr int kHashBytes = 18;
constexpr int kIterations = 100000;

QByteArray derive(const QString& password, const QByteArray& salt) {
  const QByteArray utf8 = password.toUtf8();
  QByteArray key(kHashBytes, Qt::Uninitialized);
  if (PKCS5_PBKDF2_HMAC(utf8.constData(), int(utf8.size()),
                        reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()),
                        kIterations, EVP_sha256(), kHashBytes,
                        reinterpret_cast<unsigned char*>(key.data())) != 1)
    throw std::runtime_error("PBKDF2 failed");
  return key;
}

QString encode(const QByteArray& bytes) {
  // Base64url never uses "$", and 12 and 18 are multiples of three, so neither part has "="
  // padding and the separators stay unambiguous.
  return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding));
}

} // namespace

QString hashPassword(const QString& password) {
  QByteArray salt(kSaltBytes, Qt::Uninitialized);
  if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), kSaltBytes) != 1)
    throw std::runtime_error("no random bytes for a password salt");
  return kPrefix + encode(salt) + QLatin1Char('$') + encode(derive(password, salt));
}

bool isPasswordHash(const QString& stored) {
  return stored.startsWith(kPrefix) && stored.count(QLatin1Char('$')) == 2;
}

bool passwordMatches(const QString& stored, const QString& typed) {
  if (!isPasswordHash(stored))
    return stored == typed;
  // With exactly two "$", one of them inside the prefix, the remainder splits into two parts: the
  // salt, then the hash.
  const QStringList parts = stored.mid(kPrefix.size()).split(QLatin1Char('$'));
  const QByteArray salt =
      QByteArray::fromBase64(parts.at(0).toLatin1(), QByteArray::Base64UrlEncoding);
  return encode(derive(typed, salt)) == parts.at(1);
}

} // namespace veltra::shell
