#pragma once

#include <QString>
#include <QStringList>

namespace veltra::test {

// The print system of this test program. Before the first test, every CUPS client of the
// process and of its child programs is pointed at a folder of its own (CUPS_SERVER,
// CUPS_SERVERROOT, HOME), so the machine's printers and the user's lpoptions are never read
// or written. On first use a cupsd of its own starts there, with two raw queues that print
// nowhere; it stops when the program ends (or dies with it).
class PrivateCups {
public:
  static inline const QString office = QStringLiteral("Office");
  static inline const QString receipt = QStringLiteral("Receipt");

  // The running server; fails the test when cupsd cannot be started.
  static PrivateCups& server();

  // The user's option file that `lpoptions -d` writes.
  static QString userOptionsFile();

  // Runs a CUPS client program (lpstat, lp, ...) against the server; its standard output.
  // Fails the test when the program does not end well.
  QString run(const QString& program, const QStringList& arguments,
              const QByteArray& input = {}) const;

  // The queue a job sent by another program without naming a printer lands in.
  QString queueOfAJobWithoutPrinter() const;

private:
  PrivateCups() = default;
  bool start();
};

} // namespace veltra::test
