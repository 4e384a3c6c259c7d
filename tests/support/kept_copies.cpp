#include "support/kept_copies.h"

#include <filesystem>
#include <optional>

#include "engine/io/files.h"
#include "engine/io/kept_files.h"
#include "services/common_info.h"

std::vector<std::string> keptCopies(const std::string& folder, const std::string& user) {
  const engine::KeptFiles kept(
      {folder + "kept_save_" + Vantor::Kesto_CommonInfo::fileNameOf(user), "_", ".txt", true}, 1);
  std::vector<std::string> copies;
  for (const std::string& path : kept.paths())
    copies.push_back(engine::readFile(path).value_or("(unreadable)"));
  return copies;
}

void removeKeptCopies(const std::string& folder) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().filename().string().rfind("kept_save_", 0) == 0)
      std::filesystem::remove(entry.path(), error);
  }
}
