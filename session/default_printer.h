#pragma once

#include <QString>
#include <QStringList>

namespace veltra::shell {

// The printers installed on this machine (CUPS queues), by name.
QStringList installedPrinters();

// The user's default printer; empty when there is none.
QString defaultPrinter();

// Makes the named printer the user's default for every later print of this and other programs
// (as `lpoptions -d` does). A name that is not installed changes nothing and gives false.
bool setDefaultPrinter(const QString& name);

} // namespace veltra::shell
