/*
 * Sends file URLs given to QDesktopServices to this object's open slot while it lives.
 */
#include "tests/support/opened_urls.h"

#include <QDesktopServices>

namespace veltra::test {

OpenedUrls::OpenedUrls() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }

OpenedUrls::~OpenedUrls() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

} // namespace veltra::test
