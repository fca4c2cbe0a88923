#pragma once

#include <condition_variable>
#include <deque>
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
// An unfinished game: started, and no ending window up.
bool canContinue(const Game& game);

// How many unfinished games the autosave keeps beside itself, newest first.
inline constexpr int kPreviousGames = 3;
// Where the autosave at `path` keeps the nth game it replaced, from 1 (the newest):
// "autosave-previous-1.valdara" beside "autosave.valdara".
std::string previousGamePath(const std::string& path, int nth);

// Whether `later` is `earlier` played on: the same player, and a history that begins with
// all of earlier's.
bool playsOn(const Game& earlier, const Game& later);

// Writes every game it is given to one file, on a thread of its own, so that the player never
// waits for the disk. Games that arrive while one is being written are folded into the newest
// of the same game. No unfinished game is lost to the file: when the file holds one that the
// game now written does not play on (a new game, an opened file), it is kept beside it as the
// first of kPreviousGames previous games, and the others move one down.
class Autosaver {
 public:
  // `reported` hears, on the writing thread, how each write went: why it failed (the old file
  // then stays as it was, worded by `wording`, which must be safe to use on that thread), or
  // nothing when the game is on disk. The games it reads back may be in any of the languages.
  explicit Autosaver(std::string path,
                     std::function<void(const std::optional<std::string>& failure)> reported = {},
                     const Translator& wording = sourceTexts(),
                     const Languages& languages = sourceLanguageOnly());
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
  // Whether the file holds an unfinished game that `game` does not play on.
  bool replacesAnother(const Game& game);
  void keepPrevious();

  std::string path_;
  std::function<void(const std::optional<std::string>&)> reported_;
  const Translator& wording_;
  const Languages& languages_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Game> waiting_;  // one game after another; a new one only when games change
  bool writing_ = false;
  bool stopping_ = false;
  std::optional<Game> written_;  // the last game the file was given, on the writing thread
  std::thread thread_;  // started with the first game, so a run that saves nothing starts none
};

}  // namespace valdara
