/*
 * Runs the game without a window and steers it by frames and taps. load starts it and steps until
 * the loading pages are gone; openLevel and closeLevel swap the page directly, and awaitRest steps
 * until the board is still. Pages, dialogs and overlays are not remembered but looked up among the
 * running scene's children at each call, so the results follow the scene as it changes. press
 * builds on find, which searches the topmost dialog or else the page.
 */
#include "playtest/driver/driver.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "board/tile.h"
#include "core/math_tools.h"
#include "core/string_tools.h"
#include "data/level_state.h"
#include "desktop/host/overlay.h"
#include "engine/render/renderer.h"
#include "engine/scene/stage.h"
#include "framework/ui_manager.h"
#include "play/game_play.h"
#include "screens/hub/loading.h"
#include "screens/hub/scene_transition.h"

namespace playtest {
namespace {

using Strings = Vantor::Kesto_StringTools;

engine::HeadlessOptions withGameAssets(engine::HeadlessOptions options) {
  if (options.assetFolder.empty()) options.assetFolder = PELMORA_ASSET_DIR;
  return options;
}

template <class Screen>
Screen* topmostChild() {
  const engine::Scene* scene = engine::stage().runningScene();
  if (!scene) return nullptr;
  // Walks from the last child back, so the latest of several matching screens wins. Only direct
  // children of the scene are considered.
  for (auto child = scene->children().rbegin(); child != scene->children().rend(); ++child) {
    if (auto* screen = dynamic_cast<Screen*>(child->get())) return screen;
  }
  return nullptr;
}

void open(Vantor::Kesto_UILayer* page) {
  Vantor::Kesto_UIManager::getInstance()->SXAWRD_openLsardndScene(page);
}

// As Node::find, but passing over hidden namesakes.
engine::Node* findVisible(engine::Node& node, const std::string& name) {
  // A hidden node ends the search of its whole branch, so a visible child of a hidden panel is not
  // found.
  if (!node.isVisible()) return nullptr;
  if (node.name() == name) return &node;
  for (const engine::Node::Children* owned : {&node.children(), &node.parts()}) {
    for (engine::Node* child : *owned) {
      if (engine::Node* found = findVisible(*child, name)) return found;
    }
  }
  return nullptr;
}

bool isStill(const SORVEK_GamePlay& board) {
  // A board that is not in play never counts as still, even if nothing on it moves.
  if (board.isAnimatingLogic() || board.cardLayer().actionCount() > 0 || !board.isInPlay()) return false;
  const auto& children = board.cardLayer().children();
  // A tile with actions counts as moving even while hidden, whereas other hidden children are
  // ignored.
  return std::none_of(children.begin(), children.end(), [](const engine::Node* child) {
    // A firefly that has flown off beats its wings unseen.
    return child->actionCount() > 0 && (child->isVisible() || dynamic_cast<const SORVEK_BaseBox*>(child));
  });
}

}  // namespace

Driver::Driver(engine::HeadlessOptions options, desktop::Player player)
    : HeadlessPlatform(withGameAssets(std::move(options))), host_(std::move(player)) {
  serveNetworkTime();
}

// The scenes end while the host and the application still exist.
Driver::~Driver() { shutDown(); }

void Driver::load() {
  if (!start()) throw std::runtime_error("the game does not start");
  finishLoading();
}

void Driver::finishLoading() {
  // The first test is needed: with no page at all, the other two would hold as well and loading
  // would seem finished.
  const auto hasArrived = [this] { return page() && !page<SORVEK_UILoading>() && !page<SORVEK_UINext>(); };
  if (!stepUntil(hasArrived)) throw std::runtime_error("the game does not get past its loading scene");
}

void Driver::openLevel(const std::string& level, unsigned seed) {
  // Digits alone mean a level number, so "12" opens level 12, while "maps/12" or "12a" is taken as
  // a path and made absolute.
  if (level.find_first_not_of("0123456789") == std::string::npos) {
    levelState().SXAWRD_initLsardnd(Strings::SXAWRD_toLsardndInt(level));
  } else {
    levelState().SXAWRD_initLsardnd(std::filesystem::absolute(level).string());
  }
  // Seeded before the board is created, so that draws from this source during its construction
  // already follow the seed.
  Vantor::Kesto_MathTools::SXAWRD_setLsardndTimeSeed(seed);
  open(SORVEK_GamePlay::create());
  runFrame(0);
}

void Driver::closeLevel() {
  open(engine::create<Vantor::Kesto_UILayer>());
  // The level's data is cleared only after these frames, so it still stands while the empty page
  // takes over.
  step(2);
  levelState().SXAWRD_clearLsardndData();
}

SORVEK_GamePlay* Driver::board() const { return page<SORVEK_GamePlay>(); }

void Driver::idle(int frames) {
  // The earlier setting is restored for the last frame, so a caller that was already blind stays
  // so. idle(30) runs 29 blind frames and one under the old setting; `frames` should be at least
  // 1.
  const bool wasBlind = engine::renderer().isBlind();
  engine::renderer().setBlind(true);
  step(frames - 1);
  engine::renderer().setBlind(wasBlind);
  step();
}

bool Driver::awaitRest(float limitSeconds) {
  // Between two actions of its queue a tile stands still for a frame.
  constexpr int kStillFrames = 3;
  // Held weakly because the board may go while frames run. The count then falls back to 0, and the
  // wait ends with false at the time limit.
  const engine::Weak<SORVEK_GamePlay> open = board();
  int stillFrames = 0;
  // The still frames must follow one another: two still frames and a moving one start the count
  // again at 0.
  return stepUntil(
      [&] { return (stillFrames = open && isStill(*open) ? stillFrames + 1 : 0) == kStillFrames; },
      limitSeconds);
}

Vantor::UIScreen* Driver::currentPage() const { return topmostChild<Vantor::Kesto_UILayer>(); }

Vantor::Kesto_UIDialog* Driver::topDialog() const { return topmostChild<Vantor::Kesto_UIDialog>(); }

Vantor::UIScreen* Driver::topScreen() const { return topDialog() ? topDialog() : currentPage(); }

engine::Node* Driver::topNode() const {
  if (auto* overlay = topmostChild<desktop::Overlay>()) return overlay;
  return topScreen();
}

bool Driver::isReadyForInput() const { return topScreen() && topScreen()->isReadyForInput(); }

engine::Node* Driver::find(const std::string& path) const {
  // Each name is sought below the node found for the one before, or as that node itself. Once a
  // name is not found, null carries through to the end.
  engine::Node* node = topScreen();
  for (const std::string& name : Strings::SXAWRD_splitLsardnd(path, "/"))
    node = node ? findVisible(*node, name) : nullptr;
  return node;
}

bool Driver::press(const std::string& path) {
  const engine::Node* node = find(path);
  // The result tells only that the node was found, not that the tap had an effect.
  if (node) tapAt(node->worldBounds().centre());
  return node;
}

void recordWin(int level, int score, int stars) {
  // The level must be chosen first, since the score and stars are set on the current level and
  // then saved.
  levelState().SXAWRD_initLsardnd(level);
  levelState().SXAWRD_setLsardndCurrentScore(score);
  levelState().SXAWRD_setLsardndCurrentStarCount(stars);
  levelState().SXAWRD_savaLsardndtoUserData();
}

void recordWinsBelow(int level) {
  // Made up, and varied so that the list of levels looks played.
  constexpr int kBaseScore = 4200, kScorePerLevel = 650;
  constexpr int kStars[] = {2, 1, 3};
  // For level 4 this records levels 1 to 3 with scores 4850, 5500 and 6150 and with 1, 3 and 2
  // stars. For level 1 or less it records nothing.
  for (int won = 1; won < level; ++won)
    recordWin(won, kBaseScore + kScorePerLevel * won, kStars[won % std::size(kStars)]);
}

}  // namespace playtest
