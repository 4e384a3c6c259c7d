#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "core/time_tools.h"
#include "data/constants.h"
#include "desktop/host/desktop_host.h"
#include "desktop/shell/desktop_platform.h"
#include "desktop/shell/options.h"
#include "screens/hub/app_shell.h"

namespace {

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
    if (!platform.dataFolderInUse())
      throw std::runtime_error("cannot use the data folder " + options.dataFolder);
    // Two games on one folder would write over each other's progress.
    const std::string where = "Pelmora is already running on the data folder " + options.dataFolder + '.';
    const std::string what = "Close that game first, or give this one a folder of its own.";
    std::cerr << "pelmora: " << where << ' ' << what << '\n';
    platform.showMessageBox("Pelmora", where + '\n' + what);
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
