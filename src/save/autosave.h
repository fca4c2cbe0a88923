#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "core/game.h"

namespace valdara {

// Where the game keeps its files, after the XDG base directories: the autosave is state
// ($XDG_STATE_HOME, ~/.local/state), the player's saved games are data ($XDG_DATA_HOME,
// ~/.local/share).
std::string autosavePath();
std::string savesFolder();

// A game worth writing down: it has started and the program has not ended.
bool isWorthKeeping(const Game& game);
// A game that --continue resumes: started, and no ending window up.
bool canContinue(const Game& game);

// Writes every game it is given to one file, on a thread of its own, so that the player never
// waits for the disk. Games that arrive while one is being written are folded into the newest.
// The first write of a run keeps the file it replaces beside it, as "<name>-previous", so a
// game started by mistake never costs the unfinished one.
class Autosaver {
 public:
  // `failed` hears, on the writing thread, why a write failed; the old file then stays as it was.
  explicit Autosaver(std::string path,
                     std::function<void(const std::string& why)> failed = {});
  // Writes what still waits, then stops.
  ~Autosaver();
  Autosaver(const Autosaver&) = delete;
  Autosaver& operator=(const Autosaver&) = delete;

  // Takes a copy of the game; costs the caller a copy and a wake-up, nothing more.
  void keep(const Game& game);
  // Waits until every game given so far is on disk (or has failed).
  void flush();

 private:
  void run();
  void write(const Game& game);

  std::string path_;
  std::function<void(const std::string&)> failed_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::optional<Game> waiting_;
  bool writing_ = false;
  bool stopping_ = false;
  bool keptPrevious_ = false;
  std::thread thread_;  // started with the first game, so a run that saves nothing starts none
};

}  // namespace valdara
