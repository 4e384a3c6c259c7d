#pragma once

#include <string>

namespace engine {

// A new, empty folder that is removed with all it holds when this object goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  // Ends in a separator.
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace engine
