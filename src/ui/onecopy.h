#pragma once

#include <QFileSystemWatcher>
#include <QLockFile>
#include <QString>

#include <functional>

namespace valdara::ui {

// One game, one autosave. The first copy of the game to start owns the folder of the autosave;
// a copy started while it runs hands it what it was asked for (come forward, or open a file)
// and ends, so that neither game is ever written over the other. A crash leaves no stuck lock:
// a lock whose process is gone is taken over.
class OneCopy {
 public:
  explicit OneCopy(const QString& folder);

  // Whether this copy owns the autosave from now on. When another copy does, it is asked to
  // come forward, and to open `file` if one is given; then this one must end.
  bool claim(const QString& file = {});
  // In the owning copy: hears each request of a later copy, the file to open or an empty text.
  void whenAsked(std::function<void(const QString& file)> asked);

 private:
  QString folder_;
  QLockFile lock_;
  QFileSystemWatcher watcher_;
  std::function<void(const QString&)> asked_;
};

}  // namespace valdara::ui
