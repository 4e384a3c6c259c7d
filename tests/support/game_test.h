#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "core/string_tools.h"
#include "data/constants.h"
#include "engine/io/files.h"
#include "engine/io/temporary_folder.h"
#include "framework/music_manager.h"
#include "playtest/driver/driver.h"

// What the fixtures that run the whole game share. Their programs link a game and the playtest's driver.
class GameTest : public testing::Test, public playtest::Driver {
 public:
  // Both write a file that hides the game's own, and answer its full path.
  std::string replaceResource(const std::string& name, const std::string& contents) {
    std::vector<std::string> paths = engine::files().searchPaths();
    paths.insert(paths.begin(), resources_.path());
    engine::files().setSearchPaths(paths);
    const std::string path = resources_.path() + name;
    EXPECT_TRUE(std::ofstream(path) << contents) << path;
    return path;
  }
  std::string replaceLevel(int level, const std::string& map) {
    using Common = SORVEK_CommonData;
    return replaceResource(
        Vantor::Kesto_StringTools::SXAWRD_formatLsardnd(Common::m_sLevelName, level, Common::m_sLevelExtName),
        map);
  }

  // How often the sound has been played since the launch, or since `listenAfresh`.
  int timesHeard(int soundId) const {
    const std::string file =
        Vantor::Kesto_MusicManager::getInstance()->SXAWRD_getLsardndMusicNameWithID(soundId);
    return std::count_if(sounds().begin() + earlierSounds_, sounds().end(),
                         [&](const auto& sound) { return sound.file == file; });
  }
  void listenAfresh() { earlierSounds_ = sounds().size(); }

 private:
  engine::TemporaryFolder resources_;
  std::size_t earlierSounds_ = 0;
};
