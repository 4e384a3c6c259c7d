/*
 * Turns the command line into Options, filling in what the player left out. Parsing comes first
 * and writes straight into the struct; the checks and defaults follow, because they depend on
 * which options were given. The data folder comes from --data-dir, then XDG_DATA_HOME, then HOME,
 * and the asset folder from the program's own place on disk. The asset folder must already exist,
 * while the data folder is not checked here.
 */
#include "desktop/shell/options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "data/constants.h"
#include "desktop/host/size_option.h"
#include "services/common_info.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kTimeSites = 2;

fs::path folderFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  // An unset variable and a relative path both count as missing, so the caller moves on to its
  // next choice instead of saving relative to the current directory.
  return value && fs::path(value).is_absolute() ? value : "";
}

void useDefaultDataFolder(Options& options) {
  if (const fs::path data = folderFromEnvironment("XDG_DATA_HOME"); !data.empty()) {
    options.dataFolder = data / "pelmora";
    options.dataFolderFrom = "XDG_DATA_HOME";
  } else if (const fs::path home = folderFromEnvironment("HOME"); !home.empty()) {
    options.dataFolder = home / ".local/share/pelmora";
    options.dataFolderFrom = "HOME";
  } else {
    throw std::runtime_error("there is no home folder to save in; name a folder with --data-dir");
  }
}

// That id is the anonymous player's: the game would take it for them, play the last user's save as theirs
// and write it over the cloud copy.
void refuseTheAnonymousId(const std::string& userId) {
  const std::string& anonymous = Vantor::Kesto_CommonInfo::m_sDefaultUserID;
  if (userId != anonymous) return;
  throw std::runtime_error("--user: \"" + anonymous +
                           "\" names the player who plays without an id; leave --user out to play as them");
}

// Beside the folder that holds the program.
std::string defaultAssetFolder() {
  // Resolving the link gives the program's real path, wherever it was started from:
  // /opt/game/bin/play leads to /opt/game/assets.
  return fs::canonical("/proc/self/exe").parent_path().parent_path() / "assets";
}

}  // namespace

std::optional<Options> parseOptions(int argc, char** argv) {
  Options options;
  std::string size;
  CLI::App parser("Pelmora, a tile-matching puzzle. Escape is the back key.");
  parser.add_option("--size", size, "Window size in pixels (default: fits the screen)")->type_name("WxH");
  parser
      .add_option("--data-dir", options.dataFolder,
                  "Where the game is saved (default: $XDG_DATA_HOME/pelmora)")
      ->type_name("DIR");
  parser.add_option("--assets", options.assetFolder, "The baked resources (default: those of this build)")
      ->type_name("DIR");
  parser
      .add_option("--user", options.userId,
                  "Play as this user (any id but \"" + Vantor::Kesto_CommonInfo::m_sDefaultUserID +
                      "\"), with a cloud copy kept in a file")
      ->type_name("ID");
  // Each --time-url takes exactly one value; without the last call a vector option would also
  // swallow the arguments after it. The order given is the order kept.
  parser
      .add_option("--time-url", options.timeUrls,
                  "A site to ask for the time; given twice, the second is the fallback")
      ->type_name("URL")
      ->allow_extra_args(false);
  // Outside a debug build the flag is not registered, so giving it is an error like any unknown
  // option.
  if (SORVEK_CommonData::m_bIsDebug) {
    parser.add_flag("--level-browser", options.levelBrowser,
                    "Show the level browser in place of the hub, record scores, and retry at once");
  }
  try {
    // Other parse errors pass through to the caller; CLI11's errors derive from
    // std::runtime_error.
    parser.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << parser.help();
    return std::nullopt;
  }

  refuseTheAnonymousId(options.userId);
  if (options.timeUrls.size() > kTimeSites) throw std::runtime_error("--time-url: give it at most twice");
  // Asking whether the option was given, not whether the text is empty, lets parseSize() judge an
  // empty value too. Without the option windowSize stays unset and the window picks its own size.
  if (parser.count("--size")) options.windowSize = parseSize(size);
  if (options.dataFolder.empty()) {
    useDefaultDataFolder(options);
  } else {
    options.dataFolderFrom = "--data-dir";
  }
  if (options.assetFolder.empty()) options.assetFolder = defaultAssetFolder();
  if (!fs::is_directory(options.assetFolder))
    throw std::runtime_error("there are no assets in " + options.assetFolder);
  return options;
}

}  // namespace desktop
