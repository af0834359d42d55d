/*
 * Reads and writes the workstation's Company row through the data module's shared record set.
 * Saving that row is also what creates a missing local main database. Picture loading checks that
 * the file decodes before touching the row.
 */
#include "session/company_setup.h"

#include "session/setup_texts.h"
#include "store/errors.h"
#include "store/schema_installer.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSqlDatabase>

namespace veltra::shell {

store::RecordSet& companySettings(store::DataModule& sdata) {
  store::RecordSet& company = sdata.recordSet(QStringLiteral("Company"));
  if (!company.isEditing())
    company.reopen();
  return company;
}

void saveCompanySettings(store::DataModule& sdata) {
  store::RecordSet& company = sdata.recordSet(QStringLiteral("Company"));
  if (company.isEditing())
    company.save();
  prepareLocalMainDatabase(sdata);
}

void prepareLocalMainDatabase(store::DataModule& sdata) {
  const QString path = sdata.mainFilePath();
  if (store::readMainDatabaseSettings(sdata.companyAdo()).kind != store::DatabaseKind::LocalFile ||
      QFileInfo::exists(path))
    return;
  // Only its owner may read it, as every database file of the folder.
  QFile file(path);
  // NewOnly makes the open fail if the file appeared after the exists check, so an existing
  // database is never truncated.
  if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner))
    throw store::Refusal(setupTexts::cannotCreate.arg(path, file.errorString()));
  file.close();
  const QString name = QStringLiteral("new-local-main");
  {
    const std::unique_ptr<store::Connection> created =
        store::Connection::openSqliteFile(name, path, false);
    store::installSchema(*created, store::DatabaseRole::Main);
  }
  QSqlDatabase::removeDatabase(name);
}

void loadCompanyPicture(store::DataModule& sdata, const QString& column, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw store::Refusal(setupTexts::cannotRead.arg(path, file.errorString()));
  const QByteArray picture = file.readAll();
  QBuffer buffer;
  buffer.setData(picture);
  // The bytes are only test-decoded from memory, and the row receives the file's bytes unchanged.
  // A refusal here comes before edit(), leaving the row untouched.
  if (QImageReader(&buffer).read().isNull())
    throw store::Refusal(setupTexts::notAPicture.arg(path));
  store::RecordSet& company = companySettings(sdata);
  company.edit();
  company.setValue(column, picture);
  company.save();
}

QString pictureFileFilter() {
  QStringList patterns;
  for (const QByteArray& format : QImageReader::supportedImageFormats())
    patterns << QStringLiteral("*.") + QString::fromLatin1(format);
  // With the formats "png" and "jpg" the result is "Pictures (*.png *.jpg)".
  return QStringLiteral("Pictures (%1)").arg(patterns.join(QLatin1Char(' ')));
}

} // namespace veltra::shell
