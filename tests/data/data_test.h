#pragma once

#include "core/date_time.h"
#include "data/game_data.h"
#include "services/hub.h"
#include "support/engine_test.h"

// Runs with small tables of its own in place of the game's.
class DataTest : public EngineTest {
 protected:
  static constexpr int kSummerSet = 4;  // open from 1 to 30 June, which is when the clock starts
  static constexpr int kLevelSixSet = 10;

  DataTest() {
    writeAsset("lan.txt", "id,lan_code,text\nen,en,lan_en\ngerman,de,lan_de\n");
    writeAsset("scene_set.txt",
               "id\tres\tunlockLv\tunlockBegin\tunlockEnd\tgame_music\n"
               "10\tscene_ten\t6\t12.20\t\t7\n"
               "3\tscene_three\t1\n"
               "4\tscene_summer\t999\t6.1\t6.30\n");
    gameData().SXAWRD_initLsardndConfigs();
  }

  void obtainNetworkTime() {
    serveNetworkTime();
    Vantor::Kesto_GameAbout* services = Vantor::Kesto_GameAbout::getInstance();
    services->init();
    ASSERT_TRUE(stepUntil([services] { return services->SXAWRD_getLsardndIsAsynNetTime(); }));
  }

  void skipDays(int days) { setClock(nowMillis() + days * Vantor::kMillisecondsPerDay); }
};
