#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/time_tools.h"
#include "data/constants.h"
#include "desktop/host/desktop_host.h"
#include "desktop/shell/data_folder.h"
#include "desktop/shell/desktop_platform.h"
#include "desktop/shell/options.h"
#include "screens/hub/app_shell.h"

namespace {

// On stderr, and in a box for a game started from a menu, where stderr reaches nobody. The box shows each
// line of its own; stderr, one line.
void complain(desktop::DesktopPlatform& platform, const std::vector<std::string>& lines) {
  std::string box, line;
  for (const std::string& part : lines) {
    box += (box.empty() ? "" : "\n") + part;
    line += (line.empty() ? "" : " ") + part;
  }
  std::cerr << "pelmora: " << line << '\n';
  platform.showMessageBox("Pelmora", box);
}

// The folder stands on a line of its own, since it may be long.
void complainOfUnusableFolder(desktop::DesktopPlatform& platform, const desktop::Options& options) {
  std::string why = desktop::whyDataFolderIsUnusable(options.dataFolder);
  if (why.empty()) why = "It cannot be opened";
  const bool fromVariable = options.dataFolderFrom == "XDG_DATA_HOME";
  const std::string named = options.dataFolderFrom == "--data-dir" ? "the data folder given with --data-dir"
                            : fromVariable ? "the data folder that XDG_DATA_HOME names"
                                           : "its data folder";
  complain(platform, {"Pelmora cannot use " + named + ':', options.dataFolder + '.', why + '.',
                      fromVariable ? "Mend XDG_DATA_HOME, or name a folder it can use with --data-dir."
                                   : "Name a folder it can use with --data-dir."});
}

// False when the game gave up on its files.
bool play(const desktop::Options& options) {
  if (!options.timeUrls.empty()) {
    Vantor::Kesto_TimeTools::g_sNetTimeUrl = options.timeUrls.front();
    Vantor::Kesto_TimeTools::g_sNetTimeFallbackUrl = options.timeUrls.back();
  }
  SORVEK_CommonData::m_bIsBuildMap = options.levelBrowser;
  SORVEK_AppShell game;
  desktop::DesktopHost host({options.userId, desktop::systemLanguage()});
  desktop::DesktopPlatform platform;
  if (!platform.openFolders(options.assetFolder, options.dataFolder)) {
    if (!platform.dataFolderInUse()) {
      complainOfUnusableFolder(platform, options);
    } else {
      // Two games on one folder would write over each other's progress.
      complain(platform, {"Pelmora is already running on the data folder " + options.dataFolder + '.',
                          "Close that game first, or give this one a folder of its own."});
    }
    return false;
  }
  platform.run(game, options.windowSize);
  return !SORVEK_AppShell::hasGivenUp();
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::optional<desktop::Options> options = desktop::parseOptions(argc, argv);
    return !options || play(*options) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::runtime_error& error) {
    std::cerr << "pelmora: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
