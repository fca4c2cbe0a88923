#include "save/autosave.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/windows.h"
#include "save/files.h"
#include "save/format.h"

namespace valdara {

namespace {

// An XDG variable counts only when it holds an absolute path; otherwise its default applies.
std::string baseFolder(const char* variable, const char* underHome) {
  const char* value = std::getenv(variable);
  if (value && value[0] == '/') return value;
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/" + underHome;
}

}  // namespace

std::string autosavePath() {
  return baseFolder("XDG_STATE_HOME", ".local/state") + "/valdara/autosave.valdara";
}

std::string savesFolder() { return baseFolder("XDG_DATA_HOME", ".local/share") + "/valdara/saves"; }

bool isWorthKeeping(const Game& game) {
  return !game.quit && game.window(Window::Main).shown;
}

bool canContinue(const Game& game) { return isWorthKeeping(game) && !isEndingUp(game); }

std::string previousGamePath(const std::string& path, int nth) {
  std::filesystem::path previous(path);
  previous.replace_filename(previous.stem().string() + "-previous-" + std::to_string(nth) +
                            previous.extension().string());
  return previous.string();
}

bool playsOn(const Game& earlier, const Game& later) {
  const History& a = earlier.history;
  const History& b = later.history;
  return earlier.playerName == later.playerName && a.startPoints == b.startPoints &&
         a.turns.size() <= b.turns.size() && a.entries.size() <= b.entries.size() &&
         std::equal(a.turns.begin(), a.turns.end(), b.turns.begin()) &&
         std::equal(a.entries.begin(), a.entries.end(), b.entries.begin());
}

Autosaver::Autosaver(std::string path,
                     std::function<void(const std::optional<std::string>&)> reported,
                     const Translator& wording, const Languages& languages)
    : path_(std::move(path)), reported_(std::move(reported)), wording_(wording),
      languages_(languages) {}

Autosaver::~Autosaver() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void Autosaver::keep(const Game& game) {
  {
    std::lock_guard lock(mutex_);
    // The state of a game in waiting is replaced by a later one of the same game; another
    // game waits its turn, so that the last state of the one before is written first.
    if (!waiting_.empty() && playsOn(waiting_.back(), game))
      waiting_.back() = game;
    else
      waiting_.push_back(game);
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  }
  wake_.notify_one();
}

void Autosaver::flush() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return waiting_.empty() && !writing_; });
}

void Autosaver::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return !waiting_.empty() || stopping_; });
    if (waiting_.empty()) return;  // stopping, with nothing left to write
    const Game game = std::move(waiting_.front());
    waiting_.pop_front();
    writing_ = true;
    lock.unlock();
    write(game);
    lock.lock();
    writing_ = false;
    if (waiting_.empty()) idle_.notify_all();
  }
}

bool Autosaver::replacesAnother(const Game& game) {
  if (written_) return canContinue(*written_) && !playsOn(*written_, game);
  // The first write of a run: the file holds what an earlier run left. Only --continue plays
  // that very game on, and its first write is the game as it was read.
  std::ifstream in(path_, std::ios::binary);
  if (!in) return false;
  const std::string before((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (before == writeGame(game)) return false;
  const Loaded kept = readGame(before, wording_, languages_);
  // A file this version cannot read may be a later version's game: it is kept all the same.
  return !kept.game || (canContinue(*kept.game) && !playsOn(*kept.game, game));
}

// A second name for the old file: it stays whole while the new one takes its place.
void Autosaver::keepPrevious() {
  for (int n = kPreviousGames; n > 1; --n)
    std::rename(previousGamePath(path_, n - 1).c_str(), previousGamePath(path_, n).c_str());
  const std::string newest = previousGamePath(path_, 1);
  unlink(newest.c_str());
  if (link(path_.c_str(), newest.c_str()) == 0) return;
  // A file system without hard links gets a copy. Where neither can be made the folder takes no
  // new file, so the write that follows fails too, is reported, and leaves the old game whole.
  std::error_code ignored;
  std::filesystem::copy_file(path_, newest, std::filesystem::copy_options::overwrite_existing,
                             ignored);
}

void Autosaver::write(const Game& game) {
  if (!written_) removeStaleTemporaries(path_);
  if (replacesAnother(game)) keepPrevious();
  written_ = game;
  const std::optional<std::string> failure = saveGameFile(game, path_, wording_);
  if (reported_) reported_(failure);
}

}  // namespace valdara
