#include "shell/ui/menu_mnemonics.h"

#include <QAction>
#include <QMenu>
#include <QSet>
#include <QStringList>

namespace veltra::shell {

namespace {

QString captionOf(const QString& text) {
  return QString(text).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

bool isWordStart(const QString& caption, qsizetype i) {
  return i == 0 || !caption[i - 1].isLetterOrNumber();
}

// The places in `caption` whose key is not taken, word starts only or any letter or digit.
QList<qsizetype> freePlaces(const QString& caption, const QSet<QChar>& taken, bool wordStarts) {
  QList<qsizetype> places;
  for (qsizetype i = 0; i < caption.size(); ++i)
    if (caption[i].isLetterOrNumber() && !taken.contains(caption[i].toLower()) &&
        (!wordStarts || isWordStart(caption, i)))
      places << i;
  return places;
}

// Where each caption's mnemonic goes (-1: none left). First the start of a word, in menu
// order; then, for the captions left, any letter, the caption with the fewest keys left
// choosing first, so that a short caption is not left without one.
QList<qsizetype> mnemonicPlaces(const QStringList& captions) {
  QSet<QChar> taken;
  QList<qsizetype> places(captions.size(), -1);
  for (qsizetype i = 0; i < captions.size(); ++i)
    if (const QList<qsizetype> starts = freePlaces(captions[i], taken, true); !starts.isEmpty()) {
      places[i] = starts.first();
      taken.insert(captions[i][starts.first()].toLower());
    }
  for (;;) {
    qsizetype chosen = -1;
    QList<qsizetype> chosenFree;
    for (qsizetype i = 0; i < captions.size(); ++i) {
      if (places[i] >= 0)
        continue;
      const QList<qsizetype> candidates = freePlaces(captions[i], taken, false);
      if (!candidates.isEmpty() && (chosen < 0 || candidates.size() < chosenFree.size())) {
        chosen = i;
        chosenFree = candidates;
      }
    }
    if (chosen < 0)
      return places;
    places[chosen] = chosenFree.first();
    taken.insert(captions[chosen][chosenFree.first()].toLower());
  }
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
  QList<QAction*> named;
  QStringList captions;
  for (QAction* entry : entries)
    if (!entry->isSeparator()) {
      named << entry;
      captions << captionOf(entry->text());
    }
  const QList<qsizetype> places = mnemonicPlaces(captions);
  for (qsizetype i = 0; i < named.size(); ++i) {
    named[i]->setText(withMnemonic(captions[i], places[i]));
    if (named[i]->menu())
      giveMnemonics(named[i]->menu()->actions());
  }
}

} // namespace veltra::shell
