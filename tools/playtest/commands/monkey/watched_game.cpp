/*
 * Runs one start of the game and checks it along the way. Each frame is counted, played and then
 * classified by screen; ordinary screens get an inspection at intervals, while a transition gets
 * one check that the previous scene has gone. A fault leaves as an exception from the frame that
 * found it. Clock, frame count, visits and the last level seen saved go to the logbook, which
 * outlives this object and lets the next start carry on.
 */
#include "playtest/commands/monkey/watched_game.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>

#include "data/save_record.h"
#include "engine/io/json.h"
#include "engine/scene/stage.h"
#include "engine/text/atlas_label.h"
#include "engine/text/label.h"
#include "play/game_play.h"
#include "screens/hub/scene_transition.h"
#include "screens/play/ready_dialog.h"

namespace playtest {
namespace {

constexpr int kFramesBetweenInspections = 120;
// By then the scene before a transition has gone.
constexpr int kFramesToLetGo = 3;
// Textures and program states that are made on first use, and then kept.
constexpr std::size_t kRoomForCaches = 150;

// Elements of an array have no name of their own, so they are reported under the name of the
// array.
void checkStoredNumbers(const Json::Value& value, const std::string& name, Faults& faults) {
  if (value.isNumeric() && value.asDouble() < 0) faults.push_back(name + " is " + value.asString());
  for (auto member = value.begin(); member != value.end(); ++member) {
    checkStoredNumbers(*member, value.isObject() ? member.name() : name, faults);
  }
}

std::string textOf(const engine::Node& node) {
  if (const auto* label = dynamic_cast<const engine::Label*>(&node)) return label->text();
  const auto* digits = dynamic_cast<const engine::AtlasLabel*>(&node);
  return digits ? digits->text() : "";
}

void checkShownNumbers(const engine::Node& node, Faults& faults) {
  if (!node.isVisible()) return;
  const std::string text = textOf(node);
  const std::size_t minus = text.rfind('-');
  // A minus counts only with a digit right after it: "-5" is a fault, "- 5" is not. If the minus
  // comes last, the index reaches the string's terminating null, which is no digit.
  if (minus != std::string::npos && std::isdigit(static_cast<unsigned char>(text[minus + 1]))) {
    faults.push_back("the screen says \"" + text + "\"");
  }
  for (const engine::Node::Children* owned : {&node.children(), &node.parts()}) {
    for (const engine::Node* child : *owned) checkShownNumbers(*child, faults);
  }
}

void checkBoard(const SORVEK_GamePlay& board, Faults& faults) {
  for (const auto& [kind, target] : board.targets()) {
    if (target.count < 0) faults.push_back("target " + std::to_string(kind) + " is negative");
  }
  if (board.isInPlay()) checkStructure(BoardState(board), faults);
}

}  // namespace

WatchedGame::WatchedGame(const engine::HeadlessOptions& options, const desktop::Player& player,
                         Logbook& logbook, long lastFrame)
    : Driver(options, player), logbook_(logbook), lastFrame_(lastFrame) {
  // Time goes on from where the previous start stopped.
  setClock(logbook.clockMillis);
  ++logbook.starts;
  // noteScreen counts changes of screen, so the initial loading screen has to be counted here.
  ++logbook.visits[static_cast<std::size_t>(screen_)];
}

void WatchedGame::require(const Faults& faults) {
  if (!faults.empty()) throw std::runtime_error(faults.front());
}

void WatchedGame::runFrame(float seconds) {
  // Tested before the frame runs: with a limit of 1000 the thousandth frame is still played, and
  // the next call throws. The count covers all starts in the logbook.
  if (logbook_.frames >= lastFrame_ || engine::stage().wantsToQuit()) throw TimeIsUp();
  ++logbook_.frames;
  Driver::runFrame(seconds);
  // Stored before the checks, so the time is kept even if one of them throws.
  logbook_.clockMillis = nowMillis();
  noteScreen();
  if (screen_ == Screen::Transition) {
    // The count is 0 on the transition's first frame, so this happens once, on its fourth.
    if (framesOnScreen_ == kFramesToLetGo) checkNothingIsLeft();
  } else if (framesOnScreen_ % kFramesBetweenInspections == 0) {
    inspect();
  }
}

void WatchedGame::noteScreen() {
  const Screen shown = shownScreen(*this);
  ++framesOnScreen_;
  if (std::exchange(screen_, shown) == shown) return;
  framesOnScreen_ = 0;
  ++logbook_.visits[static_cast<std::size_t>(shown)];
  // The game saves as the dialog opens.
  if (shown == Screen::Win) logbook_.savedLevel = saveRecord().SXAWRD_getLsardndActiveStage();
}

void WatchedGame::inspect() {
  Faults faults;
  checkNoMessageBox(*this, faults);
  checkNoResourceIsMissing(faults);
  if (page<SORVEK_UINext>()) faults.push_back("shown over the transition");
  if (screen_ != Screen::Loading) {
    checkStoredNumbers(engine::parseJson(saveRecord().SXAWRD_getLsardndJsonData()).value(), "", faults);
    // A higher level than the logged one is fine; only a step back means that a stored win has
    // vanished.
    if (saveRecord().SXAWRD_getLsardndActiveStage() < logbook_.savedLevel) faults.push_back("a win is lost");
  }
  checkShownNumbers(*page(), faults);
  // The ready dialog writes the fare with a minus sign.
  if (dialog() && !dialog<SORVEK_UIGameReady>()) checkShownNumbers(*dialog(), faults);
  if (board()) checkBoard(*board(), faults);
  // Only the first fault is thrown, so the order of the checks above decides which one is
  // reported.
  require(faults);

  leaks_.watch(*engine::stage().runningScene());
  forgetEndedSounds();
}

void WatchedGame::checkNothingIsLeft() {
  Faults faults;
  // Takes the watched objects out and leaves an empty watch for the next scene.
  std::exchange(leaks_, {}).check(faults);
  require(faults);
  fewestObjects_ = std::min(fewestObjects_, engine::Object::liveCount());
}

void WatchedGame::finish() {
  // The scene has to be watched before the shutdown, after which it can no longer be reached.
  if (engine::Scene* scene = engine::stage().runningScene()) leaks_.watch(*scene);
  shutDown();
  checkNothingIsLeft();
  // The check just above has lowered the minimum to the present count or less, so the subtraction
  // cannot wrap. With a minimum of 4000, a final 4150 passes and 4151 is a leak.
  const std::size_t growth = engine::Object::liveCount() - fewestObjects_;
  if (growth > kRoomForCaches) throw std::runtime_error("leaked: " + std::to_string(growth) + " objects");
}

}  // namespace playtest
