#include "store/local_time_zone.h"

#include <QByteArray>

namespace veltra::store {

void readLocalTimeZoneOnce() {
  if (!qEnvironmentVariableIsSet("TZ"))
    qputenv("TZ", QByteArrayLiteral(":/etc/localtime"));
}

} // namespace veltra::store
