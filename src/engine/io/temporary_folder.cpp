/*
 * Makes a uniquely named folder under the system's temporary directory and ignores errors when
 * deleting it.
 */
#include "engine/io/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "pelmora-XXXXXX") {
  if (!::mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), path_);
  // Added only now: mkdtemp needs the Xs at the very end.
  path_ += '/';
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code error;
  std::filesystem::remove_all(path_, error);
}

}  // namespace engine
