/*
 * Runs a private CUPS scheduler for the test program. A gtest global environment creates a
 * temporary folder with its subfolders and, before any test, points CUPS_SERVER, CUPS_SERVERROOT
 * and HOME into it. PrivateCups::server starts cupsd there on its first call. Both share the
 * file-scope State pointer, which exists only between the environment's SetUp and TearDown, so
 * server() must be called from inside a test. start writes both configuration files, launches
 * cupsd in the foreground, polls lpstat until the scheduler answers, then adds the two queues;
 * TearDown stops the process.
 */
#include "tests/shell/ui/private_cups.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <memory>

namespace veltra::test {

namespace {

// started and failed together make start run at most once; after a failed start, every later
// server() call reports the failure again without retrying.
struct State {
  // QTemporaryDir replaces the XXXXXX with a unique name; the folder and its contents go away when
  // State is deleted in TearDown.
  QTemporaryDir folder{QDir::tempPath() + QStringLiteral("/veltra-cups-XXXXXX")};
  std::unique_ptr<QProcess> cupsd;
  bool started = false;
  bool failed = false;
};
// Owned by the environment: null before its SetUp and after its TearDown, which server() checks.
State* state = nullptr;

// Dereferences state, so it is only usable while the environment is set up.
QString inFolder(const QString& name) { return QDir(state->folder.path()).filePath(name); }

bool writeFile(const QString& path, const QString& text) {
  QFile file(path);
  // Returns false only when the file cannot be opened; the result of the write itself is not
  // checked.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    return false;
  file.write(text.toUtf8());
  return true;
}

// Points every CUPS client at the private folder before any test runs, and stops the
// server after the last.
class IsolatedCups : public testing::Environment {
public:
  void SetUp() override {
    state = new State;
    // A fatal assertion returns from SetUp here, leaving the environment variables untouched.
    ASSERT_TRUE(state->folder.isValid());
    for (const char* sub : {"root", "spool", "cache", "state", "log", "tmp", "home"})
      QDir(state->folder.path()).mkpath(QString::fromLatin1(sub));
    // The same path is the Listen line of cupsd.conf, so clients and the server meet at this
    // socket.
    qputenv("CUPS_SERVER", QFile::encodeName(inFolder(QStringLiteral("cups.sock"))));
    qputenv("CUPS_SERVERROOT", QFile::encodeName(inFolder(QStringLiteral("root"))));
    // Moving HOME redirects per-user lpoptions; userOptionsFile reads this variable back.
    qputenv("HOME", QFile::encodeName(inFolder(QStringLiteral("home"))));
    // These would name a default printer ahead of lpoptions.
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");
  }
  void TearDown() override {
    // cupsd is only set once start() has got that far, so a program that never asked for the
    // server skips the shutdown.
    if (state->cupsd) {
      state->cupsd->terminate();
      if (!state->cupsd->waitForFinished(5000))
        state->cupsd->kill();
      // The second wait collects the process after a kill.
      state->cupsd->waitForFinished(5000);
    }
    delete state;
    state = nullptr;
  }
};

// Registering during static initialisation makes gtest run SetUp before the first test; gtest
// takes ownership of the environment.
testing::Environment* const isolatedCups = testing::AddGlobalTestEnvironment(new IsolatedCups);

QString cupsdConfiguration() {
  return QStringLiteral("Listen %1\n"
                        "LogLevel warn\n"
                        "Browsing No\n"
                        "WebInterface No\n"
                        "DefaultAuthType None\n"
                        "<Policy default>\n"
                        "  JobPrivateAccess all\n"
                        "  JobPrivateValues none\n"
                        "  SubscriptionPrivateAccess all\n"
                        "  SubscriptionPrivateValues none\n"
                        "  <Limit All>\n"
                        "    Order deny,allow\n"
                        "  </Limit>\n"
                        "</Policy>\n")
      .arg(inFolder(QStringLiteral("cups.sock")));
}

QString filesConfiguration() {
  QString text = QStringLiteral("ServerRoot %1\nRequestRoot %2\nCacheDir %3\nStateDir %4\n"
                                "TempDir %5\nAccessLog %6/access_log\nErrorLog %6/error_log\n"
                                "PageLog %6/page_log\nFileDevice Yes\nSandboxing Relaxed\n")
                     .arg(inFolder(QStringLiteral("root")), inFolder(QStringLiteral("spool")),
                          inFolder(QStringLiteral("cache")), inFolder(QStringLiteral("state")),
                          inFolder(QStringLiteral("tmp")), inFolder(QStringLiteral("log")));
  // Run as root, the server keeps its default user and root is the system group.
  if (getuid() == 0)
    return text + QStringLiteral("SystemGroup root\n");
  // An ordinary user runs the server, and its queues, as itself.
  const passwd* user = getpwuid(getuid());
  const group* userGroup = getgrgid(getgid());
  // Fall back to fixed names when the passwd or group lookup returns null.
  const QString userName = QString::fromLocal8Bit(user ? user->pw_name : "nobody");
  const QString groupName = QString::fromLocal8Bit(userGroup ? userGroup->gr_name : "nogroup");
  // SystemGroup is the user's own group, so the user counts as a CUPS administrator and lpadmin
  // works without root.
  return text + QStringLiteral("User %1\nGroup %2\nSystemGroup %2\n").arg(userName, groupName);
}

} // namespace

bool PrivateCups::start() {
  const QString cupsd = QStandardPaths::findExecutable(
      QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin")});
  // Only those two directories are searched, not PATH.
  if (cupsd.isEmpty()) {
    ADD_FAILURE() << "cupsd is not installed (Debian package cups)";
    return false;
  }
  const QString conf = inFolder(QStringLiteral("root/cupsd.conf"));
  const QString files = inFolder(QStringLiteral("root/cups-files.conf"));
  if (!writeFile(conf, cupsdConfiguration()) || !writeFile(files, filesConfiguration())) {
    ADD_FAILURE() << "cannot write the cupsd configuration";
    return false;
  }
  state->cupsd = std::make_unique<QProcess>();
  // cupsd's standard error goes to the test's own, so its complaints show in the test log.
  state->cupsd->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // The server ends with this program, even when a test crashes.
  state->cupsd->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
  state->cupsd->start(
      cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), conf, QStringLiteral("-s"), files});
  if (!state->cupsd->waitForStarted(5000)) {
    ADD_FAILURE() << "cupsd did not start: " << state->cupsd->errorString().toStdString();
    return false;
  }
  // At most 100 polls, each lpstat run plus 50 ms; if the scheduler never answers, the loop just
  // ends and the lpadmin calls below fail through run.
  for (int attempt = 0; attempt < 100; ++attempt) {
    QProcess lpstat;
    lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-r")});
    lpstat.waitForFinished(5000);
    if (lpstat.exitCode() == 0 && lpstat.readAllStandardOutput().contains("is running"))
      break;
    // A cupsd that has already exited, for example over a bad configuration, is reported at once
    // instead of after all attempts.
    if (state->cupsd->state() != QProcess::Running) {
      ADD_FAILURE() << "cupsd ended at start; see "
                    << inFolder(QStringLiteral("log")).toStdString();
      return false;
    }
    QThread::msleep(50);
  }
  // Raw queues that accept jobs and write them nowhere.
  for (const QString& printer : {office, receipt})
    run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), printer, QStringLiteral("-E"),
                                    QStringLiteral("-v"), QStringLiteral("file:///dev/null")});
  // HasFailure also counts failures recorded earlier in the current test, which also make start
  // return false.
  return !testing::Test::HasFailure();
}

PrivateCups& PrivateCups::server() {
  // Built once and returned on every call, even after a failed start, so callers check HasFailure.
  static PrivateCups cups;
  if (!state) {
    ADD_FAILURE() << "the private print system is not set up";
  } else if (!state->started && !state->failed) {
    state->started = cups.start();
    state->failed = !state->started;
  } else if (state->failed) {
    ADD_FAILURE() << "the private cupsd did not start";
  }
  return cups;
}

QString PrivateCups::userOptionsFile() {
  // Reads HOME at call time, so it follows the value the environment set.
  return QDir(QString::fromLocal8Bit(qgetenv("HOME"))).filePath(QStringLiteral(".cups/lpoptions"));
}

QString PrivateCups::run(const QString& program, const QStringList& arguments,
                         const QByteArray& input) const {
  QProcess process;
  process.start(program, arguments);
  // The input is written and the write channel closed so a program reading standard input, such as
  // lp, sees end of file.
  process.write(input);
  process.closeWriteChannel();
  // A timeout, a crash or a nonzero exit code each count as a failure and yield an empty string.
  if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    ADD_FAILURE() << program.toStdString() << " " << arguments.join(u' ').toStdString()
                  << " failed: " << process.readAllStandardError().toStdString();
    return {};
  }
  return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QString PrivateCups::queueOfAJobWithoutPrinter() const {
  // Held, so that nothing is printed; "request id is Receipt-3 (1 file(s))".
  const QString answer =
      run(QStringLiteral("lp"), {QStringLiteral("-H"), QStringLiteral("hold")}, "a page\n");
  const QRegularExpressionMatch match =
      QRegularExpression(QStringLiteral("request id is (\\S+)-\\d+")).match(answer);
  // \S+ backtracks to the last dash before the job number, so "request id is A-B-7" gives "A-B";
  // without a match the whole answer is returned, so a failed comparison shows what lp said.
  return match.hasMatch() ? match.captured(1) : answer;
}

} // namespace veltra::test
