#pragma once

#include "store/connection.h"

#include <QStringList>

namespace veltra::store {

// Binds the values as :<prefix>0, :<prefix>1, ... in `parameters` and returns the list of
// their names, for an `IN (...)`.
template <typename Values>
QString parameterList(const QString& prefix, const Values& values, SqlParameters& parameters) {
  QStringList names;
  for (const auto& value : values) {
    const QString name = prefix + QString::number(names.size());
    names << QLatin1Char(':') + name;
    parameters.insert(name, value);
  }
  return names.join(QStringLiteral(", "));
}

} // namespace veltra::store
