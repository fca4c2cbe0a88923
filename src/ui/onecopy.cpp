#include "ui/onecopy.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace valdara::ui {

namespace {

// Each request of a later copy is a file of its own in this folder, named when it is whole, so
// that none is lost or read half-written however close two of them come.
QString requestsFolder(const QString& folder) {
  return folder + QStringLiteral("/valdara.requests");
}
const QString kRequestEnding = QStringLiteral(".request");

}  // namespace

OneCopy::OneCopy(const QString& folder)
    : folder_(folder), lock_(folder + QStringLiteral("/valdara.lock")) {
  // A game runs for hours: the lock is stale only when its process is gone, never by its age.
  lock_.setStaleLockTime(0);
}

bool OneCopy::claim(const QString& file) {
  const QString requests = requestsFolder(folder_);
  QDir().mkpath(requests);
  if (lock_.tryLock(0)) {
    // Requests to a copy that is gone are nobody's now.
    for (const QString& old : QDir(requests).entryList(QDir::Files | QDir::Hidden))
      QFile::remove(requests + '/' + old);
    watcher_.addPath(requests);
    QObject::connect(&watcher_, &QFileSystemWatcher::directoryChanged, &watcher_, [this] {
      const QString requests = requestsFolder(folder_);
      for (const QString& name : QDir(requests).entryList(QDir::Files, QDir::Name)) {
        if (!name.endsWith(kRequestEnding)) continue;
        QFile request(requests + '/' + name);
        if (!request.open(QIODevice::ReadOnly)) continue;
        const QString asked = QString::fromUtf8(request.readAll()).trimmed();
        request.remove();
        if (asked_) asked_(asked);
      }
    });
    return true;
  }
  // Without a folder to lock in there is no autosave to share either: the game goes on alone.
  if (lock_.error() != QLockFile::LockFailedError) return true;
  QSaveFile request(requests + QStringLiteral("/%1-%2")
                                   .arg(QDateTime::currentMSecsSinceEpoch())
                                   .arg(QCoreApplication::applicationPid()) +
                    kRequestEnding);
  if (request.open(QIODevice::WriteOnly)) {
    request.write((file.isEmpty() ? QString() : QFileInfo(file).absoluteFilePath()).toUtf8());
    request.commit();
  }
  return false;
}

void OneCopy::whenAsked(std::function<void(const QString&)> asked) { asked_ = std::move(asked); }

}  // namespace valdara::ui
