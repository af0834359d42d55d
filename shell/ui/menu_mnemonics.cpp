#include "shell/ui/menu_mnemonics.h"

#include <QAction>
#include <QMenu>
#include <QSet>

namespace veltra::shell {

namespace {

QString captionOf(const QString& text) {
  return QString(text).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// Where the mnemonic of `caption` goes, given the keys taken; -1 when every one is taken.
qsizetype mnemonicPlace(const QString& caption, const QSet<QChar>& taken) {
  const auto free = [&](qsizetype i) {
    return caption[i].isLetterOrNumber() && !taken.contains(caption[i].toLower());
  };
  for (qsizetype i = 0; i < caption.size(); ++i)
    if (free(i) && (i == 0 || !caption[i - 1].isLetterOrNumber()))
      return i;
  for (qsizetype i = 0; i < caption.size(); ++i)
    if (free(i))
      return i;
  return -1;
}

} // namespace

QString withMnemonic(const QString& caption, qsizetype at) {
  QString text;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (i == at)
      text += u'&';
    text += caption[i];
    if (caption[i] == u'&')
      text += u'&';
  }
  return text;
}

void giveMnemonics(const QList<QAction*>& entries) {
  QSet<QChar> taken;
  for (QAction* entry : entries) {
    if (entry->isSeparator())
      continue;
    const QString caption = captionOf(entry->text());
    const qsizetype at = mnemonicPlace(caption, taken);
    if (at >= 0)
      taken.insert(caption[at].toLower());
    entry->setText(withMnemonic(caption, at));
    if (entry->menu())
      giveMnemonics(entry->menu()->actions());
  }
}

} // namespace veltra::shell
