#include "save/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "save/validation.h"

namespace valdara {

namespace {

// A saved game takes a few kilobytes; the longest name a game allows keeps it under 300 KB.
// Anything much larger is not one of ours, and is refused before it is read into memory.
constexpr std::uintmax_t kLargestFile = 4 * 1024 * 1024;

std::string reason(int error) { return std::strerror(error); }

// Holds the descriptor and the temporary name until the file has taken its place.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::filesystem::path& target) {
    // Hidden beside the target, on the same file system, so the rename is one step.
    std::string hidden = ".";
    hidden += target.filename().string();
    hidden += ".XXXXXX";
    const std::string pattern = (target.parent_path() / hidden).string();
    name_.assign(pattern.begin(), pattern.end());
    name_.push_back('\0');
    fd_ = mkstemp(name_.data());
    if (fd_ < 0) name_.clear();
  }
  ~TemporaryFile() {
    if (fd_ >= 0) close(fd_);
    if (!name_.empty()) unlink(name_.data());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  bool opened() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  const char* name() const { return name_.data(); }
  // After the rename the name is no longer ours to remove.
  bool closeAndRename(const char* target) {
    const int fd = fd_;
    fd_ = -1;
    if (close(fd) != 0 || rename(name_.data(), target) != 0) return false;
    name_.clear();
    return true;
  }

 private:
  int fd_ = -1;
  std::vector<char> name_;
};

bool writeAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The new name lives in the folder's own record, which needs its own trip to the disk.
void syncFolder(const std::filesystem::path& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

std::optional<std::string> replaceFile(const std::string& path, const std::string& bytes,
                                       const Translator& translator) {
  const auto failed = [&translator](const char* pattern, const std::string& what,
                                    const std::string& why) {
    return fillText(translator.text(pattern), {what, why});
  };
  const std::filesystem::path target(path);
  const std::filesystem::path folder =
      target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error)
    return failed("не удалось создать папку «%1» (система сообщает: %2)", folder.string(),
                  error.message());
  TemporaryFile file(target.has_parent_path() ? target : folder / target);
  if (!file.opened())
    return failed("не удалось создать файл в папке «%1» (система сообщает: %2)", folder.string(),
                  reason(errno));
  if (!writeAll(file.fd(), bytes) || fsync(file.fd()) != 0 || !file.closeAndRename(path.c_str()))
    return failed("не удалось записать «%1» (система сообщает: %2)", path, reason(errno));
  syncFolder(folder);
  return std::nullopt;
}

std::optional<std::string> saveGameFile(const Game& game, const std::string& path) {
  // Never write what we would refuse to read: the player would lose the game to the file.
  if (std::optional<std::string> flaw = validateGame(game))
    return fillText(game.text("игру нельзя записать в «%1»: %2"), {path, *flaw});
  return replaceFile(path, writeGame(game), *game.translator);
}

Loaded loadGameFile(const std::string& path, Dice& dice, const Translator& translator) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error))
    return {std::nullopt,
            translator.text(std::filesystem::exists(path, error) ? "это не обычный файл"
                                                                 : "такого файла нет")};
  if (std::filesystem::file_size(path, error) > kLargestFile || error)
    return {std::nullopt, translator.text("файл слишком велик для сохранённой игры")};
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad() || !in.is_open())
    return {std::nullopt, translator.text("файл не удалось прочитать")};
  return readGame(text, dice, translator);
}

}  // namespace valdara
