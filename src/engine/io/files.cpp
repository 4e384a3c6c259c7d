#include "engine/io/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>

#include "engine/io/descriptor.h"
#include "engine/io/kept_files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kFileMode = 0666;  // before the user's mask
// As many as the system itself follows.
constexpr int kMostLinks = 40;
// Enough for a person to compare a few damaged versions of one file. A file that something puts back damaged
// at every start would otherwise leave a copy each time.
constexpr int kMostSetAside = 3;

std::string asFolder(const std::string& path) {
  std::error_code error;
  std::string folder = fs::absolute(path, error).lexically_normal().string();
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

bool isFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

bool writeAll(const Descriptor& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(file.get(), bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The folder that lists a file, locked against the writes of other games while this lives.
class FolderTurn {
 public:
  explicit FolderTurn(const std::string& file)
      : folder_(::open(fs::path(file).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (folder_) ::flock(folder_.get(), LOCK_EX);
  }
  // Unlocked in so many words: a close that fails would leave the lock to the next write.
  ~FolderTurn() {
    if (folder_) ::flock(folder_.get(), LOCK_UN);
  }
  FolderTurn(const FolderTurn&) = delete;
  FolderTurn& operator=(const FolderTurn&) = delete;

  // A rename is only safe from a power cut once the folder that lists it is on the disk too.
  void sync() const {
    if (folder_) ::fsync(folder_.get());
  }

 private:
  Descriptor folder_;
};

// Writes a new file at the name and syncs it. Whatever stands at the name is not ours to write into: a pipe
// would hold the open for ever, and a link would take the contents elsewhere and then itself into the file's
// place. So it is removed first; a folder there stays, and fails the write.
bool writeDraft(const std::string& draft, std::string_view bytes) {
  ::unlink(draft.c_str());
  const Descriptor file(
      ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, kFileMode));
  return file && writeAll(file, bytes) && ::fsync(file.get()) == 0;
}

}  // namespace

void Files::setAssetFolder(const std::string& folder) {
  assetFolder_ = asFolder(folder);
  found_.clear();
}

void Files::setWritableFolder(const std::string& folder) { writableFolder_ = asFolder(folder); }

void Files::setSearchPaths(std::vector<std::string> paths) {
  searchPaths_.clear();
  found_.clear();
  for (std::string& path : paths) addSearchPath(std::move(path));
}

void Files::addSearchPath(std::string path) {
  if (std::find(searchPaths_.begin(), searchPaths_.end(), path) == searchPaths_.end()) {
    searchPaths_.push_back(std::move(path));
    found_.clear();
  }
}

std::string Files::fullPath(const std::string& name) const {
  if (const auto known = found_.find(name); known != found_.end()) return known->second;
  std::string path = search(name);
  if (!path.empty() && fs::path(name).is_relative()) found_[name] = path;
  return path;
}

std::string Files::search(const std::string& name) const {
  // Appending an absolute path replaces what stands before it.
  const fs::path assets = assetFolder_;
  for (const std::string& searchPath : searchPaths_) {
    if (const fs::path path = assets / searchPath / name; isFile(path)) return path.string();
  }
  const fs::path path = assets / name;
  return isFile(path) ? path.string() : std::string();
}

std::optional<std::string> Files::read(const std::string& name) const { return readFile(fullPath(name)); }

std::vector<std::string> Files::listAssets() const {
  std::vector<std::string> names;
  std::error_code error;
  fs::recursive_directory_iterator entry(assetFolder_, fs::directory_options::follow_directory_symlink,
                                         error);
  for (; !error && entry != fs::end(entry); entry.increment(error)) {
    if (isFile(entry->path())) names.push_back(entry->path().string().substr(assetFolder_.size()));
  }
  std::sort(names.begin(), names.end());
  return names;
}

Files& files() {
  static auto* const instance = new Files;
  return *instance;
}

FileRead readRegularFile(const std::string& path, std::size_t maxBytes) {
  // A pipe or a device is turned away before it is opened: opening one may wait, and reading one may not end.
  struct stat found {};
  if (::stat(path.c_str(), &found) != 0) {
    return {errno == ENOENT || errno == ENOTDIR ? FileRead::Missing : FileRead::Refused, {}};
  }
  if (!S_ISREG(found.st_mode)) return {FileRead::NotAFile, {}};
  // Something else may take the file's place between the look and the opening.
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file) return {errno == ENOENT ? FileRead::Missing : FileRead::Refused, {}};
  if (::fstat(file.get(), &found) != 0) return {FileRead::Refused, {}};
  if (!S_ISREG(found.st_mode)) return {FileRead::NotAFile, {}};
  if (static_cast<std::uintmax_t>(found.st_size) > maxBytes) return {FileRead::TooLarge, {}};

  std::string bytes;
  char chunk[64 * 1024];
  while (const ssize_t count = ::read(file.get(), chunk, sizeof chunk)) {
    if (count > 0) {
      // The file may grow while it is read.
      if (static_cast<std::size_t>(count) > maxBytes - bytes.size()) return {FileRead::TooLarge, {}};
      bytes.append(chunk, static_cast<std::size_t>(count));
    } else if (errno != EINTR) {
      return {FileRead::Refused, {}};
    }
  }
  return {FileRead::Read, std::move(bytes)};
}

std::optional<std::string> readFile(const std::string& path) {
  FileRead file = readRegularFile(path, std::numeric_limits<std::size_t>::max());
  if (file.outcome != FileRead::Read) return std::nullopt;
  return std::move(file.bytes);
}

std::optional<std::string> linkTarget(const std::string& path) {
  fs::path end = path;
  for (int hop = 0; hop < kMostLinks; ++hop) {
    std::error_code error;
    if (!fs::is_symlink(end, error)) return end.string();
    const fs::path target = fs::read_symlink(end, error);
    if (error) return std::nullopt;
    // A relative target starts in the link's folder; an absolute one replaces it.
    end = end.parent_path() / target;
  }
  return std::nullopt;
}

namespace {

// Makes the file at the target its previous generation too, in the folder's turn. A second name costs no
// copy and no space; a disk without them, or a file that is not ours to link, gets a copy.
bool keepInPlaceAsPrevious(const std::string& target, std::size_t maxBytes) {
  const std::string previous = target + ".previous";
  // As with a write's draft, whatever a kill or someone else left at the draft's name goes first.
  const std::string draft = previous + ".new";
  ::unlink(draft.c_str());
  bool drafted = ::link(target.c_str(), draft.c_str()) == 0;
  if (!drafted && errno != EEXIST && errno != ENOENT) {
    FileRead file = readRegularFile(target, maxBytes);
    drafted = file.outcome == FileRead::Read && writeDraft(draft, file.bytes);
  }
  if (!drafted || std::rename(draft.c_str(), previous.c_str()) != 0) {
    ::unlink(draft.c_str());
    return false;
  }
  return true;
}

// Nothing of the previous generation is touched until the new contents are whole on the disk: a write that
// fails for want of space must not take the last good generation with it.
bool replace(const std::string& path, std::string_view bytes, std::optional<std::size_t> keepPreviousUpTo,
             bool* keptPrevious) {
  // The rename would put a file in a link's place, so the draft goes beside what the link leads to.
  const std::optional<std::string> end = linkTarget(path);
  if (!end) return false;
  const std::string& target = *end;
  // Only a file is replaced: a rename would take a folder, a pipe or a device from everyone else.
  struct stat existing {};
  const bool isThere = ::lstat(target.c_str(), &existing) == 0;
  if (isThere && !S_ISREG(existing.st_mode)) return false;
  // Two games on one folder take turns. So the draft needs only one name, and what a kill leaves of it is
  // used up by the next write.
  const FolderTurn turn(target);
  const std::string draft = target + ".new";
  if (!writeDraft(draft, bytes)) {
    ::unlink(draft.c_str());
    return false;
  }
  if (keepPreviousUpTo && isThere) *keptPrevious = keepInPlaceAsPrevious(target, *keepPreviousUpTo);
  if (std::rename(draft.c_str(), target.c_str()) != 0) {
    ::unlink(draft.c_str());
    return false;
  }
  turn.sync();
  return true;
}

}  // namespace

bool writeFile(const std::string& path, std::string_view bytes) {
  bool unused = false;
  return replace(path, bytes, std::nullopt, &unused);
}

bool writeFileKeepingPrevious(const std::string& path, std::string_view bytes, std::size_t maxBytes,
                              bool& keptPrevious) {
  keptPrevious = false;
  return replace(path, bytes, maxBytes, &keptPrevious);
}

std::optional<std::string> previousGeneration(const std::string& path) {
  std::optional<std::string> end = linkTarget(path);
  if (end) *end += ".previous";
  return end;
}

bool FileStamp::operator==(const FileStamp& other) const {
  return device == other.device && inode == other.inode && size == other.size &&
         modifiedNanos == other.modifiedNanos && changedNanos == other.changedNanos;
}

std::optional<FileStamp> fileStamp(const std::string& path) {
  struct stat found {};
  if (::stat(path.c_str(), &found) != 0 || !S_ISREG(found.st_mode)) return std::nullopt;
  constexpr std::intmax_t kNanosPerSecond = 1000000000;
  const auto nanos = [](const timespec& time) { return time.tv_sec * kNanosPerSecond + time.tv_nsec; };
  return FileStamp{found.st_dev, found.st_ino, found.st_size, nanos(found.st_mtim), nanos(found.st_ctim)};
}

bool appendToFile(const std::string& path, std::string_view bytes) {
  const Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, kFileMode));
  return file && writeAll(file, bytes);
}

MovedAside moveAside(const std::string& path) {
  const std::optional<std::string> end = linkTarget(path);
  if (!end) return {};
  KeptFiles aside({*end + ".damaged", ".", "", false}, kMostSetAside);
  const KeptFiles::Outcome outcome = aside.keepFile(*end);
  return {outcome, outcome == KeptFiles::Outcome::Failed ? std::string() : aside.path()};
}

std::string escapeFileName(std::string_view text) {
  constexpr char kHexDigits[] = "0123456789ABCDEF";
  std::string name;
  for (const char character : text) {
    const auto byte = static_cast<unsigned char>(character);
    if (byte < ' ' || byte == '/' || byte == '\\' || byte == '%') {
      name += {'%', kHexDigits[byte / 16], kHexDigits[byte % 16]};
    } else {
      name += character;
    }
  }
  return name;
}

}  // namespace engine
