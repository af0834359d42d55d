#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace veltra::test {

// Catches the files the program hands to the desktop to open, for as long as it lives, so
// that a test sees them and no spreadsheet program starts.
class OpenedUrls : public QObject {
  Q_OBJECT

public:
  OpenedUrls();
  ~OpenedUrls() override;

  QList<QUrl> urls;

public Q_SLOTS:
  void open(const QUrl& url) { urls.append(url); }
};

} // namespace veltra::test
