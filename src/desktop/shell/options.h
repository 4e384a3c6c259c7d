#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/image.h"

namespace desktop {

struct Options {
  std::optional<engine::PixelSize> windowSize;  // none: as large as fits the screen
  std::string dataFolder;
  std::string dataFolderFrom;  // what named it: "--data-dir", "XDG_DATA_HOME" or "HOME"
  std::string assetFolder;
  std::string userId;
  std::vector<std::string> timeUrls;  // the first site, then the fallback
  bool levelBrowser = false;          // only in a developer build
};

// Nothing after --help, which it prints. Throws std::runtime_error for a wrong option.
std::optional<Options> parseOptions(int argc, char** argv);

}  // namespace desktop
