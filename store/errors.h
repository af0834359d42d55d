#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace veltra::store {

// Base of the typed errors of the core; the text is what the user is shown.
class Error : public std::exception {
public:
  explicit Error(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}
  const QString& message() const { return message_; }
  const char* what() const noexcept override { return utf8_.constData(); }

private:
  QString message_;
  QByteArray utf8_;
};

// A statement or query failed; carries the engine's own text.
class DatabaseError : public Error {
public:
  using Error::Error;
};

// A database could not be opened or created. `detail` names the problem (the file or
// server and the engine's text); `message()` is the text for the user's message box.
class ConnectionError : public DatabaseError {
public:
  ConnectionError(QString message, QString detail)
      : DatabaseError(std::move(message)), detail_(std::move(detail)) {}
  const QString& detail() const { return detail_; }

private:
  QString detail_;
};

// A rule refused what was asked; the message is shown as it stands.
class Refusal : public Error {
public:
  using Error::Error;
};

// A value that a field cannot take: not a number, too long, or a read-only field. The
// message names the field; a window names the caption its user sees instead (naming()).
class FieldError : public Error {
public:
  explicit FieldError(QString message) : Error(std::move(message)) {}
  // The message is `before`, the field's name, `after`.
  FieldError(const QString& before, const QString& field, const QString& after)
      : Error(before + field + after), before_(before), after_(after), field_(field) {}
  QString naming(const QString& caption) const {
    return field_.isEmpty() ? message() : before_ + caption + after_;
  }

private:
  QString before_;
  QString after_;
  QString field_;
};

} // namespace veltra::store
