#include "engine/io/kept_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <tuple>
#include <utility>

#include "engine/io/descriptor.h"
#include "engine/io/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The listing reads numbers of at most this many digits, all of which fit the number type.
constexpr std::size_t kMostDigits = 18;
constexpr long long kHighestNumber = 999'999'999'999'999'999;
constexpr std::size_t kPieceBytes = 64 * 1024;
constexpr long kNanosPerSecond = 1'000'000'000;
constexpr mode_t kPermissions = 0777;
// The most a disk cuts a time down by, in seconds: some keep only even seconds.
constexpr int kMostSecondsCutOff = 2;

struct Kept {
  long long number;
  std::string path;
  timespec modified;
};

// What the folder holds under names of the kept form.
struct Listing {
  std::vector<Kept> files;       // the regular files, oldest first
  std::vector<long long> taken;  // the numbers of all entries, whatever they are
};

bool earlier(const timespec& a, const timespec& b) {
  return std::tie(a.tv_sec, a.tv_nsec) < std::tie(b.tv_sec, b.tv_nsec);
}

// Earlier builds numbered kept files in other ways, so only the times tell which was kept last.
bool older(const Kept& a, const Kept& b) {
  return std::tie(a.modified.tv_sec, a.modified.tv_nsec, a.number) <
         std::tie(b.modified.tv_sec, b.modified.tv_nsec, b.number);
}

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

fs::path folderOf(const KeptNames& names) {
  const fs::path stem = names.stem;
  return stem.has_parent_path() ? stem.parent_path() : fs::path(".");
}

// Nothing when the folder cannot be listed, since a free number is then unknown and a write could take the
// name of a kept file.
std::optional<Listing> listKept(const KeptNames& names) {
  const std::string stemName = fs::path(names.stem).filename().string();
  // Each path begins as the stem does, as the paths that are written do.
  const std::string prefix = names.stem.substr(0, names.stem.size() - stemName.size());
  Listing listing;
  std::error_code error;
  fs::directory_iterator entry(folderOf(names), error);
  for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (name.size() < stemName.size() + names.ending.size() ||
        name.compare(0, stemName.size(), stemName) != 0 ||
        name.compare(name.size() - names.ending.size(), names.ending.size(), names.ending) != 0) {
      continue;
    }
    const std::string_view middle =
        std::string_view(name).substr(stemName.size(), name.size() - stemName.size() - names.ending.size());
    const std::optional<long long> number = numberIn(middle, names);
    if (!number) continue;
    listing.taken.push_back(*number);
    // Only a regular file is a kept copy: a link is never followed, and a folder never counted or removed.
    struct stat found {};
    const std::string path = prefix + name;
    if (::lstat(path.c_str(), &found) == 0 && S_ISREG(found.st_mode)) {
      listing.files.push_back({*number, path, found.st_mtim});
    }
  }
  if (error) return std::nullopt;
  std::sort(listing.files.begin(), listing.files.end(), older);
  return listing;
}

std::string pathOf(const KeptNames& names, long long number) {
  if (number == 1 && !names.numberTheFirst) return names.stem + names.ending;
  return names.stem + names.separator + std::to_string(number) + names.ending;
}

// One above the highest number that anything takes. Past the numbers that the listing reads, a file there
// would never be counted and the next keep would write over it, so then the lowest that nothing takes.
long long freeNumber(std::vector<long long> taken) {
  std::sort(taken.begin(), taken.end());
  if (taken.empty()) return 1;
  if (taken.back() < kHighestNumber) return taken.back() + 1;
  long long number = 1;
  for (auto next = taken.begin(); next != taken.end() && *next == number; ++next) ++number;
  return number;
}

// Above every kept file's time and not before now, so that a coarse clock or one set back still leaves the
// file strictly the newest.
timespec timeAbove(const std::vector<Kept>& kept) {
  timespec time{};
  ::clock_gettime(CLOCK_REALTIME, &time);
  for (const Kept& file : kept) {
    timespec later = file.modified;
    if (++later.tv_nsec == kNanosPerSecond) later = {later.tv_sec + 1, 0};
    if (earlier(time, later)) time = later;
  }
  return time;
}

// Sets the regular file's modification time, and has it on the disk before the answer. The time the disk
// stores, which can be cut down to a whole second or two; nothing where it cannot be set, as for another
// user's file or on a file system that sets no times.
std::optional<timespec> setModified(const std::string& path, const timespec& time) {
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat found {};
  const timespec times[] = {{0, UTIME_OMIT}, time};
  if (!file || ::fstat(file.get(), &found) != 0 || !S_ISREG(found.st_mode) ||
      ::futimens(file.get(), times) != 0 || ::fstat(file.get(), &found) != 0 || ::fsync(file.get()) != 0) {
    return std::nullopt;
  }
  return found.st_mtim;
}

// Gives the file a time above every kept file's, as its disk stores it: where a disk keeps only whole
// seconds, or two, a second or two later. The time it has then, or nothing, with the time it had, where its
// time cannot be set or no time the disk stores is above the newest.
std::optional<timespec> setNewest(const std::string& path, const std::vector<Kept>& kept) {
  struct stat found {};
  if (::lstat(path.c_str(), &found) != 0) return std::nullopt;
  timespec newest{};
  for (const Kept& file : kept) {
    if (file.path != path && earlier(newest, file.modified)) newest = file.modified;
  }
  timespec time = timeAbove(kept);
  for (int tries = 0; tries < kMostSecondsCutOff + 1; ++tries, ++time.tv_sec) {
    const std::optional<timespec> stored = setModified(path, time);
    if (!stored) return std::nullopt;
    if (earlier(newest, *stored)) return stored;
  }
  setModified(path, found.st_mtim);
  return std::nullopt;
}

// Renames the file to a name where nothing stands, and fails rather than take the place of whatever came to
// stand there meanwhile.
bool moveToFreeName(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // A file system that cannot refuse in the rename itself is asked just before.
  struct stat found {};
  if ((errno != EINVAL && errno != ENOSYS) || ::lstat(to.c_str(), &found) == 0) return false;
  return std::rename(from.c_str(), to.c_str()) == 0;
}

// A rename is only safe from a power cut once the folder that lists it is on the disk too.
void syncFolder(const KeptNames& names) {
  const Descriptor folder(::open(folderOf(names).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder) ::fsync(folder.get());
}

// Makes the kept file at the index the newest, last in the list. False, with the list as it was, where its
// time cannot be set.
bool makeNewest(std::vector<Kept>& kept, std::size_t index) {
  const std::optional<timespec> newest = setNewest(kept[index].path, kept);
  if (!newest) return false;
  Kept file = std::move(kept[index]);
  kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(index));
  file.modified = *newest;
  kept.push_back(std::move(file));
  return true;
}

// Moves the file in, last in the list, with the time it was given. That time is set before, since a rename
// keeps the time a file had, and so a kill between the two leaves it the newest rather than the oldest.
bool moveIn(std::vector<Kept>& kept, const std::string& from, Kept file, const KeptNames& names) {
  if (!moveToFreeName(from, file.path)) return false;
  syncFolder(names);
  kept.push_back(std::move(file));
  return true;
}

// Moves a file that the game has just written in as the newest. On a file system that sets no times, it
// keeps the time it was written at, which is the newest there unless the clock was set back.
bool moveInOwn(std::vector<Kept>& kept, const std::string& from, Kept file, const KeptNames& names) {
  if (const std::optional<timespec> newest = setNewest(from, kept)) {
    file.modified = *newest;
  } else {
    struct stat found {};
    if (::lstat(from.c_str(), &found) != 0) return false;
    file.modified = found.st_mtim;
  }
  return moveIn(kept, from, std::move(file), names);
}

// A regular file opened for reading, with its size; nothing for anything else.
std::optional<std::pair<Descriptor, off_t>> openRegular(const std::string& path) {
  Descriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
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

// Copies the regular file into a new file with the same permissions, synced to the disk before the answer.
bool copyFile(const std::string& from, const std::string& to) {
  const auto source = openRegular(from);
  struct stat found {};
  if (!source || ::fstat(source->first.get(), &found) != 0) return false;
  const Descriptor copy(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                               found.st_mode & kPermissions));
  if (!copy) return false;
  std::vector<char> piece(kPieceBytes);
  for (;;) {
    const ssize_t count = readPiece(source->first, piece.data(), piece.size());
    if (count < 0) return false;
    if (count == 0) return ::fsync(copy.get()) == 0;
    for (ssize_t done = 0; done < count;) {
      const ssize_t written =
          ::write(copy.get(), piece.data() + done, static_cast<std::size_t>(count - done));
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return false;
      done += written;
    }
  }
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

// Removes the oldest until at most `most` are left, and never the newest, which is last; answers its path. A
// file that cannot be removed stays, and is counted as gone: it is the oldest, so the next trim tries it
// first again.
std::string trimToNewest(const std::vector<Kept>& kept, int most) {
  const std::size_t keep = static_cast<std::size_t>(std::max(most, 1));
  for (std::size_t index = 0; index + keep < kept.size(); ++index) ::unlink(kept[index].path.c_str());
  return kept.back().path;
}

// Keeps a copy of the game's own, written now, in place of a file whose time cannot be set, such as another
// user's, or any on a file system that sets no times: kept as old as it is, the file would be trimmed first.
// The file goes only once the copy is in, and the copy goes again where the file cannot, so that the kept
// files stay as they were.
bool copyIn(std::vector<Kept>& kept, const std::string& from, const Kept& file, const KeptNames& names) {
  std::string draft = file.path + ".new";
  // Whatever stands at the draft's name goes first, so that name must not be the file's own.
  struct stat atDraft {
  }, atFrom{};
  if (::lstat(draft.c_str(), &atDraft) == 0 && ::lstat(from.c_str(), &atFrom) == 0 &&
      atDraft.st_dev == atFrom.st_dev && atDraft.st_ino == atFrom.st_ino) {
    draft += ".new";
  }
  ::unlink(draft.c_str());
  if (!copyFile(from, draft) || !moveInOwn(kept, draft, file, names)) {
    ::unlink(draft.c_str());
    return false;
  }
  if (::unlink(from.c_str()) == 0) return true;
  ::unlink(file.path.c_str());
  syncFolder(names);
  kept.pop_back();
  return false;
}

// Trims as trimToNewest does, once a kept file that held the bytes already but whose time could not be set,
// such as another user's, has given way to the new one: it goes first, and where it cannot be removed it
// stays as old as it is.
std::string trimAfterMeetingAgain(std::vector<Kept>& kept, const std::optional<std::string>& metAgain,
                                  int most) {
  if (metAgain) {
    const auto given =
        std::find_if(kept.begin(), kept.end(), [&](const Kept& file) { return file.path == *metAgain; });
    if (given != kept.end() && ::unlink(given->path.c_str()) == 0) kept.erase(given);
  }
  return trimToNewest(kept, most);
}

}  // namespace

KeptFiles::KeptFiles(KeptNames names, int most) : names_(std::move(names)), most_(most) {}

KeptFiles::Outcome KeptFiles::keep(std::string_view bytes) {
  std::optional<Listing> listing = listKept(names_);
  if (!listing) return Outcome::Failed;
  std::vector<Kept>& kept = listing->files;
  std::optional<std::string> metAgain;
  // The newest is the likeliest to match.
  for (std::size_t index = kept.size(); index-- > 0;) {
    if (!holdsBytes(kept[index].path, bytes)) continue;
    if (makeNewest(kept, index)) {
      path_ = trimToNewest(kept, most_);
      return Outcome::KeptBefore;
    }
    metAgain = kept[index].path;
    break;
  }
  const long long number = freeNumber(listing->taken);
  const std::string target = pathOf(names_, number);
  // Written whole first under a name that is no kept file's. Whatever stands there goes, since a write
  // would follow a link.
  const std::string draft = target + ".new";
  ::unlink(draft.c_str());
  if (!writeFile(draft, bytes) || !moveInOwn(kept, draft, {number, target, {}}, names_)) {
    ::unlink(draft.c_str());
    return Outcome::Failed;
  }
  path_ = trimAfterMeetingAgain(kept, metAgain, most_);
  return metAgain ? Outcome::KeptBefore : Outcome::Kept;
}

KeptFiles::Outcome KeptFiles::keepFile(const std::string& path) {
  std::optional<Listing> listing = listKept(names_);
  if (!listing) return Outcome::Failed;
  std::vector<Kept>& kept = listing->files;
  struct stat found {};
  if (::lstat(path.c_str(), &found) != 0 || !S_ISREG(found.st_mode)) return Outcome::Failed;
  std::optional<std::string> metAgain;
  for (std::size_t index = kept.size(); index-- > 0;) {
    const bool same = fs::path(kept[index].path).lexically_normal() == fs::path(path).lexically_normal();
    if (!same && !holdSameBytes(kept[index].path, path)) continue;
    // Made the newest before the file goes, so that a failure leaves its bytes where they were, and then
    // the order as it was.
    const timespec before = kept[index].modified;
    const bool madeNewest = makeNewest(kept, index);
    if (madeNewest || same) {
      if (!same && ::unlink(path.c_str()) != 0) {
        setModified(kept.back().path, before);
        return Outcome::Failed;
      }
      path_ = madeNewest ? trimToNewest(kept, most_) : kept[index].path;
      return Outcome::KeptBefore;
    }
    metAgain = kept[index].path;
    break;
  }
  const long long number = freeNumber(listing->taken);
  const std::string target = pathOf(names_, number);
  if (const std::optional<timespec> newest = setNewest(path, kept)) {
    if (!moveIn(kept, path, {number, target, *newest}, names_)) {
      setModified(path, found.st_mtim);  // as it was
      return Outcome::Failed;
    }
  } else if (!copyIn(kept, path, {number, target, {}}, names_)) {
    return Outcome::Failed;
  }
  path_ = trimAfterMeetingAgain(kept, metAgain, most_);
  return metAgain ? Outcome::KeptBefore : Outcome::Kept;
}

std::vector<std::string> KeptFiles::paths() const {
  std::vector<std::string> paths;
  if (const std::optional<Listing> listing = listKept(names_)) {
    for (const Kept& file : listing->files) paths.push_back(file.path);
  }
  return paths;
}

}  // namespace engine
