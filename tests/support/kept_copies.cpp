#include "support/kept_copies.h"

#include <filesystem>
#include <optional>

#include "engine/io/files.h"

std::vector<std::string> keptCopies(const std::string& folder, const std::string& user) {
  std::vector<std::string> copies;
  const std::string stem = folder + "kept_save_" + engine::escapeFileName(user) + "_";
  while (const std::optional<std::string> copy =
             engine::readFile(stem + std::to_string(copies.size() + 1) + ".txt")) {
    copies.push_back(*copy);
  }
  return copies;
}

void removeKeptCopies(const std::string& folder) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().filename().string().rfind("kept_save_", 0) == 0)
      std::filesystem::remove(entry.path(), error);
  }
}
