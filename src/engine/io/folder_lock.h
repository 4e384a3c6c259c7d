#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/io/descriptor.h"

namespace engine {

// Keeps other processes off a data folder for as long as one of its holders lives. The lock is the
// system's own, on the file "game.lock" in the folder, so it ends with the process however that ends. All
// holders in one process share one lock, so a folder that is opened again stays held. Main thread only.
class FolderLock {
 public:
  // The lock on the folder; null when another process holds it. In a folder where the lock file can be
  // neither made nor opened (a read-only one, say) the lock holds nothing back: nothing is saved there.
  static std::shared_ptr<FolderLock> take(const std::string& folder);

  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  struct Key {
    unsigned long long device;
    unsigned long long inode;
    bool operator<(const Key& other) const;
  };
  FolderLock(Descriptor file, Key key) : file_(std::move(file)), key_(key) {}
  // The locks this process holds, by lock file. A second lock on one file from this process would be
  // refused like anyone else's, so a holder that comes later shares the first.
  static std::map<Key, std::weak_ptr<FolderLock>>& held();

  Descriptor file_;
  Key key_;
};

}  // namespace engine
