/*
 * Plays the game at random and proves again and again that it can still go on. After the start,
 * play alternates two phases without end: playAWhile mixes aimless deeds with sensible ones, then
 * proveNotStuck makes only sensible ones until the game leads somewhere. Either a fault or the end
 * of the game's time leaves as an exception. Choices are drawn from dice_, so their order matters
 * for repeating a run from its seed.
 */
#include "playtest/commands/monkey/monkey.h"

#include <stdexcept>

#include "engine/scene/stage.h"
#include "engine/ui/button.h"
#include "play/game_play.h"
#include "play/game_record.h"
#include "screens/hub/hub.h"

namespace playtest {
namespace {

using engine::TouchPhase;
using engine::Vec2;

constexpr double kMinute = 60;
constexpr double kHour = 60 * kMinute;
constexpr double kDay = 24 * kHour;

// A mood is the share of deeds, in percent, that aim at nothing. It lasts a number of deeds.
constexpr int kMoods[] = {2, 10, 40, 100};
constexpr int kDeedsInAMood = 60;

constexpr int kLongestPause = 30;  // frames
constexpr int kLongestWait = 150;  // frames
constexpr int kPatience = 300;     // tries at finding a way on
constexpr int kSecondFinger = 1;

bool isHub(Screen screen) {
  return screen == Screen::HubLevels || screen == Screen::HubMain || screen == Screen::HubTasks;
}

// Buttons that are switched off count too: they must bear being tapped.
void collectButtons(const engine::Node& node, std::vector<Vec2>& places) {
  // A hidden node hides its children too, so the whole branch is left out.
  if (!node.isVisible()) return;
  const auto* widget = dynamic_cast<const engine::Widget*>(&node);
  // A Button counts in any state, another widget only while touch is enabled.
  if (widget && (widget->isTouchEnabled() || dynamic_cast<const engine::Button*>(widget))) {
    const Vec2 place = node.worldBounds().centre();
    if (engine::stage().visibleRect().contains(place)) places.push_back(place);
  }
  for (const engine::Node* child : node.children()) collectButtons(*child, places);
}

}  // namespace

void Monkey::play() {
  constexpr int kDefeatistChance = 40;
  aim_ = dice_.percent(kDefeatistChance) ? Aim::Lose : Aim::Win;
  // Network and video outcome are set before the start, so that the game's first frames already
  // meet them.
  changeNetwork();
  changeVideoResult();
  game_.start();
  game_.step();
  for (;;) {
    playAWhile();
    proveNotStuck();
  }
}

void Monkey::playAWhile() {
  const int mood = anyOf(kMoods);
  // In a mood of 2 about one deed in 60 is aimless, in a mood of 100 all of them are.
  for (int deed = 0; deed < kDeedsInAMood; ++deed) dice_.percent(mood) ? doAnything() : goOn();
}

void Monkey::doAnything() {
  static constexpr struct {
    int percent;
    void (Monkey::*deed)();
  } kDeeds[] = {
      {20, &Monkey::tapAnywhere}, {27, &Monkey::tapButton},        {5, &Monkey::tapTwoButtonsInOneFrame},
      {8, &Monkey::drag},         {8, &Monkey::useSecondFinger},   {6, &Monkey::pressBack},
      {12, &Monkey::wait},        {5, &Monkey::runLongFrame},      {3, &Monkey::goToBackground},
      {2, &Monkey::jumpClock},    {3, &Monkey::changeVideoResult}, {1, &Monkey::changeNetwork},
  };
  // Each share is taken off the roll until it falls below zero. A roll of 50 becomes 30, then 3,
  // then -2, which picks the third deed. The shares must add up to 100, or high rolls would do
  // nothing.
  int roll = dice_.below(100);
  for (const auto& [percent, deed] : kDeeds) {
    if ((roll -= percent) < 0) return (this->*deed)();
  }
}

Vec2 Monkey::anyPixel() {
  const engine::Size frame = engine::stage().view().frameSize();
  // Drawn in a statement of its own, because C++ does not fix the order in which arguments are
  // evaluated, and the same seed must give the same pixel.
  const int x = dice_.below(static_cast<int>(frame.width));
  return Vec2(x, dice_.below(static_cast<int>(frame.height)));
}

Vec2 Monkey::anyButtonPixel() {
  std::vector<Vec2> places;
  collectButtons(*game_.topNode(), places);
  // With no button in sight any pixel will do, which also keeps below from being asked for a
  // number out of none.
  if (places.empty()) return anyPixel();
  return engine::stage().view().toPixel(places[dice_.below(static_cast<int>(places.size()))]);
}

void Monkey::tapAnywhere() { game_.tap(anyPixel()); }

void Monkey::tapButton() { game_.tap(anyButtonPixel()); }

void Monkey::tapTwoButtonsInOneFrame() {
  // Both places are chosen before the first touch, so the second tap goes where a button was even
  // if the first has changed the screen.
  for (const Vec2& pixel : {anyButtonPixel(), anyButtonPixel()}) {
    game_.touch(TouchPhase::Began, pixel);
    game_.touch(TouchPhase::Ended, pixel);
  }
}

void Monkey::drag() {
  // Two statements again, to keep the order of the draws fixed.
  const Vec2 from = anyPixel();
  const Vec2 to = anyPixel();
  game_.drag(from, to, 1 + dice_.below(kLongestPause));
}

// It stays down through other deeds.
void Monkey::useSecondFinger() {
  constexpr TouchPhase kLaterPhases[] = {TouchPhase::Moved, TouchPhase::Ended, TouchPhase::Ended,
                                         TouchPhase::Cancelled};
  // A finger that is up can only begin. One that is down ends in half the cases, and moves or is
  // cancelled in a quarter each.
  const TouchPhase phase = isSecondFingerDown_ ? anyOf(kLaterPhases) : TouchPhase::Began;
  isSecondFingerDown_ = phase == TouchPhase::Began || phase == TouchPhase::Moved;
  game_.touch(phase, anyButtonPixel(), kSecondFinger);
}

// On the hub's main page the key quits, which would otherwise end most starts within seconds.
void Monkey::pressBack() {
  constexpr int kQuitChance = 5;
  // Elsewhere the key is pressed without a roll; on the main page it goes through in 5 of 100
  // cases.
  if (game_.screen() != Screen::HubMain || dice_.percent(kQuitChance)) game_.pressKey(engine::Key::Back);
}

void Monkey::wait() { game_.idle(1 + dice_.below(kLongestWait)); }

void Monkey::runLongFrame() {
  constexpr float kSeconds[] = {0, 0.1f, 0.3f, 1, 3, 60};
  game_.runFrame(anyOf(kSeconds));
}

void Monkey::goToBackground() {
  constexpr double kAbsences[] = {1, 20 * kMinute, 3 * kHour, kDay, -kHour};
  game_.enterBackground();
  // The clock moves while the game is in the background, so it finds the jump on its return. One
  // of the absences runs backwards.
  game_.skipClock(anyOf(kAbsences));
  game_.enterForeground();
}

// Mostly forward, so that a run passes through every season.
void Monkey::jumpClock() {
  constexpr double kJumps[] = {kMinute, 3 * kHour, kDay, 20 * kDay, 70 * kDay, -kHour, -2 * kDay};
  game_.skipClock(anyOf(kJumps));
}

void Monkey::changeVideoResult() {
  using desktop::VideoOutcome;
  constexpr std::optional<VideoOutcome> kOutcomes[] = {VideoOutcome::Reward, VideoOutcome::Skip,
                                                       VideoOutcome::NoneAvailable, std::nullopt};
  game_.host().scriptVideo(anyOf(kOutcomes));
}

void Monkey::changeNetwork() {
  constexpr int kOfflineChance = 20;
  // Offsets in seconds from the true time. Six of the ten are zero, so most answers are honest.
  constexpr double kLies[] = {0, 0, 0, 0, 0, 0, kHour, -kDay, -3650 * kDay, 36500 * kDay};
  if (dice_.percent(kOfflineChance)) return game_.disconnect();
  // Widened before the multiplication: 36500 days are 3,153,600,000 seconds, already too many for
  // 32 bits, and then become milliseconds.
  game_.serveNetworkTime(static_cast<std::int64_t>(anyOf(kLies)) * 1000);
}

// What a player might do who wants to get on with the game.
void Monkey::goOn() {
  constexpr int kPurposeChance = 40;
  if (game_.screen() == Screen::Board) {
    makeMove();
  } else if (!dice_.percent(kPurposeChance)) {
    tapButton();
  } else if (game_.screen() == Screen::Video) {
    // A video offers nothing to press on purpose, so time has to pass.
    wait();
  } else if (!game_.press(game_.screen() == Screen::HubMain ? "Button_Start" : "Button_Retry")) {
    // Reached only when the press found no way on, which leaves the back key to get out of the
    // screen.
    pressBack();
  }
  game_.idle(1 + dice_.below(kLongestPause));
}

void Monkey::makeMove() {
  // All taps are worked out before the first one lands, from the board as it stood then.
  for (const Vec2& point : tapsOfNextMove(*game_.board(), dice_, aim_)) game_.tapAt(point);
}

// However the monkey has left the game, it must still lead to a level that takes a move or can be started.
void Monkey::proveNotStuck() {
  bool cameFromHub = false;
  for (int tries = 0; tries < kPatience; ++tries) {
    // The Ready screen counts only if the try before began on the hub. One that random deeds left
    // open proves nothing yet, so the monkey goes on from it.
    if (cameFromHub && game_.screen() == Screen::Ready) return;
    if (game_.screen() == Screen::Board && proveBoardTakesMove()) return;
    if (isHub(game_.screen())) proveHubComesToWait();
    // Noted before goOn, which may change the screen.
    cameFromHub = isHub(game_.screen());
    goOn();
  }
  throw std::runtime_error("stuck: nothing leads on");
}

void Monkey::proveHubComesToWait() {
  const auto isDone = [this] {
    // Leaving the hub also ends the wait, and this test must come first, as the page below is
    // asked for only while the hub is up.
    if (!isHub(game_.screen())) return true;
    const std::string state = game_.page<SORVEK_UISelectLevel>()->SXAWRD_getLsardndNowStateName();
    return state == "SceneWait" || state == "SceneGetTimeReward";
  };
  if (!game_.stepUntil(isDone)) throw std::runtime_error("stuck: the hub does not wait for the player");
}

// False when something else comes up first. A tile that was left selected can spoil a try.
bool Monkey::proveBoardTakesMove() {
  constexpr int kTries = 10;
  for (int tries = 0; tries < kTries; ++tries) {
    if (!awaitBoardAtRest()) return false;
    // Held across the move, since the checks after it ask this same board even if the move ended
    // the level.
    const engine::Ref<SORVEK_GamePlay> board = game_.board();
    Faults faults;
    // The board's rules are checked only at rest, before the move sets tiles in motion.
    checkAtRest(*board, BoardState(*board), faults);
    WatchedGame::require(faults);

    const std::size_t steps = board->history().stepCount();
    makeMove();
    // A move shows as a new step in the history. A level that ended counts as well, as there is
    // nothing left to move.
    if (board->history().stepCount() > steps || !board->isInPlay()) return true;
  }
  throw std::runtime_error("stuck: the board takes no move");
}

// False when a dialog or another scene comes first.
bool Monkey::awaitBoardAtRest() {
  constexpr int kLongestMotion = 60;  // seconds
  for (int waited = 0; game_.screen() == Screen::Board; ++waited) {
    if (waited == kLongestMotion) throw std::runtime_error("stuck: the board does not come to rest");
    // Waits one second at a time, so that the loop notices between waits when another screen has
    // come up.
    if (game_.awaitRest(1)) break;
  }
  // Asked once more, because rest may come together with a dialog.
  return game_.screen() == Screen::Board;
}

}  // namespace playtest
