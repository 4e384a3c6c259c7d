#pragma once

#include <array>

#include "data/level_state.h"
#include "data/save_record.h"
#include "services/analytics.h"

namespace screens {

// One of the boosters that are chosen before a level: how it is shown, what it costs, and where the save
// record keeps its stock and the level state its switch.
struct Booster {
  const char* icon;
  const char* titleKey;
  const char* descriptionKey;
  int price;
  ANALYTICS_TOOL tool;
  int (SORVEK_UserData::*getStock)() const;
  void (SORVEK_UserData::*changeStock)(int);
  bool (SORVEK_GamePlayData::*getSwitch)() const;
  void (SORVEK_GamePlayData::*setSwitch)(bool);

  int stock() const { return (saveRecord().*getStock)(); }
  void addStock(int count) const { (saveRecord().*changeStock)(count); }
  bool isOn() const { return (levelState().*getSwitch)(); }
  void switchOn(bool on) const { (levelState().*setSwitch)(on); }
};

// Bomb, animal, light-up: the order of SORVEK_PropType.
extern const std::array<Booster, 3> kBoosters;

// Takes the price from the player's coins and counts it for the daily tasks; the caller saves. When coins
// are short it takes nothing, tells the player and the analytics, and answers false.
bool spendCoins(int price);

}  // namespace screens
