#include "play/map_error.h"

#include <string>
#include <vector>

#include "engine/io/log.h"

namespace play {
namespace {

// A damaged file can hold thousands of mistakes; the author reads the first ones, and fixes the tool.
constexpr std::size_t kErrorsTold = 5;

// Main thread only, like the build.
std::vector<std::string>& noted() {
  static std::vector<std::string> errors;
  return errors;
}

}  // namespace

void showMapError(const std::string& text) {
  engine::logText("Map: " + text);
  noted().push_back(text);
}

void showMapErrors() {
  std::vector<std::string> errors;
  errors.swap(noted());
  if (errors.empty()) return;
  std::string text;
  for (std::size_t i = 0; i < errors.size() && i < kErrorsTold; ++i) text += (i > 0 ? "\n" : "") + errors[i];
  if (errors.size() > kErrorsTold)
    text += "\n... and " + std::to_string(errors.size() - kErrorsTold) + " more";
  engine::showMessageBox("Error!!!", text);
}

}  // namespace play
