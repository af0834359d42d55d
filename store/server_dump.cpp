#include "store/server_dump.h"

#include "store/errors.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <filesystem>

namespace veltra::store {

namespace {

constexpr int kToolTimeoutMs = 300'000;

struct ToolRun {
  bool succeeded = false;
  QString errors;
};

ToolRun runTool(const QString& program, const QStringList& arguments,
                const QString& password = {}) {
  QProcess tool;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  if (!password.isEmpty())
    environment.insert(QStringLiteral("PGPASSWORD"), password);
  tool.setProcessEnvironment(environment);
  tool.setProgram(program);
  tool.setArguments(arguments);
  tool.start();
  if (!tool.waitForStarted())
    return {false, QStringLiteral("%1 could not be started: %2").arg(program, tool.errorString())};
  if (!tool.waitForFinished(kToolTimeoutMs)) {
    tool.kill();
    tool.waitForFinished();
    return {false, QStringLiteral("%1 did not finish in time.").arg(program)};
  }
  const QString errors = QString::fromLocal8Bit(tool.readAllStandardError()).trimmed();
  if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
    return {false, errors.isEmpty() ? QStringLiteral("%1 failed.").arg(program) : errors};
  return {true, errors};
}

QStringList connectionArguments(const MainDatabaseSettings& server) {
  const ServerAddress address = ServerAddress::parse(server.server);
  return {QStringLiteral("--host"),       address.host,
          QStringLiteral("--port"),       QString::number(address.port),
          QStringLiteral("--username"),   server.userName,
          QStringLiteral("--no-password")};
}

} // namespace

void dumpServerDatabase(const MainDatabaseSettings& server, const QString& file) {
  const QString partial = file + QStringLiteral(".partial");
  QFile::remove(partial);
  const ToolRun dump =
      runTool(QStringLiteral("pg_dump"),
              connectionArguments(server) +
                  QStringList{QStringLiteral("--format=custom"), QStringLiteral("--file"), partial,
                              QStringLiteral("--dbname"), server.database},
              server.password);
  if (!dump.succeeded) {
    QFile::remove(partial);
    throw Error(dump.errors);
  }
  if (const QString problem = serverDumpProblem(partial); !problem.isEmpty()) {
    QFile::remove(partial);
    throw Error(problem);
  }
  QFile::setPermissions(partial, QFile::ReadOwner | QFile::WriteOwner);
  std::error_code failed;
  std::filesystem::rename(QFile::encodeName(partial).toStdString(),
                          QFile::encodeName(file).toStdString(), failed);
  if (failed) {
    QFile::remove(partial);
    throw Error(QString::fromStdString(failed.message()));
  }
}

QString serverDumpProblem(const QString& file) {
  if (!QFile::exists(file))
    return QStringLiteral("The file does not exist.");
  // An absolute path: a name beginning with "-" must not read as an option.
  const ToolRun listing = runTool(QStringLiteral("pg_restore"),
                                  {QStringLiteral("--list"), QFileInfo(file).absoluteFilePath()});
  return listing.succeeded ? QString() : listing.errors;
}

void restoreServerDump(const MainDatabaseSettings& server, const QString& database,
                       const QString& file) {
  const ToolRun restore = runTool(
      QStringLiteral("pg_restore"),
      connectionArguments(server) +
          QStringList{QStringLiteral("--no-owner"), QStringLiteral("--exit-on-error"),
                      QStringLiteral("--dbname"), database, QFileInfo(file).absoluteFilePath()},
      server.password);
  if (!restore.succeeded)
    throw Error(restore.errors);
}

} // namespace veltra::store
