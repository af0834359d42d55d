#include "session/default_printer.h"

#include <cups/cups.h>

#include <span>

namespace veltra::shell {

namespace {

// The destinations CUPS knows for this user, with the user's saved options, freed on scope exit.
class Destinations {
public:
  Destinations() : count_(cupsGetDests(&dests_)) {}
  ~Destinations() { cupsFreeDests(count_, dests_); }
  Destinations(const Destinations&) = delete;
  Destinations& operator=(const Destinations&) = delete;

  std::span<cups_dest_t> all() { return {dests_, size_t(count_ > 0 ? count_ : 0)}; }
  int count() const { return count_; }
  cups_dest_t* data() { return dests_; }

private:
  cups_dest_t* dests_ = nullptr;
  int count_;
};

} // namespace

QStringList installedPrinters() {
  Destinations dests;
  QStringList names;
  for (const cups_dest_t& dest : dests.all())
    if (!dest.instance && !names.contains(QString::fromUtf8(dest.name)))
      names << QString::fromUtf8(dest.name);
  return names;
}

QString defaultPrinter() {
  Destinations dests;
  for (const cups_dest_t& dest : dests.all())
    if (dest.is_default)
      return QString::fromUtf8(dest.name);
  return {};
}

bool setDefaultPrinter(const QString& name) {
  if (name.trimmed().isEmpty())
    return false;
  Destinations dests;
  const QByteArray printer = name.toUtf8();
  if (!cupsGetDest(printer.constData(), nullptr, dests.count(), dests.data()))
    return false;
  cupsSetDefaultDest(printer.constData(), nullptr, dests.count(), dests.data());
  // Written to the user's lpoptions, which every CUPS client of the user reads.
  return cupsSetDests2(CUPS_HTTP_DEFAULT, dests.count(), dests.data()) == 0;
}

} // namespace veltra::shell
