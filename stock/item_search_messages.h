#pragma once

#include <QString>

// The fixed texts of the "Item Search " window.
namespace veltra::stock::searchMessages {

inline const QString pictureTooBig =
    QStringLiteral("Picture is big size please reduce the size and then upload");
inline const QString confirmRemovePicture = QStringLiteral("Delete Picture ");

} // namespace veltra::stock::searchMessages
