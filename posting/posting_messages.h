#pragma once

#include <QString>

namespace veltra::posting::messages {

inline const QString postingNotRecorded =
    QStringLiteral("This document was posted by an earlier version of VeltraSoft, which kept no "
                   "record of what its posting wrote, so it cannot be reopened.");

} // namespace veltra::posting::messages
