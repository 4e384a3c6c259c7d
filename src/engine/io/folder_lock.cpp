#include "engine/io/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <tuple>

#include "engine/io/log.h"

namespace engine {
namespace {

constexpr char kLockFile[] = "game.lock";
constexpr mode_t kLockMode = 0666;  // before the user's mask

}  // namespace

std::map<FolderLock::Key, std::weak_ptr<FolderLock>>& FolderLock::held() {
  static auto* const held = new std::map<FolderLock::Key, std::weak_ptr<FolderLock>>;
  return *held;
}

bool FolderLock::Key::operator<(const Key& other) const {
  return std::tie(device, inode) < std::tie(other.device, other.inode);
}

std::shared_ptr<FolderLock> FolderLock::take(const std::string& folder) {
  std::string path = folder;
  if (!path.empty() && path.back() != '/') path += '/';
  path += kLockFile;
  // A lock needs no right to write, so a folder that can only be read still locks out with a file that
  // is there. Children that the game starts do not inherit it.
  constexpr int kFlags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  Descriptor file(::open(path.c_str(), O_RDWR | O_CREAT | kFlags, kLockMode));
  if (!file) file = Descriptor(::open(path.c_str(), O_RDONLY | kFlags));
  struct stat found {};
  if (!file || ::fstat(file.get(), &found) != 0) {
    logFormat("%s cannot be opened; other games are not kept off the folder", path.c_str());
    return std::shared_ptr<FolderLock>(new FolderLock(Descriptor(), {}));
  }
  const Key key{found.st_dev, found.st_ino};
  if (std::shared_ptr<FolderLock> ours = held()[key].lock()) return ours;
  if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) return nullptr;
    logFormat("%s cannot be locked; other games are not kept off the folder", path.c_str());
  }
  std::shared_ptr<FolderLock> lock(new FolderLock(std::move(file), key));
  held()[key] = lock;
  return lock;
}

FolderLock::~FolderLock() {
  if (!file_) return;
  const auto entry = held().find(key_);
  if (entry != held().end() && entry->second.expired()) held().erase(entry);
}

}  // namespace engine
