#include "engine/io/kept_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <utility>

#include "engine/io/descriptor.h"
#include "engine/io/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// More would not fit the number type; no folder ever holds that many kept files.
constexpr std::size_t kMostDigits = 18;
constexpr std::size_t kPieceBytes = 64 * 1024;

struct Kept {
  long long number;
  std::string path;
};

// The number in the part of a name between stem and ending, or nothing when the name is not one of ours.
std::optional<long long> numberIn(std::string_view middle, const KeptNames& names) {
  if (middle.empty()) return names.numberTheFirst ? std::nullopt : std::optional(1LL);
  if (middle.substr(0, names.separator.size()) != names.separator) return std::nullopt;
  middle.remove_prefix(names.separator.size());
  // "x.02" would be a second name for the second file.
  if (middle.empty() || middle.size() > kMostDigits || middle.front() == '0') return std::nullopt;
  if (!std::all_of(middle.begin(), middle.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  const long long number = std::stoll(std::string(middle));
  // Without a number the first has no numbered name.
  if (number == 1 && !names.numberTheFirst) return std::nullopt;
  return number;
}

// The kept files, oldest first; nothing when the folder cannot be listed, since the next number is then
// unknown and a write could take the name of a kept file.
std::optional<std::vector<Kept>> listKept(const KeptNames& names) {
  const fs::path stem = names.stem;
  const std::string stemName = stem.filename().string();
  const fs::path folder = stem.has_parent_path() ? stem.parent_path() : fs::path(".");
  // Each path begins as the stem does, as the paths that are written do.
  const std::string prefix = names.stem.substr(0, names.stem.size() - stemName.size());
  std::vector<Kept> kept;
  std::error_code error;
  fs::directory_iterator entry(folder, error);
  for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (name.size() < stemName.size() + names.ending.size() ||
        name.compare(0, stemName.size(), stemName) != 0 ||
        name.compare(name.size() - names.ending.size(), names.ending.size(), names.ending) != 0) {
      continue;
    }
    const std::string_view middle =
        std::string_view(name).substr(stemName.size(), name.size() - stemName.size() - names.ending.size());
    if (const std::optional<long long> number = numberIn(middle, names)) {
      kept.push_back({*number, prefix + name});
    }
  }
  if (error) return std::nullopt;
  std::sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.number < b.number; });
  return kept;
}

std::string pathOf(const KeptNames& names, long long number) {
  if (number == 1 && !names.numberTheFirst) return names.stem + names.ending;
  return names.stem + names.separator + std::to_string(number) + names.ending;
}

long long nextNumber(const std::vector<Kept>& kept) { return kept.empty() ? 1 : kept.back().number + 1; }

// A regular file opened for reading, with its size; nothing for anything else.
std::optional<std::pair<Descriptor, off_t>> openRegular(const std::string& path) {
  Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat found {};
  if (!file || ::fstat(file.get(), &found) != 0 || !S_ISREG(found.st_mode)) return std::nullopt;
  return std::pair(std::move(file), found.st_size);
}

// Fills the piece whole unless the file ends first; the count read, or -1 on a failure.
ssize_t readPiece(const Descriptor& file, char* piece, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t count = ::read(file.get(), piece + done, size - done);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return -1;
    if (count == 0) break;
    done += static_cast<std::size_t>(count);
  }
  return static_cast<ssize_t>(done);
}

bool holdsBytes(const std::string& path, std::string_view bytes) {
  const auto file = openRegular(path);
  if (!file || static_cast<std::uintmax_t>(file->second) != bytes.size()) return false;
  std::vector<char> piece(kPieceBytes);
  for (;;) {
    const ssize_t count = readPiece(file->first, piece.data(), piece.size());
    if (count < 0) return false;
    const auto size = static_cast<std::size_t>(count);
    if (size == 0) return bytes.empty();
    if (size > bytes.size() || std::memcmp(piece.data(), bytes.data(), size) != 0) return false;
    bytes.remove_prefix(size);
  }
}

bool holdSameBytes(const std::string& first, const std::string& second) {
  const auto one = openRegular(first);
  const auto other = openRegular(second);
  if (!one || !other || one->second != other->second) return false;
  std::vector<char> pieces(2 * kPieceBytes);
  char* const mine = pieces.data();
  char* const theirs = mine + kPieceBytes;
  for (;;) {
    const ssize_t count = readPiece(one->first, mine, kPieceBytes);
    if (count < 0 || readPiece(other->first, theirs, kPieceBytes) != count) return false;
    if (count == 0) return true;
    if (std::memcmp(mine, theirs, static_cast<std::size_t>(count)) != 0) return false;
  }
}

// Removes the oldest until at most `most` are left, and never the newest. A file that cannot be removed
// stays, and is counted as gone: it is the oldest, so the next trim tries it first again.
void trim(const std::vector<Kept>& kept, int most) {
  const std::size_t keep = static_cast<std::size_t>(std::max(most, 1));
  for (std::size_t index = 0; index + keep < kept.size(); ++index) ::unlink(kept[index].path.c_str());
}

}  // namespace

KeptFiles::KeptFiles(KeptNames names, int most) : names_(std::move(names)), most_(most) {}

KeptFiles::Outcome KeptFiles::keep(std::string_view bytes) {
  std::optional<std::vector<Kept>> kept = listKept(names_);
  if (!kept) return Outcome::Failed;
  // The newest is the likeliest to match.
  for (auto file = kept->rbegin(); file != kept->rend(); ++file) {
    if (holdsBytes(file->path, bytes)) {
      path_ = file->path;
      return Outcome::KeptBefore;
    }
  }
  const long long number = nextNumber(*kept);
  if (!writeFile(pathOf(names_, number), bytes)) return Outcome::Failed;
  kept->push_back({number, pathOf(names_, number)});
  trim(*kept, most_);
  path_ = kept->back().path;
  return Outcome::Kept;
}

KeptFiles::Outcome KeptFiles::keepFile(const std::string& path) {
  std::optional<std::vector<Kept>> kept = listKept(names_);
  if (!kept) return Outcome::Failed;
  struct stat found {};
  if (::lstat(path.c_str(), &found) != 0 || !S_ISREG(found.st_mode)) return Outcome::Failed;
  for (auto file = kept->rbegin(); file != kept->rend(); ++file) {
    const bool same = fs::path(file->path).lexically_normal() == fs::path(path).lexically_normal();
    if (!same && !holdSameBytes(file->path, path)) continue;
    if (!same && ::unlink(path.c_str()) != 0) return Outcome::Failed;
    path_ = file->path;
    return Outcome::KeptBefore;
  }
  const long long number = nextNumber(*kept);
  const std::string target = pathOf(names_, number);
  if (std::rename(path.c_str(), target.c_str()) != 0) return Outcome::Failed;
  kept->push_back({number, target});
  trim(*kept, most_);
  path_ = target;
  return Outcome::Kept;
}

std::vector<std::string> KeptFiles::paths() const {
  std::vector<std::string> paths;
  if (const std::optional<std::vector<Kept>> kept = listKept(names_)) {
    for (const Kept& file : *kept) paths.push_back(file.path);
  }
  return paths;
}

}  // namespace engine
