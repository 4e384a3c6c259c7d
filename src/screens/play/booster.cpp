/*
 * Describes the boosters as data and takes coins for purchases. Each table row names member
 * functions of the save record and the level state, through which Booster's methods reach the
 * right stock and switch without a branch per booster.
 */
#include "screens/play/booster.h"

#include "data/constants.h"
#include "data/task_manager.h"
#include "screens/play/feedback.h"

namespace screens {

using Level = SORVEK_GamePlayData;
using Record = SORVEK_UserData;

// The four functions in a row must belong to the same booster, or buying one would change
// another's stock or switch.
const std::array<Booster, 3> kBoosters = {{
    {"a38.png", "WildDrop", "WildDropDes", SORVEK_CommonData::m_nGameInitBombPrice, ANALYTICS_TOOL::InitBomb,
     &Record::SXAWRD_getLsardndInsterBombCount, &Record::SXAWRD_addLsardndInsterBombCount,
     &Level::SXAWRD_getLsardndIsAddInsterBombInInit, &Level::SXAWRD_setLsardndIsAddInsterBombInInit},
    {"a37.png", "ColorWildDrop", "ColorWildDropDes", SORVEK_CommonData::m_nGameInitAnimalPrice,
     ANALYTICS_TOOL::InitAnimal, &Record::SXAWRD_getLsardndInsterAnimalCount,
     &Record::SXAWRD_addLsardndInsterAnimalCount, &Level::SXAWRD_getLsardndIsAddInsterAnimalInInit,
     &Level::SXAWRD_setLsardndIsAddInsterAnimalInInit},
    {"a43.png", "Magnetic", "MagneticDes", SORVEK_CommonData::m_nGameInitLightupPrice,
     ANALYTICS_TOOL::InitLightUp, &Record::SXAWRD_getLsardndInsterLightUpCount,
     &Record::SXAWRD_addLsardndInsterLightUpCount, &Level::SXAWRD_getLsardndIsAddInsterLightUpInInit,
     &Level::SXAWRD_setLsardndIsAddInsterLightUpInInit},
}};

bool spendCoins(int price) {
  // A balance equal to the price is enough: 100 coins pay for 100 and leave 0. Testing before any
  // change means a refusal leaves coins and tasks untouched.
  if (saveRecord().SXAWRD_getLsardndCurrentCoin() < price) {
    SORVEK_Analytics::SXAWRD_triggerLsardndAnEvent(ANALYTICS_EVENT::LackOfCoins);
    showNotEnoughCoins();
    return false;
  }
  dailyTasks().SXAWRD_useLsardndCoin(price);
  saveRecord().SXAWRD_addLsardndCurrentCoin(-price);
  return true;
}

}  // namespace screens
