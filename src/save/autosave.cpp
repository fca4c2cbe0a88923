#include "save/autosave.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "core/windows.h"
#include "save/files.h"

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

Autosaver::Autosaver(std::string path, std::function<void(const std::string&)> failed)
    : path_(std::move(path)), failed_(std::move(failed)) {}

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
    waiting_ = game;
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  }
  wake_.notify_one();
}

void Autosaver::flush() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return !waiting_ && !writing_; });
}

void Autosaver::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return waiting_ || stopping_; });
    if (!waiting_) return;  // stopping, with nothing left to write
    const Game game = std::move(*waiting_);
    waiting_.reset();
    writing_ = true;
    lock.unlock();
    write(game);
    lock.lock();
    writing_ = false;
    if (!waiting_) idle_.notify_all();
  }
}

void Autosaver::write(const Game& game) {
  if (!keptPrevious_) {
    keptPrevious_ = true;
    // A second name for the old file: it stays whole while the new one takes its place.
    std::filesystem::path previous(path_);
    previous.replace_filename(previous.stem().string() + "-previous" +
                              previous.extension().string());
    std::error_code error;
    if (std::filesystem::exists(path_, error)) {
      unlink(previous.c_str());
      link(path_.c_str(), previous.c_str());
    }
  }
  if (std::optional<std::string> failure = saveGameFile(game, path_))
    if (failed_) failed_(*failure);
}

}  // namespace valdara
