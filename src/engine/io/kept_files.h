#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// How the files of one KeptFiles are named: stem, separator, number, ending. "kept_save_ann_1.txt" is stem
// "kept_save_ann", separator "_", ending ".txt"; "settings.json.damaged", "settings.json.damaged.2" leave the
// first one without a number.
struct KeptNames {
  std::string stem;  // a path: the folder is part of it
  std::string separator;
  std::string ending;
  bool numberTheFirst = true;
};

// Files that the game sets aside for a person to look at, rather than write over or read again: a saved game
// that could not be read in whole, a settings file that could not be parsed. One file for each distinct
// content, and at most `most` of them: a new one takes the place of the oldest, which is removed only once
// the new one is whole on the disk. The newest is the one kept or met again last, whoever numbered the files:
// each keep gives its file a modification time above every other kept file's, as its disk stores it, and the
// files are ordered by those times (ties by number). So a copy kept right before it is written over is never
// the one trimmed. A file whose time cannot be set gives way to a copy of the game's own; on a file system
// that sets no times, that is the time it was written at, the newest there unless the clock was set back.
// Only regular files count; a folder or a link at a kept name is never counted, followed or removed, and a
// new file never takes a name where anything stands. Main thread only; files of other names beside them are
// never touched.
class KeptFiles {
 public:
  KeptFiles(KeptNames names, int most);

  enum class Outcome {
    Kept,        // a new file holds the bytes now
    KeptBefore,  // a kept file held them already; it is made the newest, or gives way to a new one
    Failed,      // they could not be kept: a full disk, a folder that cannot be written
  };

  // Keeps the bytes in a file of their own, synced to the disk before the answer. It is numbered one above
  // the highest number at any kept name, or, past the numbers that paths() reads, the lowest at which
  // nothing stands. Failed removes nothing. A kept file met again whose time cannot be set, such as another
  // user's or any on a file system that sets no times, gives way to a new file of the game's own.
  Outcome keep(std::string_view bytes);
  // Keeps the regular file at the path by renaming it, numbered as keep() numbers, or removes it when a kept
  // file holds the same bytes already and is made the newest. The path is in the kept files' folder. Files
  // are compared in pieces, so that one too large to read into memory at once is no trouble. A file whose
  // time cannot be set is copied into a file of the game's own, written now, which is kept in its place.
  // Failed leaves the file at the path and the kept files as they were.
  Outcome keepFile(const std::string& path);

  // The kept files, oldest first: the regular files in the folder named in exactly the form of KeptNames,
  // with a number of at most 18 digits, whatever they hold. "x.damaged.txt", "x.damaged.2a" and
  // "x.damaged.02" are not kept files of "x.damaged".
  std::vector<std::string> paths() const;
  // The kept file that holds the bytes of the last keep() or keepFile() that did not fail: the new one, or
  // the one that held them already. Empty before that.
  const std::string& path() const { return path_; }

 private:
  KeptNames names_;
  int most_;
  std::string path_;
};

}  // namespace engine
