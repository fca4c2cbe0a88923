#include "save/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "save/validation.h"

namespace valdara {

namespace {

std::string reason(int error) { return std::strerror(error); }

// Hidden beside the target, on the same file system, so the rename is one step: ".NAME." and six
// letters that mkstemp chooses.
std::string temporaryPrefix(const std::filesystem::path& target) {
  std::string prefix = ".";  // appended, not joined with +, which GCC 12 warns of wrongly
  prefix += target.filename().string();
  prefix += '.';
  return prefix;
}
constexpr std::size_t kTemporarySuffix = 6;

// Holds the descriptor and the temporary name until the file has taken its place.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::filesystem::path& target) {
    const std::string pattern =
        (target.parent_path() / (temporaryPrefix(target) + std::string(kTemporarySuffix, 'X')))
            .string();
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
  std::error_code error;
  // A link stays a link, as editors keep it: the game goes to the file it points to.
  std::filesystem::path target(path);
  for (int hops = 0; hops < 40 && std::filesystem::is_symlink(target, error); ++hops) {
    const std::filesystem::path to = std::filesystem::read_symlink(target, error);
    if (error) break;
    target = to.is_absolute() ? to : target.parent_path() / to;
  }
  const std::filesystem::path folder =
      target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  std::filesystem::create_directories(folder, error);
  if (error)
    return failed("не удалось создать папку «%1» (система сообщает: %2)", folder.string(),
                  error.message());
  TemporaryFile file(target.has_parent_path() ? target : folder / target);
  if (!file.opened())
    return failed("не удалось создать файл в папке «%1» (система сообщает: %2)", folder.string(),
                  reason(errno));
  // A file written over keeps who may read it; a new one is the player's alone.
  struct stat old {};
  if (stat(target.c_str(), &old) == 0) fchmod(file.fd(), old.st_mode & 07777);
  if (!writeAll(file.fd(), bytes) || fsync(file.fd()) != 0 ||
      !file.closeAndRename(target.c_str()))
    return failed("не удалось записать «%1» (система сообщает: %2)", path, reason(errno));
  syncFolder(folder);
  return std::nullopt;
}

void removeStaleTemporaries(const std::string& path) {
  const std::filesystem::path target(path);
  const std::string prefix = temporaryPrefix(target);
  std::error_code error;
  const auto now = std::filesystem::file_time_type::clock::now();
  for (const auto& entry : std::filesystem::directory_iterator(target.parent_path(), error)) {
    const std::string name = entry.path().filename().string();
    if (name.size() != prefix.size() + kTemporarySuffix || !name.starts_with(prefix)) continue;
    const auto written = entry.last_write_time(error);
    if (!error && now - written > std::chrono::minutes(1)) std::filesystem::remove(entry, error);
  }
}

std::optional<std::string> saveGameFile(const Game& game, const std::string& path,
                                        const Translator& wording) {
  // Never write what we would refuse to read: the player would lose the game to the file.
  if (std::optional<std::string> flaw = validateGame(game, wording))
    return fillText(wording.text("игру нельзя записать в «%1»: %2"), {path, *flaw});
  const std::string bytes = writeGame(game);
  if (bytes.size() > kLargestSaveFile)
    return fillText(wording.text("игру нельзя записать в «%1»: она больше 4 МБ, такой файл игра не "
                                 "прочтёт"),
                    {path});
  return replaceFile(path, bytes, wording);
}

Loaded loadGameFile(const std::string& path, const Translator& translator,
                    const Languages& languages, Reading reading) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error))
    return {std::nullopt,
            translator.text(std::filesystem::exists(path, error) ? "это не обычный файл"
                                                                 : "такого файла нет")};
  // Refused before it is read into memory.
  if (std::filesystem::file_size(path, error) > kLargestSaveFile || error)
    return {std::nullopt, translator.text("файл слишком велик для сохранённой игры")};
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad() || !in.is_open())
    return {std::nullopt, translator.text("файл не удалось прочитать")};
  return reading == Reading::Game ? readGame(text, translator, languages)
                                  : readJournalOf(text, translator, languages);
}

}  // namespace valdara
