#include "engine/io/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "engine/io/descriptor.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kFileMode = 0666;  // before the user's mask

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

std::optional<std::string> readFile(const std::string& path) {
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file) return std::nullopt;
  std::string bytes;
  char chunk[64 * 1024];
  while (const ssize_t count = ::read(file.get(), chunk, sizeof chunk)) {
    if (count > 0) {
      bytes.append(chunk, static_cast<std::size_t>(count));
    } else if (errno != EINTR) {
      return std::nullopt;
    }
  }
  return bytes;
}

bool writeFile(const std::string& path, std::string_view bytes) {
  // Two games on one folder take turns. So the draft needs only one name, and what a kill leaves of it is
  // used up by the next write.
  const Descriptor folder(::open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder) ::flock(folder.get(), LOCK_EX);
  const std::string draft = path + ".new";
  const Descriptor file(::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode));
  if (!file) return false;
  if (!writeAll(file, bytes) || ::fsync(file.get()) != 0 || std::rename(draft.c_str(), path.c_str()) != 0) {
    ::unlink(draft.c_str());
    return false;
  }
  // A rename is only safe from a power cut once the folder that lists it is on the disk too.
  if (folder) ::fsync(folder.get());
  return true;
}

bool appendToFile(const std::string& path, std::string_view bytes) {
  const Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, kFileMode));
  return file && writeAll(file, bytes);
}

bool moveAside(const std::string& path) {
  std::error_code error;
  std::string aside = path + ".damaged";
  for (int copy = 2; fs::exists(aside, error); ++copy) aside = path + ".damaged." + std::to_string(copy);
  return std::rename(path.c_str(), aside.c_str()) == 0;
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
