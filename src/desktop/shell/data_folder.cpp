/*
 * Checks whether a folder can be used, making it if it is missing, and words the reason when it
 * cannot. An existing obstacle is named first; if making the folder fails, the nearest existing
 * path above it is examined for the cause.
 */
#include "desktop/shell/data_folder.h"

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace desktop {
namespace {

namespace fs = std::filesystem;

// Follows links, so a link to a folder counts as one. A failed look-up gives a type instead of
// throwing.
fs::file_type typeOf(const fs::path& path) {
  std::error_code error;
  return fs::status(path, error).type();
}

// Whether the path holds something that is not a folder.
bool holdsOtherThanAFolder(fs::file_type type) {
  return type != fs::file_type::none && type != fs::file_type::not_found && type != fs::file_type::directory;
}

std::string notAFolder(fs::file_type type) {
  return type == fs::file_type::regular ? "is a file, not a folder" : "is not a folder";
}

// The nearest path above that holds something; empty when none does.
fs::path nearestAbove(const fs::path& path) {
  // If /data/save is a file, /data/save/deep leads to /data/save. The root is its own parent,
  // which ends the climb; a relative path may run out and give an empty one.
  fs::path above = path.parent_path();
  while (!above.empty() && typeOf(above) == fs::file_type::not_found && above != above.parent_path())
    above = above.parent_path();
  return above;
}

std::string whyItCannotBeMade(const fs::path& folder, const std::error_code& error) {
  const fs::path above = nearestAbove(folder);
  const std::string start = "It cannot be made, since " + above.string();
  // Tested before the error code, since a file in the way is a more exact reason than the system's
  // message.
  if (const fs::file_type type = typeOf(above); !above.empty() && holdsOtherThanAFolder(type))
    return start + ' ' + notAFolder(type);
  if (!above.empty() && (error.value() == EACCES || error.value() == EPERM))
    return start + " cannot be written";
  if (!above.empty() && error.value() == EROFS) return start + " is on a disk that cannot be written";
  std::string told = error.message();
  if (!told.empty()) told[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(told[0])));
  return "It cannot be made (" + told + ")";
}

}  // namespace

std::string whyDataFolderIsUnusable(const std::string& folder) {
  fs::path path = fs::path(folder).lexically_normal();
  // A trailing slash leaves an empty file name: "saves/" becomes "saves", so that its parent is
  // really the folder above.
  if (path.has_parent_path() && !path.has_filename()) path = path.parent_path();
  const fs::file_type type = typeOf(path);
  if (holdsOtherThanAFolder(type)) return "It " + notAFolder(type);
  std::error_code error;
  // create_directories also returns false without an error when the folder already exists, so only
  // a set error counts as failure.
  if (type == fs::file_type::not_found && !fs::create_directories(path, error) && error)
    return whyItCannotBeMade(path, error);
  if (::access(path.c_str(), R_OK | X_OK) != 0) return "It cannot be read";
  return {};
}

}  // namespace desktop
