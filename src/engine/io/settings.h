#pragma once

#include <map>
#include <string>

namespace engine {

// Key-value settings that outlive the process, kept in one file. Changes reach the disk on flush(),
// which the platform also calls on going to the background and on quitting. Main thread only.
class Settings {
 public:
  // Reads the file. One that cannot be read is moved aside, and the settings start empty.
  void open(const std::string& path);

  bool contains(const std::string& key) const { return values_.count(key) != 0; }
  std::string text(const std::string& key, const std::string& fallback = {}) const;
  bool flag(const std::string& key, bool fallback = false) const;
  void setText(const std::string& key, const std::string& value);
  void setFlag(const std::string& key, bool value);

  // False, with a line in the log, when the changes could not be written; they stay pending.
  bool flush();
  // False from a failed flush to the next one that succeeds, and from the start in a read-only folder.
  bool canSave() const { return canSave_; }

 private:
  std::string path_;
  std::map<std::string, std::string> values_;
  bool changed_ = false;
  bool canSave_ = true;
  bool unreadableFileInPlace_ = false;
};

Settings& settings();

}  // namespace engine
