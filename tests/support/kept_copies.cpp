/*
 * Gathers one player's kept saves from a folder by matching file names, then sorts them by the
 * times and numbers found, and reads their contents last. Names that do not fit the pattern are
 * passed over. Errors in opening the folder go into an error code, so a missing folder counts as
 * an empty one.
 */
#include "support/kept_copies.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <tuple>

#include "engine/io/files.h"
#include "services/common_info.h"

namespace {

struct Copy {
  timespec modified;
  std::string number;
  std::string path;
};

// The digits of "kept_save_<player>_<number>.txt", or nothing for any other name.
std::optional<std::string> numberIn(const std::string& name, const std::string& stem) {
  const std::string ending = ".txt";
  // The size test must come first: it guarantees at least one character between stem and ending,
  // so neither the subtraction below can wrap nor front() meet an empty string.
  if (name.size() <= stem.size() + ending.size() || name.rfind(stem, 0) != 0 ||
      name.compare(name.size() - ending.size(), ending.size(), ending) != 0) {
    return std::nullopt;
  }
  std::string number = name.substr(stem.size(), name.size() - stem.size() - ending.size());
  // With leading zeros refused, a longer number is a greater one, which older() relies on.
  if (number.front() == '0' ||
      !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  return number;
}

// Oldest first by modification time, then by number.
bool older(const Copy& a, const Copy& b) {
  // Comparing lengths before digits orders the numbers by value without converting them: "9" comes
  // before "10" because 1 < 2, though as text "10" would come first.
  return std::tuple(a.modified.tv_sec, a.modified.tv_nsec, a.number.size(), a.number) <
         std::tuple(b.modified.tv_sec, b.modified.tv_nsec, b.number.size(), b.number);
}

}  // namespace

std::vector<std::string> keptCopies(const std::string& folder, const std::string& user) {
  const std::string stem = "kept_save_" + Vantor::Kesto_CommonInfo::fileNameOf(user) + "_";
  std::vector<Copy> found;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string path = entry.path().string();
    const std::optional<std::string> number = numberIn(entry.path().filename().string(), stem);
    struct stat file {};
    // lstat does not follow symbolic links, so a link with a fitting name is left out.
    if (number && ::lstat(path.c_str(), &file) == 0 && S_ISREG(file.st_mode))
      found.push_back({file.st_mtim, *number, path});
  }
  std::sort(found.begin(), found.end(), older);
  std::vector<std::string> copies;
  copies.reserve(found.size());
  // A copy that cannot be read still takes its place, so the number and order of the copies stay
  // right.
  for (const Copy& copy : found) copies.push_back(engine::readFile(copy.path).value_or("(unreadable)"));
  return copies;
}

void removeKeptCopies(const std::string& folder) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().filename().string().rfind("kept_save_", 0) == 0)
      std::filesystem::remove(entry.path(), error);
  }
}
