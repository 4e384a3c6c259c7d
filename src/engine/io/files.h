#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/kept_files.h"

namespace engine {

// Finds the game's resources and knows the one folder it may write to. File contents are byte
// strings. The platform sets both folders before launch. Main thread only.
class Files {
 public:
  // Both folders are absolute and end in a separator.
  const std::string& assetFolder() const { return assetFolder_; }
  const std::string& writableFolder() const { return writableFolder_; }
  void setAssetFolder(const std::string& folder);
  void setWritableFolder(const std::string& folder);

  // Search paths are kept as given: relative to the asset folder, or absolute. They are tried in
  // order, and the asset folder itself last. A path is kept only once.
  const std::vector<std::string>& searchPaths() const { return searchPaths_; }
  void setSearchPaths(std::vector<std::string> paths);
  void addSearchPath(std::string path);

  // The absolute path of the file, or empty when there is none. An absolute name stands for itself.
  // Resources do not move while the game runs, so a relative name is searched only until it is found.
  std::string fullPath(const std::string& name) const;
  bool exists(const std::string& name) const { return !fullPath(name).empty(); }

  // The whole file, found through the search paths; nothing when it is missing or unreadable.
  std::optional<std::string> read(const std::string& name) const;

  // Every file below the asset folder, relative to it ("level/SK_001.tmx"), in byte order.
  std::vector<std::string> listAssets() const;

 private:
  std::string search(const std::string& name) const;

  std::string assetFolder_;
  std::string writableFolder_;
  std::vector<std::string> searchPaths_;
  mutable std::map<std::string, std::string> found_;
};

Files& files();

// The following take plain paths and work on any thread.

// What became of reading a file that someone else may have put in place.
struct FileRead {
  enum Outcome {
    Read,      // `bytes` holds the whole file
    Missing,   // nothing is there, or a symbolic link that leads nowhere
    NotAFile,  // a folder, a pipe, a device or a socket, which is left unopened
    TooLarge,  // a regular file of more than the bytes asked for
    Refused,   // there, but not readable: no permission, a loop of links, a failing disk
  };
  Outcome outcome;
  std::string bytes;
};

// Reads a regular file of at most `maxBytes`, through any symbolic links. Never waits for a writer and never
// reads without end.
FileRead readRegularFile(const std::string& path, std::size_t maxBytes);

// The whole regular file; nothing for anything else.
std::optional<std::string> readFile(const std::string& path);

// Where a write to the path lands: the end of its chain of symbolic links, or the path itself when it is no
// link. Nothing for a chain that does not end.
std::optional<std::string> linkTarget(const std::string& path);

// Replaces the file in one step: a kill or a full disk leaves the old or the new contents. A symbolic link
// stays one: its target is replaced, beside itself. The draft is "<target>.new"; whatever else stands at that
// name is removed first, and a folder there fails the write.
[[nodiscard]] bool writeFile(const std::string& path, std::string_view bytes);

// Where writeFileKeepingPrevious() keeps a file's previous generation: "<target>.previous", beside the end of
// the path's links. Nothing for a chain of links that does not end.
std::optional<std::string> previousGeneration(const std::string& path);

// As writeFile, and the file in place, if any, becomes its previous generation too ("<target>.previous", in
// place of the one before) just before the new contents take its name: a write that fails, for want of space
// say, leaves both as they were, and a kill at any instant leaves a whole file and a whole previous
// generation. A second name for the same file where the disk has them, a copy of at most `maxBytes`
// elsewhere. `keptPrevious` tells whether a generation was kept; when none could be, the one before stays.
[[nodiscard]] bool writeFileKeepingPrevious(const std::string& path, std::string_view bytes,
                                            std::size_t maxBytes, bool& keptPrevious);

// Tells one state of a file on the disk from another: what a replace, a rename or a write changes.
struct FileStamp {
  std::uintmax_t device = 0;
  std::uintmax_t inode = 0;
  std::intmax_t size = 0;
  std::intmax_t modifiedNanos = 0;  // last write to the contents
  std::intmax_t changedNanos = 0;   // last change to the contents, the names or the permissions
  bool operator==(const FileStamp& other) const;
  bool operator!=(const FileStamp& other) const { return !(*this == other); }
};

// The stamp of the file at the end of the path's links; nothing when no regular file is there.
std::optional<FileStamp> fileStamp(const std::string& path);
[[nodiscard]] bool appendToFile(const std::string& path, std::string_view bytes);

// What moveAside() did. True when the file is no longer at the path.
struct MovedAside {
  KeptFiles::Outcome outcome = KeptFiles::Outcome::Failed;
  std::string path;  // the file set aside that holds its bytes now
  explicit operator bool() const { return outcome != KeptFiles::Outcome::Failed; }
};

// Sets a damaged file aside beside itself ("x.damaged", "x.damaged.2", ...); of a symbolic link, its target.
// The same bytes are set aside once: when an earlier one holds them (KeptBefore), that one becomes the newest
// and the file goes, or, where that one's time cannot be set, the file takes its place. Only the newest few
// are kept, the oldest going first.
[[nodiscard]] MovedAside moveAside(const std::string& path);

// Makes outside text fit to be part of a file name. Separators, control characters and '%' become
// "%XX", so different texts give different names and none leads to another folder.
std::string escapeFileName(std::string_view text);

}  // namespace engine
