#include "playtest/commands/monkey/monkey.h"

#include <stdexcept>

#include "engine/scene/stage.h"
#include "engine/ui/button.h"
#include "play/game_play.h"
#include "play/game_record.h"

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
constexpr int kPatience = 600;     // tries at finding a way on
constexpr int kSecondFinger = 1;

bool isHub(Screen screen) {
  return screen == Screen::HubLevels || screen == Screen::HubMain || screen == Screen::HubTasks;
}

// Buttons that are switched off count too: they must bear being tapped.
void collectButtons(const engine::Node& node, std::vector<Vec2>& places) {
  if (!node.isVisible()) return;
  const auto* widget = dynamic_cast<const engine::Widget*>(&node);
  if (widget && (widget->isTouchEnabled() || dynamic_cast<const engine::Button*>(widget))) {
    const Vec2 place = node.worldBounds().centre();
    if (engine::stage().visibleRect().contains(place)) places.push_back(place);
  }
  for (const engine::Node* child : node.children()) collectButtons(*child, places);
}

}  // namespace

void Monkey::play() {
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
  int roll = dice_.below(100);
  for (const auto& [percent, deed] : kDeeds) {
    if ((roll -= percent) < 0) return (this->*deed)();
  }
}

Vec2 Monkey::anyPixel() {
  const engine::Size frame = engine::stage().view().frameSize();
  const int x = dice_.below(static_cast<int>(frame.width));
  return Vec2(x, dice_.below(static_cast<int>(frame.height)));
}

Vec2 Monkey::anyButtonPixel() {
  std::vector<Vec2> places;
  collectButtons(*game_.topNode(), places);
  if (places.empty()) return anyPixel();
  return engine::stage().view().toPixel(places[dice_.below(static_cast<int>(places.size()))]);
}

void Monkey::tapAnywhere() { game_.tap(anyPixel()); }

void Monkey::tapButton() { game_.tap(anyButtonPixel()); }

void Monkey::tapTwoButtonsInOneFrame() {
  for (const Vec2& pixel : {anyButtonPixel(), anyButtonPixel()}) {
    game_.touch(TouchPhase::Began, pixel);
    game_.touch(TouchPhase::Ended, pixel);
  }
}

void Monkey::drag() {
  const Vec2 from = anyPixel();
  const Vec2 to = anyPixel();
  game_.drag(from, to, 1 + dice_.below(kLongestPause));
}

// It stays down through other deeds.
void Monkey::useSecondFinger() {
  constexpr TouchPhase kLaterPhases[] = {TouchPhase::Moved, TouchPhase::Ended, TouchPhase::Ended,
                                         TouchPhase::Cancelled};
  const TouchPhase phase = isSecondFingerDown_ ? anyOf(kLaterPhases) : TouchPhase::Began;
  isSecondFingerDown_ = phase == TouchPhase::Began || phase == TouchPhase::Moved;
  game_.touch(phase, anyButtonPixel(), kSecondFinger);
}

// On the hub's main page the key quits, which would otherwise end most starts within seconds.
void Monkey::pressBack() {
  constexpr int kQuitChance = 5;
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
  constexpr double kLies[] = {0, 0, 0, 0, 0, 0, kHour, -kDay, -3650 * kDay, 36500 * kDay};
  if (dice_.percent(kOfflineChance)) return game_.disconnect();
  game_.serveNetworkTime(static_cast<std::int64_t>(anyOf(kLies)) * 1000);
}

// What a player might do who wants to get on with the game.
void Monkey::goOn() {
  constexpr int kPlayChance = 40;
  const Screen screen = game_.screen();
  if (screen == Screen::Board) {
    makeMove();
  } else if (screen == Screen::Video || screen == Screen::Notice) {
    dice_.percent(kPlayChance) ? pressBack() : wait();
  } else if (!dice_.percent(kPlayChance) || !game_.press(isHub(screen) ? "Button_Start" : "Button_Retry")) {
    tapButton();
  }
  game_.idle(1 + dice_.below(kLongestPause));
}

void Monkey::makeMove() {
  const BoardState state(*game_.board());
  std::vector<Vec2> points;
  for (const TileState* tile : chooseMove(state, dice_)) points.push_back(tapPoint(state, *tile).value());
  for (const Vec2& point : points) game_.tapAt(point);
}

// However the monkey has left the game, it must still lead to a level that takes a move or can be started.
void Monkey::proveNotStuck() {
  bool cameFromHub = false;
  for (int tries = 0; tries < kPatience; ++tries) {
    const Screen screen = game_.screen();
    if (cameFromHub && screen == Screen::Ready) return;
    cameFromHub = isHub(screen);
    if (screen == Screen::Board && game_.board()->isInPlay() && boardTakesMove()) return;
    goOn();
  }
  throw std::runtime_error("stuck");
}

bool Monkey::boardTakesMove() {
  constexpr int kStillFrames = 3;
  constexpr int kLongestMotion = 60 * 60;  // frames
  for (int frames = 0, still = 0; still < kStillFrames; ++frames) {
    game_.step();
    if (game_.screen() != Screen::Board) return false;
    if (frames == kLongestMotion) throw std::runtime_error("the board does not come to rest");
    still = game_.isBoardStill() ? still + 1 : 0;
  }
  const engine::Ref<SORVEK_GamePlay> board = game_.board();
  Faults faults;
  checkAtRest(*board, BoardState(*board), faults);
  WatchedGame::require(faults);

  const std::size_t steps = board->history().stepCount();
  makeMove();
  return board->history().stepCount() > steps || !board->isInPlay();
}

}  // namespace playtest
