#pragma once

#include <QList>
#include <QString>

class QAction;

namespace veltra::shell {

// The caption with a mnemonic mark before the character at `at` (none when `at` is -1), a
// literal '&' doubled so that it shows as itself.
QString withMnemonic(const QString& caption, qsizetype at);

// Gives each entry a mnemonic of its own among `entries`, and the entries of their submenus
// among themselves: the start of a word where one is free, else another letter or digit. The
// caption shown stays as it is apart from the mark. The entries' texts are their captions as
// withMnemonic(caption, -1) wrote them.
void giveMnemonics(const QList<QAction*>& entries);

} // namespace veltra::shell
