#include "session/company_setup.h"

#include "session/setup_texts.h"
#include "store/errors.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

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
}

void loadCompanyPicture(store::DataModule& sdata, const QString& column, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw store::Refusal(setupTexts::cannotRead.arg(path, file.errorString()));
  const QByteArray picture = file.readAll();
  QBuffer buffer;
  buffer.setData(picture);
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
  return QStringLiteral("Pictures (%1)").arg(patterns.join(QLatin1Char(' ')));
}

} // namespace veltra::shell
