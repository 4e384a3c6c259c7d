#include "playtest/driver/campaign.h"

#include <algorithm>
#include <stdexcept>

#include "core/math_tools.h"
#include "data/level_state.h"
#include "data/save_record.h"
#include "engine/ui/widget.h"
#include "framework/ui_dialog.h"
#include "playtest/driver/driver.h"
#include "screens/hub/daily_bonus.h"
#include "screens/hub/gift_dialog.h"
#include "screens/hub/hub.h"
#include "screens/hub/rate_prompt.h"
#include "screens/play/level_end_dialog.h"
#include "screens/play/no_moves_dialog.h"
#include "screens/play/ready_dialog.h"
#include "screens/play/win_dialog.h"

namespace playtest {
namespace {

constexpr int kFramesBetweenTaps = 30;
constexpr int kMostTapsToABoard = 240;
constexpr int kMostRescues = 3;

template <class Dialog>
bool isOnTop(const Driver& driver) {
  return driver.dialog<Dialog>();
}

// The first of these that can be pressed is the way on.
constexpr struct {
  bool (*isOnTop)(const Driver&);
  const char* button;
} kWaysOn[] = {
    {isOnTop<SORVEK_UIGameReady>, "Button_Retry"},
    {isOnTop<SORVEK_UIGameReady>, "Button_PropBgLeft"},  // the lesson on boosters allows nothing else
    {isOnTop<SORVEK_UIGameWin>, "Button_Next"},
    {isOnTop<SORVEK_UIGameOver>, "Button_Close"},
    {isOnTop<SORVEK_UIGameEnd>, "Button_Replay"},
    {isOnTop<SORVEK_UIGift>, "Button_Open"},
    {isOnTop<SORVEK_UIGift>, "Button_Claim"},
    {isOnTop<SORVEK_UIDailyBouns>, "Button_Watch"},  // despite its name, the one without a video
    {isOnTop<SORVEK_UIContact>, "Button_Later"},
};

bool canPayForStart() {
  const SORVEK_UserData& record = saveRecord();
  const int cost = levelState().SXAWRD_getLsardndStartNeedCoin(record.SXAWRD_getLsardndActiveStage());
  return record.SXAWRD_getLsardndFreeCount() > 0 || record.SXAWRD_getLsardndCurrentCoin() >= cost;
}

// The bot picks the kind of prop, so it must own either.
int ownedRescues() {
  return std::min({kMostRescues, saveRecord().SXAWRD_getLsardndPropsBombCount(),
                   saveRecord().SXAWRD_getLsardndPropsReshuffleCount()});
}

}  // namespace

Campaign::Campaign(Driver& driver, unsigned seed) : driver_(driver), seed_(seed) {
  Vantor::Kesto_MathTools::SXAWRD_setLsardndTimeSeed(seed);
}

Campaign::Attempt Campaign::attemptLevel() {
  reachBoard();
  Habits habits;
  habits.props = ownedRescues();
  const int level = levelState().SXAWRD_getLsardndCurrentLevel();
  return {level, LevelRun(driver_, habits, seed_++).play()};
}

void Campaign::reachBoard() {
  bool hasLeftLastBoard = false;
  for (int taps = 0; taps < kMostTapsToABoard; ++taps) {
    if (!driver_.board()) {
      hasLeftLastBoard = true;
    } else if (hasLeftLastBoard) {
      return driver_.forgetEndedSounds();
    }
    if (const auto button = nextButton()) driver_.press(*button);
    driver_.idle(kFramesBetweenTaps);
  }
  throw std::runtime_error(canPayForStart() ? "the screens lead to no board" : "the coins have run out");
}

std::optional<std::string> Campaign::nextButton() const {
  if (!driver_.dialog()) return nextHubButton();
  for (const auto& way : kWaysOn) {
    if (way.isOnTop(driver_) && canPress(way.button)) return way.button;
  }
  return std::nullopt;
}

// The timed chest is opened only the first time, when the hub insists on it: hours of play fill it again, but
// the coins must last without.
std::optional<std::string> Campaign::nextHubButton() const {
  const auto* hub = driver_.page<SORVEK_UISelectLevel>();
  if (!hub) return std::nullopt;
  const std::string state = hub->SXAWRD_getLsardndNowStateName();
  if (state == "SceneGetTimeReward") return "Button_GetTimeReward";
  if (state != "SceneWait") return std::nullopt;
  return canPress("Button_Star") ? "Button_Star" : "Button_Start";
}

bool Campaign::canPress(const std::string& button) const {
  const auto* widget = dynamic_cast<const engine::Widget*>(driver_.find(button));
  return widget && widget->isTouchEnabled();
}

}  // namespace playtest
